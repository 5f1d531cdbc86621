// SPDX-License-Identifier: MIT
#include "linkcheckbox.h"

#include "accessibleinterface.h"

#include <QAccessibleWidget>

namespace {

class AccessibleLinkCheckBox : public QAccessibleWidget
{
public:
    explicit AccessibleLinkCheckBox(LinkCheckBox *box) : QAccessibleWidget(box, QAccessible::Link)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<LinkCheckBox *>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            static_cast<LinkCheckBox *>(widget())->click();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

} // namespace

LinkCheckBox::LinkCheckBox(const QString &text, QWidget *parent) : QCheckBox(text, parent)
{
    installAccessibleInterface<LinkCheckBox, AccessibleLinkCheckBox>();
    connect(this, &QCheckBox::clicked, this, [this](bool ticked) {
        if (!ticked)
            return;
        setChecked(false);
        emit activated();
    });
}
