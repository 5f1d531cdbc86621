// SPDX-License-Identifier: MIT
#pragma once

#include "classicbutton.h"
#include "clickablelabel.h"
#include "linklabel.h"
#include "picturebutton.h"
#include "statictextlabel.h"
#include "twips.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include <initializer_list>
#include <optional>

// Small builders shared by every window, so that each window reads like its layout table.

enum class Weight { Regular, Bold };
enum class Underline { No, Yes };

// Verdana where installed, else the closest sans; sized in pixels from points at 96 dpi so that
// texts fit their boxes the same way on every screen.
QFont verdana(qreal points, Weight weight = Weight::Regular, Underline underline = Underline::No);
QFont fontFamilies(const QStringList &families, qreal points, Weight weight);

// A caption with the access-key convention applied: "&&" shows one "&", a lone "&" nothing.
QString displayedCaption(const QString &caption);

void setBackground(QWidget *widget, const QColor &color);
void setTextColor(QWidget *widget, const QColor &color);

// Names, places and colours a panel, whatever kind of widget it is.
void shapePanel(QWidget *panel, const char *name, const TwipsRect &rect, const QColor &color);
QWidget *makePanel(QWidget *parent, const char *name, const TwipsRect &rect, const QColor &color);

enum class Sizing { Fixed, ToText };

struct LabelDefinition
{
    const char *name;
    TwipsRect rect; // width and height are ignored when the label is sized to its text
    QString text = {};
    QFont font = {};
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    std::optional<QColor> background = std::nullopt; // transparent when unset
    Sizing sizing = Sizing::Fixed;
};

QLabel *makeLabel(QWidget *parent, const LabelDefinition &definition);

StaticTextLabel *makeStaticTextLabel(QWidget *parent, const LabelDefinition &definition);

// Keeps a one-line label whole in its box: where the substitute font is wider than the box,
// a condensed face of it takes over.
void keepOnOneLine(QLabel *label);

LinkLabel *makeLinkLabel(QWidget *parent, const LabelDefinition &definition);
ClickableLabel *makePicture(QWidget *parent, const char *name, const TwipsRect &rect);
PictureButton *makePictureButton(QWidget *parent, const char *name, const TwipsRect &rect);
// Shows a picture and takes its pixel size, keeping the top-left corner.
void showPicture(QLabel *box, const QPixmap &picture);

struct ButtonDefinition
{
    const char *name;
    TwipsRect rect;
    QString caption = {};
    QFont font = {};
    std::optional<QColor> face = std::nullopt; // the platform's own button when unset
    ClassicButton::Edges edges = ClassicButton::Edges::Raised; // of a face that is set
};

// Enter and Space press a focused button, as players expect from any desktop window.
QPushButton *makeButton(QWidget *parent, const ButtonDefinition &definition);

// The grey command buttons of the bottom bars and dialogs: Verdana 8.25 pt bold on #808080.
QPushButton *makeGreyButton(QWidget *parent, const char *name, const TwipsRect &rect,
                            const QString &caption);

// Menus and their entries carry their names from the window definitions as object names.
QMenu *addNamedMenu(QMenuBar *menuBar, const char *name, const QString &caption);
QAction *addMenuEntry(QMenu *menu, const char *name, const QString &caption);

void setHandPointer(QWidget *widget);

// The first widget is drawn on top, as in the layout tables.
void stackTopFirst(std::initializer_list<QWidget *> widgets);
