// SPDX-License-Identifier: MIT
#include "referralpanel.h"

#include "exitpromowindowtable.h"
#include "webpages.h"

#include "platform/messageboxes.h"
#include "product/titles.h"
#include "widgets/buttons.h"
#include "widgets/fonts.h"
#include "widgets/palette.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <utility>

namespace {

QLineEdit *makeBox(QWidget *parent, const ControlRow &control, const QString &placeholder)
{
    auto *box = new QLineEdit(placeholder, parent);
    box->setProperty("placeholder", placeholder);
    // The text changes as the player types; the name says what belongs there.
    box->setAccessibleName(placeholder);
    placeControl(box, control);
    return box;
}

} // namespace

ReferralPanel::ReferralPanel(QWidget *parent, WebPages &pages, MessageBoxes &messageBoxes)
    : CaptionedPanel({.control = ExitPromoWindowTable["Frame2"],
                      //: A panel's caption, 471 px wide: one line.
                      .caption = tr("Refer A Friend"),
                      .font = verdana(9.75, Weight::Bold)},
                     parent)
    , m_pages(pages)
    , m_messageBoxes(messageBoxes)
{

    m_nameBox = makeBox(this, ExitPromoWindowTable["txtName"], referralPlaceholders().name);
    m_emailBox = makeBox(this, ExitPromoWindowTable["txtEmail"], referralPlaceholders().email);
    m_friendNameBox =
            makeBox(this, ExitPromoWindowTable["txtFriendName"], referralPlaceholders().friendName);
    m_friendEmailBox = makeBox(this, ExitPromoWindowTable["txtFriendEmail"],
                               referralPlaceholders().friendEmail);
    m_referButton = makeButton(this,
                               {.control = ExitPromoWindowTable["cmdSubmit"],
                                //: Button, 225 x 19 px: one line of about 35 characters.
                                .caption = tr("Refer A Friend &Now"),
                                .font = verdana(8.25, Weight::Bold)});
    connect(m_referButton, &QPushButton::clicked, this, &ReferralPanel::submit);
    // The panel's white caption color must not reach the button's face.
    setTextColor(m_referButton, Qt::black);

    // Below the panel's lower edge, so never seen, yet enabled and in the focus order: the
    // default message travels with every referral.
    m_messageArea = new QPlainTextEdit(referralPlaceholders().message + "\r\n", this);
    m_messageArea->setProperty("placeholder", referralPlaceholders().message);
    m_messageArea->setAccessibleName(referralPlaceholders().message);
    m_messageArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_messageArea->setTabChangesFocus(true);
    placeControl(m_messageArea, ExitPromoWindowTable["txtMessage"]);

    const QFont boxFont = verdana(8.25);
    for (QWidget *box : focusOrder()) {
        if (box == m_referButton)
            continue;
        box->setFont(boxFont);
        setTextColor(box, Qt::black);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, Qt::white);
        box->setPalette(palette);
        box->installEventFilter(this);
    }
}

QList<QWidget *> ReferralPanel::focusOrder() const
{
    return {m_nameBox, m_referButton, m_emailBox, m_friendEmailBox, m_friendNameBox, m_messageArea};
}

QString ReferralPanel::placeholderOf(QObject *box) const
{
    return box->property("placeholder").toString();
}

QString ReferralPanel::boxText(QObject *box) const
{
    // A multi-line box breaks its lines with CR LF, as the site expects them.
    if (box == m_messageArea)
        return m_messageArea->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    return static_cast<QLineEdit *>(box)->text();
}

void ReferralPanel::setBoxText(QObject *box, const QString &text)
{
    if (box == m_messageArea)
        m_messageArea->setPlainText(text);
    else
        static_cast<QLineEdit *>(box)->setText(text);
}

bool ReferralPanel::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        // Qt 6.4 tells screen readers of a focus only after the focus-in handlers have run, and
        // Orca takes an emptying's caret move, told first, for the focus change and so stays
        // silent: the placeholder goes once the focus has been told, or before the first key.
        m_placeholderToClear = watched;
        QMetaObject::invokeMethod(this, &ReferralPanel::clearPlaceholder, Qt::QueuedConnection);
        break;
    case QEvent::FocusOut:
        m_placeholderToClear = nullptr;
        if (trimSpaces(boxText(watched)).isEmpty())
            setBoxText(watched, placeholderOf(watched));
        break;
    case QEvent::KeyPress:
        clearPlaceholder();
        if ((watched == m_emailBox || watched == m_friendEmailBox) &&
            static_cast<QKeyEvent *>(event)->text() == " ") {
            refuseSpace(static_cast<QLineEdit *>(watched));
            return true;
        }
        break;
    default:
        break;
    }
    return CaptionedPanel::eventFilter(watched, event);
}

void ReferralPanel::clearPlaceholder()
{
    QObject *box = std::exchange(m_placeholderToClear, nullptr);
    if (box && trimSpaces(boxText(box)) == placeholderOf(box))
        setBoxText(box, QString());
}

void ReferralPanel::refuseSpace(QLineEdit *box)
{
    m_messageBoxes.show({.text = tr("Email Address Cannot Contain Space"),
                         .title = ApplicationTitle,
                         .icon = MessageIcon::Error,
                         .owner = window()});
    box->setFocus();
}

ReferralEntries ReferralPanel::entries() const
{
    return {boxText(m_nameBox), boxText(m_emailBox), boxText(m_messageArea),
            boxText(m_friendNameBox), boxText(m_friendEmailBox)};
}

void ReferralPanel::submit()
{
    const ReferralEntries trimmed = trimmedEntries(entries());
    if (const std::optional<QString> problem = referralProblem(trimmed)) {
        m_messageBoxes.show({.text = *problem,
                             .title = ApplicationTitle,
                             .icon = MessageIcon::Error,
                             .owner = window()});
        return;
    }
    m_pages.openAddress(referralAddress(m_pages, trimmed));
}
