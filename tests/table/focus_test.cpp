// The keyboard focus mark of the table's own controls: the HOLD buttons, the Deal/Draw
// button and the card boxes, as the game window shows them.
#include "assets/pictures.h"
#include "table/card_box.h"
#include "table/picture_button.h"
#include "tests/assets/image_checks.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <QtMath>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

namespace {

using assets::TablePart;

int lightness(QRgb p)
{
    return qGray(p);
}

struct FocusLook
{
    int plainPixels = 0;   // changed by the focus, and plainly lighter or darker than before
    int changedInside = 0; // changed in the middle half of the control, where its picture speaks
};

// Grabs the control once while another control of the window has the focus and once
// with the focus, and compares the two looks.
FocusLook compareFocus(QWidget* control, QWidget* other)
{
    QWidget* window = control->window();
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    other->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(control->hasFocus());
    const QImage without = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    control->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(control->hasFocus());
    const QImage with = control->grab().toImage().convertToFormat(QImage::Format_RGB32);

    FocusLook look;
    const QRect middle(without.width() / 4, without.height() / 4, without.width() / 2,
                       without.height() / 2);
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QRgb before = without.pixel(x, y);
            const QRgb after = with.pixel(x, y);
            if (before == after)
                continue;
            if (std::abs(lightness(after) - lightness(before)) >= 96)
                ++look.plainPixels;
            if (middle.contains(x, y))
                ++look.changedInside;
        }
    return look;
}

struct Control
{
    std::string name;
    std::function<QWidget*(QWidget* parent)> make;
    QSize size; // as the window lays it out
};

void PrintTo(const Control& control, std::ostream* out)
{
    *out << control.name;
}

class FocusMark : public ::testing::TestWithParam<Control>
{
};

// The mark shows plainly on every face, dark or light, without covering the middle of the
// picture: at least as many plainly changed pixels as a line half-way round the control.
TEST_P(FocusMark, ShowsPlainlyAndLeavesThePictureFree)
{
    QWidget window;
    QWidget* control = GetParam().make(&window);
    control->setGeometry(QRect(QPoint(10, 10), GetParam().size));
    table::PictureButton other(&window);
    other.setGeometry(200, 10, 20, 20);
    other.setFocusPolicy(Qt::StrongFocus);

    const FocusLook look = compareFocus(control, &other);
    EXPECT_GE(look.plainPixels, control->width() + control->height());
    EXPECT_EQ(look.changedInside, 0);
}

QWidget* holdButton(QWidget* parent, assets::TablePart picture)
{
    auto* button = new table::PictureButton(parent);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setFaceColor(QColor(128, 128, 0));
    button->setPicture(assets::pictures().tableParts.picture(picture));
    button->setChecked(picture == assets::TablePart::HoldLit);
    return button;
}

QWidget* dealButton(QWidget* parent, assets::TablePart picture)
{
    auto* button = new table::PictureButton(parent);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setPicture(assets::pictures().tableParts.picture(picture));
    return button;
}

QWidget* cardBox(QWidget* parent, bool held)
{
    auto* box = new table::CardBox(parent);
    box->setFocusPolicy(Qt::StrongFocus);
    box->resize(80, 110);
    box->setPicture(assets::pictures().cardFaces[3].picture(10));
    if (held)
        box->toggleTint();
    return box;
}

INSTANTIATE_TEST_SUITE_P(
    TableControls, FocusMark,
    ::testing::Values(
        Control{
            "HoldUnlit", [](QWidget* p) { return holdButton(p, TablePart::HoldUnlit); }, {73, 24}},
        Control{"HoldLit", [](QWidget* p) { return holdButton(p, TablePart::HoldLit); }, {73, 24}},
        Control{"Deal", [](QWidget* p) { return dealButton(p, TablePart::DealButton); }, {69, 67}},
        Control{"Draw", [](QWidget* p) { return dealButton(p, TablePart::DrawButton); }, {69, 67}},
        Control{"CardBox", [](QWidget* p) { return cardBox(p, false); }, {80, 110}},
        Control{"HeldCardBox", [](QWidget* p) { return cardBox(p, true); }, {80, 110}}),
    [](const auto& info) { return info.param.name; });

// The card's corner index starts a pixel and a half inside its face: a mark drawn inside
// the face wrote over the top of a "K" at ratio 2. Whatever the ratio, the focus changes
// no pixel of the index (the red ink of a King of Diamonds' corner, outside the picture).
class CardFocusMark : public ::testing::TestWithParam<qreal>
{
};

TEST_P(CardFocusMark, LeavesTheCornerIndexAlone)
{
    const qreal ratio = GetParam();
    QWidget window;
    auto* box = new table::CardBox(&window);
    box->setFocusPolicy(Qt::StrongFocus);
    box->setGeometry(10, 10, 80, 110);
    box->setPicture(assets::pictures().cardFaces[1].picture(13));
    table::PictureButton other(&window);
    other.setGeometry(200, 10, 20, 20);
    other.setFocusPolicy(Qt::StrongFocus);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    other.setFocus(Qt::TabFocusReason);
    const QImage without = test_support::renderAt(box, ratio);
    box->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(box->hasFocus());
    const QImage with = test_support::renderAt(box, ratio);

    // The index: the red ink in the corner left of and above the court picture.
    const QRect corner(0, 0, qRound(12 * ratio), qRound(28 * ratio));
    QRect index;
    for (int y = corner.top(); y <= corner.bottom(); ++y)
        for (int x = corner.left(); x <= corner.right(); ++x)
            if (test_support::reddish(without.pixel(x, y)))
                index |= QRect(x, y, 1, 1);
    ASSERT_FALSE(index.isEmpty());

    int changed = 0;
    int changedOnIndex = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y))
                continue;
            ++changed;
            changedOnIndex += index.adjusted(-1, -1, 1, 1).contains(x, y) ? 1 : 0;
        }
    EXPECT_GE(changed, qRound((box->width() + box->height()) * ratio));
    EXPECT_EQ(changedOnIndex, 0) << "index at " << index.x() << "," << index.y();
}

INSTANTIATE_TEST_SUITE_P(Ratios, CardFocusMark, ::testing::Values(1.0, 1.5, 2.0),
                         [](const auto& info) {
                             return "Ratio" + std::to_string(qRound(info.param * 10));
                         });

// The bevel is two logical pixels wide at every ratio, as the picture's inset is: drawn
// in device pixels it left a ring of the olive face between the two at ratio 2. The test
// runs again with the screen at ratios 1.5 and 2 (tests/table/CMakeLists.txt).
TEST(PictureButton, BevelMeetsThePictureAtTheScreensRatio)
{
    QWidget window;
    QWidget* hold = holdButton(&window, TablePart::HoldUnlit);
    hold->setGeometry(10, 10, 73, 24);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage image = hold->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.width(), qCeil(73 * hold->devicePixelRatioF()));
    EXPECT_EQ(test_support::countColour(image, QColor(128, 128, 0)), 0);
}

} // namespace
