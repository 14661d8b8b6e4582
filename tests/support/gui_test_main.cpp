// main() for GUI test programs: one QApplication for the whole run, offscreen unless
// a platform is chosen, with the program's own fonts.
#include "assets/fonts.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!assets::addFonts()) {
        std::fputs("The program's fonts could not be added.\n", stderr);
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
