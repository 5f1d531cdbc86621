// SPDX-License-Identifier: MIT
#include "messageboxes.h"

#include "windowplacement.h"

#include <QMessageBox>

namespace {

class CentredMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        // The box takes its final size here, so it is centred after.
        QMessageBox::showEvent(event);
        centreBeforeMapping(this, parentWidget());
    }
};

} // namespace

MessageAnswer QtMessageBoxes::show(const MessageBoxRequest &box)
{
    const auto icon =
            box.icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information;
    const auto buttons = box.buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                              : QMessageBox::Ok;
    CentredMessageBox messageBox(icon, box.title, box.text, buttons, box.owner);
    switch (messageBox.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Ok;
    }
}
