// SPDX-License-Identifier: MIT
#include "linkcheckbox.h"

#include "accessibleinterface.h"

namespace {

// Makes a check box behave as a link for the mouse, the keyboard and screen readers alike. The
// accessible object presses the box through click(), so each way in ends at the same clicked
// handler.
class AccessibleLinkCheckBox : public AccessiblePressable
{
public:
    explicit AccessibleLinkCheckBox(LinkCheckBox *box)
        : AccessiblePressable(
                  box, QAccessible::Link, [box] { box->click(); }, [box] { return box->text(); })
    { }
};

} // namespace

LinkCheckBox::LinkCheckBox(const QString &text, QWidget *parent) : QCheckBox(text, parent)
{
    installAccessibleInterface<LinkCheckBox, AccessibleLinkCheckBox>();
    connect(this, &QCheckBox::clicked, this, [this](bool ticked) {
        if (!ticked)
            return;
        // Clearing the box from code emits no clicked signal, so the handler isn't entered again,
        // and listeners to activated() find the box already clear.
        setChecked(false);
        emit activated();
    });
}
