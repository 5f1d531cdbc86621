// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/centreddialog.h"

class FileChooser;
class GuessRecord;
class LuckChart;
class MessageBoxes;
class QLabel;
class QPushButton;

// The player's record over every run: for each test the guesses, the right answers, what chance
// alone gives and a verdict against luck that holds however often the player looks, and a
// chart of it all between the luck lines; the record can be saved as CSV or cleared.
class RecordWindow : public CentredDialog
{
    Q_OBJECT
public:
    RecordWindow(GuessRecord &record, MessageBoxes &messageBoxes, FileChooser &files,
                 QWidget *parent);

private:
    void showFigures();
    void showWhetherClearable();
    void showWhetherSavable();
    void clearRecord();
    void saveAsCsv();

    GuessRecord &m_record;
    MessageBoxes &m_messageBoxes;
    FileChooser &m_files;
    QLabel *m_heading;
    QList<QLabel *> m_sentences;
    LuckChart *m_chart;
    QLabel *m_luckLines;
    QPushButton *m_clearButton;
    QPushButton *m_saveButton;
};
