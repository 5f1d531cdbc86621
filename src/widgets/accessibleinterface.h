// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>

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
