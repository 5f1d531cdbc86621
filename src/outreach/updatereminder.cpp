// SPDX-License-Identifier: MIT
#include "updatereminder.h"

#include "webpages.h"

#include "platform/clock.h"
#include "platform/messageboxes.h"
#include "product/titles.h"
#include "settings/reminderdate.h"
#include "settings/settingsstore.h"

#include <utility>

namespace {

// Decides from one stored date whether to ask the player about looking for an update. check()
// reads the date, compares it with today and, when the gap is too wide, shows a Yes/No box, stores
// today as the new date and opens the download page on a Yes.
constexpr qint64 QuietDays = 14;
// Two lines joined by a lone carriage return.
QString question()
{
    //: A message box's two lines, parted by the carriage return.
    return QCoreApplication::translate("UpdateReminder",
                                       "There maybe an update to this software available\rDo you "
                                       "want to check for an update?");
}

} // namespace

UpdateReminder::UpdateReminder(SettingsStore &store, Clock &clock, MessageBoxes &messageBoxes,
                               WebPages &pages)
    : m_store(store), m_clock(clock), m_messageBoxes(messageBoxes), m_pages(pages)
{ }

void UpdateReminder::check()
{
    const std::optional<QString> last = m_store.readSetting(ReminderDateEntry);
    if (!last)
        return;
    const QDate today = m_clock.today();
    // No date yet: the count starts today, without a question.
    if (last->isEmpty()) {
        m_store.writeSetting(ReminderDateEntry, formatReminderDate(today));
        return;
    }
    const QDate lastDate = parseReminderDate(*last);
    if (!lastDate.isValid())
        return;
    // Negative for a past date: 14 days back gives -14 and stays quiet, 15 days back gives -15 and
    // asks.
    const qint64 days = today.daysTo(lastDate);
    // A date that cannot be written stays old: the question would come at every check.
    if (days >= -QuietDays && days <= QuietDays)
        return;
    // Set before the box shows, so a failed write below cannot bring the question back in this
    // run.
    if (std::exchange(m_askedThisRun, true))
        return;

    const MessageAnswer answer = m_messageBoxes.show({.text = question(),
                                                      .title = ApplicationTitle,
                                                      .icon = MessageIcon::Information,
                                                      .buttons = MessageButtons::YesNo});
    // Stored after No as well as Yes, so either answer starts a new quiet spell.
    if (!m_store.writeSetting(ReminderDateEntry, formatReminderDate(today)))
        return;
    if (answer == MessageAnswer::Yes)
        m_pages.open(PageKey::DownloadWebPage);
}
