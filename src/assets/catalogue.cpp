// SPDX-License-Identifier: MIT
#include "catalogue.h"

#include <QGuiApplication>

#include <array>

namespace {

constexpr int CardsPerSuit = 13;

using SuitOrder = std::array<const char *, 4>;
using RankOrder = std::array<const char *, CardsPerSuit>;

// The words of the cards' names; the translation tools find them here.
constexpr const char *Clubs = QT_TRANSLATE_NOOP("Cards", "clubs");
constexpr const char *Spades = QT_TRANSLATE_NOOP("Cards", "spades");
constexpr const char *Diamonds = QT_TRANSLATE_NOOP("Cards", "diamonds");
constexpr const char *Hearts = QT_TRANSLATE_NOOP("Cards", "hearts");
constexpr const char *Ace = QT_TRANSLATE_NOOP("Cards", "Ace");
constexpr const char *Jack = QT_TRANSLATE_NOOP("Cards", "Jack");
constexpr const char *Queen = QT_TRANSLATE_NOOP("Cards", "Queen");
constexpr const char *King = QT_TRANSLATE_NOOP("Cards", "King");

constexpr SuitOrder CardsSuits{Clubs, Spades, Diamonds, Hearts};
constexpr RankOrder CardsRanks{Ace, "2", "3",  "4",  "5",   "6", "7",
                               "8", "9", "10", Jack, Queen, King};
constexpr RankOrder CardsHeartsRanks{Ace, "2", "3",  "4",  "5",  "6",  "7",
                                     "8", "9", "10", Jack, King, Queen};

constexpr SuitOrder TencardSuits{Clubs, Diamonds, Hearts, Spades};
constexpr RankOrder TencardRanks{Ace, "2", "3",  "4",  "5",   "6", "7",
                                 "8", "9", "10", King, Queen, Jack};

QString picturePath(Catalogue catalogue, int number)
{
    const QString digits = QString::number(number).rightJustified(2, u'0');
    return catalogue == Catalogue::ColorTestPack
            ? QStringLiteral(":/pictures/colour/") + digits + QStringLiteral(".jpg")
            : QStringLiteral(":/pictures/eight/") + digits + QStringLiteral(".gif");
}

// High-density screens get the renders at twice the size, shown at the same logical size.
// QPixmap has no "@2x" lookup of its own; QIcon's wants the size up front, where a picture's
// size here is its own, and hands back a copy resampled to the screen's ratio.
QPixmap loadPicture(const QString &path)
{
    if (qGuiApp->devicePixelRatio() > 1) {
        const qsizetype dot = path.lastIndexOf(u'.');
        QPixmap sharp(path.left(dot) + QStringLiteral("@2x") + path.mid(dot));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2);
            return sharp;
        }
    }
    return QPixmap(path);
}

} // namespace

QPixmap cardPicture(Catalogue catalogue, int number)
{
    return loadPicture(picturePath(catalogue, number));
}

QString cardName(Catalogue catalogue, int number)
{
    const int suit = (number - FirstPicture) / CardsPerSuit;
    const int rank = (number - FirstPicture) % CardsPerSuit;
    const char *suitName;
    const char *rankName;
    if (catalogue == Catalogue::ColorTestPack) {
        suitName = CardsSuits.at(suit);
        rankName = (suit == 3 ? CardsHeartsRanks : CardsRanks).at(rank);
    } else {
        suitName = TencardSuits.at(suit);
        rankName = TencardRanks.at(rank);
    }
    //: A card's name, read out by screen readers: %1 its rank ("Queen"), %2 its suit ("hearts").
    return QCoreApplication::translate("Cards", "%1 of %2")
            .arg(QCoreApplication::translate("Cards", rankName),
                 QCoreApplication::translate("Cards", suitName));
}

QPixmap crystalBallPicture()
{
    return loadPicture(QStringLiteral(":/pictures/crystalball.jpg"));
}

QIcon appIcon()
{
    return QIcon(appIconPicture());
}

QPixmap appIconPicture()
{
    return loadPicture(QStringLiteral(":/pictures/appicon.png"));
}

QIcon resultIcon()
{
    return QIcon(loadPicture(QStringLiteral(":/pictures/resulticon.png")));
}
