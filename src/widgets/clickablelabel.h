// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A label that reports clicks: link labels and clickable pictures. One that takes the focus
// shows the dotted focus mark around itself.
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
