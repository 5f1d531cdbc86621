// SPDX-License-Identifier: MIT
#include "catalogue.h"

#include <QGuiApplication>

#include <array>

namespace {

constexpr int CardsPerSuit = 13;

using SuitOrder = std::array<const char *, 4>;
using RankOrder = std::array<const char *, CardsPerSuit>;

constexpr SuitOrder CardsSuits{QT_TRANSLATE_NOOP("Cards", "clubs"),
                               QT_TRANSLATE_NOOP("Cards", "spades"),
                               QT_TRANSLATE_NOOP("Cards", "diamonds"),
                               QT_TRANSLATE_NOOP("Cards", "hearts")};
constexpr RankOrder CardsRanks{QT_TRANSLATE_NOOP("Cards", "Ace"),
                               "2",
                               "3",
                               "4",
                               "5",
                               "6",
                               "7",
                               "8",
                               "9",
                               "10",
                               QT_TRANSLATE_NOOP("Cards", "Jack"),
                               QT_TRANSLATE_NOOP("Cards", "Queen"),
                               QT_TRANSLATE_NOOP("Cards", "King")};
constexpr RankOrder CardsHeartsRanks{QT_TRANSLATE_NOOP("Cards", "Ace"),
                                     "2",
                                     "3",
                                     "4",
                                     "5",
                                     "6",
                                     "7",
                                     "8",
                                     "9",
                                     "10",
                                     QT_TRANSLATE_NOOP("Cards", "Jack"),
                                     QT_TRANSLATE_NOOP("Cards", "King"),
                                     QT_TRANSLATE_NOOP("Cards", "Queen")};

constexpr SuitOrder TencardSuits{QT_TRANSLATE_NOOP("Cards", "clubs"),
                                 QT_TRANSLATE_NOOP("Cards", "diamonds"),
                                 QT_TRANSLATE_NOOP("Cards", "hearts"),
                                 QT_TRANSLATE_NOOP("Cards", "spades")};
constexpr RankOrder TencardRanks{QT_TRANSLATE_NOOP("Cards", "Ace"),
                                 "2",
                                 "3",
                                 "4",
                                 "5",
                                 "6",
                                 "7",
                                 "8",
                                 "9",
                                 "10",
                                 QT_TRANSLATE_NOOP("Cards", "King"),
                                 QT_TRANSLATE_NOOP("Cards", "Queen"),
                                 QT_TRANSLATE_NOOP("Cards", "Jack")};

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
