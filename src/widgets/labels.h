// SPDX-License-Identifier: MIT
#pragma once

#include "clickablelabel.h"
#include "linklabel.h"
#include "picturebutton.h"
#include "statictextlabel.h"
#include "windowtable.h"

#include <QFont>

// A caption with the access-key convention applied: "&&" shows one "&", a lone "&" nothing.
QString displayedCaption(const QString &caption);

// The row gives the label's place, whether it fits its text, its text's colour (black where
// it gives none) and its background (transparent where it gives none).
struct LabelDefinition
{
    const ControlRow &control;
    QString text = {};
    QFont font = {};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
};

QLabel *makeLabel(QWidget *parent, const LabelDefinition &definition);
StaticTextLabel *makeStaticTextLabel(QWidget *parent, const LabelDefinition &definition);
LinkLabel *makeLinkLabel(QWidget *parent, const LabelDefinition &definition);

ClickableLabel *makePicture(QWidget *parent, const ControlRow &control);
PictureButton *makePictureButton(QWidget *parent, const ControlRow &control);
// Shows a picture and takes its pixel size, keeping the top-left corner.
void showPicture(QLabel *box, const QPixmap &picture);
void showPicture(PictureButton *box, const QPixmap &picture);
