// SPDX-License-Identifier: MIT
#include "colorcardpanel.h"

#include "roundsequence.h"
#include "scoreboard.h"

#include "assets/catalogue.h"
#include "platform/randomsource.h"
#include "widgets/builders.h"
#include "widgets/palette.h"

namespace {

QPushButton *makeCardFace(QWidget *parent, const char *name, const TwipsRect &rect,
                          const QColor &face, const QString &accessibleName)
{
    QPushButton *button = makeButton(
            parent,
            {.name = name, .rect = rect, .face = face, .edges = ClassicButton::Edges::Plain});
    button->setAccessibleName(accessibleName);
    setHandPointer(button);
    return button;
}

} // namespace

ColorCardPanel::ColorCardPanel(QWidget *parent, RoundSequence &round, RandomSource &random)
    : QWidget(parent), m_round(round), m_random(random)
{
    setObjectName("fraPicKCards");
    placeTwips(this, {120, 960, 9015, 5295});
    setBackground(this, Colors::PanelPeach);
    // Its caption, never drawn, tells screen readers which test the keyboard has entered.
    setAccessibleName(testName(TestSlot::ColorCard));

    QLabel *label1 =
            makeLabel(this,
                      {.name = "Label1",
                       .rect = {1440, 600, 5565, 480},
                       .text = QStringLiteral(
                               "Close your eyes, think deeply and then click on any card of "
                               "your choice."),
                       .font = verdana(9.75, Weight::Bold),
                       .alignment = Qt::AlignHCenter | Qt::AlignTop,
                       .wordWrap = true});
    m_cmdBlackCard = makeCardFace(this, "cmdBlackCard", {2760, 2400, 1575, 2175}, Qt::black,
                                  QStringLiteral("Black card"));
    QPushButton *cmdRedCard = makeCardFace(this, "cmdRedCard", {4680, 2400, 1575, 2175},
                                           Colors::SignalRed, QStringLiteral("Red card"));
    m_picDeckOfCards = makePicture(this, "picDeckOfCards", {7200, 240, 1500, 2010});
    showPicture(m_picDeckOfCards, crystalBallPicture());
    m_picDeckOfCards->setAccessibleName(QStringLiteral("Crystal ball"));

    stackTopFirst({label1, m_cmdBlackCard, cmdRedCard, m_picDeckOfCards});
    connect(m_cmdBlackCard, &QPushButton::clicked, this, [this] { guess(CardColour::Black); });
    connect(cmdRedCard, &QPushButton::clicked, this, [this] { guess(CardColour::Red); });
}

void ColorCardPanel::focusFirstChoice()
{
    m_cmdBlackCard->setFocus();
}

void ColorCardPanel::guess(CardColour color)
{
    m_round.play(TestSlot::ColorCard, [this, color] {
        const int drawnCard = drawColorCard(m_random.next());
        const QString drawnName = cardName(Catalogue::IMGCards, drawnCard);
        showPicture(m_picDeckOfCards, cardPicture(Catalogue::IMGCards, drawnCard));
        m_picDeckOfCards->setAccessibleName(drawnName);
        return RoundSequence::Draw{drawnName, isRightColor(color, drawnCard)};
    });
}
