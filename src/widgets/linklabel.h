// SPDX-License-Identifier: MIT
#pragma once

#include "clickablelabel.h"

// A text that opens a page when clicked. Screen readers meet it as a link they can follow, and
// not at all while another widget in front of it covers it whole.
class LinkLabel : public ClickableLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent = nullptr);
};
