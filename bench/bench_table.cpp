// One hand through the game window, offscreen: deal, hold two cards, draw, settlement
// and the save of the record. The accounts folder is on /dev/shm when there is one, so
// the figure leaves out the flush to disk; the OnDisk run keeps it in. The DrawPainted
// runs time how long a draw waits to be painted: from the click on Draw to the first
// paint of a replaced card, the save and its flush to disk included when they come first.
#include "game/credits.h"
#include "players/player_session.h"
#include "players/player_store.h"
#include "runtime/gui/desktop.h"
#include "runtime/random.h"
#include "table/game_window.h"
#include "table/picture_button.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>

namespace {

class NamedDesktop final : public runtime::Desktop
{
public:
    QString inputBox(QWidget*, const QString&, const QString&, const QString&) override
    {
        return QStringLiteral("Bench");
    }
    void messageBox(QWidget*, const QString& prompt, const QString&) override
    {
        qFatal("unexpected message: %s", qPrintable(prompt));
    }
    QString saveFileName(QWidget*, const QString&, const QString& fileName, const Refuses&) override
    {
        return fileName;
    }
    bool openUrl(const QUrl&) override { return true; }
};

struct Table
{
    explicit Table(bool inMemory)
        : folder(inMemory && QDir(QStringLiteral("/dev/shm")).exists()
                     ? QTemporaryDir(QStringLiteral("/dev/shm/deuces-bench-XXXXXX"))
                     : QTemporaryDir()),
          store(std::filesystem::path(folder.path().toStdString())),
          session(store, game::kStartCredits), window(session, desktop, random)
    {
        window.startGame();
        window.show();
        QCoreApplication::processEvents();
        deal = window.findChild<table::PictureButton*>(QStringLiteral("cmdDeal"));
        for (int i = 0; i < 5; ++i)
            holds[i] = window.findChild<table::PictureButton*>(QStringLiteral("chkHold%1").arg(i));
    }

    void playHand()
    {
        deal->click();
        holds[1]->click();
        holds[3]->click();
        deal->click();
    }

    QTemporaryDir folder;
    NamedDesktop desktop;
    runtime::ClockRandom random;
    players::PlayerStore store;
    players::PlayerSession session;
    table::GameWindow window;
    table::PictureButton* deal = nullptr;
    std::array<table::PictureButton*, 5> holds{};
};

void runHands(benchmark::State& state, bool inMemory, bool paint)
{
    Table table(inMemory);
    for (auto _ : state) {
        table.playHand();
        if (paint)
            QCoreApplication::processEvents(); // the window repaints what changed
    }
    state.counters["hands"] = static_cast<double>(table.session.player().handsPlayed);
}

// Notes when its widget is first painted after being armed.
class PaintClock final : public QObject
{
public:
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> paintedAt;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !paintedAt)
            paintedAt = Clock::now();
        return false;
    }
};

void drawUntilPainted(benchmark::State& state, bool inMemory)
{
    Table table(inMemory);
    QWidget* lastCard = table.window.findChild<QWidget*>(QStringLiteral("pHand4"));
    PaintClock clock;
    lastCard->installEventFilter(&clock);
    for (auto _ : state) {
        table.deal->click();
        QCoreApplication::processEvents();
        clock.paintedAt.reset();
        const auto clicked = PaintClock::Clock::now();
        table.deal->click(); // nothing held: every card is replaced
        QCoreApplication::processEvents();
        if (!clock.paintedAt) {
            state.SkipWithError("the drawn card was never painted");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*clock.paintedAt - clicked).count());
    }
}

void BM_DrawPainted(benchmark::State& state)
{
    drawUntilPainted(state, true);
}
BENCHMARK(BM_DrawPainted)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_DrawPaintedOnDisk(benchmark::State& state)
{
    drawUntilPainted(state, false);
}
BENCHMARK(BM_DrawPaintedOnDisk)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_HandThroughWindow(benchmark::State& state)
{
    runHands(state, true, false);
}
BENCHMARK(BM_HandThroughWindow)->Unit(benchmark::kMicrosecond);

void BM_HandThroughWindowPainted(benchmark::State& state)
{
    runHands(state, true, true);
}
BENCHMARK(BM_HandThroughWindowPainted)->Unit(benchmark::kMicrosecond);

void BM_HandThroughWindowOnDisk(benchmark::State& state)
{
    runHands(state, false, false);
}
BENCHMARK(BM_HandThroughWindowOnDisk)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
