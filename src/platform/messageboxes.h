// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

enum class MessageIcon { Information, Warning, Error };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageBoxRequest
{
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
    // What Enter answers a Yes/No box; a question whose Yes destroys something answers No.
    MessageAnswer defaultAnswer = MessageAnswer::Yes;
    // The window the box blocks, which it stays above and is centred over; on the screen when
    // none is on it yet.
    QWidget *owner = nullptr;
};

// Modal message boxes; show() returns once the user has answered.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer show(const MessageBoxRequest &box) = 0;
};

class QtMessageBoxes final : public MessageBoxes
{
public:
    MessageAnswer show(const MessageBoxRequest &box) override;
};
