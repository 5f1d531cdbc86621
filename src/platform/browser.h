// SPDX-License-Identifier: MIT
#pragma once

#include <QUrl>

// Hands an address to the desktop's default browser and returns at once; failures are not reported.
class Browser
{
public:
    virtual ~Browser() = default;
    virtual void open(const QUrl &address) = 0;
};

class QtBrowser final : public Browser
{
public:
    void open(const QUrl &address) override;
};
