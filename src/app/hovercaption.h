// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>

class QLabel;
class QWidget;

// The main window's hover text: set over the test buttons, cleared only over the bare window
// and the bare play area, left alone over everything else. Qt hands mouse moves over a label to
// its parent, so the rule looks at the widget under the cursor, not at who got the move.
class HoverCaption : public QObject
{
    Q_OBJECT
public:
    HoverCaption(QLabel *caption, QList<QWidget *> triggers, QList<QWidget *> bareSurfaces);

    void setText(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_caption;
    QList<QWidget *> m_triggers;
    QList<QWidget *> m_bareSurfaces;
};
