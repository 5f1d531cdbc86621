// SPDX-License-Identifier: MIT
#include "banner.h"

#include "webpages.h"

#include "widgets/fonts.h"
#include "widgets/labels.h"
#include "widgets/palette.h"
#include "widgets/panels.h"

QWidget *makeBanner(QWidget *window, const TwipsRect &frame, const TwipsRect &label,
                    WebPages &pages)
{
    QWidget *frame2 = makePanel(window, "Frame2", frame, Colors::PanelPeach);
    ClickableLabel *label61 =
            makeLinkLabel(frame2,
                          {.name = "Label61",
                           .rect = label,
                           .text = QStringLiteral(
                                   "The Most Popular Online Mystic Discussion Board. Best "
                                   "Resource For Everything Mystic. Visit Vaticor Now"),
                           .font = verdana(9, Weight::Bold, Underline::Yes),
                           .alignment = Qt::AlignHCenter | Qt::AlignTop,
                           .wordWrap = true});
    QObject::connect(label61, &ClickableLabel::clicked, frame2,
                     [&pages] { pages.open(PageKey::HomePage); });
    return frame2;
}
