// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class Clock;
class MessageBoxes;
class SettingsStore;
class WebPages;

// The entry the reminder keeps its date in, before scrambling.
inline const QString ReminderDateEntry = QStringLiteral("Duration");

// About every two weeks, asks whether the player wants to look for a newer version.
class UpdateReminder
{
public:
    UpdateReminder(SettingsStore &store, Clock &clock, MessageBoxes &messageBoxes, WebPages &pages);

    // Silent unless the stored date lies 15 or more days from today, either way; asks at most
    // once a run.
    void check();

private:
    SettingsStore &m_store;
    Clock &m_clock;
    MessageBoxes &m_messageBoxes;
    WebPages &m_pages;
    bool m_askedThisRun = false;
};
