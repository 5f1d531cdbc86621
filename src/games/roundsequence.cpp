// SPDX-License-Identifier: MIT
#include "roundsequence.h"

#include "resultwindow.h"

#include "platform/inputdrain.h"
#include "platform/sleeper.h"
#include "widgets/palette.h"

#include <QLabel>

#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr auto ThinkingPause = 1500ms;
const QString Correct = QStringLiteral("Correct");
const QString Incorrect = QStringLiteral("Incorrect");

struct Verdict
{
    QString message;
    QColor color;
};

Verdict verdictOf(bool right)
{
    if (right)
        //: The verdict, wrapped in 297 x 57 px: 3 lines of about 42 characters.
        return {QCoreApplication::translate("RoundSequence",
                                            "This is the Right Answer! Now take a deep breath, "
                                            "relax your mind and aim to predict the right answer "
                                            "again."),
                Colors::RightVerdictGreen};
    //: The verdict, wrapped in 297 x 57 px: 3 lines of about 42 characters.
    return {QCoreApplication::translate("RoundSequence",
                                        "Incorrect: Don't lose hope! Relax, take a deep breath, "
                                        "keep a calm mind and guess again."),
            Colors::WrongVerdictRed};
}

} // namespace

RoundSequence::RoundSequence(QWidget *window, QWidget *waitPanel, QLabel *verdictLabel,
                             Sleeper &sleeper, ScoreBoard &scores, GuessLog &log)
    : m_window(window)
    , m_waitPanel(waitPanel)
    , m_verdictLabel(verdictLabel)
    , m_sleeper(sleeper)
    , m_scores(scores)
    , m_log(log)
{ }

void RoundSequence::play(CardTest test, const std::function<Draw()> &drawShowAndJudge)
{
    // The verdict's modal window runs a nested event loop, from which a queued click could
    // start a second guess inside this one.
    if (m_playing)
        return;
    m_playing = true;
    beginWait();
    const Draw draw = drawShowAndJudge();
    // The verdict travels as the text of the hidden label lblScore, which showVerdict() reads.
    m_verdictLabel->setText(draw.right ? Correct : Incorrect);
    m_scores.recordGuess(test, draw.right);
    m_log.keep(test, draw.right);
    endWait();
    showVerdict(draw.cardName);
    // A box about the record, met while keeping the guess, would come over the drawn card
    // before the verdict.
    m_log.reportTrouble();
    m_playing = false;
}

void RoundSequence::beginWait()
{
    m_verdictLabel->clear();
    m_waitPanel->show();
    m_waitPanel->raise();
    // Nothing is painted during the blocking pause, so paint the panel now.
    m_window->repaint();
    pushPaintingToScreen();
    m_sleeper.pause(ThinkingPause);
    // Clicks and keys made while the program was blocked belong to no guess.
    discardPendingInput();
}

void RoundSequence::endWait()
{
    m_waitPanel->hide();
}

void RoundSequence::showVerdict(const QString &drawnCard)
{
    const Verdict verdict = verdictOf(m_verdictLabel->text() == Correct);
    ResultWindow result(m_window);
    result.setResultMessage(verdict.message, verdict.color);
    result.setDrawnCard(drawnCard);
    result.showResultModal();
}
