// SPDX-License-Identifier: MIT
#include "exitpromowindow.h"

#include "exitpromowindowtable.h"
#include "referralpanel.h"
#include "webpages.h"

#include "platform/randomsource.h"
#include "product/titles.h"
#include "widgets/buttons.h"
#include "widgets/captionedpanel.h"
#include "widgets/fonts.h"
#include "widgets/labels.h"
#include "widgets/linkcheckbox.h"
#include "widgets/palette.h"
#include "widgets/panels.h"

#include <array>

namespace {

// Two paragraphs; the run of 61 spaces pushes the second onto a line of its own.
QString familyText()
{
    //: First of two paragraphs sharing 233 x 257 px: 18 lines of about 38 characters for both.
    return QCoreApplication::translate(
                   "ExitPromoWindow",
                   "If you have enjoyed this software you will surely be interested in our "
                   "other Sibylware. "
                   "From a single software, we have now grown to become the world\u2019s "
                   "largest resource of "
                   "sibylware. Be it astrology, psychic, tarot, numerology or occult, we have "
                   "programs in all "
                   "fields thus giving our users a wide choice depending on their interests.") +
            QString(61, u' ') +
            //: Second of two paragraphs sharing 233 x 257 px: 18 lines of about 38 characters for both.
            QCoreApplication::translate(
                    "ExitPromoWindow",
                    "All the programs in the Sibylware suite are simple and easy to use. They "
                    "are not only fun to use but also very informative. Try them out today and "
                    "share your experience with your friends and family. ");
}

const std::array<const char *, ForumTextCount> ForumTexts{
        //: Wrapped in 465 x 73 px: 4 lines of about 66 characters.
        QT_TRANSLATE_NOOP(
                "ExitPromoWindow",
                "Sibylware, such as this can be created and maintained only with your "
                "support. The best way to support Vaticor is to visit Vaticor regularly and "
                "take part in the discussions and other activities on the board."),
        //: Wrapped in 465 x 73 px: 4 lines of about 66 characters.
        QT_TRANSLATE_NOOP(
                "ExitPromoWindow",
                "Visit Vaticor regularly. Support Vaticor by taking part in the "
                "discussions and other activities. These softwares cannot be supported and "
                "maintained, without you regularly visiting Vaticor"),
        //: Wrapped in 465 x 73 px: 4 lines of about 66 characters.
        QT_TRANSLATE_NOOP(
                "ExitPromoWindow",
                "Vaticor is a FREE online discussion forum for all things mystic. To help "
                "Vaticor develop and maintain this software visit Vaticor regularly."),
        //: Wrapped in 465 x 73 px: 4 lines of about 66 characters.
        QT_TRANSLATE_NOOP(
                "ExitPromoWindow",
                "Vaticor needs your help. All you need to do is visit Vaticor regularly and "
                "take part in the various discussions and activites to help us maintain "
                "and develop more Sibylware."),
};

QWidget *makeFamilyPanel(QWidget *window, WebPages &pages)
{
    auto *familyPanel =
            new CaptionedPanel({.control = ExitPromoWindowTable["Frame6"],
                                //: A panel's caption, 249 px wide: one line of about 30 characters.
                                .caption = QCoreApplication::translate("ExitPromoWindow",
                                                                       "Download Sibylware"),
                                .font = verdana(9.75, Weight::Bold)},
                               window);

    ClickableLabel *sibylwareLink = makeLinkLabel(
            familyPanel,
            {.control = ExitPromoWindowTable["lblGoToHome"],
             //: A link, one line sized to its text in a 249 px panel: about 27 characters.
             .text = QCoreApplication::translate("ExitPromoWindow",
                                                 "Click Here To Visit Sibylware"),
             .font = verdana(9, Weight::Bold, Underline::Yes)});
    QObject::connect(sibylwareLink, &ClickableLabel::clicked, familyPanel,
                     [&pages] { pages.open(PageKey::Sibylware); });
    QLabel *familyLabel = makeLabel(familyPanel,
                                    {.control = ExitPromoWindowTable["Label3"],
                                     .text = familyText(),
                                     .font = verdana(9),
                                     .wordWrap = true});
    stackTopFirst({sibylwareLink, familyLabel});
    return familyPanel;
}

} // namespace

int drawForumText(double r)
{
    return drawWholeNumber(r, ForumTextCount, 0);
}

QString forumText(int draw)
{
    return QCoreApplication::translate("ExitPromoWindow", ForumTexts.at(draw));
}

ExitPromoWindow::ExitPromoWindow(const ExitPromoServices &services)
    : ClassicWindow({.table = ExitPromoWindowTable, .icon = services.icon})
{
    // Stays above every other window, the browser windows its own links open included.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    QWidget *client = clientArea();

    QWidget *familyPanel = makeFamilyPanel(client, services.pages);
    auto *referral = new ReferralPanel(client, services.pages, services.messageBoxes);

    QPushButton *exitButton = makeButton(client,
                                         {.control = ExitPromoWindowTable["cmdClose"],
                                          //: Button, 83 x 25 px: one line of about 12 characters.
                                          .caption = tr("E&xit"),
                                          .font = verdana(8.25)});
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);

    //: A check box's text in large type, 479 px with the box: one line of about 40 characters.
    auto *homePageCheck = new LinkCheckBox(tr("Click Here To Visit Vaticor Now"), client);
    constexpr const ControlRow &HomePageCheck = ExitPromoWindowTable["Check1"];
    placeControl(homePageCheck, HomePageCheck);
    homePageCheck->setFont(verdana(14.25));
    setTextColor(homePageCheck, HomePageCheck.ink);
    setHandPointer(homePageCheck);
    connect(homePageCheck, &LinkCheckBox::activated, this,
            [&pages = services.pages] { pages.open(PageKey::HomePage); });

    QLabel *programIcon = makePicture(client, ExitPromoWindowTable["picExitPromoIcon"]);
    QLabel *forumNotice = makeLabel(client,
                                    {.control = ExitPromoWindowTable["Label2"],
                                     .font = verdana(9.75, Weight::Bold),
                                     .wordWrap = true});
    QLabel *titleLabel = makeLabel(client,
                                   {.control = ExitPromoWindowTable["lblExitPromoCaption"],
                                    .text = WindowTitle,
                                    .font = fontFamilies({"MS Sans Serif", "DejaVu Sans"}, 18,
                                                         Weight::Regular)});

    stackTopFirst({familyPanel, referral, exitButton, homePageCheck, programIcon, forumNotice,
                   titleLabel});
    // The icon is a tab stop of its own: it takes the focus and does nothing.
    programIcon->setFocusPolicy(Qt::TabFocus);
    QWidget *previous = exitButton;
    for (QWidget *next : QList<QWidget *>{homePageCheck, programIcon} + referral->focusOrder()) {
        setTabOrder(previous, next);
        previous = next;
    }
    exitButton->setFocus();

    // Load steps; the caption and the window icon came with ClassicWindow.
    showPicture(programIcon, services.icon.pixmap(32, 32));
    programIcon->setAccessibleName(ApplicationTitle);
    forumNotice->setText(forumText(drawForumText(services.random.next())));
}
