// SPDX-License-Identifier: MIT
#include "notice.h"

#include "accessibleinterface.h"

namespace {

class AccessibleNotice : public QAccessibleWidget
{
public:
    explicit AccessibleNotice(Notice *notice) : QAccessibleWidget(notice, QAccessible::Notification)
    { }
};

} // namespace

Notice::Notice(QWidget *parent) : QWidget(parent)
{
    installAccessibleInterface<Notice, AccessibleNotice>();
    // Out of sight and of the pointer's way until it is placed and shown.
    resize(0, 0);
    hide();
}

void Notice::announce(const QString &text)
{
    // Screen readers speak a notice when it shows, so an earlier one goes first.
    hide();
    setAccessibleName(text);
    show();
}

QString spokenLines(const QStringList &texts)
{
    QStringList sentences;
    for (const QString &text : texts) {
        for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
            const QString sentence = line.trimmed();
            if (sentence.isEmpty())
                continue;
            sentences << (sentence.endsWith(u'.') ? sentence : sentence + u'.');
        }
    }
    return sentences.join(u' ');
}
