// SPDX-License-Identifier: MIT
#include "brandinglabels.h"

#include "webpages.h"

#include "platform/randomsource.h"
#include "widgets/fonts.h"
#include "widgets/labels.h"
#include "widgets/panels.h"

#include <cmath>

namespace {

// Two blanks after "site." and after the ampersand; none between "details." and "Click".
QString coBrandCaption()
{
    //: A link, wrapped in 383 x 41 px: 3 lines of about 63 characters. && shows one &.
    return QCoreApplication::translate(
            "BrandingLabels",
            "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put "
            "your site's name &&  link here. See \"Help\" for details.Click Here for more info on "
            "co-branding.");
}

ClickableLabel *makeBrandingLabel(QWidget *bottomBar, const ControlRow &control,
                                  const QString &text)
{
    return makeLinkLabel(bottomBar,
                         {.control = control,
                          .text = text,
                          .font = verdana(8.25, Weight::Bold, Underline::Yes),
                          .wordWrap = true});
}

} // namespace

BrandingLabels::BrandingLabels(ClickableLabel *fullBrand, ClickableLabel *coBrand)
    : m_fullBrand(fullBrand), m_coBrand(coBrand)
{ }

BrandingLabels addBrandingLabels(QWidget *bottomBar, const ControlRow &fullBrandRow,
                                 const ControlRow &coBrandRow, WebPages &pages)
{
    ClickableLabel *fullBrand =
            makeBrandingLabel(bottomBar, fullBrandRow, fullBrandOffer() + moreDetailsLink());
    ClickableLabel *coBrand =
            makeBrandingLabel(bottomBar, coBrandRow, displayedCaption(coBrandCaption()));
    QObject::connect(fullBrand, &ClickableLabel::clicked, bottomBar,
                     [&pages] { pages.open(PageKey::FullyBranded); });
    QObject::connect(coBrand, &ClickableLabel::clicked, bottomBar,
                     [&pages] { pages.open(PageKey::CoBrand); });
    stackTopFirst({fullBrand, coBrand});
    return {fullBrand, coBrand};
}

void BrandingLabels::applyDraw(int draw)
{
    switch (draw) {
    case 1:
    case 3:
    case 5:
        m_coBrand->raise();
        break;
    case 2:
    case 4:
    case 6:
        m_fullBrand->raise();
        break;
    default:
        break;
    }
}

QString fullBrandOffer()
{
    //: A link with the next text after it, wrapped in 383 x 41 px: 3 lines of about 63 characters for both.
    return QCoreApplication::translate(
            "BrandingLabels",
            "Home Business Opportunity. Start your own Internet business and make money online. "
            "Get this software fully branded for your website.");
}

QString moreDetailsLink()
{
    //: Follows the offer in the same box, from a space.
    return QCoreApplication::translate("BrandingLabels", " Click here for more details.");
}

int drawCoBrand(double r)
{
    // nearbyint follows the default rounding mode, which rounds halves to even.
    return int(std::nearbyint(r * 6 + 1));
}

void coBrandRandomize(RandomSource &random, BrandingLabels &labels)
{
    labels.applyDraw(drawCoBrand(random.next()));
}
