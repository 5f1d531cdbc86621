// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class WebPages;

// frmAbout: the program's name, a description, the full-branding offer and two links. Shown
// modally, a fresh window each time.
class AboutWindow : public QDialog
{
    Q_OBJECT
public:
    AboutWindow(WebPages &pages, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};
