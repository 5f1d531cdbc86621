// SPDX-License-Identifier: MIT
#pragma once

#include "mainwindow.h"

#include "games/scoreboard.h"
#include "games/testwindow.h"
#include "outreach/exitpromowindow.h"
#include "outreach/updatereminder.h"
#include "outreach/webpages.h"
#include "record/guessrecord.h"
#include "settings/settingsstore.h"
#include "widgets/heldkeyfilter.h"

#include <QIcon>
#include <QObject>
#include <QPointer>

struct Platform;

// The run itself, and the hidden start object (frmStart): it starts the program, owns the
// run-wide state and makes every move between windows, so no window knows another.
class Application : public QObject
{
    Q_OBJECT
public:
    Application(Platform &platform, const QString &applicationName, const QString &siteBase);
    ~Application() override;

    // False when the run ended during start-up (another copy was running).
    bool startUp();
    void openTestWindow(CardTest test);
    void back();
    // The close step of the main and the test window: brings up the exit window.
    void closeToExitWindow();
    // Closes every window and ends the run.
    void endProgram();
    // Shows the player's record over every run, modal over the window asking.
    void showRecord();

    bool hasEnded() const { return m_ended; }
    const ScoreBoard &scoreBoard() const { return m_scores; }
    GuessRecord &record() { return m_record; }
    MainWindow *mainWindow() const { return m_main; }
    TestWindow *testWindow() const { return m_test; }
    ExitPromoWindow *exitWindow() const { return m_exit; }

private:
    void createMainWindow();
    // Shows a window that takes the place of one just closed. A window manager hands the
    // keyboard to a window mapped after the active one went, not to one mapped while it shows.
    // Of the windows asked for meanwhile, only the last shows.
    void showOnceOffScreen(QWidget *window);
    void showWaitingWindow();
    // Closes a window on the way to another one: its close step loads the exit window but
    // keeps it off the screen, also while a question on the way (the update reminder of the
    // main window that Back makes) runs the event loop.
    void closeOnTheWay(QWidget *window);
    void tellRecordTrouble(const RecordTrouble &trouble);

    Platform &m_platform;
    ScoreBoard m_scores;
    GuessRecord m_record;
    WebPages m_pages;
    SettingsStore m_store;
    UpdateReminder m_reminder;
    QIcon m_appIcon;
    HeldKeyFilter m_heldKeys;
    QPointer<MainWindow> m_main;
    QPointer<TestWindow> m_test;
    QPointer<ExitPromoWindow> m_exit;
    QPointer<QWidget> m_windowToShow;
    bool m_movingBetweenWindows = false;
    bool m_ending = false;
    bool m_ended = false;
};
