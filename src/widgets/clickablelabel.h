// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A label that reports clicks: link labels and clickable pictures.
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
