// SPDX-License-Identifier: MIT
#include "messageboxes.h"

#include "windowplacement.h"

#include <QMessageBox>

namespace {

// Shows a request as a modal QMessageBox and maps the result back to an answer. show() translates
// the icon and buttons, then blocks in exec(), during which showEvent() centres the box over its
// owner, or on the screen without one.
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
    auto icon = QMessageBox::Information;
    if (box.icon == MessageIcon::Warning)
        icon = QMessageBox::Warning;
    else if (box.icon == MessageIcon::Error)
        icon = QMessageBox::Critical;
    const bool yesNo = box.buttons == MessageButtons::YesNo;
    CentredMessageBox messageBox(icon, box.title, box.text,
                                 yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                                 box.owner);
    // An Ok box has neither of these buttons, so its defaultAnswer goes unused.
    if (yesNo)
        messageBox.setDefaultButton(box.defaultAnswer == MessageAnswer::No ? QMessageBox::No
                                                                           : QMessageBox::Yes);
    switch (messageBox.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    // Reached by Ok boxes, closed or clicked; Escape in a Yes/No box counts as No, its one button
    // with the No role.
    default:
        return MessageAnswer::Ok;
    }
}
