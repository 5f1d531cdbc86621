// SPDX-License-Identifier: MIT
#include "linklabel.h"

#include "accessibleinterface.h"

namespace {

// True when a visible sibling stacked above the widget hides all of it.
bool coveredBySibling(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    if (!parent)
        return false;
    const QObjectList &siblings = parent->children(); // bottom first
    // Starting just past the widget leaves out the widget itself and the siblings beneath it.
    for (qsizetype k = siblings.indexOf(widget) + 1; k < siblings.size(); ++k) {
        const auto *sibling = qobject_cast<const QWidget *>(siblings[k]);
        // Both geometries are in the parent's coordinates, so they compare directly. One sibling
        // has to contain the whole rectangle; two that cover half each don't count.
        if (sibling && sibling->isVisible() && sibling->geometry().contains(widget->geometry()))
            return true;
    }
    return false;
}

class AccessibleLink : public AccessiblePressable
{
public:
    // Following the link from a screen reader emits the label's own clicked signal, so it reaches
    // the same slots as a mouse click.
    explicit AccessibleLink(LinkLabel *label)
        : AccessiblePressable(
                  label, QAccessible::Link, [label] { emit label->clicked(); },
                  [label] { return label->text(); })
    { }

    QAccessible::State state() const override
    {
        // The covering is worked out anew at each query, so no state has to be updated when
        // siblings move, show or hide.
        QAccessible::State state = AccessiblePressable::state();
        if (coveredBySibling(widget()))
            state.invisible = true;
        return state;
    }
};

} // namespace

LinkLabel::LinkLabel(QWidget *parent) : ClickableLabel(parent)
{
    installAccessibleInterface<LinkLabel, AccessibleLink>();
}
