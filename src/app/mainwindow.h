// SPDX-License-Identifier: MIT
#pragma once

#include "marquee.h"

#include "games/scoreboard.h"
#include "widgets/classicwindow.h"

#include <memory>

// Sets up the home screen in its constructor, then runs on clicks and a 100 ms timer that moves
// and recolours the welcome line. Choosing a test or the record only emits a signal. The score
// button is handled inside, swapping the test buttons for the score text and back.
class BrandingLabels;
class CaptionedPanel;
class HoverCaption;
class Notice;
class QLabel;
class QPushButton;
class QTextEdit;
class QTimer;
class RandomSource;
class UpdateReminder;
class WebPages;

struct MainWindowServices
{
    // Kept by reference along with random, so both must outlive the window; the window itself uses
    // reminder only in its constructor.
    const ScoreBoard &scores;
    RandomSource &random;
    UpdateReminder &reminder;
    WebPages &pages;
};

// frmMain: the home screen with the welcome line, the two test buttons and the score view.
class MainWindow : public ClassicWindow
{
    Q_OBJECT
public:
    explicit MainWindow(const MainWindowServices &services);
    // Defined in the .cpp, where BrandingLabels is complete, as the unique_ptr needs to delete it.
    ~MainWindow() override;

    BrandingLabels &brandingLabels() const { return *m_branding; }

signals:
    void testRequested(CardTest test);
    void recordRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus(WebPages &pages);
    QWidget *buildPlayArea(QWidget *client);
    void advanceWelcomeLine();
    void buildScoreView();
    void toggleScoreView();

    const ScoreBoard &m_scores;
    RandomSource &m_random;
    std::unique_ptr<BrandingLabels> m_branding;
    QPushButton *m_colorTestButton = nullptr;
    QPushButton *m_rightCardTestButton = nullptr;
    QPushButton *m_scoreButton = nullptr;
    Notice *m_scoreNotice = nullptr;
    QPushButton *m_exitButton = nullptr;
    // Null, like m_scoreText, until the score view is first opened; later clicks reuse both.
    CaptionedPanel *m_scoreView = nullptr;
    QTextEdit *m_scoreText = nullptr;
    QLabel *m_welcomeLine = nullptr;
    QLabel *m_hoverLabel = nullptr;
    HoverCaption *m_hoverCaption = nullptr;
    QTimer *m_welcomeTimer;
    Marquee m_marquee;
};
