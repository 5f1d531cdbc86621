// SPDX-License-Identifier: MIT
#pragma once

#include "referral.h"

#include "widgets/captionedpanel.h"

class MessageBoxes;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class WebPages;

// Frame2 of the exit window: the refer-a-friend boxes with their placeholders and the button
// that opens the site's referral page with the entries.
class ReferralPanel : public CaptionedPanel
{
    Q_OBJECT
public:
    ReferralPanel(QWidget *parent, WebPages &pages, MessageBoxes &messageBoxes);

    // The boxes and the button in their focus order.
    QList<QWidget *> focusOrder() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void submit();
    ReferralEntries entries() const;
    QString placeholderOf(QObject *box) const;
    QString boxText(QObject *box) const;
    void setBoxText(QObject *box, const QString &text);
    // Empties the box that has just taken the focus if it still holds its placeholder.
    void clearPlaceholder();
    void refuseSpace(QLineEdit *box);

    WebPages &m_pages;
    MessageBoxes &m_messageBoxes;
    QLineEdit *m_nameBox;
    QLineEdit *m_emailBox;
    QLineEdit *m_friendNameBox;
    QLineEdit *m_friendEmailBox;
    QPushButton *m_referButton;
    QPlainTextEdit *m_messageArea;
    QObject *m_placeholderToClear = nullptr;
};
