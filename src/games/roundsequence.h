// SPDX-License-Identifier: MIT
#pragma once

#include "guesslog.h"
#include "scoreboard.h"

#include <QString>

#include <functional>

class QLabel;
class QWidget;
class Sleeper;

// The frame of every guess: the wait panel and the pause, the game's draw and judgement, the
// count, then the verdict in the result window.
class RoundSequence
{
public:
    RoundSequence(QWidget *window, QWidget *waitPanel, QLabel *verdictLabel, Sleeper &sleeper,
                  ScoreBoard &scores, GuessLog &log);

    // What a game's draw put in place: the card, by name, and whether the guess was right.
    struct Draw
    {
        QString cardName;
        bool right;
    };

    // drawShowAndJudge draws the card, puts it in place and judges the guess. A call while a
    // guess is in progress is ignored.
    void play(CardTest test, const std::function<Draw()> &drawShowAndJudge);
    // From the click to "TRY AGAIN": the pause, then the verdict's nested event loop.
    bool isPlaying() const { return m_playing; }

private:
    void beginWait();
    void endWait();
    void showVerdict(const QString &drawnCard);

    QWidget *m_window;
    QWidget *m_waitPanel;
    QLabel *m_verdictLabel;
    Sleeper &m_sleeper;
    ScoreBoard &m_scores;
    GuessLog &m_log;
    bool m_playing = false;
};
