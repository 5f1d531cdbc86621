// SPDX-License-Identifier: MIT
#pragma once

#include "roundsequence.h"
#include "scoreboard.h"

#include "widgets/classicwindow.h"

#include <memory>

class ColorCardPanel;
class QPushButton;
class RandomSource;
class RightCardPanel;
class Sleeper;
class WebPages;

struct TestWindowServices
{
    ScoreBoard &scores;
    RandomSource &random;
    Sleeper &sleeper;
    WebPages &pages;
    GuessLog &log;
};

// frmDisplay: the one window in which both card tests are played, the chosen test's panel in
// front.
class TestWindow : public ClassicWindow
{
    Q_OBJECT
public:
    explicit TestWindow(const TestWindowServices &services);

    // Puts the test's panel in front; the eight-card test first deals its cards.
    void prepareTest(CardTest test);

    RightCardPanel *rightCardPanel() const { return m_rightCardPanel; }

signals:
    void backRequested();
    void recordRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus(WebPages &pages);
    void requestBack();

    QPushButton *m_exitButton;
    std::unique_ptr<RoundSequence> m_round;
    ColorCardPanel *m_colorCardPanel;
    RightCardPanel *m_rightCardPanel;
};
