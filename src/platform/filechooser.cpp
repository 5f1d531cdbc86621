// SPDX-License-Identifier: MIT
#include "filechooser.h"

#include <QDir>
#include <QFileDialog>

QString QtFileChooser::saveFileName(QWidget *owner, const QString &title,
                                    const QString &suggestedName)
{
    return QFileDialog::getSaveFileName(owner, title, QDir::home().filePath(suggestedName),
                                        QStringLiteral("CSV files (*.csv)"));
}
