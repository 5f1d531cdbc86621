// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QObject>

// A key held down acts once. A held Enter or Esc repeats, and each repeat presses whatever has
// the focus by then: a card picked again after the verdict, the next window closed as it opens.
// Space presses a button when it is let go, so its repeats act only where the window system
// sends them as a release and a press that Qt cannot tell from a new press: each then clicks
// again, TRY AGAIN and then the card it gives the focus back to. Installed on the application,
// it keeps those keys' repeats from every window, and Space's from every button.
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
