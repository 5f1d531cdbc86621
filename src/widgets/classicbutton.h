// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

// A command button whose face is exactly the color its window gives it, drawn as classic
// desktop buttons are: Fusion would lighten, desaturate and shade that color.
class ClassicButton : public QPushButton
{
    Q_OBJECT
public:
    // Raised: light edge top and left, two-pixel shadow bottom and right, sunken while pressed
    // with the caption one pixel down and right. Plain: the whole rectangle is the face.
    enum class Edges { Raised, Plain };

    ClassicButton(const QString &caption, const QColor &face, Edges edges, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_face;
    Edges m_edges;
};
