// The play cycle as the game window shows it: the cards, the holds and their tints, the
// Deal/Draw button, the status line, the pay charts and the credits, and the order in
// which they change around the save of a settled hand. The rules themselves are tested
// without a window, in tests/game.
#include "tests/table/table_fixture.h"

#include "assets/pictures.h"
#include "cards/hand_classes.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QTest>

#include <ostream>

namespace test_support {
namespace {

using assets::StatusLine;
using assets::TablePart;

const assets::Pictures& pics()
{
    return assets::pictures();
}

const QPixmap& faceOf(const cards::Card& c)
{
    return pics().cardFaces.at(static_cast<std::size_t>(c.suit)).picture(c.value);
}

class Play : public TableTest
{
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        writeAccounts({makeRecord("Bob", 77), makeRecord("Alice", 200)});
        start("Alice");
    }

    // Whether the five boxes show the cards given, in card notation, in this order.
    ::testing::AssertionResult showsCards(std::string_view fiveCards) const
    {
        const cards::Hand cards = parseHand(fiveCards);
        for (int i = 0; i < 5; ++i) {
            if (!samePicture(box(i)->picture(), faceOf(cards[static_cast<std::size_t>(i)])))
                return ::testing::AssertionFailure() << "box " << i << " shows another card";
        }
        return ::testing::AssertionSuccess();
    }

    bool dealButtonShows(TablePart face) const
    {
        return samePicture(dealButton()->picture(), pics().tableParts.picture(face));
    }
    bool statusLineIs(StatusLine line) const
    {
        return samePicture(label("ImgCaption")->pixmap(), pics().statusLines.picture(line));
    }
};

TEST_F(Play, DealTakesTheBetAndShowsTheCards)
{
    random.deal("AS KD TH 2C 7H  3S 4S 5S 6S 8S");
    clickDeal();

    EXPECT_EQ(random.reseeds, 1);
    EXPECT_TRUE(showsCards("AS KD TH 2C 7H"));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(box(i)->isVisible());
        EXPECT_FALSE(box(i)->isTinted());
        EXPECT_TRUE(hold(i)->isEnabled());
        EXPECT_FALSE(hold(i)->isChecked());
    }
    EXPECT_EQ(credits(), "195");
    EXPECT_EQ(session->player().credits, 195);
    EXPECT_EQ(recordOnFile(93).credits, 200) << "the deal writes nothing";
    EXPECT_TRUE(dealButtonShows(TablePart::DrawButton));
    EXPECT_TRUE(statusLineIs(StatusLine::HoldAndDraw));
    EXPECT_EQ(window->focusWidget(), dealButton());
}

TEST_F(Play, HeldCardsStayAndTheOthersTakeTheirReplacements)
{
    random.deal("AS KD TH 2C 7H  3S 4D 5S 6S 8H");
    clickDeal();
    clickCard(0);
    clickHold(3);
    EXPECT_EQ(window->focusWidget(), dealButton()) << "Space goes on dealing and drawing";
    clickDeal();

    // Each card where it was dealt or replaced, although the hand was sorted to settle it.
    EXPECT_TRUE(showsCards("AS 4D 5S 2C 8H"));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(box(i)->isTinted());
        EXPECT_FALSE(hold(i)->isChecked());
        EXPECT_FALSE(hold(i)->isEnabled());
        EXPECT_TRUE(
            samePicture(hold(i)->picture(), pics().tableParts.picture(TablePart::HoldUnlit)));
    }
    EXPECT_EQ(credits(), "195");
    EXPECT_TRUE(dealButtonShows(TablePart::DealButton));
    EXPECT_EQ(window->focusWidget(), dealButton());
    EXPECT_EQ(recordOnFile(93), session->player());
}

struct Settlement
{
    const char* what;
    const char* deal; // ten cards
    std::vector<int> held;
    const char* credits;
    StatusLine status;
    int leftChart;  // the row the left pay chart marks, top first, 0 for none
    int rightChart; // the same for the right pay chart
};

void PrintTo(const Settlement& c, std::ostream* os)
{
    *os << c.what;
}

class Settles : public Play, public ::testing::WithParamInterface<Settlement>
{
};

TEST_P(Settles, ShowsTheResultAndSaves)
{
    const Settlement& s = GetParam();
    // A win before it, so the charts must be put back to plain by this deal.
    playHand("2S 7D 7C JH KS  3S 4S 5S 6S 8S", {0, 1, 2, 3, 4});
    ASSERT_EQ(credits(), "200");
    ASSERT_TRUE(samePicture(label("pchartright")->pixmap(), pics().rightPayCharts.picture(5)));

    random.deal(s.deal);
    clickDeal();
    for (int i : s.held)
        clickCard(i);
    clickDeal();

    EXPECT_EQ(credits(), s.credits);
    EXPECT_EQ(QString::number(session->player().credits), s.credits);
    EXPECT_TRUE(statusLineIs(s.status));
    EXPECT_TRUE(
        samePicture(label("pchartleft")->pixmap(), pics().leftPayCharts.picture(s.leftChart)));
    EXPECT_TRUE(
        samePicture(label("pchartright")->pixmap(), pics().rightPayCharts.picture(s.rightChart)));
    EXPECT_EQ(recordOnFile(93), session->player());
    EXPECT_EQ(session->player().handsPlayed, 2);
    EXPECT_TRUE(desktop.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Hands, Settles,
                         ::testing::Values(Settlement{"NaturalRoyalFlush",
                                                      "TS JS QS KS AS  3D 4D 5D 6D 8D",
                                                      {0, 1, 2, 3, 4},
                                                      "3195",
                                                      StatusLine::RoyalFlush,
                                                      1,
                                                      0},
                                           Settlement{"FourDeuces",
                                                      "2S 2D 2C 2H 9S  3D 4D 5D 6D 8D",
                                                      {0, 1, 2, 3},
                                                      "1195",
                                                      StatusLine::FourDeuces,
                                                      2,
                                                      0},
                                           Settlement{"DeucesRoyal",
                                                      "TH JH 2C KH AH  3D 4D 5D 6D 8D",
                                                      {0, 1, 2, 3, 4},
                                                      "320",
                                                      StatusLine::DeucesRoyal,
                                                      3,
                                                      0},
                                           Settlement{"FiveOfAKindFromTheDraw",
                                                      "7S 7D 2C 9H KS  3D 4D 5D 7C 2H",
                                                      {0, 1, 2},
                                                      "275",
                                                      StatusLine::FiveOfAKind,
                                                      4,
                                                      0},
                                           Settlement{"StraightFlush",
                                                      "4S 5S 6S 7S KD  3D 4D 5D 6D 8S",
                                                      {0, 1, 2, 3},
                                                      "245",
                                                      StatusLine::StraightFlush,
                                                      5,
                                                      0},
                                           Settlement{"FourOfAKind",
                                                      "9S 9D 9C 2H KS  3D 4D 5D 6D 8D",
                                                      {0, 1, 2, 3},
                                                      "215",
                                                      StatusLine::FourOfAKind,
                                                      0,
                                                      1},
                                           Settlement{"FullHouse",
                                                      "9S 9D 9C KH KS  3D 4D 5D 6D 8D",
                                                      {0, 1, 2, 3, 4},
                                                      "215",
                                                      StatusLine::FullHouse,
                                                      0,
                                                      2},
                                           Settlement{"Flush",
                                                      "3H 8H JH KH 5C  3D 4D 5D 6D 6H",
                                                      {0, 1, 2, 3},
                                                      "210",
                                                      StatusLine::Flush,
                                                      0,
                                                      3},
                                           Settlement{"StraightWithDeuces",
                                                      "2S 2D 5C 6H 7S  3D 4D 5D 6D 8D",
                                                      {0, 1, 2, 3, 4},
                                                      "205",
                                                      StatusLine::Straight,
                                                      0,
                                                      4},
                                           Settlement{"ThreeOfAKind",
                                                      "2C 7H 7S 9D KC  3D 4D 5D 6D 8D",
                                                      {0, 1, 2, 3, 4},
                                                      "200",
                                                      StatusLine::ThreeOfAKind,
                                                      0,
                                                      5},
                                           Settlement{"NoWin",
                                                      "AS 4D 7C 9H QS  3D 4S 5D 6D 8D",
                                                      {0, 1, 2, 3, 4},
                                                      "195",
                                                      StatusLine::NotAWinner,
                                                      0,
                                                      0},
                                           Settlement{"TwoPairsDoNotPay",
                                                      "AS AD 7C 7H QS  3D 4S 5D 6D 8D",
                                                      {0, 1, 2, 3, 4},
                                                      "195",
                                                      StatusLine::NotAWinner,
                                                      0,
                                                      0}),
                         [](const ::testing::TestParamInfo<Settlement>& info) {
                             return std::string(info.param.what);
                         });

// A press is taken back by moving off the card before letting go: the release comes to
// the pressed box (it holds the mouse) but outside it, also when it is over the next card.
TEST_F(Play, APressOnACardReleasedOutsideItTogglesNothing)
{
    random.deal("QH KD TH 2C 7H  3S 4S 5S 6S 8S");
    clickDeal();
    const QPoint overTheNextCard = box(1)->geometry().center() - box(0)->geometry().topLeft();
    for (const QPoint& release : {QPoint(-3, -3), overTheNextCard}) {
        SCOPED_TRACE(release.x());
        QTest::mousePress(box(0), Qt::LeftButton);
        QTest::mouseRelease(box(0), Qt::LeftButton, {}, release);
        EXPECT_FALSE(hold(0)->isChecked());
        EXPECT_FALSE(hold(1)->isChecked());
        EXPECT_FALSE(box(0)->isTinted());
    }
    // The press taken back leaves nothing behind: the next click holds the card.
    clickCard(0);
    EXPECT_TRUE(hold(0)->isChecked());
}

TEST_F(Play, HoldTogglesRestoreTheCardExactly)
{
    random.deal("QH KD TH 2C 7H  3S 4S 5S 6S 8S");
    clickDeal();
    const QImage plain = box(0)->grab().toImage();

    clickCard(0);
    EXPECT_TRUE(hold(0)->isChecked());
    EXPECT_TRUE(samePicture(hold(0)->picture(), pics().tableParts.picture(TablePart::HoldLit)));
    const QImage tinted = box(0)->grab().toImage();
    EXPECT_NE(tinted, plain);
    // The not-XOR pen keeps red and green and flips the low six bits of blue, over the
    // whole box (white card stock turns light yellow).
    ASSERT_EQ(tinted.size(), plain.size());
    for (int y = 1; y < plain.height() - 1; ++y)
        for (int x = 1; x < plain.width() - 1; ++x) {
            const QRgb p = plain.pixel(x, y);
            ASSERT_EQ(tinted.pixel(x, y), qRgb(qRed(p), qGreen(p), qBlue(p) ^ 0x3F))
                << x << "," << y;
        }
    clickCard(0);
    EXPECT_FALSE(hold(0)->isChecked());
    EXPECT_TRUE(samePicture(hold(0)->picture(), pics().tableParts.picture(TablePart::HoldUnlit)));
    EXPECT_EQ(box(0)->grab().toImage(), plain);

    clickHold(0);
    EXPECT_EQ(box(0)->grab().toImage(), tinted);
    clickHold(0);
    EXPECT_EQ(box(0)->grab().toImage(), plain);
}

// Clearing a held button at the draw runs its hold change, nested, before the draw goes
// on: the lit face and the tint go with the hold, and the card keeps its picture.
TEST_F(Play, DrawClearsEveryHoldAndTint)
{
    random.deal("QH KD TH 2C 7H  3S 4S 5S 6S 8S");
    clickDeal();
    std::vector<QImage> plain;
    for (int i = 0; i < 5; ++i) {
        plain.push_back(box(i)->grab().toImage());
        if (i % 2)
            clickHold(i);
        else
            clickCard(i);
        EXPECT_TRUE(box(i)->isTinted());
    }
    std::vector<int> cleared;
    for (int i = 0; i < 5; ++i) {
        QObject::connect(hold(i), &QAbstractButton::toggled, window.get(), [&, i](bool held) {
            EXPECT_FALSE(held);
            EXPECT_FALSE(box(i)->isTinted()) << "the tint goes with the hold";
            cleared.push_back(i);
        });
    }
    clickDeal();
    EXPECT_EQ(cleared, (std::vector<int>{0, 1, 2, 3, 4}));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(box(i)->grab().toImage(), plain[i]) << i;
        EXPECT_FALSE(hold(i)->isChecked());
        EXPECT_TRUE(
            samePicture(hold(i)->picture(), pics().tableParts.picture(TablePart::HoldUnlit)));
    }
}

TEST_F(Play, ClicksOutsideTheDrawChangeNothing)
{
    // Before the first deal the boxes are hidden and the card backs beneath take the click.
    const QPoint place = box(2)->geometry().center();
    QWidget* under = window->centralWidget()->childAt(place);
    ASSERT_EQ(under, child<QWidget>("imgHeld2"));
    QTest::mouseClick(under, Qt::LeftButton);
    clickHold(2);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(hold(i)->isChecked());

    // Between a draw and the next deal.
    playHand("QH KD TH 2C 7H  3S 4S 5S 6S 8S", {});
    const QImage after = box(1)->grab().toImage();
    clickCard(1);
    clickHold(1);
    EXPECT_FALSE(hold(1)->isChecked());
    EXPECT_EQ(box(1)->grab().toImage(), after);
    EXPECT_TRUE(dealButtonShows(TablePart::DealButton));

    // The next click deals, as it does after any draw.
    const int before = credits().toInt();
    random.deal("AS KD TH 2C 7H  3S 4S 5S 6S 8S");
    clickDeal();
    EXPECT_TRUE(showsCards("AS KD TH 2C 7H"));
    EXPECT_EQ(credits().toInt(), before - 5);
}

TEST_F(Play, SpaceDealsAndDraws)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    random.deal("2C 7H 7S 9D KC  3D 4D 5D 6D 8D");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(dealButtonShows(TablePart::DrawButton));
    clickCard(0);
    clickCard(1);
    clickCard(2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(dealButtonShows(TablePart::DealButton));
    EXPECT_EQ(credits(), "200"); // 2C 7H 7S kept: 3 of a Kind
}

// The credits label shows the balance the round leaves, minus sign and all; where the
// balance stops at the record's limits is the play cycle's rule, tested with it.
class AtTheLimit : public TableTest
{
};

TEST_F(AtTheLimit, CreditsLabelFollowsTheBalanceToTheRecordsLimit)
{
    writeAccounts({makeRecord("Alice", -32765)});
    start("Alice");
    random.deal("AS 4D 7C 9H QS  3D 4S 5D 6D 8D");
    clickDeal();
    EXPECT_EQ(credits(), "-32768");
    for (int i = 0; i < 5; ++i)
        clickCard(i);
    clickDeal();
    EXPECT_EQ(credits(), "-32768");
    EXPECT_EQ(recordOnFile(1).credits, -32768);
}

// A save that fails is reported; the hand stays booked in memory and the next save
// writes it.
TEST_F(Play, FailedSaveKeepsTheResultForTheNextSave)
{
    std::filesystem::rename(accountsFile(), accountsFolder() / "away.dat");
    std::filesystem::create_directory(accountsFile());

    playHand("2C 7H 7S 9D KC  3D 4D 5D 6D 8D", {0, 1, 2});
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].title, "Error");
    EXPECT_EQ(session->player().handsPlayed, 1);
    EXPECT_EQ(session->player().threeOfAKinds, 1);
    EXPECT_TRUE(dealButtonShows(TablePart::DealButton)) << "the table waits for the next deal";

    std::filesystem::remove(accountsFile());
    std::filesystem::rename(accountsFolder() / "away.dat", accountsFile());
    playHand("AS 4D 7C 9H QS  3D 4S 5D 6D 8D", {0, 1, 2, 3, 4});
    EXPECT_EQ(desktop.messages.size(), 1);
    const players::PlayerRecord rec = recordOnFile(93);
    EXPECT_EQ(rec.handsPlayed, 2);
    EXPECT_EQ(rec.threeOfAKinds, 1);
    EXPECT_EQ(rec.credits, 195);
}

// What the table shows when the save of a settled hand runs: a win is on show before
// it, a loss only after it, and the holds are let go only once the hand is settled.
TEST_F(Play, WinIsShownBeforeTheSaveAndALossAfterIt)
{
    struct Seen
    {
        QString credits;
        bool holdAndDraw = false;
        bool won = false;
        bool rightChartMarked = false;
        bool replaced = false;
        int heldAndTinted = 0;
    };
    const auto settleWithFailingSave = [&](std::string_view ten, std::string_view shown) {
        std::filesystem::remove(accountsFile());
        std::filesystem::create_directory(accountsFile());
        Seen seen;
        watched.onMessage = [&] {
            seen.credits = credits();
            seen.holdAndDraw = statusLineIs(StatusLine::HoldAndDraw);
            seen.won = statusLineIs(StatusLine::ThreeOfAKind);
            seen.rightChartMarked =
                samePicture(label("pchartright")->pixmap(), pics().rightPayCharts.picture(5));
            seen.replaced = showsCards(shown);
            for (int i = 0; i < 5; ++i)
                seen.heldAndTinted += hold(i)->isChecked() && box(i)->isTinted();
        };
        playHand(ten, {0, 1, 2});
        watched.onMessage = nullptr;
        std::filesystem::remove(accountsFile());
        return seen;
    };

    const Seen loss = settleWithFailingSave("AS 4D 7C 9H QS  3D 4S 5D 6D 8D", "AS 4D 7C 6D 8D");
    EXPECT_TRUE(loss.holdAndDraw);
    EXPECT_EQ(loss.credits, "195");
    EXPECT_TRUE(loss.replaced);
    EXPECT_EQ(loss.heldAndTinted, 3);
    EXPECT_TRUE(statusLineIs(StatusLine::NotAWinner));

    const Seen win = settleWithFailingSave("2C 7H 7S 9D KC  3D 4D 5D 6D 8D", "2C 7H 7S 6D 8D");
    EXPECT_TRUE(win.won);
    EXPECT_TRUE(win.rightChartMarked);
    EXPECT_EQ(win.credits, "195");
    EXPECT_TRUE(win.replaced);
    EXPECT_EQ(win.heldAndTinted, 3);
    EXPECT_EQ(desktop.messages.size(), 2);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(hold(i)->isChecked()) << i;
        EXPECT_FALSE(box(i)->isTinted()) << i;
    }
}

// What the window has painted so far against what it would paint now, over the given
// controls: the offscreen platform's grab of the window reads its painted pixels, and a
// fresh render shows the window's present state.
::testing::AssertionResult paintedAsShown(QWidget* window, std::initializer_list<QWidget*> parts)
{
    const QImage painted = window->screen()
                               ->grabWindow(window->winId())
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
    const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shown.devicePixelRatio();
    for (QWidget* part : parts) {
        const QRect logical(part->mapTo(window, QPoint(0, 0)), part->size());
        const QRect area(logical.topLeft() * ratio, logical.size() * ratio);
        if (painted.copy(area) != shown.copy(area))
            return ::testing::AssertionFailure()
                   << part->objectName().toStdString() << " is not painted as it now shows";
    }
    return ::testing::AssertionSuccess();
}

// The save waits for the disk, however long that takes; by the time it begins, the drawn
// cards are painted, and so are a win's line, chart row and credits. A loss still shows
// "Hold Any Cards And Draw" then, and "Not a winner" once the save is over.
TEST_F(Play, TheDrawIsPaintedBeforeTheSaveBegins)
{
    struct Hand
    {
        const char* what;
        const char* deal;
        const char* drawn;
        StatusLine during;
        const char* credits;
        StatusLine after;
    };
    const StatusLine threeOfAKind = StatusLine::ThreeOfAKind;
    for (const Hand& h : {
             Hand{"loss", "AS 4D 7C 9H QS  3D 4S 5D 6D 8D", "AS 4D 7C 6D 8D",
                  StatusLine::HoldAndDraw, "195", StatusLine::NotAWinner},
             Hand{"win", "2C 7H 7S 9D KC  3D 4D 5D 6D 8D", "2C 7H 7S 6D 8D", threeOfAKind, "195",
                  threeOfAKind},
         }) {
        SCOPED_TRACE(h.what);
        int saves = 0;
        ::testing::AssertionResult painted = ::testing::AssertionFailure();
        bool drawnShown = false;
        bool statusShown = false;
        QString creditsShown;
        store->onSave = [&] {
            ++saves;
            painted = paintedAsShown(window.get(), {box(0), box(1), box(2), box(3), box(4),
                                                    label("ImgCaption"), label("pchartleft"),
                                                    label("pchartright"), label("lblCredits")});
            drawnShown = showsCards(h.drawn);
            statusShown = statusLineIs(h.during);
            creditsShown = credits();
        };
        playHand(h.deal, {0, 1, 2});
        store->onSave = nullptr;

        EXPECT_EQ(saves, 1);
        EXPECT_TRUE(painted);
        EXPECT_TRUE(drawnShown);
        EXPECT_TRUE(statusShown);
        EXPECT_EQ(creditsShown, h.credits);
        EXPECT_TRUE(statusLineIs(h.after));
        EXPECT_EQ(recordOnFile(93), session->player());
    }
}

struct PressKey
{
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const PressKey& k, std::ostream* os)
{
    *os << k.what;
}

class KeysOnDealDraw : public Play, public ::testing::WithParamInterface<PressKey>
{
protected:
    void SetUp() override
    {
        Play::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_EQ(QApplication::focusWidget(), dealButton());
    }

    // A key event as the window system delivers it: to whatever has the focus.
    void send(QEvent::Type type, bool autoRepeat)
    {
        const PressKey& k = GetParam();
        QKeyEvent event(type, k.key, k.modifiers, QString(), autoRepeat);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }
};

// Enter, the keypad's Enter and Space press the focused Deal/Draw button alike.
TEST_P(KeysOnDealDraw, DealAndDraw)
{
    const PressKey& k = GetParam();
    random.deal("2C 7H 7S 9D KC  3D 4D 5D 6D 8D");
    QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
    EXPECT_TRUE(showsCards("2C 7H 7S 9D KC"));
    EXPECT_TRUE(dealButtonShows(TablePart::DrawButton));
    EXPECT_EQ(credits(), "195");
    clickCard(0);
    clickCard(1);
    clickCard(2);
    ASSERT_EQ(QApplication::focusWidget(), dealButton());
    QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
    EXPECT_TRUE(showsCards("2C 7H 7S 6D 8D"));
    EXPECT_TRUE(dealButtonShows(TablePart::DealButton));
    EXPECT_EQ(credits(), "200");
    EXPECT_EQ(recordOnFile(93).handsPlayed, 1);
}

// A key held down presses once, however often it repeats; a key that comes up without
// having gone down on the button (the Enter that answered the name prompt) does nothing.
TEST_P(KeysOnDealDraw, OnePressPerKeyPress)
{
    send(QEvent::KeyRelease, false);
    EXPECT_TRUE(dealButtonShows(TablePart::DealButton));
    EXPECT_EQ(credits(), "200");

    random.deal("AS 4D 7C 9H QS  3D 4S 5D 6D 8D");
    send(QEvent::KeyPress, false);
    for (int repeat = 0; repeat < 5; ++repeat) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    EXPECT_TRUE(dealButtonShows(TablePart::DealButton)) << "the button deals as the key comes up";
    send(QEvent::KeyRelease, false);
    EXPECT_TRUE(dealButtonShows(TablePart::DrawButton));
    EXPECT_EQ(credits(), "195");
    EXPECT_EQ(session->player().handsPlayed, 0) << "dealt once, not drawn";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeysOnDealDraw,
    ::testing::Values(PressKey{"Return", Qt::Key_Return, Qt::NoModifier},
                      PressKey{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier},
                      PressKey{"Space", Qt::Key_Space, Qt::NoModifier}),
    [](const ::testing::TestParamInfo<PressKey>& info) { return std::string(info.param.what); });

// Enter presses command buttons only: on a focused HOLD button it neither holds the card
// nor draws, while Space there holds the card as before.
TEST_F(Play, EnterOnAHoldButtonDoesNothing)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    random.deal("AS 4D 7C 9H QS  3D 4S 5D 6D 8D");
    clickDeal();
    hold(2)->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), hold(2));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(hold(2)->isChecked());
    EXPECT_TRUE(dealButtonShows(TablePart::DrawButton));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(hold(2)->isChecked());
    EXPECT_TRUE(dealButtonShows(TablePart::DrawButton));
}

} // namespace
} // namespace test_support
