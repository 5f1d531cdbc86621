// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

#include <functional>
#include <utility>

// Lets screen readers meet every widget of class Widget through Interface, a QAccessibleWidget
// made from a Widget *, where the interface Qt picks from the base class tells them too little.
template<typename Widget, typename Interface>
QAccessibleInterface *makeAccessibleInterface(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(Widget::staticMetaObject.className()))
        return new Interface(static_cast<Widget *>(object));
    return nullptr;
}

// Called by each Widget's constructor; installs the factory once.
template<typename Widget, typename Interface>
void installAccessibleInterface()
{
    static const bool installed = [] {
        QAccessible::installFactory(&makeAccessibleInterface<Widget, Interface>);
        return true;
    }();
    Q_UNUSED(installed);
}

// What screen readers meet of a widget a player can press: a control of the given role whose
// press action does what a click does, named, unless it has a name of its own, by the text it
// shows.
class AccessiblePressable : public QAccessibleWidget
{
public:
    AccessiblePressable(QWidget *widget, QAccessible::Role role, std::function<void()> press,
                        std::function<QString()> shownText = {})
        : QAccessibleWidget(widget, role)
        , m_press(std::move(press))
        , m_shownText(std::move(shownText))
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty() && m_shownText)
            return m_shownText();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            m_press();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    std::function<void()> m_press;
    std::function<QString()> m_shownText;
};
