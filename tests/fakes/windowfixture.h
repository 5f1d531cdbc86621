// SPDX-License-Identifier: MIT
#pragma once

#include "fakes/fakeplatform.h"

#include "games/scoreboard.h"
#include "outreach/webpages.h"

#include <QWidget>

#include <memory>

// One window under test with fake services around it. The test owns the window: closing it
// does not delete it, so a test can still look at it afterwards.
template<typename Window>
struct WindowFixture
{
    FakePlatform fake;
    ScoreBoard scores;
    FakeGuessLog log;
    WebPages pages{fake.browser, TestSite};
    std::unique_ptr<Window> window;

    template<typename Services>
    Window *create(const Services &services)
    {
        window = std::make_unique<Window>(services);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        return window.get();
    }

    template<typename T = QWidget>
    T *child(const char *name) const
    {
        return window->template findChild<T *>(QLatin1StringView(name));
    }

    template<typename T = QWidget>
    T *child(const QString &name) const
    {
        return window->template findChild<T *>(name);
    }
};
