// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A label of text. Screen readers read its text, and pass it over while it has none.
class TextLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TextLabel(QWidget *parent = nullptr);
};
