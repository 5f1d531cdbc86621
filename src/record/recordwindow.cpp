// SPDX-License-Identifier: MIT
#include "recordwindow.h"

#include "guessrecord.h"
#include "luckchart.h"
#include "luckevidence.h"

#include "assets/catalogue.h"
#include "games/chance.h"
#include "platform/filechooser.h"
#include "platform/messageboxes.h"
#include "product/titles.h"
#include "widgets/buttons.h"
#include "widgets/fonts.h"
#include "widgets/labels.h"
#include "widgets/palette.h"

#include <QDir>
#include <QPushButton>

namespace {

constexpr TwipsSize ClientArea{9120, 7125};
// How much the colour of a test's button deepens to stay readable as a line.
constexpr int CourseDarkening = 160;
// A sentence for each test, a row each in the order of AllCardTests.
constexpr std::array<const char *, AllCardTests.size()> SentenceNames{"lblColorRecord",
                                                                      "lblCardRecord"};

} // namespace

RecordWindow::RecordWindow(GuessRecord &record, MessageBoxes &messageBoxes, FileChooser &files,
                           QWidget *parent)
    : CentredDialog(parent, TitledDialog)
    , m_record(record)
    , m_messageBoxes(messageBoxes)
    , m_files(files)
{
    setObjectName("frmRecord");
    setWindowTitle(tr("Your Record - %1").arg(WindowTitle));
    setWindowIcon(appIcon());
    setFixedSize(ClientArea.toPixels());
    setBackground(this, Colors::PanelPeach);

    m_heading = makeLabel(this,
                          {.name = "lblRecordHeading",
                           .rect = {240, 120, 8640, 300},
                           .font = verdana(9.75, Weight::Bold)});
    for (int row = 0; row < int(SentenceNames.size()); ++row) {
        m_sentences.append(makeLabel(this,
                                     {.name = SentenceNames[row],
                                      .rect = {240, 480 + row * 1065, 8640, 1005},
                                      .font = verdana(8.25, Weight::Bold),
                                      .wordWrap = true}));
    }
    m_chart = new LuckChart(int(AllCardTests.size()), this);
    m_chart->setObjectName("picLuckChart");
    placeTwips(m_chart, {240, 2610, 8640, 3120});
    m_luckLines = makeLabel(
            this,
            {.name = "lblLuckLines",
             .rect = {240, 5790, 8640, 660},
             //: Wrapped in 576 x 44 px: 3 lines of about 96 characters.
             .text = tr(
                     "The dashed lines are each test's luck lines: luck alone crosses each one in "
                     "no more than 1 in 40 records, however long they are played. A line starts "
                     "at the first guess that could reach it; a ring marks a crossing, a dot "
                     "where the evidence was strongest."),
             .font = verdana(8.25),
             .wordWrap = true});

    m_cmdClear = makeGreyButton(
            this, "cmdClear", {240, 6510, 1800, 465},
            //: Button, 120 x 31 px: one line of about 18 characters. Clears the whole record.
            tr("&Clear Record"));
    QPushButton *cmdSave = makeGreyButton(this, "cmdSave", {2160, 6510, 1800, 465},
                                          //: Button, 120 x 31 px: one line of about 18 characters.
                                          tr("&Save As CSV..."));
    QPushButton *cmdClose = makeGreyButton(
            this, "cmdClose", {7620, 6510, 1260, 465},
            //: Button, 84 x 31 px: one line of about 12 characters. Closes this window.
            tr("Close"));
    connect(m_cmdClear, &QPushButton::clicked, this, &RecordWindow::clearRecord);
    connect(cmdSave, &QPushButton::clicked, this, &RecordWindow::saveAsCsv);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    cmdClose->setDefault(true);
    cmdClose->setFocus();

    showFigures();
}

void RecordWindow::showFigures()
{
    QList<ChartCourse> courses;
    for (std::size_t row = 0; row < AllCardTests.size(); ++row) {
        const CardTest test = AllCardTests[row];
        const CardTestFacts &facts = ::facts(test);
        const QList<bool> guesses = m_record.guesses(test);
        const LuckEvidence evidence(facts.chancePerGuess());
        const RecordVerdict verdict = followRecord(guesses, evidence);
        const QString sentence = m_record.state() == GuessRecord::State::NotKept
                //: %1 the test's name; stands where the figures would, in 576 x 67 px.
                ? tr("%1: no guesses to show, as your record cannot be kept.").arg(facts.name())
                : recordSentence(facts.name(), verdict, evidence);
        m_sentences[row]->setText(sentence);
        courses.append({facts.name(),
                        plotCourse(thinnedPath(guesses, m_chart->plotWidth()), verdict, evidence),
                        facts.buttonColor.darker(CourseDarkening), sentence});
    }
    m_chart->setCourses(courses,
                        m_record.state() == GuessRecord::State::NotKept
                                //: In an empty chart panel of 220 x 150 px.
                                ? tr("Your record is not kept.")
                                //: In an empty chart panel of 220 x 150 px.
                                : tr("No guesses yet."));
    m_luckLines->setVisible(m_chart->hasLuckLines());
    // Read now the record is open: one this run cannot add to holds earlier runs' guesses alone.
    m_heading->setText(m_record.state() == GuessRecord::State::ReadOnly
                               //: One line of 576 px: about 80 characters.
                               ? tr("Your guesses over earlier runs, without this run's")
                               //: One line of 576 px: about 80 characters.
                               : tr("Your guesses over every run"));
    showWhetherClearable();
}

void RecordWindow::showWhetherClearable()
{
    const GuessRecord::State state = m_record.state();
    m_cmdClear->setEnabled(state == GuessRecord::State::Kept);
    QString why;
    if (state == GuessRecord::State::ReadOnly)
        why = tr("Your record can be read but not written, so it cannot be cleared.");
    else if (state == GuessRecord::State::NotKept)
        why = tr("Your record is not kept, so there is nothing to clear.");
    m_cmdClear->setToolTip(why);
    m_cmdClear->setAccessibleDescription(why);
}

void RecordWindow::clearRecord()
{
    const MessageAnswer answer = m_messageBoxes.show(
            {.text = tr("Clear your whole record of guesses, of every run? A fresh record "
                        "then starts its verdict against luck anew. This cannot be undone."),
             .title = ApplicationTitle,
             .icon = MessageIcon::Warning,
             .buttons = MessageButtons::YesNo,
             .defaultAnswer = MessageAnswer::No,
             .owner = this});
    if (answer == MessageAnswer::Yes && m_record.clear())
        showFigures();
}

void RecordWindow::saveAsCsv()
{
    const QString fileName = m_files.saveFileName(
            this, tr("Save Your Record"),
            //: The file name the save dialog offers: no characters a file name cannot hold, and ".csv" at its end.
            tr("quorvex-record.csv"));
    if (fileName.isEmpty())
        return;
    const QString whyNot = m_record.saveCsv(fileName);
    if (whyNot.isEmpty())
        return;
    m_messageBoxes.show({.text = tr("Your record could not be saved as %1: %2.")
                                         .arg(QDir::toNativeSeparators(fileName), whyNot),
                         .title = ApplicationTitle,
                         .icon = MessageIcon::Error,
                         .owner = this});
}
