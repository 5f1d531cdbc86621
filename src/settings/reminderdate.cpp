// SPDX-License-Identifier: MIT
#include "reminderdate.h"

#include <QRegularExpression>

QString reminderDatePattern(const QLocale &locale)
{
    QString pattern = locale.dateFormat(QLocale::ShortFormat);
    // Quoted literal text (Bulgarian's "'г'.") may hold letters beyond 8 bits,
    static const QRegularExpression quoted(QStringLiteral("'[^']*'"));
    pattern.remove(quoted);
    // So may direction marks (Arabic's U+200F) between the fields.
    pattern.removeIf([](QChar c) { return c.unicode() >= 128; });
    // Two-digit years read back as 19xx; any run of y becomes a four-digit year.
    static const QRegularExpression year(QStringLiteral("y+"));
    pattern.replace(year, QStringLiteral("yyyy"));
    return pattern.trimmed();
}

QString formatReminderDate(const QDate &date, const QLocale &locale)
{
    // The C locale writes Latin digits whatever the user's digits are.
    return QLocale::c().toString(date, reminderDatePattern(locale));
}

QDate parseReminderDate(const QString &text, const QLocale &locale)
{
    return QLocale::c().toDate(text, reminderDatePattern(locale));
}
