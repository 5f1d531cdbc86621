// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QObject>

// A key held down acts once. A held Enter or Esc repeats, and each repeat presses whatever has
// the focus by then: a card picked again after the verdict, the next window closed as it opens.
// Installed on the application, it keeps those keys' repeats from every window. Space needs no
// help: a button acts on its release.
class HeldKeyFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The last release of each of those keys, on the window system's clock.
    QHash<int, quint64> m_releasedAt;
};
