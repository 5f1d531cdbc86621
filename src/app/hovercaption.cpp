// SPDX-License-Identifier: MIT
#include "hovercaption.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

namespace {

// One hint over both test buttons: it names the eight-card test over the colour test's button too.
QString buttonHint()
{
    //: One line sized to its text, from 264 px: at most 305 px (about 40 characters), so that the score view covers it. Names the eight-card test.
    return QCoreApplication::translate("HoverCaption", "Click To Play Pick The Right Card");
}

} // namespace

HoverCaption::HoverCaption(QLabel *caption, QList<QWidget *> triggers,
                           QList<QWidget *> bareSurfaces)
    : QObject(caption), m_caption(caption), m_triggers(triggers), m_bareSurfaces(bareSurfaces)
{
    // Every move passes the application's filters, even over widgets that do not track moves.
    qApp->installEventFilter(this);
}

void HoverCaption::setText(const QString &text)
{
    // The left edge stays put; the width follows the text.
    m_caption->setText(text);
    m_caption->adjustSize();
}

bool HoverCaption::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove || !watched->isWidgetType())
        return false;
    QWidget *window = m_caption->window();
    if (static_cast<QWidget *>(watched)->window() != window)
        return false;
    const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
    QWidget *widget = window->childAt(window->mapFromGlobal(global));
    if (m_triggers.contains(widget))
        setText(buttonHint());
    else if (m_bareSurfaces.contains(widget))
        setText(QString());
    return false;
}
