// SPDX-License-Identifier: MIT
#include "widgets/classicbutton.h"
#include "widgets/palette.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QColor White{0xFF, 0xFF, 0xFF};
const QColor Shadow{0x80, 0x80, 0x80};
const QColor Black{0x00, 0x00, 0x00};
constexpr QSize ButtonSize{84, 31};

// A picture of the button in logical pixels; at a higher pixel ratio every logical pixel is
// checked to be one flat color, so edges stay crisp.
struct Picture
{
    QImage image;
    qreal ratio;

    explicit Picture(QWidget *button) : image(button->grab().toImage())
    {
        ratio = image.devicePixelRatio();
    }
    QColor at(int x, int y) const
    {
        const int left = int(x * ratio), top = int(y * ratio);
        const QColor color = image.pixelColor(left, top);
        for (int dy = 0; dy < int(ratio); ++dy) {
            for (int dx = 0; dx < int(ratio); ++dx) {
                if (image.pixelColor(left + dx, top + dy) != color)
                    return QColor(); // blurred: matches no color
            }
        }
        return color;
    }
    // The first column from `from` on in row y whose pixel is (or, unless `is`, is not) this
    // color; -1 when there is none.
    int firstColumn(const QColor &color, int y, int from = 0, bool is = true) const
    {
        const int width = int(image.width() / ratio);
        for (int x = from; x < width; ++x) {
            if ((image.pixelColor(int(x * ratio), int(y * ratio)) == color) == is)
                return x;
        }
        return -1;
    }
};

} // namespace

class TestClassicButton : public QObject
{
    Q_OBJECT
private slots:
    void faces_data();
    void faces();
    void pressedSinksAndMovesTheCaption();
    void focusRectangleShowsOnEveryFace_data();
    void focusRectangleShowsOnEveryFace();
};

void TestClassicButton::faces_data()
{
    QTest::addColumn<QColor>("face");
    QTest::addColumn<bool>("raised");
    QTest::newRow("grey command button") << Colors::ButtonGrey << true;
    QTest::newRow("color test button") << QColor(0xFF, 0x80, 0x80) << true;
    QTest::newRow("card test button") << QColor(0x80, 0x80, 0xFF) << true;
    QTest::newRow("black card face") << Black << false;
    QTest::newRow("red card face") << Colors::SignalRed << false;
}

void TestClassicButton::faces()
{
    QFETCH(QColor, face);
    QFETCH(bool, raised);
    ClassicButton button(u"Score"_s, face,
                         raised ? ClassicButton::Edges::Raised : ClassicButton::Edges::Plain,
                         nullptr);
    button.resize(ButtonSize);
    const Picture picture(&button);
    const int right = ButtonSize.width() - 1, bottom = ButtonSize.height() - 1;
    // Above and beside the caption the face is exactly its color.
    QCOMPARE(picture.at(right / 2, 3), face);
    QCOMPARE(picture.at(3, bottom / 2), face);
    if (raised) {
        QCOMPARE(picture.at(0, 0), White);
        QCOMPARE(picture.at(right / 2, 0), White);
        QCOMPARE(picture.at(0, bottom / 2), White);
        QCOMPARE(picture.at(right, bottom), Black);
        QCOMPARE(picture.at(right / 2, bottom), Black);
        QCOMPARE(picture.at(right, bottom / 2), Black);
        QCOMPARE(picture.at(right / 2, bottom - 1), Shadow);
        QCOMPARE(picture.at(right - 1, bottom / 2), Shadow);
        QCOMPARE(picture.at(1, 1), face);
    } else {
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            QCOMPARE(picture.at(corner.x(), corner.y()), face);
    }
}

void TestClassicButton::pressedSinksAndMovesTheCaption()
{
    ClassicButton button(u"I"_s, Colors::ButtonGrey, ClassicButton::Edges::Raised, nullptr);
    button.resize(ButtonSize);
    const int middle = ButtonSize.height() / 2;
    const Picture up(&button);
    button.setDown(true);
    const Picture down(&button);
    QCOMPARE(down.at(0, 0), Black);
    QCOMPARE(down.at(1, 1), Shadow);
    QCOMPARE(down.at(ButtonSize.width() - 1, ButtonSize.height() - 1), Black);
    QCOMPARE(down.at(ButtonSize.width() - 2, ButtonSize.height() - 2), Shadow);
    // The caption's left edge: the first pixel past the edges that is not face.
    const QColor &face = Colors::ButtonGrey;
    const int captionUp = up.firstColumn(face, middle, 3, false);
    QVERIFY(captionUp > 3);
    QCOMPARE(down.firstColumn(face, middle + 1, 3, false), captionUp + 1);
}

void TestClassicButton::focusRectangleShowsOnEveryFace_data()
{
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("dots");
    QTest::newRow("grey") << Colors::ButtonGrey << Black;
    QTest::newRow("black card") << Black << White;
    QTest::newRow("red card") << Colors::SignalRed << White;
}

void TestClassicButton::focusRectangleShowsOnEveryFace()
{
    QFETCH(QColor, face);
    QFETCH(QColor, dots);
    QWidget window;
    auto *button = new ClassicButton(QString(), face, ClassicButton::Edges::Plain, &window);
    button->resize(ButtonSize);
    // Another button has the focus first.
    auto *other = new QPushButton(&window);
    other->move(0, ButtonSize.height());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const int row = 4;
    other->setFocus();
    QCOMPARE(Picture(button).firstColumn(dots, row), -1);
    button->setFocus();
    QVERIFY(button->hasFocus());
    const Picture focused(button);
    // Dotted: every other pixel along the rectangle's top edge, four pixels inside the face.
    QCOMPARE(focused.firstColumn(dots, row), 4);
    QCOMPARE(focused.at(5, row), face);
    QCOMPARE(focused.at(6, row), dots);
    QCOMPARE(focused.at(4, 6), dots);
    QCOMPARE(focused.at(3, 3), face);
}

QTEST_MAIN(TestClassicButton)
#include "tst_classicbutton.moc"
