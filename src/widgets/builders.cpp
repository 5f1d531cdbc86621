// SPDX-License-Identifier: MIT
#include "builders.h"

#include "palette.h"
#include "textlabel.h"

#include <QFontMetrics>

#include <iterator>

namespace {

// Creates the labels, panels, pictures, buttons and menus of a window and gives them their names,
// places, fonts and colours. The widget makers put each new widget under the given parent, which
// then owns it, and pass it through shared helpers such as applyLabelDefinition, placePicture and
// shapePanel. Fonts are converted from points to pixels here, while positions go through the twips
// functions. Some helpers work on finished widgets: keepOnOneLine needs a label that already has
// its text, font and width.
constexpr qreal LayoutDpi = 96;
constexpr qreal PointsPerInch = 72;
// Qt tries the families in order, so the second serves only where the first is not installed.
const QStringList VerdanaFamilies{"Verdana", "DejaVu Sans"};
const QStringList CondensedFamilies{"Verdana", "DejaVu Sans Condensed"};

} // namespace

QFont fontFamilies(const QStringList &families, qreal points, Weight weight)
{
    QFont font;
    font.setFamilies(families);
    // At 8.25 points this is 8.25 * 96 / 72 = 11 pixels; 10 points give 13.33, rounded to 13.
    font.setPixelSize(qRound(points * LayoutDpi / PointsPerInch));
    font.setBold(weight == Weight::Bold);
    return font;
}

QFont verdana(qreal points, Weight weight, Underline underline)
{
    QFont font = fontFamilies(VerdanaFamilies, points, weight);
    font.setUnderline(underline == Underline::Yes);
    return font;
}

QString displayedCaption(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the ampersand and copies the next character without testing it, so "A&&B" becomes
        // "A&B" and "&File" becomes "File". An ampersand in last place has nothing to mark and is
        // copied.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

void setBackground(QWidget *widget, const QColor &color)
{
    // Starting from the widget's own palette keeps its other roles, so setTextColor may run before
    // or after this.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    widget->setPalette(palette);
    // Without this a plain child widget would let its parent show through instead of painting the
    // colour.
    widget->setAutoFillBackground(true);
}

void setTextColor(QWidget *widget, const QColor &color)
{
    // Labels read WindowText, entry fields Text and buttons ButtonText, so one call suits any of
    // them.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

void shapePanel(QWidget *panel, const char *name, const TwipsRect &rect, const QColor &color)
{
    panel->setObjectName(QLatin1StringView(name));
    placeTwips(panel, rect);
    setBackground(panel, color);
}

QWidget *makePanel(QWidget *parent, const char *name, const TwipsRect &rect, const QColor &color)
{
    auto *panel = new QWidget(parent);
    shapePanel(panel, name, rect, color);
    return panel;
}

namespace {

void applyLabelDefinition(QLabel *label, const LabelDefinition &definition)
{
    label->setObjectName(QLatin1StringView(definition.name));
    label->setText(definition.text);
    // Markup in the text is shown as typed instead of being interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setFont(definition.font);
    label->setAlignment(definition.alignment);
    label->setWordWrap(definition.wordWrap);
    setTextColor(label, definition.color);
    if (definition.background)
        setBackground(label, *definition.background);
    // Comes after text, font and word wrap, because adjustSize() measures with all three.
    if (definition.sizing == Sizing::ToText) {
        moveTwips(label, definition.rect.left, definition.rect.top);
        label->adjustSize();
    } else {
        placeTwips(label, definition.rect);
    }
}

} // namespace

QLabel *makeLabel(QWidget *parent, const LabelDefinition &definition)
{
    auto *label = new TextLabel(parent);
    applyLabelDefinition(label, definition);
    return label;
}

StaticTextLabel *makeStaticTextLabel(QWidget *parent, const LabelDefinition &definition)
{
    auto *label = new StaticTextLabel(parent);
    applyLabelDefinition(label, definition);
    return label;
}

void keepOnOneLine(QLabel *label)
{
    // A text exactly as wide as the label still counts as fitting.
    if (QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width())
        return;
    // Changing a copy of the font keeps its size, weight and underline; only the families differ.
    QFont condensed = label->font();
    condensed.setFamilies(CondensedFamilies);
    label->setFont(condensed);
}

LinkLabel *makeLinkLabel(QWidget *parent, const LabelDefinition &definition)
{
    auto *label = new LinkLabel(parent);
    applyLabelDefinition(label, definition);
    setHandPointer(label);
    return label;
}

namespace {

// Picture has to be a QWidget that can be constructed from its parent alone.
template<typename Picture>
Picture *placePicture(QWidget *parent, const char *name, const TwipsRect &rect)
{
    auto *picture = new Picture(parent);
    picture->setObjectName(QLatin1StringView(name));
    placeTwips(picture, rect);
    return picture;
}

} // namespace

ClickableLabel *makePicture(QWidget *parent, const char *name, const TwipsRect &rect)
{
    return placePicture<ClickableLabel>(parent, name, rect);
}

PictureButton *makePictureButton(QWidget *parent, const char *name, const TwipsRect &rect)
{
    return placePicture<PictureButton>(parent, name, rect);
}

void showPicture(QLabel *box, const QPixmap &picture)
{
    box->setPixmap(picture);
    // The size is in logical pixels: a picture 200 pixels wide with a device pixel ratio of 2
    // makes the box 100 wide.
    box->resize(picture.deviceIndependentSize().toSize());
}

QPushButton *makeButton(QWidget *parent, const ButtonDefinition &definition)
{
    QPushButton *button = definition.face
            ? new ClassicButton(definition.caption, *definition.face, definition.edges, parent)
            : new QPushButton(definition.caption, parent);
    button->setObjectName(QLatin1StringView(definition.name));
    placeTwips(button, definition.rect);
    button->setFont(definition.font);
    // Auto-default starts off unless the parent is a QDialog; with it on, Enter presses the
    // focused button as Space does.
    button->setAutoDefault(true);
    return button;
}

QPushButton *makeGreyButton(QWidget *parent, const char *name, const TwipsRect &rect,
                            const QString &caption)
{
    // The edges are not given, so they take their default, Raised.
    return makeButton(parent,
                      {.name = name,
                       .rect = rect,
                       .caption = caption,
                       .font = verdana(8.25, Weight::Bold),
                       .face = Colors::ButtonGrey});
}

QMenu *addNamedMenu(QMenuBar *menuBar, const char *name, const QString &caption)
{
    QMenu *menu = menuBar->addMenu(caption);
    menu->setObjectName(QLatin1StringView(name));
    return menu;
}

QAction *addMenuEntry(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1StringView(name));
    return action;
}

void setHandPointer(QWidget *widget)
{
    widget->setCursor(Qt::PointingHandCursor);
}

// raise() puts a widget above all its siblings, so the last one raised ends on top. For {a, b, c}
// the calls go c, b, a; siblings left out of the list end up below these.
void stackTopFirst(std::initializer_list<QWidget *> widgets)
{
    for (auto widget = std::rbegin(widgets); widget != std::rend(widgets); ++widget)
        (*widget)->raise();
}
