// SPDX-License-Identifier: MIT
// The window tables the program lays its windows out from, written as JSON for the scenarios
// at build time: so that they click, read and compare where and what the program draws, each
// place in the program's own pixels as well as in twips.
//
//   window_tables FILE    writes the tables to FILE
//
// {"focusMarkInset": px, "windows": {"frmMain": {"clientArea": {"twips": [w, h], "pixels":
// [w, h]}, "background": "#RRGGBB" or null, "controls": [{"name", "parent" (null for the client
// area), "twips": [left, top, width, height], "pixels": [...] (within the parent), "fit": "box",
// "text" or "picture", "fill", "ink"}, ...]}, ...}}, the controls from the top of the drawing
// order down.
#include "app/mainwindowtable.h"
#include "games/resultwindowtable.h"
#include "games/testwindowtable.h"
#include "outreach/aboutwindowtable.h"
#include "outreach/exitpromowindowtable.h"
#include "record/recordwindowtable.h"
#include "widgets/focusmark.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTextStream>

namespace {

constexpr const WindowTable *Tables[]{&MainWindowTable,  &TestWindowTable,      &ResultWindowTable,
                                      &AboutWindowTable, &ExitPromoWindowTable, &RecordWindowTable};

QJsonValue colour(const QColor &color)
{
    return color.isValid() ? QJsonValue(color.name(QColor::HexRgb).toUpper()) : QJsonValue();
}

QJsonValue name(std::string_view text)
{
    return text.empty() ? QJsonValue() : QJsonValue(QString(asObjectName(text)));
}

QJsonArray numbers(std::initializer_list<int> values)
{
    QJsonArray array;
    for (int value : values)
        array.append(value);
    return array;
}

QString fitName(Fit fit)
{
    switch (fit) {
    case Fit::Box:
        return QStringLiteral("box");
    case Fit::Text:
        return QStringLiteral("text");
    case Fit::Picture:
        return QStringLiteral("picture");
    }
    return {};
}

QJsonObject control(const ControlRow &row)
{
    const TwipsRect &t = row.rect;
    const QRect p = t.toPixels();
    return {{"name", name(row.name)},
            {"parent", name(row.parent)},
            {"twips", numbers({t.left, t.top, t.width, t.height})},
            {"pixels", numbers({p.x(), p.y(), p.width(), p.height()})},
            {"fit", fitName(row.fit)},
            {"fill", colour(row.fill)},
            {"ink", colour(row.ink)}};
}

QJsonObject window(const WindowTable &table)
{
    QJsonArray controls;
    for (const ControlRow &row : table.controls)
        controls.append(control(row));
    const QSize client = table.clientArea.toPixels();
    return {{"clientArea",
             QJsonObject{{"twips", numbers({table.clientArea.width, table.clientArea.height})},
                         {"pixels", numbers({client.width(), client.height()})}}},
            {"background", colour(table.background)},
            {"controls", controls}};
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        QTextStream(stderr) << "usage: window_tables FILE\n";
        return 2;
    }
    QJsonObject windows;
    for (const WindowTable *table : Tables)
        windows.insert(QString(asObjectName(table->name)), window(*table));
    const QJsonObject tables{{"focusMarkInset", FocusMarkInset}, {"windows", windows}};
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(QJsonDocument(tables).toJson()) < 0 || !out.commit()) {
        QTextStream(stderr) << "window_tables: cannot write " << out.fileName() << '\n';
        return 1;
    }
    return 0;
}
