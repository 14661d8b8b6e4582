// The yardstick for the game's start-up time and memory: the smallest Qt Widgets
// program that asks for a name the way the game does.
#include <QApplication>
#include <QInputDialog>
#include <QString>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QInputDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Enter Your Name"));
    dialog.setLabelText(QStringLiteral("Enter Your Name"));
    dialog.setTextValue(QStringLiteral("Default Player"));
    dialog.exec();
    return 0;
}
