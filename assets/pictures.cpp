#include "assets/pictures.h"

#include "assets/painters.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace assets {

Pictures makePictures(qreal devicePixelRatio)
{
    using namespace painters;
    Pictures pictures;
    for (int suit = 0; suit < 4; ++suit)
        pictures.cardFaces.at(static_cast<std::size_t>(suit)) =
            PictureList(1, 13, [suit, devicePixelRatio](int value) {
                return cardFace(suit, value, devicePixelRatio);
            });
    // The lists' pictures are drawn as the game first shows them; a start-up shows only
    // a few of them.
    pictures.statusLines =
        PictureList(StatusLine::PressDeal, kStatusLines, [devicePixelRatio](StatusLine line) {
            return statusLine(line, devicePixelRatio);
        });
    pictures.leftPayCharts =
        PictureList(kUnmarkedChart, kChartRows + 1, [devicePixelRatio](int marked) {
            return payChart(leftChartRows(), marked, devicePixelRatio);
        });
    pictures.rightPayCharts =
        PictureList(kUnmarkedChart, kChartRows + 1, [devicePixelRatio](int marked) {
            return payChart(rightChartRows(), marked, devicePixelRatio);
        });
    // The unlit HOLD face serves as the disabled one too.
    const QPixmap unlitHold = tablePart(TablePart::HoldUnlit, devicePixelRatio);
    pictures.tableParts = PictureList(
        TablePart::CreditsPanel, kTableParts, [devicePixelRatio, unlitHold](TablePart part) {
            return part == TablePart::HoldUnlit || part == TablePart::HoldDisabled
                       ? unlitHold
                       : tablePart(part, devicePixelRatio);
        });
    pictures.cardBack = cardBack(devicePixelRatio);
    pictures.background = background(devicePixelRatio);
    pictures.windowIcon = windowIcon();
    pictures.aboutLogo = aboutLogo(devicePixelRatio);
    pictures.aboutTitle = aboutTitle(devicePixelRatio);
    pictures.farewell = farewell(devicePixelRatio, pictures.cardBack);
    return pictures;
}

namespace {

Pictures* made = nullptr;

void release()
{
    delete made;
    made = nullptr;
}

} // namespace

const Pictures& pictures()
{
    if (!made) {
        // Made for the densest screen, so every screen the window moves to shows them
        // sharp. They go with the application, which their pixmaps cannot outlive.
        made = new Pictures(makePictures(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0));
        qAddPostRoutine(release);
    }
    return *made;
}

} // namespace assets
