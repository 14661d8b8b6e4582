// The window as built: controls at their places, stacking and focus order, menus, looks,
// and the size rule.
#include "tests/table/table_fixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include <cmath>

namespace test_support {
namespace {

using Layout = TableTest;

// Converts twips to pixels at 15 twips per pixel, rounding to nearest with halves away from zero:
// 4800 gives 320, 1095 gives 73, 7521 gives 501.4 and so 501, and -200 gives -13.33 and so -13.
int px(int twips)
{
    // Dividing by 15.0 keeps the fraction for lround, so 2499 becomes 167 rather than the 166 that
    // integer division would give.
    return static_cast<int>(std::lround(twips / 15.0));
}

TEST_F(Layout, ControlsStandAtTheirDesignedPlaces)
{
    struct Place
    {
        const char* name;
        int left, top, width, height; // twips
    };
    // Each rectangle is the designed left, top, width and height in twips, turned into pixels one
    // field at a time.
    const Place places[] = {
        {"pHand0", 840, 4800, 1200, 1650},     {"pHand1", 2520, 4800, 1200, 1650},
        {"pHand2", 4200, 4800, 1200, 1650},    {"pHand3", 5880, 4800, 1200, 1650},
        {"pHand4", 7560, 4800, 1200, 1650},    {"chkHold0", 840, 6600, 1095, 360},
        {"chkHold1", 2520, 6600, 1095, 360},   {"chkHold2", 4200, 6600, 1095, 360},
        {"chkHold3", 5880, 6600, 1095, 360},   {"chkHold4", 7560, 6600, 1095, 360},
        {"cmdDeal", 4250, 3000, 1035, 1005},   {"lblpname", 2520, 7140, 4815, 615},
        {"pchartleft", 960, 2640, 2700, 1500}, {"pchartright", 5880, 2640, 2700, 1500},
        {"imgHeld2", 4180, 4800, 1200, 1605},  {"ImgCaption", 1560, 4230, 6300, 600},
        {"lblCredits", 8520, 7200, 1050, 375}, {"imgHeld4", 7521, 4800, 1200, 1600},
        {"imgHeld3", 5880, 4800, 1200, 1600},  {"imgHeld1", 2499, 4800, 1200, 1600},
        {"imgHeld0", 816, 4800, 1200, 1605},   {"Image1", -200, 0, 9975, 7695},
    };
    start("Alice");
    for (const Place& p : places) {
        // The ASSERT ends the test on a missing name, so the geometry check never runs on a null
        // widget.
        QWidget* w = child<QWidget>(p.name);
        ASSERT_NE(w, nullptr);
        // Each field is rounded on its own, so width is not derived from right minus left; pHand0
        // must be (56, 320, 80, 110).
        EXPECT_EQ(w->geometry(), QRect(px(p.left), px(p.top), px(p.width), px(p.height))) << p.name;
        // Every control sits directly on the central widget, so its geometry is in that widget's
        // coordinates.
        EXPECT_EQ(w->parentWidget(), window->centralWidget()) << p.name;
    }
    // Image1, at -13 and 665 pixels wide, reaches to 652, past this width on the right.
    EXPECT_EQ(window->centralWidget()->size(), QSize(646, 512));
}

TEST_F(Layout, StackingAndFocusOrder)
{
    start("Alice");
    QStringList bottomToTop;
    // children() keeps creation order, with raised widgets moved to the end, so the list runs from
    // the bottom of the stack to the top; non-widget children are skipped.
    for (QObject* o : window->centralWidget()->children())
        if (o->isWidgetType())
            bottomToTop << o->objectName();
    // Image1 lies beneath everything else, and the five card boxes lie above the card backs and
    // labels they overlap.
    EXPECT_EQ(bottomToTop,
              QStringList({"Image1",     "imgHeld0",   "imgHeld1", "imgHeld3",    "imgHeld4",
                           "lblCredits", "ImgCaption", "imgHeld2", "pchartright", "pchartleft",
                           "lblpname",   "cmdDeal",    "chkHold4", "chkHold3",    "chkHold2",
                           "chkHold1",   "chkHold0",   "pHand4",   "pHand3",      "pHand2",
                           "pHand1",     "pHand0"}));

    QStringList chain;
    // The chain starts at the second card box, and eleven steps pass chkHold4 to reach pHand0, so
    // the chain runs on from the last HOLD button to the first card.
    QWidget* w = box(1);
    for (int i = 0; i < 11; ++i, w = w->nextInFocusChain())
        chain << w->objectName();
    EXPECT_EQ(chain, QStringList({"pHand1", "pHand2", "pHand3", "pHand4", "cmdDeal", "chkHold0",
                                  "chkHold1", "chkHold2", "chkHold3", "chkHold4", "pHand0"}));
    // These labels and images take no focus, so Tab never stops on them.
    for (const char* name : {"lblpname", "lblCredits", "ImgCaption", "Image1", "imgHeld0"})
        EXPECT_EQ(child<QWidget>(name)->focusPolicy(), Qt::NoFocus) << name;
}

TEST_F(Layout, LooksOfTheWindowAndItsControls)
{
    start("Alice");
    EXPECT_EQ(window->windowTitle(), "Quorvane Deuces Wid Video Poker");
    EXPECT_FALSE(window->windowIcon().isNull());
    const Qt::WindowFlags flags = window->windowFlags();
    // With no maximize button, the fixed size below is never offered to be changed.
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);

    struct Text
    {
        const char* name;
        qreal points;
        Qt::Alignment horizontal;
    };
    for (const Text& t :
         {Text{"lblpname", 15.75, Qt::AlignHCenter}, Text{"lblCredits", 14.25, Qt::AlignRight}}) {
        QLabel* l = label(t.name);
        EXPECT_EQ(l->font().family(), "URW Gothic") << t.name;
        EXPECT_TRUE(l->font().bold()) << t.name;
        // Both sizes are multiples of 0.25, so they are exact in binary and compare equal exactly.
        EXPECT_DOUBLE_EQ(l->font().pointSizeF(), t.points) << t.name;
        EXPECT_EQ(l->alignment() & Qt::AlignHorizontal_Mask, t.horizontal) << t.name;
        // The labels paint no background of their own, so the picture beneath shows around their
        // text.
        EXPECT_FALSE(l->autoFillBackground()) << t.name;
        // The scan stops at the first pixel of exactly the text colour; antialiased edges do not
        // matter, since one exact pixel is enough.
        const QImage shot = l->grab().toImage();
        bool textColour = false;
        for (int y = 0; y < shot.height() && !textColour; ++y)
            for (int x = 0; x < shot.width() && !textColour; ++x)
                textColour = shot.pixelColor(x, y) == QColor(255, 224, 192);
        EXPECT_TRUE(textColour) << t.name << " shows no text in (255, 224, 192)";
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(box(i)->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(hold(i)->faceColor(), QColor(128, 128, 0));
        EXPECT_TRUE(hold(i)->isCheckable());
    }
    // The full-window picture and the card back stretch to their frames, while the pay chart keeps
    // its own size.
    EXPECT_TRUE(label("Image1")->hasScaledContents());
    EXPECT_TRUE(label("imgHeld2")->hasScaledContents());
    EXPECT_FALSE(label("pchartleft")->hasScaledContents());
}

TEST_F(Layout, MenusWithTheirAccessKeys)
{
    start("Alice");
    QStringList seen;
    // Each menu title is listed, then its items in order, as object name, "=", and text, where &
    // marks the access key and a disabled item gets "(greyed)".
    for (QAction* top : window->menuBar()->actions()) {
        seen << top->menu()->objectName() + "=" + top->text();
        for (QAction* item : top->menu()->actions())
            seen << item->objectName() + "=" + item->text() +
                        (item->isEnabled() ? "" : " (greyed)");
    }
    EXPECT_EQ(seen,
              QStringList({"mnuFile=&File", "mnuNewPl=&New Player", "mnuChanPl=&Change Player",
                           "mnuBackupSt=&Backup Statistics", "mnuExit=E&xit", "mnuEdit=&Edit",
                           "mnuSound=&Sound (greyed)", "mnuVwSts=&View Statistics", "mnuHelp=&Help",
                           "Mnuplayin=Playing the game", "MnuRankings=Hand Rankings",
                           "mnuAbout=&About"}));
}

// The access keys work: Alt+F, then N runs New Player.
TEST_F(Layout, AccessKeysOpenTheMenu)
{
    start("Alice");
    window->activateWindow();
    // The Alt shortcut reaches the menu bar only when the window is active, so the test waits for
    // that before typing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // This queues the answer for the name prompt that New Player opens.
    desktop.inputAnswers.push_back("");
    QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
    QMenu* file = child<QMenu>("mnuFile");
    // The menu opens through the event loop, so QTRY_VERIFY polls until it shows or times out.
    QTRY_VERIFY(file->isVisible());
    QTest::keyClick(file, Qt::Key_N);
    QTRY_COMPARE(desktop.inputBoxes, 2);
}

// What a drag of the frame does is seen only with a window manager (the acceptance
// tests); here: the size the window manager is told, and sizes asked for by the code.
TEST_F(Layout, SizeIsHeldWhoeverAsks)
{
    start("Alice");
    const QSize held = window->size();
    EXPECT_EQ(window->centralWidget()->size(), table::GameWindow::kClientSize);
    // Equal minimum and maximum tell the window manager that the size is fixed.
    EXPECT_EQ(window->minimumSize(), held);
    EXPECT_EQ(window->maximumSize(), held);

    // Each request, larger, smaller or only shorter, must end at the held size.
    for (const QSize other : {QSize(800, 590), QSize(300, 200), QSize(646, 300)}) {
        window->resize(other);
        QTRY_COMPARE(window->size(), held);
    }

    window->showMinimized();
    // A resize asked for while minimized must not show up once the window is restored.
    window->resize(400, 300);
    window->showNormal();
    QTRY_COMPARE(window->size(), held);

    // The window offers no maximize button; should the state arise all the same, the
    // window keeps its size.
    window->setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(window->isMaximized());
    // The window system takes the new state at once; the window hears of it through the
    // event loop.
    QTRY_COMPARE(window->size(), window->windowHandle()->size());
    EXPECT_EQ(window->size(), held);
}

} // namespace
} // namespace test_support
