// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

// The desktop's dialog for choosing where to save a file.
class FileChooser
{
public:
    virtual ~FileChooser() = default;
    // Empty when the user cancels. A name given without an extension takes the suggested
    // name's.
    virtual QString saveFileName(QWidget *owner, const QString &title,
                                 const QString &suggestedName) = 0;
};

class QtFileChooser final : public FileChooser
{
public:
    QString saveFileName(QWidget *owner, const QString &title,
                         const QString &suggestedName) override;
};
