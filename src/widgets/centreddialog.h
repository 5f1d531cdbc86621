// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

// A dialog that appears in the middle of the screen each time it shows, never elsewhere first.
class CentredDialog : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    void showEvent(QShowEvent *event) override;
};
