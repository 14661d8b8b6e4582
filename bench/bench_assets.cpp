// What the pictures cost. Start-up makes the set and draws what the first view of the
// game window shows; the other pictures of the lists are drawn when first shown. Each
// painter is measured on its own too, as are the card faces of a deal (read from the
// program's resources and brought to the screen's ratio). Start-up should stay well
// under 100 ms.

#include "assets/card_faces.h"
#include "assets/painters.h"
#include "assets/pictures.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

qreal ratioOf(const benchmark::State& state)
{
    return static_cast<qreal>(state.range(0));
}

void BM_StartUp(benchmark::State& state)
{
    for (auto _ : state) {
        const assets::Pictures pictures = assets::makePictures(ratioOf(state));
        benchmark::DoNotOptimize(pictures.statusLines.picture(assets::StatusLine::PressDeal));
        benchmark::DoNotOptimize(pictures.leftPayCharts.picture(assets::kUnmarkedChart));
        benchmark::DoNotOptimize(pictures.rightPayCharts.picture(assets::kUnmarkedChart));
        for (assets::TablePart part : {assets::TablePart::DealButton, assets::TablePart::HoldUnlit,
                                       assets::TablePart::HoldDisabled})
            benchmark::DoNotOptimize(pictures.tableParts.picture(part));
        benchmark::DoNotOptimize(pictures.windowIcon.pixmap(QSize(32, 32), ratioOf(state)));
    }
}
BENCHMARK(BM_StartUp)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Every picture of every list, the 52 card faces included.
void BM_EveryPicture(benchmark::State& state)
{
    for (auto _ : state) {
        const assets::Pictures pictures = assets::makePictures(ratioOf(state));
        for (const assets::PictureList* list :
             {&pictures.cardFaces[0], &pictures.cardFaces[1], &pictures.cardFaces[2],
              &pictures.cardFaces[3], &pictures.statusLines, &pictures.leftPayCharts,
              &pictures.rightPayCharts, &pictures.tableParts})
            for (int n : list->keys())
                benchmark::DoNotOptimize(list->picture(n));
        benchmark::DoNotOptimize(pictures.windowIcon.pixmap(QSize(32, 32), ratioOf(state)));
    }
}
BENCHMARK(BM_EveryPicture)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

template <typename Paint> void painter(benchmark::State& state, Paint paint)
{
    for (auto _ : state) {
        auto made = paint(ratioOf(state));
        benchmark::DoNotOptimize(made);
    }
}

using namespace assets::painters;
BENCHMARK_CAPTURE(painter, statusLines,
                  [](qreal r) {
                      std::vector<QPixmap> made;
                      for (int n = 0; n < assets::kStatusLines; ++n)
                          made.push_back(statusLine(static_cast<assets::StatusLine>(n), r));
                      return made;
                  })
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(painter, payCharts,
                  [](qreal r) {
                      std::vector<QPixmap> made;
                      for (const auto* rows : {&leftChartRows(), &rightChartRows()})
                          for (int marked = 0; marked <= assets::kChartRows; ++marked)
                              made.push_back(payChart(*rows, marked, r));
                      return made;
                  })
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(painter, tableParts,
                  [](qreal r) {
                      std::vector<QPixmap> made;
                      for (int n = 0; n < assets::kTableParts; ++n)
                          made.push_back(tablePart(static_cast<assets::TablePart>(n), r));
                      return made;
                  })
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(painter, cardBack, [](qreal r) { return cardBack(r); })
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(painter, windowIcon,
                  [](qreal r) { return windowIcon().pixmap(QSize(32, 32), r); })
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(painter, background, [](qreal r) { return background(r); })
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(painter, aboutPictures,
                  [](qreal r) { return std::make_pair(aboutLogo(r), aboutTitle(r)); })
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(painter, farewell, [](qreal r) { return farewell(r, cardBack(r)); })
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

// The faces of a deal, none of them shown before: at ratio 2 the stored faces as they
// are, at ratio 1 scaled down. The first deal costs the same as any other.
void BM_DealFaces(benchmark::State& state)
{
    for (auto _ : state)
        for (auto [suit, value] : {std::pair{3, 13}, {0, 12}, {2, 11}, {1, 10}, {0, 2}})
            benchmark::DoNotOptimize(assets::cardFace(suit, value, ratioOf(state)));
}
BENCHMARK(BM_DealFaces)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
