// SPDX-License-Identifier: MIT
#include "aboutwindow.h"

#include "brandinglabels.h"
#include "webpages.h"

#include "assets/catalogue.h"
#include "product/titles.h"
#include "widgets/buttons.h"
#include "widgets/fonts.h"
#include "widgets/labels.h"
#include "widgets/palette.h"
#include "widgets/panels.h"

namespace {

// Builds the About dialog: icon, program name, description, two web links, the full-branding offer
// and an OK button. All the work happens in the constructor, which places each item at a fixed
// position in twips, then sets the stacking order and the focus. Afterwards the window only reacts
// to clicks: a link asks the shared WebPages to open its page and leaves the dialog up, while OK
// accepts and closes it.
constexpr TwipsSize ClientArea{6060, 4020};

// Shown as written: the "&" marks no access key here.
QString description()
{
    //: Wrapped in 391 x 97 px: 7 lines of about 65 characters. The & shows as written.
    return QCoreApplication::translate(
            "AboutWindow",
            "All of us are born with intuitive powers and psychic abilities but may not be aware "
            "of it "
            "to be able to exercise this ability. That is exactly what Quorvex software aims to "
            "do. It "
            "is an interesting & intuitive psychic test software that aims to help people improve "
            "their psychic abilities. Using this software will help a person unleash his hidden "
            "powers "
            "and know their inner self better and help people. Quorvex is free software under the "
            "MIT "
            "licence, \u00a9 2026 the Quorvex developers.");
}

// A one-pixel rule from (-60, 3510) to (6090, 3510).
constexpr TwipsRect RuleRect{-60, 3510, 6150, TwipsPerPixel};

} // namespace

// The link handlers keep a reference to pages and use it on each click, so pages must outlive this
// window. The site address is read once, here, and the link's text does not follow later changes.
AboutWindow::AboutWindow(WebPages &pages, QWidget *parent) : CentredDialog(parent, TitledDialog)
{
    setObjectName("frmAbout");
    setWindowTitle(WindowTitle);
    setWindowIcon(appIcon());
    // 6060 / 15 by 4020 / 15 gives 404 x 268 px. The children have absolute positions and no
    // layout, so they would not adapt to another size.
    setFixedSize(ClientArea.toPixels());
    setBackground(this, Colors::PanelPeach);

    auto *picIcon = makePicture(this, "picIcon", {150, 150, 510, 510});
    showPicture(picIcon, appIconPicture());
    picIcon->setAccessibleName(ApplicationTitle);

    QPushButton *cmdOK = makeGreyButton(this, "cmdOK", {4650, 3600, 1260, 345},
                                        //: Button, 84 x 23 px: one line of about 12 characters.
                                        tr("&OK"));
    // Enter presses OK even when the focus is on something other than a button.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    const QFont linkFont = verdana(8.25, Weight::Bold, Underline::Yes);
    auto *lblHomePage = makeLinkLabel(
            this,
            {.name = "lblHomePage",
             .rect = {1320, 2203, 0, 0},
             //: A link, one line sized to its text in a 404 px window; %1 is the site's address.
             .text = tr("Click here to visit %1").arg(pages.siteBase()),
             .font = linkFont,
             .color = Colors::MaroonText,
             .sizing = Sizing::ToText});
    connect(lblHomePage, &ClickableLabel::clicked, this,
            [&pages] { pages.open(PageKey::HomePage); });

    // As wide as the description above it: a wider box reaches past the window's right edge
    // and cuts the wrapped words there.
    QLabel *offerLabel = makeLabel(this,
                                   {.name = "Label3",
                                    .rect = {120, 2520, 5865, 615},
                                    .text = fullBrandOffer(),
                                    .font = verdana(8.25, Weight::Bold),
                                    .wordWrap = true});

    auto *lblCoBrand = makeLinkLabel(this,
                                     {.name = "lblCoBrand",
                                      .rect = {3240, 3180, 0, 0},
                                      .text = moreDetailsLink(),
                                      .font = linkFont,
                                      .color = Colors::MaroonText,
                                      .sizing = Sizing::ToText});
    // It completes the full-branding sentence above it.
    connect(lblCoBrand, &ClickableLabel::clicked, this,
            [&pages] { pages.open(PageKey::FullyBranded); });

    // The rule starts 4 px left of the window and ends at 6090 / 15 = 406 px, past the 404 px
    // width, so it crosses the window from edge to edge.
    QWidget *rule = makePanel(this, "Line2", RuleRect, Qt::black);

    QLabel *programName = makeLabel(this,
                                    {.name = "Label2",
                                     .rect = {960, 240, 0, 0},
                                     .text = WindowTitle,
                                     .font = verdana(9.75, Weight::Bold),
                                     .sizing = Sizing::ToText});

    // The box ends at 720 + 1455 = 2175 twips, just above the home page link at 2203. Making it
    // taller for a longer text means moving the items below it as well.
    QLabel *descriptionLabel = makeLabel(this,
                                         {.name = "Label1",
                                          .rect = {120, 720, 5865, 1455},
                                          .text = description(),
                                          .font = verdana(8.25),
                                          .wordWrap = true});

    // Qt puts later siblings in front, so creation order alone would leave the description on top.
    // This list reverses that, and it can only run once all eight widgets exist.
    stackTopFirst({picIcon, cmdOK, lblHomePage, offerLabel, lblCoBrand, rule, programName,
                   descriptionLabel});
    cmdOK->setFocus();
}
