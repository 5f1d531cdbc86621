// SPDX-License-Identifier: MIT
#include "messageboxes.h"

#include <QMessageBox>

MessageAnswer QtMessageBoxes::show(const MessageBoxRequest &box)
{
    const auto icon =
            box.icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information;
    const auto buttons = box.buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                              : QMessageBox::Ok;
    QMessageBox messageBox(icon, box.title, box.text, buttons);
    switch (messageBox.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Ok;
    }
}
