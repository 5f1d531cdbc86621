// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Runs `act` on the next modal window that comes up, from the event loop of its exec(). A
// window that does not come within five seconds fails the test instead of hanging it, and so
// does a check in `act` that fails before `act` closes the window: it is hidden, which ends
// its exec().
inline void onNextModal(std::function<void(QWidget *)> act)
{
    constexpr int PollMs = 5;
    constexpr int GiveUpMs = 5000;
    auto *timer = new QTimer(qApp);
    timer->setInterval(PollMs);
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act, waited] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal && (*waited += PollMs) < GiveUpMs)
            return;
        timer->stop();
        timer->deleteLater();
        if (modal) {
            act(modal);
            if (QTest::currentTestFailed() && QApplication::activeModalWidget() == modal)
                modal->hide();
        } else
            QTest::qFail("no modal window came up", __FILE__, __LINE__);
    });
    timer->start();
}

inline void clickButton(QWidget *window, const char *name)
{
    window->findChild<QPushButton *>(name)->click();
}
