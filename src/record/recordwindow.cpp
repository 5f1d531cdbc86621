// SPDX-License-Identifier: MIT
#include "recordwindow.h"

#include "guessrecord.h"
#include "luckchart.h"
#include "luckevidence.h"
#include "recordwindowtable.h"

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

// How much the colour of a test's button deepens to stay readable as a line.
constexpr int CourseDarkening = 160;
constexpr std::span<const ControlRow> SentenceRows =
        RecordWindowTable.rows("lblColorRecord", AllCardTests.size());

// Enabled where nothing stands in the way; else greyed, and its tooltip and description say why.
void enableOrSayWhyNot(QPushButton *button, const QString &whyNot)
{
    button->setEnabled(whyNot.isEmpty());
    button->setToolTip(whyNot);
    button->setAccessibleDescription(whyNot);
}

} // namespace

RecordWindow::RecordWindow(GuessRecord &record, MessageBoxes &messageBoxes, FileChooser &files,
                           QWidget *parent)
    : CentredDialog(parent, TitledDialog)
    , m_record(record)
    , m_messageBoxes(messageBoxes)
    , m_files(files)
{
    setObjectName(asObjectName(RecordWindowTable.name));
    setWindowTitle(tr("Your Record - %1").arg(WindowTitle));
    setWindowIcon(appIcon());
    setFixedSize(RecordWindowTable.clientArea.toPixels());
    setBackground(this, RecordWindowTable.background);

    m_heading = makeLabel(this,
                          {.control = RecordWindowTable["lblRecordHeading"],
                           .font = verdana(9.75, Weight::Bold)});
    for (const ControlRow &sentence : SentenceRows) {
        m_sentences.append(makeLabel(
                this,
                {.control = sentence, .font = verdana(8.25, Weight::Bold), .wordWrap = true}));
    }
    m_chart = new LuckChart(int(AllCardTests.size()), this);
    placeControl(m_chart, RecordWindowTable["picLuckChart"]);
    m_luckLines = makeLabel(
            this,
            {.control = RecordWindowTable["lblLuckLines"],
             //: Wrapped in 576 x 44 px: 3 lines of about 96 characters.
             .text = tr(
                     "The dashed lines are each test's luck lines: luck alone crosses each one in "
                     "no more than 1 in 40 records, however long they are played. A line starts "
                     "at the first guess that could reach it; a ring marks a crossing, a dot "
                     "where the evidence was strongest."),
             .font = verdana(8.25),
             .wordWrap = true});

    m_clearButton = makeGreyButton(
            this, RecordWindowTable["cmdClear"],
            //: Button, 120 x 31 px: one line of about 18 characters. Clears the whole record.
            tr("&Clear Record"));
    m_saveButton = makeGreyButton(this, RecordWindowTable["cmdSave"],
                                  //: Button, 120 x 31 px: one line of about 18 characters.
                                  tr("&Save As CSV..."));
    QPushButton *closeButton = makeGreyButton(
            this, RecordWindowTable["cmdClose"],
            //: Button, 84 x 31 px: one line of about 12 characters. Closes this window.
            tr("Close"));
    connect(m_clearButton, &QPushButton::clicked, this, &RecordWindow::clearRecord);
    connect(m_saveButton, &QPushButton::clicked, this, &RecordWindow::saveAsCsv);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    closeButton->setDefault(true);
    closeButton->setFocus();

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
    showWhetherSavable();
}

void RecordWindow::showWhetherClearable()
{
    const GuessRecord::State state = m_record.state();
    QString whyNot;
    if (state == GuessRecord::State::ReadOnly)
        whyNot = tr("Your record can be read but not written, so it cannot be cleared.");
    else if (state == GuessRecord::State::NotKept)
        whyNot = tr("Your record is not kept, so there is nothing to clear.");
    enableOrSayWhyNot(m_clearButton, whyNot);
}

void RecordWindow::showWhetherSavable()
{
    // A record that can be read can be saved, even one that cannot be written.
    enableOrSayWhyNot(m_saveButton,
                      m_record.state() == GuessRecord::State::NotKept
                              ? tr("Your record is not kept, so there is nothing to save.")
                              : QString());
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
