// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// The reminder date as stored: the user's short date form with a four-digit year and Latin
// digits, so that it reads back as the same date in every locale and survives the 8-bit
// scrambling.
QString reminderDatePattern(const QLocale &locale = QLocale());
QString formatReminderDate(const QDate &date, const QLocale &locale = QLocale());
// An invalid date when the text is not a date of that form.
QDate parseReminderDate(const QString &text, const QLocale &locale = QLocale());
