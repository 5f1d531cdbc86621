// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/centreddialog.h"

class QLabel;

// frmResult: the borderless verdict pop-up; "TRY AGAIN" closes it. A fresh window per guess.
class ResultWindow : public CentredDialog
{
    Q_OBJECT
public:
    explicit ResultWindow(QWidget *parent = nullptr);

    void setResultMessage(const QString &message, const QColor &color);
    // The card the verdict is about, for screen readers: the pop-up is the first thing they
    // read after the draw.
    void setDrawnCard(const QString &cardName);
    // Returns once the window has been closed.
    void showResultModal();
    // Only "TRY AGAIN" ends a verdict: Esc and a close request from the window manager, which
    // both reject a dialog, leave it up.
    void reject() override { }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_messageLabel;
};
