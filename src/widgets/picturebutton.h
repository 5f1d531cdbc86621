// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A picture the player picks with a click, or with Space or Enter once it has the keyboard
// focus; the focus shows as a dotted mark inside it. Screen readers meet it as a button.
class PictureButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit PictureButton(QWidget *parent = nullptr);

    // Shows the picture and takes its size, keeping the top-left corner.
    void setPicture(const QPixmap &picture);
    QPixmap picture() const { return m_picture; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};
