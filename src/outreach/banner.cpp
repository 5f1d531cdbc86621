// SPDX-License-Identifier: MIT
#include "banner.h"

#include "webpages.h"

#include "widgets/fonts.h"
#include "widgets/labels.h"
#include "widgets/panels.h"

// Builds a panel holding one wrapped link that opens the home page, and returns the panel; both
// places come from the caller's rows, so windows with different tables can share it.
QWidget *makeBanner(QWidget *window, const ControlRow &frame, const ControlRow &label,
                    WebPages &pages)
{
    QWidget *bar = makePanel(window, frame);
    ClickableLabel *link =
            makeLinkLabel(bar,
                          {.control = label,
                           //: A link, wrapped in 575 x 39 px: 2 lines of about 80 characters.
                           .text = QCoreApplication::translate(
                                   "Banner",
                                   "The Most Popular Online Mystic Discussion Board. Best "
                                   "Resource For Everything Mystic. Visit Vaticor Now"),
                           .font = verdana(9, Weight::Bold, Underline::Yes),
                           .alignment = Qt::AlignHCenter | Qt::AlignTop,
                           .wordWrap = true});
    // With the bar as context, the connection ends when the bar is destroyed. The handler holds
    // `pages` by reference, so that must outlive the bar.
    QObject::connect(link, &ClickableLabel::clicked, bar,
                     [&pages] { pages.open(PageKey::HomePage); });
    return bar;
}
