// SPDX-License-Identifier: MIT
#pragma once

#include "twips.h"

#include <QMainWindow>

// A top-level window with a fixed client area below its menu bar, a close box but no minimise
// or maximise box, centred on the screen when first shown, and destroyed when it closes.
class ClassicWindow : public QMainWindow
{
    Q_OBJECT
public:
    ClassicWindow(const TwipsSize &clientArea, const QColor &background, const QIcon &icon);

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
