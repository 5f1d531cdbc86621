// SPDX-License-Identifier: MIT
#include "linklabel.h"

#include "accessibleinterface.h"

#include <QAccessibleWidget>

namespace {

// True when a visible sibling stacked above the widget hides all of it.
bool coveredBySibling(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    if (!parent)
        return false;
    const QObjectList &siblings = parent->children(); // bottom first
    for (qsizetype k = siblings.indexOf(widget) + 1; k < siblings.size(); ++k) {
        const auto *sibling = qobject_cast<const QWidget *>(siblings[k]);
        if (sibling && sibling->isVisible() && sibling->geometry().contains(widget->geometry()))
            return true;
    }
    return false;
}

class AccessibleLink : public QAccessibleWidget
{
public:
    explicit AccessibleLink(LinkLabel *label) : QAccessibleWidget(label, QAccessible::Link) { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (coveredBySibling(label()))
            state.invisible = true;
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            emit label()->clicked();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    LinkLabel *label() const { return static_cast<LinkLabel *>(widget()); }
};

} // namespace

LinkLabel::LinkLabel(QWidget *parent) : ClickableLabel(parent)
{
    installAccessibleInterface<LinkLabel, AccessibleLink>();
}
