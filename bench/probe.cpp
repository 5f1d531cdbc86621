// SPDX-License-Identifier: MIT
#include "probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <ctime>

// Finds the moment a window is first painted, reads clock and memory figures, and carries a
// window's look between programs as text. The probe filters the whole application's events and, on
// the first paint inside its window, queues the callback that the caller gave. describeShownTexts
// writes a size line, menu lines and one tab-separated line per widget; showTexts reads such lines
// back in the same order and builds plain widgets from them. The two must agree on the order of
// fields, and text passes through oneLine on the way out and fromOneLine on the way in.
FirstPaintProbe::FirstPaintProbe(QWidget *window, std::function<void()> painted)
    : QObject(window), m_window(window), m_painted(std::move(painted))
{
    qApp->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject *watched, QEvent *event)
{
    // An application filter also meets objects that are no widgets, so isWidgetType must come
    // before the cast. A child's paint counts too, since window() gives its top-level window.
    if (m_seen || event->type() != QEvent::Paint || !watched->isWidgetType() ||
        static_cast<QWidget *>(watched)->window() != m_window)
        return false;
    m_seen = true;
    // The paint pass and its flush finish before the event loop takes the next timer.
    QTimer::singleShot(0, this, [this] { m_painted(); });
    return false;
}

qint64 wallClockNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // Seconds are widened to 64 bits before the multiplication: 2 s and 5 ns give 2000000005.
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

qint64 peakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // Dropping the six characters of the label and the padding leaves a number and its unit;
        // from "5120 kB" the first word gives 5120. Without such a line the result is 0, as when
        // the file does not open.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

namespace {

QString oneLine(QString text)
{
    // Backslashes are doubled first; in the other order the backslash written for a line break
    // would itself be doubled and read back as plain text.
    return text.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n"));
}

QString fromOneLine(const QString &line)
{
    QString text;
    for (qsizetype k = 0; k < line.size(); ++k) {
        // One pass from the left keeps pairs together: an escaped backslash followed by n comes
        // back as backslash and n, not as a line break. A lone backslash at the end is kept.
        if (line[k] == u'\\' && k + 1 < line.size())
            text += line[++k] == u'n' ? u'\n' : line[k];
        else
            text += line[k];
    }
    return text;
}

// One line per widget: kind, place in the window, text colour, background (or "-"), font,
// alignment, word wrap, text.
void describeTree(const QWidget &window, const QWidget &widget, QString &description)
{
    const auto *label = qobject_cast<const QLabel *>(&widget);
    const auto *button = qobject_cast<const QAbstractButton *>(&widget);
    // The first match wins, so a label without text can still count as a panel if it fills its
    // background. A widget of no kind gets no line, but its children are still visited.
    const char *kind = label && !label->text().isEmpty()        ? "label"
            : button && !button->text().isEmpty()               ? "button"
            : &widget != &window && widget.autoFillBackground() ? "panel"
                                                                : nullptr;
    if (kind) {
        // Places are relative to the window, however deep the widget is nested, because showTexts
        // makes every widget a direct child of the window.
        const QRect place(widget.mapTo(&window, QPoint()), widget.size());
        // The text goes in with the last arg call, so a marker such as %1 inside it is not filled
        // by a later one.
        description += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\t%9\t%10\t%11\n")
                               .arg(QLatin1StringView(kind))
                               .arg(place.x())
                               .arg(place.y())
                               .arg(place.width())
                               .arg(place.height())
                               .arg(widget.palette().color(QPalette::WindowText).name(),
                                    widget.autoFillBackground()
                                            ? widget.palette().color(QPalette::Window).name()
                                            : QStringLiteral("-"),
                                    widget.font().toString())
                               .arg(label ? int(label->alignment()) : 0)
                               .arg(label && label->wordWrap() ? 1 : 0)
                               .arg(oneLine(label            ? label->text()
                                                    : button ? button->text()
                                                             : QString()));
    }
    // Children in stacking order, the last on top: the bare window creates them so.
    for (const QObject *child : widget.children()) {
        const auto *childWidget = qobject_cast<const QWidget *>(child);
        // A child skipped here takes its whole subtree with it. The menu bar is left out because
        // its titles have their own lines.
        if (childWidget && !childWidget->isWindow() && childWidget->isVisibleTo(&window) &&
            !qobject_cast<const QMenuBar *>(childWidget))
            describeTree(window, *childWidget, description);
    }
}

} // namespace

QString describeShownTexts(const QMainWindow &window)
{
    QString description =
            QStringLiteral("window\t%1\t%2\n").arg(window.width()).arg(window.height());
    for (const QAction *menu : window.menuBar()->actions())
        description += QStringLiteral("menu\t%1\n").arg(oneLine(menu->text()));
    describeTree(window, window, description);
    return description;
}

void showTexts(QMainWindow &window, const QString &description)
{
    // Skipping empty parts drops the piece after the final line break, which would have no fields
    // to read.
    for (const QString &line : description.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        const QString &kind = fields[0];
        if (kind == u"window") {
            window.setFixedSize(fields[1].toInt(), fields[2].toInt());
            continue;
        }
        if (kind == u"menu") {
            window.menuBar()->addMenu(fromOneLine(fields[1]));
            continue;
        }
        // Field numbers are one less than the markers in describeTree: marker %11 is field 10. A
        // panel's text is empty, but its field is still there after the last tab.
        const QString text = fromOneLine(fields[10]);
        QWidget *widget = nullptr;
        if (kind == u"label") {
            auto *label = new QLabel(text, &window);
            label->setAlignment(Qt::Alignment(fields[8].toInt()));
            label->setWordWrap(fields[9] == u"1");
            widget = label;
        } else if (kind == u"button") {
            widget = new QPushButton(text, &window);
        } else {
            widget = new QWidget(&window);
        }
        // The widgets are not shown one by one; they appear with their parent, so the window
        // should be filled before it is shown.
        widget->setGeometry(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(),
                            fields[4].toInt());
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, QColor(fields[5]));
        if (fields[6] != u"-") {
            palette.setColor(QPalette::Window, QColor(fields[6]));
            widget->setAutoFillBackground(true);
        }
        widget->setPalette(palette);
        QFont font;
        font.fromString(fields[7]);
        widget->setFont(font);
    }
}
