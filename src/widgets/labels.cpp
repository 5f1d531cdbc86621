// SPDX-License-Identifier: MIT
#include "labels.h"

#include "buttons.h"
#include "palette.h"
#include "textlabel.h"

// Turns label definitions and picture boxes into ready child widgets, and prepares captions for
// display. The three label makers differ in the class they create and share one routine that
// applies the definition, so a new field needs handling in one place. Picture boxes are created
// named and placed but empty; showPicture fills them later and replaces their size with the
// picture's own.
QString displayedCaption(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skipping to the next character handles both cases: "&File" gives "File", and "A&&B"
        // gives "A&B" because the second "&" is appended without being examined again. The bound
        // keeps the index inside the caption when "&" comes last.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

namespace {

void applyLabelDefinition(QLabel *label, const LabelDefinition &definition)
{
    label->setObjectName(QLatin1StringView(definition.name));
    label->setText(definition.text);
    // Plain text keeps characters such as "<" in a caption from being taken as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(definition.font);
    label->setAlignment(definition.alignment);
    label->setWordWrap(definition.wordWrap);
    setTextColor(label, definition.color);
    if (definition.background)
        setBackground(label, *definition.background);
    if (definition.sizing == Sizing::ToText) {
        moveTwips(label, definition.rect.left, definition.rect.top);
        // The size is computed from the text, font and wrapping, so this has to come after all of
        // them are set.
        label->adjustSize();
    } else {
        placeTwips(label, definition.rect);
    }
}

template<typename Picture>
Picture *placePicture(QWidget *parent, const char *name, const TwipsRect &rect)
{
    auto *picture = new Picture(parent);
    picture->setObjectName(QLatin1StringView(name));
    placeTwips(picture, rect);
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

ClickableLabel *makePicture(QWidget *parent, const char *name, const TwipsRect &rect)
{
    return placePicture<ClickableLabel>(parent, name, rect);
}

PictureButton *makePictureButton(QWidget *parent, const char *name, const TwipsRect &rect)
{
    return placePicture<PictureButton>(parent, name, rect);
}

void showPicture(QLabel *box, const QPixmap &picture)
{
    box->setPixmap(picture);
    // The size is in device-independent pixels: a 200 by 100 pixmap with a device pixel ratio of 2
    // gives a 100 by 50 box.
    box->resize(picture.deviceIndependentSize().toSize());
}

void showPicture(PictureButton *box, const QPixmap &picture)
{
    box->setPicture(picture);
}
