// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

// A fixed-size dialog with a title bar that offers only its close box.
inline constexpr Qt::WindowFlags TitledDialog = Qt::Dialog | Qt::CustomizeWindowHint |
        Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// A dialog that appears in the middle of the screen each time it shows, never elsewhere first.
class CentredDialog : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    void showEvent(QShowEvent *event) override;
};
