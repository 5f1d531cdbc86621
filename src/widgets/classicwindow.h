// SPDX-License-Identifier: MIT
#pragma once

#include "windowtable.h"

#include <QFont>
#include <QIcon>
#include <QMainWindow>

struct WindowDefinition
{
    const WindowTable &table; // the window's name, client area and background
    QIcon icon;
    QFont font = {}; // the window's default font
};

// A top-level window with a fixed client area below its menu bar, a close box but no minimise
// or maximise box, centred on the screen when first shown, and destroyed when it closes.
class ClassicWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit ClassicWindow(const WindowDefinition &definition);

    QWidget *clientArea() const;

signals:
    // The window has been closed and is about to be destroyed, for whatever reason.
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_centred = false;
};
