// SPDX-License-Identifier: MIT
// Keeps guesses in a record folder, as the game keeps them, until it is killed: prints the
// number of guesses committed so far after each one.
// With "--look", keeps one guess instead and prints what the record then holds ("colour
// guesses, card guesses, kept or not"); what the player would be told goes to standard error.
#include "platform/clock.h"
#include "record/guessrecord.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const bool look = argc == 3 && qstrcmp(argv[2], "--look") == 0;
    if (argc != 2 && !look)
        return 2;
    QtClock clock;
    GuessRecord record(QString::fromLocal8Bit(argv[1]), clock, [](const RecordTrouble &trouble) {
        std::fprintf(stderr, "%s\n", qPrintable(trouble.text));
    });
    if (look) {
        record.keep(CardTest::ColorCard, true);
        std::printf("%lld %lld %s\n",
                    static_cast<long long>(record.tally(CardTest::ColorCard).tries),
                    static_cast<long long>(record.tally(CardTest::RightCard).tries),
                    record.state() == GuessRecord::State::Kept ? "kept" : "not kept");
        record.reportTrouble();
        return 0;
    }
    for (qint64 kept = 1;; ++kept) {
        record.keep(kept % 3 ? CardTest::ColorCard : CardTest::RightCard, kept % 2 == 0);
        if (record.state() != GuessRecord::State::Kept) {
            record.reportTrouble();
            return 1;
        }
        std::printf("%lld\n", static_cast<long long>(kept));
        std::fflush(stdout);
    }
}
