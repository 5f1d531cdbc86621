// SPDX-License-Identifier: MIT
#pragma once

#include "twips.h"

#include <QColor>
#include <QFont>
#include <QGroupBox>

struct CaptionedPanelDefinition
{
    const char *name;
    TwipsRect rect;
    QString caption;
    QFont font;
    QColor background;
    QColor captionColor = Qt::black;
};

// A framed panel with a caption, drawn as the classic desktop draws one: an etched frame whose
// top line runs through the middle of the caption, broken behind it, the caption in its font on
// the panel's background.
class CaptionedPanel : public QGroupBox
{
    Q_OBJECT
public:
    CaptionedPanel(const CaptionedPanelDefinition &definition, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
