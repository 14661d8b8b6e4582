#include "assets/pictures.h"

#include "assets/card_deck.h"
#include "assets/painters.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStandardPaths>

#include <memory>

namespace assets {

QString cardDeckFile()
{
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                  QStringLiteral("aisleriot/cards/bellot.svgz"));
}

QString cardElementName(int suit, int value)
{
    static const char* const kSuits[] = {"spade", "diamond", "club", "heart"};
    if (suit < 0 || suit > 3 || value < 1 || value > 13)
        return {};
    const QString prefix = QLatin1String(kSuits[suit]) + u'_';
    switch (value) {
    case 11:
        return prefix + QStringLiteral("jack");
    case 12:
        return prefix + QStringLiteral("queen");
    case 13:
        return prefix + QStringLiteral("king");
    default:
        return prefix + QString::number(value);
    }
}

Pictures makePictures(qreal devicePixelRatio)
{
    return makePictures(devicePixelRatio, cardDeckFile());
}

Pictures makePictures(qreal devicePixelRatio, const QString& deckFile)
{
    using namespace painters;
    Pictures pictures;
    // One deck serves the four suits; it is read when the first card is dealt.
    auto deck = std::make_shared<CardDeck>(deckFile);
    for (int suit = 0; suit < 4; ++suit)
        pictures.ilSuit.at(static_cast<std::size_t>(suit)) =
            PictureList(13, [deck, suit, devicePixelRatio](int value) {
                return deck->face(suit, value, devicePixelRatio);
            });
    // The lists' pictures are drawn as the game first shows them; a start-up shows only
    // a few of them.
    pictures.ilCaption =
        PictureList(13, [devicePixelRatio](int n) { return statusLine(n, devicePixelRatio); });
    pictures.ilChartLeft = PictureList(6, [devicePixelRatio](int n) {
        return payChart(leftChartRows(), chartMarkedRow(n), devicePixelRatio);
    });
    pictures.ilChartRight = PictureList(6, [devicePixelRatio](int n) {
        return payChart(rightChartRows(), chartMarkedRow(n), devicePixelRatio);
    });
    // Pictures 5 and 6 are one picture: the unlit HOLD face serves as the disabled one.
    const QPixmap unlitHold = otherPicture(5, devicePixelRatio);
    pictures.ilOther = PictureList(7, [devicePixelRatio, unlitHold](int n) {
        return n == 5 || n == 6 ? unlitHold : otherPicture(n, devicePixelRatio);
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
