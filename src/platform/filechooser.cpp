// SPDX-License-Identifier: MIT
#include "filechooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString QtFileChooser::saveFileName(QWidget *owner, const QString &title,
                                    const QString &suggestedName)
{
    QFileDialog dialog(owner, title, QDir::home().filePath(suggestedName),
                       QCoreApplication::translate("FileChooser", "CSV files (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets the suggested one, before the dialog asks
    // whether to replace a file of that name.
    dialog.setDefaultSuffix(QFileInfo(suggestedName).suffix());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}
