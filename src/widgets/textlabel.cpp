// SPDX-License-Identifier: MIT
#include "textlabel.h"

#include "accessibleinterface.h"

namespace {

// Gives text labels an accessible object that reports their text as the name and hides them while
// they are empty. Both answers are read from the label on request, so they follow its text without
// being updated.
class AccessibleTextLabel : public QAccessibleWidget
{
public:
    explicit AccessibleTextLabel(TextLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the widget takes precedence over the displayed text.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (label()->text().isEmpty())
            state.invisible = true;
        return state;
    }

private:
    // The cast holds because the constructor accepts nothing but a TextLabel.
    TextLabel *label() const { return static_cast<TextLabel *>(widget()); }
};

} // namespace

TextLabel::TextLabel(QWidget *parent) : QLabel(parent)
{
    installAccessibleInterface<TextLabel, AccessibleTextLabel>();
}
