// SPDX-License-Identifier: MIT
#include "menus.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// A menu closes on an Alt press. A screen reader's bridge holds every key back until the
// reader has seen it, so the press of the Alt that is still down for the menu's access key can
// arrive after the menu has opened, and would close it at once. Until the menu sees Alt
// released, a press of Alt is that held-back one (or the key's auto-repeat), never a new one.
class HeldAltKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            m_altDown = QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier);
            break;
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt)
                m_altDown = false;
            break;
        case QEvent::KeyPress:
            return m_altDown && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_altDown = false;
};

// Esc on a menu of the bar closes it and leaves the bar, so that the control that had the
// keyboard has it again, with its focus mark, and the next Esc acts as Esc there. Qt would keep
// the keyboard on the bar, with nothing marked where the style lights no title, and take the
// next Esc to leave it.
class EscapeLeavesTheBar : public QObject
{
public:
    EscapeLeavesTheBar(QMenuBar *menuBar, QObject *parent) : QObject(parent), m_menuBar(menuBar) { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
            return QObject::eventFilter(watched, event);
        static_cast<QWidget *>(watched)->hide();
        // The bar's own Esc gives the keyboard back to the control it took it from.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(m_menuBar, &escape);
        return true;
    }

private:
    QMenuBar *m_menuBar;
};

} // namespace

QMenu *addNamedMenu(QMenuBar *menuBar, const char *name, const QString &caption)
{
    QMenu *menu = menuBar->addMenu(caption);
    menu->setObjectName(QLatin1StringView(name));
    menu->installEventFilter(new HeldAltKeeper(menu));
    menu->installEventFilter(new EscapeLeavesTheBar(menuBar, menu));
    return menu;
}

QAction *addMenuEntry(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1StringView(name));
    return action;
}
