// SPDX-License-Identifier: MIT
// A stored reminder value of any bytes, read back as the program reads it, in locales of
// several scripts and date orders: never a crash, and a date it accepts writes back as itself.
#include "settings/reminderdate.h"
#include "settings/scramble.h"

#include <array>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::array<QLocale, 5> locales{QLocale::c(), QLocale(u"en_US"), QLocale(u"de_DE"),
                                                QLocale(u"ar_EG"), QLocale(u"fa_IR")};
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString stored = unscrambleText(QString::fromUtf8(bytes));
    for (const QLocale &locale : locales) {
        const QDate date = parseReminderDate(stored, locale);
        if (date.isValid() && parseReminderDate(formatReminderDate(date, locale), locale) != date)
            std::abort();
    }
    return 0;
}
