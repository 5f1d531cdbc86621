// SPDX-License-Identifier: MIT
#include "aboutwindow.h"

#include "aboutwindowtable.h"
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

} // namespace

// Places each control by its row in AboutWindowTable, looked up by name, then fixes the stacking
// and the focus. The link handlers keep a reference to `pages`, so it must outlive the window.
AboutWindow::AboutWindow(WebPages &pages, QWidget *parent) : CentredDialog(parent, TitledDialog)
{
    setObjectName(asObjectName(AboutWindowTable.name));
    setWindowTitle(WindowTitle);
    setWindowIcon(appIcon());
    // The table counts in twips, 15 to a pixel: 6060 x 4020 becomes 404 x 268 px.
    setFixedSize(AboutWindowTable.clientArea.toPixels());
    setBackground(this, AboutWindowTable.background);

    auto *programIcon = makePicture(this, AboutWindowTable["picIcon"]);
    showPicture(programIcon, appIconPicture());
    // A picture has no text of its own for a screen reader to speak.
    programIcon->setAccessibleName(ApplicationTitle);

    QPushButton *okButton = makeGreyButton(this, AboutWindowTable["cmdOK"],
                                           //: Button, 84 x 23 px: one line of about 12 characters.
                                           tr("&OK"));
    // Enter presses the default button, and accept() then closes the dialog.
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    const QFont linkFont = verdana(8.25, Weight::Bold, Underline::Yes);
    // The row gives a size of 0 x 0 with Fit::Text, so the label grows with the translation and
    // the address. The address is put in after translation, which leaves each language free to
    // move %1.
    auto *homePageLink = makeLinkLabel(
            this,
            {.control = AboutWindowTable["lblHomePage"],
             //: A link, one line sized to its text in a 404 px window; %1 is the site's address.
             .text = tr("Click here to visit %1").arg(pages.siteBase()),
             .font = linkFont});
    connect(homePageLink, &ClickableLabel::clicked, this,
            [&pages] { pages.open(PageKey::HomePage); });

    QLabel *offerLabel = makeLabel(this,
                                   {.control = AboutWindowTable["Label3"],
                                    .text = fullBrandOffer(),
                                    .font = verdana(8.25, Weight::Bold),
                                    .wordWrap = true});

    // A label of its own here, so only these words are a link and the offer above stays plain
    // text. The branding labels join both texts in one link instead.
    auto *detailsLink = makeLinkLabel(this,
                                      {.control = AboutWindowTable["lblCoBrand"],
                                       .text = moreDetailsLink(),
                                       .font = linkFont});
    // It completes the full-branding sentence above it.
    connect(detailsLink, &ClickableLabel::clicked, this,
            [&pages] { pages.open(PageKey::FullyBranded); });

    // Runs from -60 to 6090 twips, or -4 to 406 px, so it passes both edges of the 404 px window
    // and leaves no gap.
    QWidget *rule = makePanel(this, AboutWindowTable["Line2"]);

    QLabel *programName = makeLabel(this,
                                    {.control = AboutWindowTable["Label2"],
                                     .text = WindowTitle,
                                     .font = verdana(9.75, Weight::Bold)});

    QLabel *descriptionLabel = makeLabel(this,
                                         {.control = AboutWindowTable["Label1"],
                                          .text = description(),
                                          .font = verdana(8.25),
                                          .wordWrap = true});

    // Qt puts each new sibling in front of the earlier ones, so creation order alone would stack
    // these the other way round. A control added to the window needs its place in this list too.
    stackTopFirst({programIcon, okButton, homePageLink, offerLabel, detailsLink, rule, programName,
                   descriptionLabel});
    okButton->setFocus();
}
