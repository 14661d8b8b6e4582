/*
 * Tests the game's five information windows (statistics, instructions, rankings, About and
 * farewell) as Qt widgets, each built directly or through runtime::SingleWindow, with a
 * ScriptedDesktop standing in for the desktop and recording every address it is asked to open. The
 * checks cover opening each window at most once, fixed frames, captions that fit, names shrunk by
 * windows::showWhole, help texts keeping their line layout, which keys close a window, web
 * addresses, and the fonts of the statistics figures. Several tests render widgets to images and
 * compare pixels to check focus marks and raised buttons. Closing a window only schedules its
 * deletion, so tests that then check form.exists() or count windows call flushDeletes first.
 */
#include "windows/about_window.h"
#include "windows/farewell_window.h"
#include "windows/form_design.h"
#include "windows/instructions_window.h"
#include "windows/rankings_window.h"
#include "windows/statistics_window.h"
#include "windows/web_page.h"

#include "assets/fonts.h"
#include "assets/web_pages.h"
#include "players/player_record.h"
#include "runtime/gui/single_window.h"
#include "runtime/text.h"
#include "tests/assets/image_checks.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/top_level.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QtMath>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>

namespace {

using test_support::ScriptedDesktop;

// Delivers the deferred-delete events that closing a window posts, without running an event loop,
// so a window closed just before is really gone when the test counts windows or asks exists().
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Number of live windows of type W that test_support::openWindows finds; 1 after two show() calls
// means the second call made no new window, and 0 after destroy() and flushDeletes means nothing
// is left over.
template <class W> qsizetype windowsOfType()
{
    return test_support::openWindows<W>().size();
}

// The second show() must return the very window the first one built, still visible. destroy()
// followed by a flush must then leave both the SingleWindow and the application with no window of
// that type.
template <class W> void expectOpensAtMostOnce(std::function<W*()> factory)
{
    runtime::SingleWindow<W> form(std::move(factory));
    W* first = &form.show();
    W* second = &form.show();
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(windowsOfType<W>(), 1);
    form.destroy();
    flushDeletes();
    EXPECT_FALSE(form.exists());
    EXPECT_EQ(windowsOfType<W>(), 0);
}

TEST(InformationWindows, EachOpensAtMostOnce)
{
    // The About and farewell factories capture this desktop by reference, so it has to outlive
    // every window they create; it is declared first and so is destroyed last.
    ScriptedDesktop desktop;
    expectOpensAtMostOnce<windows::StatisticsWindow>(
        [] { return new windows::StatisticsWindow({}); });
    expectOpensAtMostOnce<windows::InstructionsWindow>(
        [] { return new windows::InstructionsWindow; });
    expectOpensAtMostOnce<windows::RankingsWindow>([] { return new windows::RankingsWindow; });
    expectOpensAtMostOnce<windows::AboutWindow>([&] { return new windows::AboutWindow(desktop); });
    expectOpensAtMostOnce<windows::FarewellWindow>(
        [&] { return new windows::FarewellWindow(desktop); });
}

// One window's expected caption, fixed client size and Qt window type, next to the factory that
// builds it.
struct Design
{
    std::function<QWidget*()> make;
    const char* title;
    QSize client;
    Qt::WindowType type;
};

TEST(InformationWindows, FixedFramesWithACloseBoxOnly)
{
    ScriptedDesktop desktop;
    // The statistics window is a Qt::Tool and the About window a Qt::Dialog; the other three are
    // plain Qt::Window.
    const Design designs[] = {
        {[] { return new windows::StatisticsWindow({}); }, "Statistics", {545, 406}, Qt::Tool},
        {[] { return new windows::InstructionsWindow; },
         "Deuces Wild Video Poker Instructions",
         {506, 429},
         Qt::Window},
        {[] { return new windows::RankingsWindow; }, "Hand Rankings", {656, 444}, Qt::Window},
        {[&] { return new windows::AboutWindow(desktop); },
         "About Deuces Wild Video Poker",
         {287, 169},
         Qt::Dialog},
        {[&] { return new windows::FarewellWindow(desktop); },
         "Thanks For Playing",
         {399, 300},
         Qt::Window},
    };
    for (const Design& d : designs) {
        // The unique_ptr owns each window without a SingleWindow around it and deletes it at the
        // end of its iteration, before the next window is built.
        std::unique_ptr<QWidget> w(d.make());
        SCOPED_TRACE(d.title);
        EXPECT_EQ(w->windowTitle(), d.title);
        EXPECT_EQ(w->size(), d.client);
        // With minimum, maximum and current size all equal to the design, the window cannot be
        // resized.
        EXPECT_EQ(w->minimumSize(), d.client);
        EXPECT_EQ(w->maximumSize(), d.client);
        EXPECT_EQ(w->windowType(), d.type);
        const Qt::WindowFlags flags = w->windowFlags();
        // Only the close box may be asked for; minimize and maximize must both be absent.
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    }
}

// The name and version come from the build; the form only holds their places.
TEST(InformationWindows, AboutNamesTheMakerTheGameAndItsVersion)
{
    ScriptedDesktop desktop;
    windows::AboutWindow about(desktop);
    // The title label holds the maker's name together with the game's name.
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
              "Quorvane Deuces Wild Video Poker");
    const QString version = about.findChild<QLabel*>(QStringLiteral("lblversion"))->text();
    // The pattern is anchored at both ends, so a text like "Version 1.2.3" passes, while any extra
    // text or a missing part fails.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Version [0-9]+\\.[0-9]+\\.[0-9]+$"))
                    .match(version)
                    .hasMatch())
        << version.toStdString();
}

// Where a text lies in its widget, by the widget's own alignment and wrapping.
QRect textArea(QWidget* w)
{
    // For a label: the bounding rect of its text inside the contents rect, under the label's own
    // alignment, plus word wrap when the label wraps. Text that is too wide makes the rect spill
    // past the room, which is what callers test for.
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
        return needed;
    }
    // Callers pass only labels and push buttons. A button's caption is centred and word-wrapped,
    // and the mnemonic ampersand is hidden, so it takes no width.
    auto* button = qobject_cast<QPushButton*>(w);
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return button->fontMetrics().boundingRect(
        room, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, button->text());
}

// One of each information window, built from its design.
struct AllWindows
{
    // The desktop is declared before the About and farewell windows, which hold a reference to it.
    // Members are built in declaration order and destroyed in reverse, so it outlives both.
    ScriptedDesktop desktop;
    windows::StatisticsWindow stats{{}};
    windows::InstructionsWindow help;
    windows::RankingsWindow rankings;
    windows::AboutWindow about{desktop};
    windows::FarewellWindow farewell{desktop};

    // The five windows as QWidget pointers, for the tests that check every window the same way.
    std::array<QWidget*, 5> list() { return {&stats, &help, &rankings, &about, &farewell}; }
};

TEST(InformationWindows, NoCaptionIsCutOff)
{
    AllWindows all;
    for (QWidget* window : all.list()) {
        QList<QWidget*> texts;
        // Empty labels have no caption to measure and are left out; buttons are measured even when
        // their text is empty.
        for (QLabel* l : window->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                texts.append(l);
        for (QPushButton* b : window->findChildren<QPushButton*>())
            texts.append(b);
        for (QWidget* w : texts) {
            SCOPED_TRACE(w->objectName().toStdString());
            const QRect area = textArea(w);
            // Inside its own box and inside the window, which cuts some boxes on purpose.
            EXPECT_TRUE(w->rect().contains(area)) << area.width() << "x" << area.height();
            // The text's top-left is mapped into window coordinates, so a box that runs past the
            // window's edge is caught even when its text fits the box.
            EXPECT_TRUE(
                window->rect().contains(QRect(w->mapTo(window, area.topLeft()), area.size())));
        }
    }
}

// A name is shown whole and as large as its design allows: the widest storable names
// shrink as far as they must, never below 6 points, and a short name after them is back
// at the designed size, in a framed left-aligned label and a plain centred one alike.
TEST(NamesShownWhole, ShrinkOnlyAsFarAsTheyMust)
{
    // Three labels of different sizes: a framed 535-pixel box, a centred 321-pixel one, and a
    // 40×20 one too small for 30 W's even at the 6-point floor.
    QWidget window;
    QLabel framed(&window);
    framed.setFrameShape(QFrame::Box);
    framed.setGeometry(5, 8, 535, 35);
    QLabel centred(&window);
    centred.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    centred.setGeometry(168, 50, 321, 41);
    QLabel tiny(&window);
    tiny.setGeometry(0, 100, 40, 20);
    // Every label starts bold at 15.75 points, the designed size the cases expect back.
    for (QLabel* label : {&framed, &centred, &tiny}) {
        QFont font(QStringLiteral("URW Gothic"));
        font.setBold(true);
        font.setPointSizeF(15.75);
        label->setFont(font);
    }
    const QString wide(30, QLatin1Char('W'));
    struct Case
    {
        QLabel* label;
        QString text;
        double points; // 0: smaller than designed, and the text fits
    };
    // The order matters: "Ann" follows the wide names in the framed label, so it checks that the
    // size returns to 15.75 rather than staying at the shrunken size. The tiny label must stop at
    // exactly 6.0 points.
    const Case cases[] = {
        {&framed, QStringLiteral("Ann"), 15.75},
        {&framed, wide, 0},
        {&framed, QString(30, QLatin1Char('M')), 0},
        {&framed, QStringLiteral("Ann"), 15.75},
        {&centred, wide, 0},
        {&centred, QStringLiteral("Carol"), 15.75},
        {&tiny, wide, 6.0},
        {&tiny, QStringLiteral("A"), 15.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " in " + std::to_string(c.label->width()));
        // showWhole may change the label's font, but the text it sets must be exactly the one
        // given, as the next line checks.
        windows::showWhole(c.label, c.text);
        EXPECT_EQ(c.label->text(), c.text);
        // Cases with a set size must match it exactly; the others must be smaller than designed,
        // at least 6 points, and fit their label.
        if (c.points > 0) {
            EXPECT_DOUBLE_EQ(c.label->font().pointSizeF(), c.points);
        } else {
            EXPECT_LT(c.label->font().pointSizeF(), 15.75);
            EXPECT_GE(c.label->font().pointSizeF(), 6.0);
            EXPECT_TRUE(c.label->rect().contains(textArea(c.label)))
                << textArea(c.label).width() << " in " << c.label->width();
        }
    }
}

// Each box's text must end in a newline. Chopping it off keeps split() from adding an empty last
// line, so "a\nb\n" gives ["a", "b"].
QStringList linesOf(const QPlainTextEdit* box)
{
    QString text = box->toPlainText();
    EXPECT_TRUE(text.endsWith(QLatin1Char('\n'))) << box->objectName().toStdString();
    text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// Every line of the text is on screen: none runs past the box's bottom, and a text with
// hard line breaks keeps each line on one screen line.
void expectWhollyVisible(QPlainTextEdit* box, bool hardBreaks)
{
    SCOPED_TRACE(box->objectName().toStdString());
    // Trailing empty blocks are skipped, so the bottom check applies to the last line that has
    // text.
    QTextBlock last = box->document()->lastBlock();
    while (last.isValid() && last.text().isEmpty())
        last = last.previous();
    QTextCursor end(last);
    end.movePosition(QTextCursor::EndOfBlock);
    // cursorRect is in viewport coordinates: the last text line must end within the viewport's
    // height, and the start of the document must not be scrolled above its top.
    EXPECT_LE(box->cursorRect(end).bottom(), box->viewport()->height());
    EXPECT_GE(box->cursorRect(QTextCursor(box->document())).top(), 0);
    if (hardBreaks) {
        // With hard breaks, each block must be laid out as exactly one line; a soft wrap would
        // give that block two or more lines.
        for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
            EXPECT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString();
    }
}

TEST(HelpWindows, InstructionTextsKeepTheirLineStructureAndFit)
{
    runtime::SingleWindow<windows::InstructionsWindow> form(
        [] { return new windows::InstructionsWindow; });
    windows::InstructionsWindow& help = form.show();
    // Waiting for exposure gives the boxes their real geometry and text layout before anything is
    // measured.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));

    auto* objective = help.findChild<QPlainTextEdit*>("txtboxInstruct");
    auto* specialty = help.findChild<QPlainTextEdit*>("txtboxSpec");
    auto* playing = help.findChild<QPlainTextEdit*>("txtboxplaying");
    ASSERT_TRUE(objective && specialty && playing);

    const QStringList objectiveLines = linesOf(objective);
    // The objective text is five hard lines of at most 66 characters each; the playing text below
    // it is eight lines of at most 76.
    EXPECT_EQ(objectiveLines.size(), 5);
    for (const QString& line : objectiveLines)
        EXPECT_LE(line.size(), 66) << line.toStdString();
    EXPECT_TRUE(objective->toPlainText().contains("5 credits per hand"));

    const QStringList specialtyLines = linesOf(specialty);
    EXPECT_EQ(specialtyLines.size(), 2);
    EXPECT_TRUE(specialtyLines.front().startsWith("Deuces are Wild! (2's)"));

    const QStringList playingLines = linesOf(playing);
    EXPECT_EQ(playingLines.size(), 8);
    for (const QString& line : playingLines)
        EXPECT_LE(line.size(), 76) << line.toStdString();

    for (QPlainTextEdit* box : {objective, specialty, playing}) {
        // The boxes can be edited yet show no scroll bars, so everything must fit in view; the
        // typed-text test depends on their being editable.
        EXPECT_FALSE(box->isReadOnly());
        EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        expectWhollyVisible(box, true);
    }
    // The instructions window opens at a fixed position on the screen.
    EXPECT_EQ(help.geometry().topLeft(), QPoint(154, 112));
}

TEST(HelpWindows, RankingsDefineNineHandsBestFirst)
{
    runtime::SingleWindow<windows::RankingsWindow> form([] { return new windows::RankingsWindow; });
    windows::RankingsWindow& rankings = form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rankings));
    auto* box = rankings.findChild<QPlainTextEdit*>("txtboxRanks");
    ASSERT_TRUE(box);

    const QStringList lines = linesOf(box);
    const char* names[] = {"Royal Flush",    "4 Deuces",       "Royal Flush w/Deuces",
                           "Straight Flush", "Four of a Kind", "Full House",
                           "Flush",          "Straight",       "Three of a Kind"};
    // 17 lines: nine hand paragraphs at even indexes 0 to 16, with the eight blank lines between
    // them at odd indexes. The last paragraph has no blank after it.
    ASSERT_EQ(lines.size(), 17);
    for (int i = 0; i < 9; ++i) {
        const QString& paragraph = lines[2 * i];
        EXPECT_TRUE(paragraph.startsWith(QString(names[i]) + " - ")) << paragraph.toStdString();
        EXPECT_TRUE(paragraph.contains("Example: ")) << paragraph.toStdString();
        if (i < 8) {
            EXPECT_TRUE(lines[2 * i + 1].isEmpty());
        }
    }
    // The rankings paragraphs may wrap, so only their fit in the box is checked, not one line per
    // block.
    expectWhollyVisible(box, false);
}

TEST(HelpWindows, TypedTextStaysWhileOpenAndGoesWithTheWindow)
{
    runtime::SingleWindow<windows::InstructionsWindow> form(
        [] { return new windows::InstructionsWindow; });
    // The box is looked up anew each time because form.get() is a different window after the old
    // one is closed and deleted.
    auto box = [&] { return form.get()->findChild<QPlainTextEdit*>("txtboxSpec"); };
    form.show();
    const QString designed = box()->toPlainText();
    box()->setPlainText("scribbled");
    // Showing an open window again reuses it, so the typed text must still be there.
    form.show();
    EXPECT_EQ(box()->toPlainText(), "scribbled");

    // OK closes the window and the flush deletes it, so the next show() builds a new window from
    // its design, with the designed text.
    QTest::mouseClick(form.get()->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    flushDeletes();
    EXPECT_FALSE(form.exists());
    form.show();
    EXPECT_EQ(box()->toPlainText(), designed);
}

// Opens the window, waits until it has the focus and presses a key on the focused
// control. A key that reaches a button through its mnemonic or a shortcut holds the
// button down a moment before it clicks; this waits until no button is held down, so
// the caller sees what the key did.
template <class W>
void pressOnOpening(runtime::SingleWindow<W>& form, Qt::Key key,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    W& w = form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The buttons are held as QPointers, so a button deleted along with a closed window reads as
    // null rather than dangling while the wait runs.
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* button : w.template findChildren<QAbstractButton*>())
        buttons << button;
    // The key goes to whatever has the focus, or to the window itself when no widget has it.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
    QTest::keyClick(target, key, modifiers);
    // qWaitFor keeps processing events until no surviving button is held down, or until its
    // timeout, when the assertion fails.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::none_of(buttons.begin(), buttons.end(),
                            [](const QPointer<QAbstractButton>& b) { return b && b->isDown(); });
    }));
}

TEST(HelpWindows, EnterClosesRankingsButEscClosesNeither)
{
    runtime::SingleWindow<windows::RankingsWindow> rankings(
        [] { return new windows::RankingsWindow; });
    // Escape leaves the rankings window open. It is then destroyed, so the Return press goes to a
    // newly built window.
    pressOnOpening(rankings, Qt::Key_Escape);
    EXPECT_TRUE(rankings.exists());
    rankings.destroy();
    pressOnOpening(rankings, Qt::Key_Return);
    EXPECT_FALSE(rankings.exists());
    // After Return closed the window, Space goes to a newly opened one and must close it too.
    pressOnOpening(rankings, Qt::Key_Space);
    EXPECT_FALSE(rankings.exists());

    runtime::SingleWindow<windows::InstructionsWindow> help(
        [] { return new windows::InstructionsWindow; });
    pressOnOpening(help, Qt::Key_Escape);
    EXPECT_TRUE(help.exists());
}

TEST(WebPage, OnlyAWellFormedAddressReachesTheDesktop)
{
    // Both asset addresses are fixed strings.
    EXPECT_EQ(assets::homePage(), "http://www.quorvane.example/");
    EXPECT_EQ(assets::versionPage(), "http://www.quorvane.example/zarq/version.html");
    struct Case
    {
        QString address;
        bool opened;
    };
    // A space in the host name and a malformed percent escape must both be refused before reaching
    // the desktop; the two asset pages are accepted.
    const Case cases[] = {
        {assets::versionPage(), true},
        {assets::homePage(), true},
        {QStringLiteral("http://www.quorvane example/"), false},
        {QStringLiteral("http://www.quorvane.example/%zz"), false},
    };
    for (const Case& c : cases) {
        // A fresh desktop for each case, so openedUrls holds only that case's request.
        ScriptedDesktop desktop;
        EXPECT_EQ(windows::openWebPage(desktop, c.address), c.opened) << c.address.toStdString();
        // One QUrl of the address when it should open, otherwise an empty list.
        const QList<QUrl> expected = c.opened ? QList<QUrl>{QUrl(c.address)} : QList<QUrl>{};
        EXPECT_EQ(desktop.openedUrls, expected) << c.address.toStdString();
    }
}

TEST(AboutWindow, EachClickAsksTheDesktopOnceAndTheWindowStays)
{
    ScriptedDesktop desktop;
    runtime::SingleWindow<windows::AboutWindow> form(
        [&] { return new windows::AboutWindow(desktop); });
    windows::AboutWindow& about = form.show();
    QTest::mouseClick(about.findChild<QPushButton*>("cmdQVHOME"), Qt::LeftButton);
    QTest::mouseClick(about.findChild<QPushButton*>("cmdUPDATE"), Qt::LeftButton);
    QTest::mouseClick(about.findChild<QPushButton*>("cmdQVHOME"), Qt::LeftButton);
    // Each click makes exactly one request, in click order, and the window stays open after all
    // three.
    const QList<QUrl> expected = {QUrl(assets::homePage()), QUrl(assets::versionPage()),
                                  QUrl(assets::homePage())};
    EXPECT_EQ(desktop.openedUrls, expected);
    EXPECT_TRUE(about.isVisible());

    QTest::mouseClick(about.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    flushDeletes();
    EXPECT_FALSE(form.exists());
    // Closing with OK makes no further request.
    EXPECT_EQ(desktop.openedUrls.size(), 3);
}

TEST(AboutWindow, EnterOrAltOCloseItEscDoesNot)
{
    ScriptedDesktop desktop;
    runtime::SingleWindow<windows::AboutWindow> form(
        [&] { return new windows::AboutWindow(desktop); });
    // Escape must not close the About window; Return and Alt+O each close a newly opened one. None
    // of these keys asks the desktop to open a page.
    pressOnOpening(form, Qt::Key_Escape);
    EXPECT_TRUE(form.exists());
    form.destroy();
    pressOnOpening(form, Qt::Key_Return);
    EXPECT_FALSE(form.exists());
    pressOnOpening(form, Qt::Key_O, Qt::AltModifier);
    EXPECT_FALSE(form.exists());
    EXPECT_TRUE(desktop.openedUrls.isEmpty());
}

TEST(FarewellWindow, EnterVisitsTheHomePageAndExitCloses)
{
    ScriptedDesktop desktop;
    runtime::SingleWindow<windows::FarewellWindow> form(
        [&] { return new windows::FarewellWindow(desktop); });
    // Return on the farewell window opens the home page once and leaves the window open; only OK
    // closes it.
    pressOnOpening(form, Qt::Key_Return);
    ASSERT_TRUE(form.exists());
    EXPECT_TRUE(form.get()->isVisible());
    EXPECT_EQ(desktop.openedUrls, QList<QUrl>{QUrl(assets::homePage())});

    QTest::mouseClick(form.get()->findChild<QPushButton*>("cmdVisit"), Qt::LeftButton);
    EXPECT_EQ(desktop.openedUrls.size(), 2);
    QTest::mouseClick(form.get()->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    flushDeletes();
    EXPECT_FALSE(form.exists());
}

// ---------------------------------------------------------------------------------------
// Figures: the statistics and the About window set their captions and values in one
// serif, with lining figures, which stand on the line at capital height: in old-style
// figures the 3, 4 and 5 of "4 Deuces" hang below the line beside full-height counts, a
// "1" looks like a small capital I and a "0" like an o.

QList<QLabel*> serifLabels(QWidget& stats, QWidget& about)
{
    // Collects the 28 value labels, the 17 captions and the overall-percentage caption of the
    // statistics window, then the About window's title and version labels.
    QList<QLabel*> labels;
    for (QLabel* label : stats.findChildren<QLabel*>()) {
        const QString name = label->objectName();
        if (name.startsWith(QLatin1String("lblval")) || name.startsWith(QLatin1String("lblSts")) ||
            name == QLatin1String("lblWinPct"))
            labels << label;
    }
    EXPECT_EQ(labels.size(), 28 + 17 + 1);
    labels << about.findChild<QLabel*>(QStringLiteral("lblTitle"));
    labels << about.findChild<QLabel*>(QStringLiteral("lblversion"));
    return labels;
}

TEST(InformationWindows, CaptionsAndFiguresShareOneSerifWithLiningFigures)
{
    ScriptedDesktop desktop;
    windows::StatisticsWindow stats({});
    windows::AboutWindow about(desktop);
    for (QLabel* label : serifLabels(stats, about)) {
        ASSERT_NE(label, nullptr);
        SCOPED_TRACE(label->objectName().toStdString());
        const QFontInfo shown(label->font());
        EXPECT_EQ(shown.family(), assets::kSerifFamily);
        EXPECT_TRUE(shown.bold());
        const QFontMetricsF metrics(label->font());
        // The figure test uses a point midway between x-height and cap height. With x-height 10
        // and cap height 14, each digit must rise at least 12 above the baseline and sink at most
        // 2 below it, which rules out short and descending old-style figures.
        const qreal midway = (metrics.xHeight() + metrics.capHeight()) / 2;
        for (const QChar digit : QStringLiteral("0123456789")) {
            const QRectF ink = metrics.tightBoundingRect(QString(digit));
            EXPECT_GE(-ink.top(), midway) << "digit " << digit.toLatin1() << " is short";
            EXPECT_LE(ink.bottom(), (metrics.capHeight() - metrics.xHeight()) / 2)
                << "digit " << digit.toLatin1() << " descends";
        }
    }
}

// Where the text of a one-line label stands, in the window's coordinates.
qreal baseline(const QLabel* label)
{
    // This assumes the single line is centred vertically in the contents rect: the rect's top in
    // window coordinates, plus half the spare height, plus the font's ascent.
    const QRect room = label->contentsRect();
    const QFontMetricsF metrics(label->font());
    return label->mapTo(label->window(), room.topLeft()).y() +
           (room.height() - metrics.height()) / 2 + metrics.ascent();
}

// The figures have another serif than their captions, with other heights above and below
// the line; they still stand on the line of their row's caption and, at their widest,
// keep clear of it and of the other column.
TEST(InformationWindows, StatisticsFiguresStandOnTheirCaptionsLineAndKeepClearOfIt)
{
    const QLocale saved;
    // US English fixes the date and number forms that are being measured. The old default is
    // restored right after fill(), since the texts are already set by then.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    players::PlayerRecord r;
    r.playerName = players::toNameField("Ann");
    r.dateCreated = 45288.9999; // a date and time of the widest form
    r.lastRoyalFlush = r.lastDeucesRoyal = r.lastFourDeuces = r.dateCreated;
    // The smallest 16-bit value gives the longest credit text.
    r.credits = -32768;
    r.handsPlayed = 3;
    r.handsWon = 2;
    for (const auto counter : players::kClassCounters)
        r.*counter = 1; // 33.333 in every row
    windows::StatisticsWindow stats({});
    stats.fill(r);
    QLocale::setDefault(saved);

    QList<QLabel*> captions;
    for (QLabel* label : stats.findChildren<QLabel*>())
        if (label->objectName().startsWith(QLatin1String("lblSts")) ||
            label->objectName() == "lblWinPct")
            captions << label;
    // Every value label from 0 to 28 except 2, which has no row.
    for (int i = 0; i <= 28; ++i) {
        if (i == 2)
            continue;
        const QLabel* value = stats.findChild<QLabel*>(QStringLiteral("lblval%1").arg(i));
        SCOPED_TRACE(value->objectName().toStdString() + " " + value->text().toStdString());
        const QLabel* caption = nullptr;
        // The caption whose baseline is nearest the value's is taken as that row's caption.
        for (const QLabel* c : captions)
            if (!caption || std::abs(baseline(c) - baseline(value)) <
                                std::abs(baseline(caption) - baseline(value)))
                caption = c;
        // Value and caption baselines must agree within one pixel, even though the two fonts
        // differ.
        EXPECT_NEAR(baseline(value), baseline(caption), 1.0)
            << "not on the line of " << caption->objectName().toStdString();
        EXPECT_GT(value->x(), caption->geometry().right())
            << "runs into " << caption->objectName().toStdString();
        // percentageOf(c) − 14 equals countOf(c), since 18 + c − 14 = 4 + c; for example, value 19
        // pairs with count 5.
        if (i >= 19) { // the class percentages, right of the class counts
            const QLabel* count = stats.findChild<QLabel*>(QStringLiteral("lblval%1").arg(i - 14));
            EXPECT_GT(value->x(), count->geometry().right());
        }
    }
}

// ---------------------------------------------------------------------------------------
// Keyboard focus: every control of the information windows that takes it shows it
// plainly, with pixels much lighter or darker than without it, at least a line half-way
// round the control.

int plainlyChangedByFocus(QWidget* control, QWidget* other)
{
    // The focus moves to another control, or is cleared when there is none, so the first image
    // shows the control without focus.
    if (other)
        other->setFocus(Qt::TabFocusReason);
    else
        control->clearFocus();
    EXPECT_FALSE(control->hasFocus());
    // Both images are converted to RGB32, so their pixels compare as colours whatever format
    // grab() returns.
    const QImage without = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    control->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(control->hasFocus());
    const QImage with = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A pixel counts only if its grey level changes by at least 96 of 255 between the two images.
    int plain = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            plain += std::abs(qGray(with.pixel(x, y)) - qGray(without.pixel(x, y))) >= 96 ? 1 : 0;
    return plain;
}

TEST(InformationWindows, EveryControlThatTakesTheFocusShowsItPlainly)
{
    AllWindows all;
    for (QWidget* window : all.list()) {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QList<QWidget*> controls;
        for (QWidget* w : window->findChildren<QWidget*>())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible())
                controls << w;
        ASSERT_FALSE(controls.isEmpty()) << window->windowTitle().toStdString();
        for (QWidget* control : controls) {
            SCOPED_TRACE(window->windowTitle().toStdString() + ": " +
                         control->objectName().toStdString());
            // Another control takes the focus away: the first control, or the second when the
            // control itself is first. value(1) gives null for a window with a single control,
            // which makes the helper clear the focus instead.
            QWidget* other = controls.first() == control ? controls.value(1) : controls.first();
            // width + height pixels is half the control's perimeter; a 75×30 button needs at least
            // 105 plainly changed pixels.
            EXPECT_GE(plainlyChangedByFocus(control, other), control->width() + control->height());
        }
        window->hide();
    }
}

// One mark, clearly dashed and clear of the caption, at the ratios screens use: a wide
// dashed pen's square caps once closed the gaps into a solid frame, the style's own ring
// stood outside it as a second mark, and the frame came within a pixel of "Exit".

struct Marked
{
    QImage mark;    // the pixels the focus changes
    QImage caption; // the pixels the caption paints
};

QImage difference(const QImage& a, const QImage& b)
{
    // A one-bit image set wherever the two images differ; both must be the same size.
    QImage changed(a.size(), QImage::Format_Mono);
    changed.fill(0);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                changed.setPixel(x, y, 1);
    return changed;
}

// Three renders at the given ratio: unfocused with caption, unfocused without caption, and focused
// with caption. mark is focused against unfocused, and caption is with text against without. The
// text is restored before the focus moves, so the focused render has its caption.
Marked lookAt(QPushButton* button, QWidget* other, qreal ratio)
{
    other->setFocus(Qt::TabFocusReason);
    const QImage plain = test_support::renderAt(button, ratio);
    const QString text = button->text();
    button->setText(QString());
    const QImage bare = test_support::renderAt(button, ratio);
    button->setText(text);
    button->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(button->hasFocus());
    return {difference(plain, test_support::renderAt(button, ratio)), difference(plain, bare)};
}

// Runs of set pixels along the row of the mark that has the most of them.
int dashesAlongFullestRow(const QImage& mark)
{
    // On ties the first fullest row wins. A solid frame line gives one run; a row like 0110110
    // gives two.
    int best = 0;
    int runs = 0;
    for (int y = 0; y < mark.height(); ++y) {
        int count = 0;
        int rowRuns = 0;
        for (int x = 0; x < mark.width(); ++x) {
            const bool set = mark.pixelIndex(x, y) != 0;
            count += set ? 1 : 0;
            rowRuns += set && (x == 0 || mark.pixelIndex(x - 1, y) == 0) ? 1 : 0;
        }
        if (count > best) {
            best = count;
            runs = rowRuns;
        }
    }
    return runs;
}

// The smallest distance, in device pixels along either axis, between two sets of pixels.
int closest(const QImage& a, const QImage& b)
{
    // Chebyshev distance: the larger of the horizontal and vertical gaps, compared over every pair
    // of set pixels. It stays at int's maximum when either image is empty.
    int nearest = std::numeric_limits<int>::max();
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixelIndex(x, y) == 0)
                continue;
            for (int v = 0; v < b.height(); ++v)
                for (int u = 0; u < b.width(); ++u)
                    if (b.pixelIndex(u, v) != 0)
                        nearest = std::min(nearest, std::max(std::abs(u - x), std::abs(v - y)));
        }
    return nearest;
}

TEST(InformationWindows, ButtonsShowOneDashedFocusMarkClearOfTheirCaption)
{
    AllWindows all;
    for (QWidget* window : all.list()) {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
        // The 1×1 button is created after `buttons` is listed, so it is never checked itself, and
        // it is deleted once the window's buttons are done.
        QWidget* outside = new QPushButton(window); // to take the focus off each button
        outside->setGeometry(0, 0, 1, 1);
        outside->show();
        for (QPushButton* button : buttons) {
            for (const qreal ratio : {1.0, 1.5, 2.0}) {
                SCOPED_TRACE(window->windowTitle().toStdString() + ": " +
                             button->objectName().toStdString() + " at ratio " +
                             std::to_string(ratio));
                const Marked look = lookAt(button, outside, ratio);
                // The caption must paint at least one pixel, or the distance check below would
                // pass vacuously.
                ASSERT_GT(test_support::countWhere(look.caption, [](QRgb) { return true; }), 0);
                EXPECT_GE(dashesAlongFullestRow(look.mark), 8) << "no gaps";
                // A pixel at least between the mark and the caption.
                EXPECT_GE(closest(look.mark, look.caption), 2) << "touches the caption";
                // Nothing outside the mark's own ring: the edge of the button is the face's.
                const QRect inside = look.mark.rect().adjusted(qCeil(ratio), qCeil(ratio),
                                                               -qCeil(ratio), -qCeil(ratio));
                int atEdge = 0;
                for (int y = 0; y < look.mark.height(); ++y)
                    for (int x = 0; x < look.mark.width(); ++x)
                        atEdge += look.mark.pixelIndex(x, y) != 0 && !inside.contains(x, y);
                EXPECT_EQ(atEdge, 0) << "a second mark round the first";
            }
        }
        delete outside;
        window->hide();
    }
}

// The orange buttons are raised as the platform raises a graphical button: over their
// whole designed size, light above and to the left and dark below and to the right of a
// face that starts two pixels in. A frame in the face colour turned white on the white
// window and left a flat rectangle two pixels short.
TEST(InformationWindows, OrangeButtonsAreRaisedOverTheirDesignedSize)
{
    AllWindows all;
    // The orange face colour; the bevel checks compare grey levels against its grey.
    const QColor face(255, 192, 128);
    for (QWidget* window : {static_cast<QWidget*>(&all.stats), static_cast<QWidget*>(&all.help),
                            static_cast<QWidget*>(&all.rankings)}) {
        auto* ok = window->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        ASSERT_NE(ok, nullptr);
        SCOPED_TRACE(window->windowTitle().toStdString());
        // Every OK button has its designed 75×30 size.
        EXPECT_EQ(ok->size(), QSize(75, 30));
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage image = test_support::renderAt(ok, ratio);
            const int w = image.width();
            const int h = image.height();
            // The bevel is two logical pixels, four device pixels at ratio 2.
            const int bevel = qRound(2 * ratio);
            const int faceGrey = qGray(face.rgb());
            // Every fifth column: row `bevel` has the face colour, rows 0 and bevel−1 are lighter
            // than the face, and the last row is more than 64 grey levels darker, with row h−bevel
            // darker as well.
            for (int x = bevel; x < w - bevel; x += 5) {
                EXPECT_TRUE(test_support::sameColour(image.pixel(x, bevel), face)) << x;
                EXPECT_GT(qGray(image.pixel(x, 0)), faceGrey) << "top " << x;
                EXPECT_GT(qGray(image.pixel(x, bevel - 1)), faceGrey) << "top " << x;
                EXPECT_LT(qGray(image.pixel(x, h - 1)), faceGrey - 64) << "bottom " << x;
                EXPECT_LT(qGray(image.pixel(x, h - bevel)), faceGrey) << "bottom " << x;
            }
            // Every third row gets the same test for the left and right edges: lighter on the
            // left, and clearly darker on the right.
            for (int y = bevel; y < h - bevel; y += 3) {
                EXPECT_GT(qGray(image.pixel(0, y)), faceGrey) << "left " << y;
                EXPECT_GT(qGray(image.pixel(bevel - 1, y)), faceGrey) << "left " << y;
                EXPECT_LT(qGray(image.pixel(w - 1, y)), faceGrey - 64) << "right " << y;
                EXPECT_LT(qGray(image.pixel(w - bevel, y)), faceGrey) << "right " << y;
            }
        }
    }
}

} // namespace
