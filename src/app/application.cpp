// SPDX-License-Identifier: MIT
#include "application.h"

#include "assets/catalogue.h"
#include "outreach/brandinglabels.h"
#include "platform/platform.h"
#include "product/titles.h"
#include "record/recordwindow.h"

#include <QApplication>
#include <QScopedValueRollback>

#include <utility>

Application::Application(Platform &platform, const QString &applicationName,
                         const QString &siteBase)
    : m_platform(platform)
    , m_record(platform.recordFolder, platform.clock,
               [this](const RecordTrouble &trouble) { tellRecordTrouble(trouble); })
    , m_pages(platform.browser, siteBase)
    , m_store(platform.settings, applicationName)
    , m_reminder(m_store, platform.clock, platform.messageBoxes, m_pages)
    , m_appIcon(appIcon())
{
    // Every window that sets no icon of its own takes it: the message boxes, among them those
    // shown before any window of the game.
    QApplication::setWindowIcon(m_appIcon);
    QCoreApplication::instance()->installEventFilter(&m_heldKeys);
}

Application::~Application()
{
    // The windows hold references into this object.
    m_ending = true;
    delete m_exit;
    delete m_test;
    delete m_main;
}

bool Application::startUp()
{
    if (!m_platform.instanceGuard.takeRunLock()) {
        m_platform.messageBoxes.show({.text = tr("Application is already running"),
                                      .title = ApplicationTitle,
                                      .icon = MessageIcon::Information});
        endProgram();
        return false;
    }
    // Asked here and again by the main window's load steps, by design: an answer stores
    // today's date, so the second check stays quiet.
    m_reminder.check();
    createMainWindow();
    m_main->show();
    coBrandRandomize(m_platform.random, m_main->brandingLabels());
    return true;
}

void Application::createMainWindow()
{
    m_main = new MainWindow({m_scores, m_platform.random, m_reminder, m_pages});
    connect(m_main, &MainWindow::testRequested, this, &Application::openTestWindow);
    connect(m_main, &ClassicWindow::closed, this, &Application::closeToExitWindow);
    connect(m_main, &MainWindow::recordRequested, this, &Application::showRecord);
}

void Application::openTestWindow(CardTest test)
{
    m_test = new TestWindow({m_scores, m_platform.random, m_platform.sleeper, m_pages, m_record});
    connect(m_test, &TestWindow::backRequested, this, &Application::back);
    connect(m_test, &TestWindow::recordRequested, this, &Application::showRecord);
    connect(m_test, &ClassicWindow::closed, this, &Application::closeToExitWindow);
    // Dealt before the main window closes, whose close loads the exit window: the deal takes
    // the next draws, the exit window's forum text the one after them.
    m_test->prepareTest(test);
    // Closing the main window runs the ordinary close step, so the first test start creates
    // the exit window.
    closeOnTheWay(m_main);
    showOnceOffScreen(m_test);
}

void Application::back()
{
    closeOnTheWay(m_test);
    createMainWindow();
    showOnceOffScreen(m_main);
}

void Application::showOnceOffScreen(QWidget *window)
{
    // The window just closed is hidden, but the window manager learns so only when the event
    // loop runs again.
    m_windowToShow = window;
    QMetaObject::invokeMethod(this, &Application::showWaitingWindow, Qt::QueuedConnection);
}

void Application::showWaitingWindow()
{
    if (QWidget *window = std::exchange(m_windowToShow, nullptr))
        window->show();
}

void Application::closeOnTheWay(QWidget *window)
{
    const QScopedValueRollback moving(m_movingBetweenWindows, true);
    if (window)
        window->close();
}

void Application::closeToExitWindow()
{
    if (m_ending)
        return;
    if (!m_exit) {
        m_exit = new ExitPromoWindow(
                {m_platform.random, m_platform.messageBoxes, m_pages, m_appIcon});
        connect(m_exit, &ClassicWindow::closed, this, &Application::endProgram);
    }
    // Shown and hidden again at once, it would flash; and X11 window managers that see it
    // mapped and withdrawn in a moment lose its keyboard focus or its place above the others.
    if (!m_movingBetweenWindows)
        showOnceOffScreen(m_exit);
}

void Application::showRecord()
{
    RecordWindow window(m_record, m_platform.messageBoxes, m_platform.files,
                        qobject_cast<QWidget *>(sender()));
    window.exec();
}

void Application::tellRecordTrouble(const RecordTrouble &trouble)
{
    // Over the record window while it is open, else over the window of play.
    QWidget *owner = QApplication::activeModalWidget();
    if (!owner)
        owner = m_test && m_test->isVisible() ? static_cast<QWidget *>(m_test) : m_main;
    m_platform.messageBoxes.show(
            {.text = trouble.text,
             .title = ApplicationTitle,
             .icon = trouble.isError ? MessageIcon::Error : MessageIcon::Information,
             .owner = owner});
}

void Application::endProgram()
{
    // A nested call (a window closed by the outer call) has nothing left to do.
    if (m_ending)
        return;
    m_ending = true;
    m_windowToShow = nullptr;
    for (QWidget *window : std::initializer_list<QWidget *>{m_exit, m_test, m_main}) {
        if (window)
            window->close();
    }
    m_ended = true;
    QCoreApplication::exit(0);
}
