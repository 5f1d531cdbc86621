// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>

// A check box that works as a link: ticking it opens its page, and it clears at once. Screen
// readers meet it as the link it is.
class LinkCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    LinkCheckBox(const QString &text, QWidget *parent);

signals:
    void activated();
};
