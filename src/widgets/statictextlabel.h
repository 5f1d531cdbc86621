// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QLabel>
#include <QStaticText>

// A plain-text label that lays out its text once and draws every later frame from that
// layout: for text that moves or changes color many times a second.
class StaticTextLabel : public QLabel
{
    Q_OBJECT
public:
    explicit StaticTextLabel(QWidget *parent) : QLabel(parent) { }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStaticText m_layout;
    QFont m_layoutFont;
    int m_layoutWidth = -1;
};
