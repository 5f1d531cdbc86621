// SPDX-License-Identifier: MIT
#include "classicwindow.h"

#include "builders.h"
#include "titles.h"

#include <QCloseEvent>
#include <QLayout>

ClassicWindow::ClassicWindow(const TwipsSize &clientArea, const QColor &background,
                             const QIcon &icon)
    : QMainWindow(nullptr,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(WindowTitle);
    setWindowIcon(icon);
    auto *client = new QWidget(this);
    client->setObjectName("clientArea");
    client->setFixedSize(clientArea.toPixels());
    setBackground(client, background);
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
        adjustSize();
        centreOnScreen(this);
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
