// SPDX-License-Identifier: MIT
#include "games/scoreboard.h"

#include <QTest>

// Records guesses on score boards with known starting counts and checks the counts and the summary
// text that come out. The limits matter most: both counts are 16-bit and stay at 32767 instead of
// wrapping round to negative numbers.
class TestScoreBoard : public QObject
{
    Q_OBJECT
private slots:
    void recordGuess_data();
    void recordGuess();
    void slotsAreSeparate();
    void summaryText();
};

void TestScoreBoard::recordGuess_data()
{
    QTest::addColumn<int>("correctBefore");
    QTest::addColumn<int>("attemptsBefore");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("correctAfter");
    QTest::addColumn<int>("attemptsAfter");
    QTest::newRow("counts a wrong guess") << 0 << 0 << false << 0 << 1;
    // One right guess raises both counts by one; a wrong guess raises the attempts alone.
    QTest::newRow("counts a right guess twice") << 0 << 0 << true << 1 << 1;
    QTest::newRow("attempts stop at the top") << 5 << 32767 << false << 5 << 32767;
    QTest::newRow("both stop at the top") << 32767 << 32767 << true << 32767 << 32767;
    // Each count stops by itself: correct still goes from 32766 to 32767 although the attempts are
    // already full.
    QTest::newRow("correct reaches the top") << 32766 << 32767 << true << 32767 << 32767;
}

void TestScoreBoard::recordGuess()
{
    QFETCH(int, correctBefore);
    QFETCH(int, attemptsBefore);
    QFETCH(bool, right);
    QFETCH(int, correctAfter);
    QFETCH(int, attemptsAfter);
    // The first braces hold the color test's score, the second the right card's. The casts are
    // needed because the table holds int, and braces refuse a narrowing conversion.
    ScoreBoard board({}, {qint16(correctBefore), qint16(attemptsBefore)});
    board.recordGuess(CardTest::RightCard, right);
    QCOMPARE(board.score(CardTest::RightCard).correct, correctAfter);
    QCOMPARE(board.score(CardTest::RightCard).attempts, attemptsAfter);
}

void TestScoreBoard::slotsAreSeparate()
{
    ScoreBoard board;
    board.recordGuess(CardTest::ColorCard, true);
    board.recordGuess(CardTest::ColorCard, false);
    board.recordGuess(CardTest::ColorCard, false);
    // One right guess and two wrong ones give 1 of 3, and the other test's count must not move.
    QCOMPARE(board.score(CardTest::ColorCard).correct, 1);
    QCOMPARE(board.score(CardTest::ColorCard).attempts, 3);
    QCOMPARE(board.score(CardTest::RightCard).attempts, 0);
}

void TestScoreBoard::summaryText()
{
    // An empty board still gives both sentences, color test first, with a blank line between them
    // and no line end after the last.
    QCOMPARE(scoreSummary(ScoreBoard()),
             QStringLiteral("Pick The Right Color Card :-  0 Correct Out Of 0 Attempts\r\n\r\n"
                            "Pick The Right Card :-  0 Correct Out Of 0 Attempts"));
    // Counts grouped as the sentences group them.
    QCOMPARE(scoreSummary(ScoreBoard({1, 3}, {32767, 32767})),
             QStringLiteral("Pick The Right Color Card :-  1 Correct Out Of 3 Attempts\r\n\r\n"
                            "Pick The Right Card :-  32,767 Correct Out Of 32,767 Attempts"));
}

// Runs without an application object, so the score board and its summary must not need one.
QTEST_APPLESS_MAIN(TestScoreBoard)
#include "tst_scoreboard.moc"
