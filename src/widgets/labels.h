// SPDX-License-Identifier: MIT
#pragma once

#include "clickablelabel.h"
#include "linklabel.h"
#include "picturebutton.h"
#include "statictextlabel.h"
#include "twips.h"

#include <QColor>
#include <QFont>

#include <optional>

// A caption with the access-key convention applied: "&&" shows one "&", a lone "&" nothing.
QString displayedCaption(const QString &caption);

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
LinkLabel *makeLinkLabel(QWidget *parent, const LabelDefinition &definition);

ClickableLabel *makePicture(QWidget *parent, const char *name, const TwipsRect &rect);
PictureButton *makePictureButton(QWidget *parent, const char *name, const TwipsRect &rect);
// Shows a picture and takes its pixel size, keeping the top-left corner.
void showPicture(QLabel *box, const QPixmap &picture);
void showPicture(PictureButton *box, const QPixmap &picture);
