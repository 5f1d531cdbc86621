// SPDX-License-Identifier: MIT
#include "mainwindow.h"

#include "hovercaption.h"
#include "mainwindowtable.h"

#include "assets/catalogue.h"
#include "games/chance.h"
#include "outreach/banner.h"
#include "outreach/brandinglabels.h"
#include "outreach/linkmenus.h"
#include "outreach/updatereminder.h"
#include "product/titles.h"
#include "widgets/buttons.h"
#include "widgets/captionedpanel.h"
#include "widgets/fonts.h"
#include "widgets/labels.h"
#include "widgets/menus.h"
#include "widgets/notice.h"
#include "widgets/palette.h"
#include "widgets/panels.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

namespace {

constexpr const ControlRow &PlayArea = MainWindowTable["fraMain"];
constexpr const ControlRow &WelcomeLine = MainWindowTable["lblWelCome"];
constexpr auto TickInterval = std::chrono::milliseconds(100);

QString scoreCaption()
{
    //: The button that opens the score view (the player's counts), 545 px wide: one line.
    return QCoreApplication::translate("MainWindow", "Score");
}

QString okCaption()
{
    //: The score view's button while the view is open, 545 px wide: one line.
    return QCoreApplication::translate("MainWindow", "Ok");
}

QPushButton *makeTestButton(QWidget *parent, const ControlRow &control, CardTest test)
{
    QPushButton *button = makeButton(parent,
                                     {.control = control,
                                      .caption = facts(test).name(),
                                      .font = verdana(12, Weight::Bold)});
    setHandPointer(button);
    return button;
}

} // namespace

MainWindow::MainWindow(const MainWindowServices &services)
    : ClassicWindow({.table = MainWindowTable, .icon = appIcon(), .font = verdana(8.25)})
    , m_scores(services.scores)
    , m_random(services.random)
    , m_marquee(WelcomeLine.rect.width, PlayArea.rect.width)
{
    QWidget *client = clientArea();
    buildMenus(services.pages);

    QWidget *bannerBar = makeBanner(client, MainWindowTable["Frame2"], MainWindowTable["Label61"],
                                    services.pages);

    QWidget *bottomBar = makePanel(client, MainWindowTable["Frame5"]);
    m_exitButton = makeGreyButton(bottomBar, MainWindowTable["cmdExit"],
                                  //: Button, 84 x 31 px: one line of about 12 characters.
                                  tr("&Exit"));
    connect(m_exitButton, &QPushButton::clicked, this, &QWidget::close);
    m_welcomeTimer = new QTimer(bottomBar);
    m_welcomeTimer->setInterval(TickInterval);
    connect(m_welcomeTimer, &QTimer::timeout, this, &MainWindow::advanceWelcomeLine);
    m_branding = std::make_unique<BrandingLabels>(
            addBrandingLabels(bottomBar, MainWindowTable["lblFullBrand"],
                              MainWindowTable["lblCobrand"], services.pages));

    QWidget *playArea = buildPlayArea(client);
    stackTopFirst({bannerBar, bottomBar, playArea});

    // The score text joins between Score and Exit when the score view is first built.
    setTabOrder(m_colorTestButton, m_scoreButton);
    setTabOrder(m_scoreButton, m_exitButton);
    setTabOrder(m_exitButton, m_rightCardTestButton);
    m_colorTestButton->setFocus();

    m_hoverCaption = new HoverCaption(m_hoverLabel, {m_colorTestButton, m_rightCardTestButton},
                                      {client, playArea});

    // Load steps.
    services.reminder.check();
    m_hoverCaption->setText(QString());
    moveTwips(m_welcomeLine, m_marquee.left(), WelcomeLine.rect.top);
    m_welcomeTimer->start();
}

MainWindow::~MainWindow() = default;

QWidget *MainWindow::buildPlayArea(QWidget *client)
{
    QWidget *playArea = makePanel(client, PlayArea);

    m_rightCardTestButton =
            makeTestButton(playArea, MainWindowTable["cmdRightCard"], CardTest::RightCard);
    connect(m_rightCardTestButton, &QPushButton::clicked, this,
            [this] { emit testRequested(CardTest::RightCard); });

    m_scoreButton = makeButton(playArea,
                               {.control = MainWindowTable["cmdScore"],
                                .caption = scoreCaption(),
                                .font = verdana(9, Weight::Bold)});
    connect(m_scoreButton, &QPushButton::clicked, this, &MainWindow::toggleScoreView);
    // The button's new caption and the view's text are read out as the view opens or closes.
    m_scoreNotice = new Notice(playArea);

    m_colorTestButton =
            makeTestButton(playArea, MainWindowTable["cmdPickCards"], CardTest::ColorCard);
    connect(m_colorTestButton, &QPushButton::clicked, this,
            [this] { emit testRequested(CardTest::ColorCard); });

    QLabel *invitation = makeLabel(
            playArea,
            {.control = MainWindowTable["Label3"],
             //: One line sized to its text, from 176 px into a 593 px panel: at most about 39 characters.
             .text = tr("Click On One option and get started! "),
             .font = verdana(9.75, Weight::Bold)});

    QLabel *introduction = makeLabel(
            playArea,
            {.control = MainWindowTable["Label2"],
             //: Wrapped in 553 x 57 px: 4 lines of about 92 characters.
             .text = tr(
                     "Welcome to Quorvex. Psychic abilities exists within all of us. But some "
                     "people are more accustomed and tuned with these inborn abilities as compared "
                     "to others. Quorvex Software is such a tool that helps you test your inborn "
                     "psychic skills. It is a completely free psychic test program."),
             .font = verdana(8.25, Weight::Bold),
             .alignment = Qt::AlignHCenter | Qt::AlignTop,
             .wordWrap = true});

    // Moves and changes color ten times a second: its text is laid out only once.
    m_welcomeLine = makeStaticTextLabel(
            playArea,
            {.control = WelcomeLine,
             //: The moving welcome line, wrapped in 269 x 45 px: 2 lines of about 44 characters.
             .text = tr("Wel Come To Quorvex. This Will help You to "
                        "Improve Your Psychic Abilities"),
             .font = verdana(8.25, Weight::Bold),
             .alignment = Qt::AlignHCenter | Qt::AlignTop,
             .wordWrap = true});

    m_hoverLabel =
            makeLabel(playArea,
                      {.control = MainWindowTable["lblCaption"], .font = verdana(9, Weight::Bold)});

    QLabel *welcomeStrip =
            makeLabel(playArea, {.control = MainWindowTable["Label1"], .font = verdana(8.25)});

    stackTopFirst({m_rightCardTestButton, m_scoreButton, m_colorTestButton, invitation,
                   introduction, m_welcomeLine, m_hoverLabel, welcomeStrip});
    return playArea;
}

void MainWindow::buildMenus(WebPages &pages)
{
    QMenu *file = addNamedMenu(menuBar(), "mnuFile", tr("&File"));
    connect(addMenuEntry(file, "mnuRecord", recordMenuEntry()), &QAction::triggered, this,
            &MainWindow::recordRequested);
    connect(addMenuEntry(file, "mnuExit",
                         //: File menu: ends the program.
                         tr("E&xit")),
            &QAction::triggered, this, &QWidget::close);
    addLinkMenus(menuBar(), this, pages, tr("Check for Software &Update"));
}

void MainWindow::advanceWelcomeLine()
{
    const QColor color = m_marquee.tick(m_random);
    moveTwips(m_welcomeLine, m_marquee.left(), WelcomeLine.rect.top);
    setTextColor(m_welcomeLine, color);
}

// Built when first opened: the first paint never shows it.
void MainWindow::buildScoreView()
{
    m_scoreView = new CaptionedPanel({.control = MainWindowTable["fraScore"],
                                      .caption = scoreCaption(),
                                      .font = verdana(9.75, Weight::Bold)},
                                     m_scoreButton->parentWidget());
    constexpr const ControlRow &ScoreText = MainWindowTable["txtScore"];
    m_scoreText = new QTextEdit(m_scoreView);
    placeControl(m_scoreText, ScoreText);
    m_scoreText->setAcceptRichText(false);
    m_scoreText->setTabChangesFocus(true);
    m_scoreText->setFont(verdana(9.75, Weight::Bold));
    setBackground(m_scoreText, ScoreText.fill);
    setTextColor(m_scoreText, ScoreText.ink);
    // Drawn under the test buttons; Tab reaches it between the Score button and Exit.
    m_scoreView->stackUnder(m_colorTestButton);
    setTabOrder(m_scoreButton, m_scoreText);
    setTabOrder(m_scoreText, m_exitButton);
}

void MainWindow::toggleScoreView()
{
    // The button's caption is the view's only state: a click does what the caption says.
    const bool openScoreView = m_scoreButton->text() == scoreCaption();
    if (openScoreView) {
        if (!m_scoreView)
            buildScoreView();
        m_scoreView->show();
        m_rightCardTestButton->hide();
        m_colorTestButton->hide();
        m_scoreText->setPlainText(scoreSummary(m_scores));
        // Beside the score, not in it: what blind guessing would have scored.
        const QString chance = chanceNote(m_scores);
        // Rich text, which a tooltip wraps: each sentence on one line would run off a small
        // screen. No tooltip at all while there is nothing to say.
        m_scoreText->setToolTip(chance.isEmpty() ? QString() : Qt::convertFromPlainText(chance));
        m_scoreText->setAccessibleDescription(chance);
        m_scoreText->selectAll();
        m_scoreText->setAlignment(Qt::AlignHCenter);
        m_scoreText->moveCursor(QTextCursor::End);
        m_scoreButton->setText(okCaption());
        m_scoreNotice->announce(spokenLines({okCaption(), scoreSummary(m_scores), chance}));
    } else {
        m_scoreView->hide();
        m_rightCardTestButton->show();
        m_colorTestButton->show();
        m_scoreButton->setText(scoreCaption());
        m_scoreNotice->announce(spokenLines({scoreCaption()}));
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_welcomeTimer->stop();
    ClassicWindow::closeEvent(event);
}
