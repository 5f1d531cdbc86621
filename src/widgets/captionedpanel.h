// SPDX-License-Identifier: MIT
#pragma once

#include "windowtable.h"

#include <QFont>
#include <QGroupBox>

// The row gives the panel's place, its background and its caption's colour (black where it
// gives none).
struct CaptionedPanelDefinition
{
    const ControlRow &control;
    QString caption;
    QFont font;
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
