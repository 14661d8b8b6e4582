#include "players/player_store.h"
#include "runtime/files.h"
#include "runtime/gui/desktop.h"
#include "runtime/random.h"
#include "table/frm_main.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Deuces Wild Video Poker"));

    players::PlayerStore store(runtime::programFolder());
    runtime::QtDesktop desktop;
    runtime::ClockRandom random;

    table::FrmMain window(store, desktop, random);
    window.formLoad();
    window.show();
    // The program ends when its last window, the farewell window, closes.
    return QApplication::exec();
}
