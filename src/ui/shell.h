// SPDX-License-Identifier: MIT
#pragma once

#include <QUrl>

// Hands an address to the desktop's default browser and returns at once; failures are not reported.
class Shell
{
public:
    virtual ~Shell() = default;
    virtual void open(const QUrl &address) = 0;
};

class QtShell final : public Shell
{
public:
    void open(const QUrl &address) override;
};
