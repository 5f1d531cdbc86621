// SPDX-License-Identifier: MIT
#pragma once

#include "clickablelabel.h"

// A picture the player picks with a click, or with Space or Enter once it has the keyboard
// focus; the focus shows as a dotted mark inside it. Screen readers meet it as a button.
class PictureButton : public ClickableLabel
{
    Q_OBJECT
public:
    explicit PictureButton(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_spaceDown = false;
};
