// SPDX-License-Identifier: MIT
#include "testwindow.h"

#include "colorcardpanel.h"
#include "rightcardpanel.h"
#include "testwindowtable.h"

#include "assets/catalogue.h"
#include "outreach/banner.h"
#include "outreach/brandinglabels.h"
#include "outreach/linkmenus.h"
#include "product/titles.h"
#include "widgets/buttons.h"
#include "widgets/fonts.h"
#include "widgets/labels.h"
#include "widgets/menus.h"
#include "widgets/notice.h"
#include "widgets/panels.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

namespace {

QWidget *makeWaitPanel(QWidget *window)
{
    // Screen readers read its two lines out as it shows, during the pause.
    auto *waitPanel = new Notice(window);
    shapePanel(waitPanel, TestWindowTable["picMessage"]);
    makeLabel(waitPanel,
              {.control = TestWindowTable["Label7"],
               //: One line of 345 px in large type: about 20 characters.
               .text = QCoreApplication::translate("TestWindow", "Please Wait ..."),
               .font = verdana(14.25, Weight::Bold)});
    makeLabel(waitPanel,
              {.control = TestWindowTable["Label6"],
               //: One line of 345 px: about 45 characters.
               .text = QCoreApplication::translate("TestWindow",
                                                   "Quorvex is generating the Result for You.."),
               .font = verdana(9.75)});
    waitPanel->hide();
    return waitPanel;
}

} // namespace

TestWindow::TestWindow(const TestWindowServices &services)
    : ClassicWindow({.table = TestWindowTable, .icon = appIcon(), .font = verdana(8.25)})
{
    QWidget *client = clientArea();
    buildMenus(services.pages);

    QWidget *bannerBar = makeBanner(client, TestWindowTable["Frame2"], TestWindowTable["Label61"],
                                    services.pages);

    QWidget *waitPanel = makeWaitPanel(client);
    // lblScore is never shown; it carries the verdict from the game to the result window.
    auto *verdictLabel = new QLabel(QStringLiteral("lblScore"), client);
    verdictLabel->setObjectName("lblScore");
    verdictLabel->hide();
    m_round = std::make_unique<RoundSequence>(this, waitPanel, verdictLabel, services.sleeper,
                                              services.scores, services.log);

    m_rightCardPanel = new RightCardPanel(client, *m_round, services.random);
    m_colorCardPanel = new ColorCardPanel(client, *m_round, services.random);

    // Built after the panels, so that the keyboard goes through the game before Back and Exit.
    QWidget *bottomBar = makePanel(client, TestWindowTable["Frame5"]);
    QPushButton *backButton =
            makeGreyButton(bottomBar, TestWindowTable["cmdBack"],
                           //: Button, 84 x 31 px: one line of about 12 characters.
                           tr("&Back"));
    m_exitButton = makeGreyButton(bottomBar, TestWindowTable["cmdExit"],
                                  //: Button, 84 x 31 px: one line of about 12 characters.
                                  tr("&Exit"));
    // Nothing in this window brings the co-branding label forward, so nothing keeps the
    // labels' handle.
    addBrandingLabels(bottomBar, TestWindowTable["lblFullBrand"], TestWindowTable["lblCobrand"],
                      services.pages);
    connect(backButton, &QPushButton::clicked, this, &TestWindow::requestBack);
    connect(m_exitButton, &QPushButton::clicked, this, &QWidget::close);

    stackTopFirst({bannerBar, bottomBar, waitPanel, m_rightCardPanel, m_colorCardPanel});
}

void TestWindow::buildMenus(WebPages &pages)
{
    QMenu *file = addNamedMenu(menuBar(), "mnuFile", tr("&File"));
    connect(addMenuEntry(file, "mnuFileBack", tr("&Back")), &QAction::triggered, this,
            &TestWindow::requestBack);
    connect(addMenuEntry(file, "mnuRecord", recordMenuEntry()), &QAction::triggered, this,
            &TestWindow::recordRequested);
    connect(addMenuEntry(file, "mnuExit", tr("E&xit")), &QAction::triggered, this, &QWidget::close);
    addLinkMenus(menuBar(), this, pages, tr("&Check for Software Update"));
}

void TestWindow::prepareTest(CardTest test)
{
    const bool colorTest = test == CardTest::ColorCard;
    // The title is the same for both tests; screen readers also say which one opened.
    //: The window's name for screen readers: %1 the test, %2 the window's title.
    setAccessibleName(tr("%1 - %2").arg(facts(test).name(), windowTitle()));
    // The panel behind goes out of sight altogether, so that neither Tab nor a screen reader
    // reaches the controls it covers. The keyboard starts on the game's first choice, ready
    // for Space.
    m_colorCardPanel->setVisible(colorTest);
    m_rightCardPanel->setVisible(!colorTest);
    if (colorTest) {
        m_colorCardPanel->raise();
        m_colorCardPanel->focusFirstChoice();
    } else {
        m_rightCardPanel->deal();
        m_rightCardPanel->raise();
        m_rightCardPanel->focusFirstChoice();
    }
}

void TestWindow::requestBack()
{
    // A screen reader can press Back while the window takes no input (the pause, the verdict);
    // a guess ends only with "TRY AGAIN".
    if (!m_round->isPlaying())
        emit backRequested();
}

void TestWindow::closeEvent(QCloseEvent *event)
{
    // A guess ends only with "TRY AGAIN": a close request during the pause or under the verdict
    // would bring up the exit window above a result window that still holds all input.
    if (m_round->isPlaying()) {
        event->ignore();
        return;
    }
    ClassicWindow::closeEvent(event);
}

void TestWindow::keyPressEvent(QKeyEvent *event)
{
    // Exit is the window's cancel button, and its default button: a focused button takes Enter
    // itself, so only Enter that reaches the window presses Exit.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_exitButton->click();
        return;
    default:
        ClassicWindow::keyPressEvent(event);
    }
}
