// SPDX-License-Identifier: MIT
#include "centreddialog.h"

#include "platform/windowplacement.h"

// Centres the dialog before the base class handles each show event.
void CentredDialog::showEvent(QShowEvent *event)
{
    centreBeforeMapping(this);
    QDialog::showEvent(event);
}
