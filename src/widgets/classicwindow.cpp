// SPDX-License-Identifier: MIT
#include "classicwindow.h"

#include "palette.h"
#include "product/titles.h"

#include "platform/windowplacement.h"

#include <QCloseEvent>
#include <QLayout>

// Builds a fixed-size main window from a window table, with a central widget of the table's size
// to hold the controls. The first show centres it, and an accepted close emits closed().
ClassicWindow::ClassicWindow(const WindowDefinition &definition)
    : QMainWindow(nullptr,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    const WindowTable &table = definition.table;
    setObjectName(asObjectName(table.name));
    // An accepted close also deletes the window, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(WindowTitle);
    setWindowIcon(definition.icon);
    auto *client = new QWidget(this);
    client->setObjectName("clientArea");
    client->setFixedSize(table.clientArea.toPixels());
    client->setFont(definition.font);
    setBackground(client, table.background);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget *ClassicWindow::clientArea() const
{
    return centralWidget();
}

void ClassicWindow::showEvent(QShowEvent *event)
{
    // Runs before the window is mapped, so it never shows at another place first.
    if (!m_centred) {
        // Centring needs the final size, so this comes first. The flag leaves the window where the
        // user moved it when it is shown again.
        adjustSize();
        centreBeforeMapping(this);
        m_centred = true;
    }
    QMainWindow::showEvent(event);
}

void ClassicWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}
