// SPDX-License-Identifier: MIT
#include "labels.h"

#include "buttons.h"
#include "palette.h"
#include "textlabel.h"

// Builds the labels and pictures of a window from its table rows. Each text label, whatever its
// class, goes through applyLabelDefinition(), while a picture is only named and placed, and gets
// its final size when showPicture() hands it a pixmap. The parent passed in owns the new widget.
QString displayedCaption(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The character after an "&" is added unexamined, so "&&&A" gives "&A"; the bound keeps a
        // final "&" from reading past the end.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

namespace {

void applyLabelDefinition(QLabel *label, const LabelDefinition &definition)
{
    const ControlRow &control = definition.control;
    label->setText(definition.text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(definition.font);
    label->setAlignment(definition.alignment);
    label->setWordWrap(definition.wordWrap);
    setTextColor(label, control.ink.isValid() ? control.ink : QColorConstants::Black);
    if (control.fill.isValid())
        setBackground(label, control.fill);
    placeControl(label, control);
    // Comes last because the size depends on the text, font and wrapping set above; placeControl()
    // has only moved such a label.
    if (control.fit == Fit::Text)
        label->adjustSize();
}

template<typename Picture>
Picture *placePicture(QWidget *parent, const ControlRow &control)
{
    auto *picture = new Picture(parent);
    placeControl(picture, control);
    return picture;
}

} // namespace

QLabel *makeLabel(QWidget *parent, const LabelDefinition &definition)
{
    auto *label = new TextLabel(parent);
    applyLabelDefinition(label, definition);
    return label;
}

StaticTextLabel *makeStaticTextLabel(QWidget *parent, const LabelDefinition &definition)
{
    auto *label = new StaticTextLabel(parent);
    applyLabelDefinition(label, definition);
    return label;
}

LinkLabel *makeLinkLabel(QWidget *parent, const LabelDefinition &definition)
{
    auto *label = new LinkLabel(parent);
    applyLabelDefinition(label, definition);
    setHandPointer(label);
    return label;
}

ClickableLabel *makePicture(QWidget *parent, const ControlRow &control)
{
    return placePicture<ClickableLabel>(parent, control);
}

PictureButton *makePictureButton(QWidget *parent, const ControlRow &control)
{
    return placePicture<PictureButton>(parent, control);
}

void showPicture(QLabel *box, const QPixmap &picture)
{
    box->setPixmap(picture);
    // Layout size, not raw pixels: a 200x100 pixmap with a device pixel ratio of 2 makes the box
    // 100x50.
    box->resize(picture.deviceIndependentSize().toSize());
}

void showPicture(PictureButton *box, const QPixmap &picture)
{
    box->setPicture(picture);
}
