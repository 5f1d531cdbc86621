// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QLabel;

enum class Weight { Regular, Bold };
enum class Underline { No, Yes };

// Verdana where installed, else the closest sans; sized in pixels from points at 96 dpi so that
// texts fit their boxes the same way on every screen.
QFont verdana(qreal points, Weight weight = Weight::Regular, Underline underline = Underline::No);
QFont fontFamilies(const QStringList &families, qreal points, Weight weight);

// Keeps a one-line label whole in its box: where the substitute font is wider than the box,
// a condensed face of it takes over.
void keepOnOneLine(QLabel *label);

// Adds the faces in `folder` to those the program may use: where the system has no substitute
// for Verdana (Windows has no DejaVu), the program ships its own. The number of faces added.
int addShippedFonts(const QString &folder);
