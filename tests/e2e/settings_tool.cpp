// SPDX-License-Identifier: MIT
// The scenarios' way into the settings file: through the program's own store and backend, so a
// stored date is scrambled, quoted and escaped exactly as the program writes it, and read back
// in whichever form QSettings wrote it. Dates are in the short form of the locale it runs in.
//
//   settings_tool APPLICATION store-date DAYS    stores the date DAYS from today
//   settings_tool APPLICATION stored-days        prints the stored date's distance from today in
//                                                days, "none" or "not a date"; fails when the
//                                                store cannot be read
#include "outreach/updatereminder.h"
#include "platform/settingsbackend.h"
#include "settings/reminderdate.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <QDate>
#include <QTextStream>

namespace {

int usage()
{
    QTextStream(stderr) << "usage: settings_tool APPLICATION store-date DAYS\n"
                           "       settings_tool APPLICATION stored-days\n";
    return 2;
}

int storeDate(SettingsStore &store, const QString &days)
{
    bool isNumber = false;
    const int offset = days.toInt(&isNumber);
    if (!isNumber)
        return usage();
    const QString date = formatReminderDate(QDate::currentDate().addDays(offset));
    return store.writeSetting(ReminderDateEntry, date) ? 0 : 1;
}

int printStoredDays(SettingsStore &store)
{
    const std::optional<QString> stored = store.readSetting(ReminderDateEntry);
    if (!stored)
        return 1;
    QTextStream out(stdout);
    const QDate date = parseReminderDate(*stored);
    if (stored->isEmpty())
        out << "none\n";
    else if (!date.isValid())
        out << "not a date\n";
    else
        out << QDate::currentDate().daysTo(date) << '\n';
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3)
        return usage();
    QtSettingsBackend backend;
    SettingsStore store(backend, arguments[1]);
    if (arguments[2] == u"store-date" && arguments.size() == 4)
        return storeDate(store, arguments[3]);
    if (arguments[2] == u"stored-days" && arguments.size() == 3)
        return printStoredDays(store);
    return usage();
}
