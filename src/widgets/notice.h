// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// A panel that screen readers read out, with the texts it holds, each time it shows. Qt 6.4
// has no announcement event, and the name change of a control that keeps the focus reaches the
// screen readers of its time as an object instead of a text, so a notice is how the program
// says something that changes in place.
class Notice : public QWidget
{
    Q_OBJECT
public:
    explicit Notice(QWidget *parent);

    // Says text through screen readers; a notice that was never placed takes no room and
    // shows nothing.
    void announce(const QString &text);
};

// Texts of several lines as one spoken line: every line a sentence of its own.
QString spokenLines(const QStringList &texts);
