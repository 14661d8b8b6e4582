// Draws the card faces from the deck drawing into the folder the build makes the
// program's resources from. Runs as part of the build.
//
//   render-faces FOLDER [DECK]
//
// Without a DECK, or with one that cannot give every face, the faces it lacks are drawn
// plainly: the game stays playable, and a warning says why its cards look bare.

#include "assets/card_deck.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char** argv)
{
    // The faces are drawn off screen; no display is needed, nor wanted in a build.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    QTextStream err(stderr);
    if (arguments.isEmpty() || arguments.size() > 2) {
        err << "usage: render-faces FOLDER [DECK]\n";
        return 2;
    }
    const QString deckFile = arguments.value(1);
    assets::CardDeck deck(deckFile);
    QStringList plain;
    const runtime::Status written = assets::writeCardFaces(deck, arguments.at(0), plain);
    if (!written) {
        err << "render-faces: " << QString::fromStdString(written.message()) << "\n";
        return 1;
    }
    if (deckFile.isEmpty())
        err << "render-faces: warning: no card deck drawing was found (Debian's gnome-cards-data "
               "installs it); the game gets plain card faces\n";
    else if (!deck.usable())
        err << "render-faces: warning: " << deckFile
            << " is missing or is not a card deck drawing; the game gets plain card faces\n";
    else if (!plain.isEmpty())
        err << "render-faces: warning: " << deckFile << " lacks " << plain.join(u' ')
            << "; the game gets plain faces for them\n";
    return 0;
}
