// The real dialogs: the game asks for the name with a real input box and reports with a
// real message box.
#include "tests/table/table_fixture.h"

#include "game/credits.h"
#include "runtime/files.h"
#include "runtime/gui/desktop.h"
#include "runtime/gui/path_text.h"
#include "table/backup.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

namespace test_support {
namespace {

// Waits for the next modal dialog of type D and hands it to the player's hands. A dialog
// that does not come up within a few seconds fails the test; the waiting stops then.
template <class D> void whenShown(std::function<void(D*)> act)
{
    // Each pending timer holds the poll; the poll holds only a weak reference to itself,
    // so it is freed once it stops.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act = std::move(act), self = std::weak_ptr(poll),
             deadline = QDeadlineTimer(std::chrono::seconds(5))] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
            dialog && dialog->isVisible()) {
            act(dialog);
            return;
        }
        if (deadline.hasExpired()) {
            ADD_FAILURE() << "no " << D::staticMetaObject.className() << " came up";
            return;
        }
        QTimer::singleShot(10, [next = self.lock()] { (*next)(); });
    };
    QTimer::singleShot(0, [poll] { (*poll)(); });
}

class RealDialogs : public TableTest
{
protected:
    void startWithRealDesktop(std::function<void(QInputDialog*)> answer)
    {
        store = std::make_unique<WatchedStore>(accountsFolder());
        session = std::make_unique<players::PlayerSession>(*store, game::kStartCredits);
        window = std::make_unique<table::GameWindow>(*session, realDesktop, random);
        whenShown<QInputDialog>(std::move(answer));
        window->startGame();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    runtime::QtDesktop realDesktop;
};

TEST_F(RealDialogs, NameTypedIntoTheInputBox)
{
    QString title, prompt, preset;
    startWithRealDesktop([&](QInputDialog* dialog) {
        title = dialog->windowTitle();
        prompt = dialog->labelText();
        preset = dialog->textValue();
        QLineEdit* field = dialog->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        field->selectAll();
        QTest::keyClicks(field, "Dora");
        QTest::keyClick(field, Qt::Key_Return);
    });
    EXPECT_EQ(title, "Enter Your Name");
    EXPECT_EQ(prompt, "Enter Your Name");
    EXPECT_EQ(preset, "Default Player");
    EXPECT_EQ(label("lblpname")->text(), "Dora");
    EXPECT_EQ(recordOnFile(1), session->player());
}

TEST_F(RealDialogs, CancelMeansDefaultPlayer)
{
    startWithRealDesktop([](QInputDialog* dialog) {
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                          Qt::LeftButton);
    });
    EXPECT_EQ(label("lblpname")->text(), "Default Player");
}

TEST_F(RealDialogs, RefusalIsAWarningWithOneButton)
{
    writeAccounts({makeRecord("Bob", 10)});
    startWithRealDesktop([](QInputDialog* dialog) { dialog->accept(); });

    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    whenShown<QInputDialog>([](QInputDialog* dialog) {
        dialog->setTextValue("bob");
        dialog->accept();
    });
    whenShown<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    child<QAction>("mnuNewPl")->trigger();

    EXPECT_EQ(title, "Error");
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons, 1);
    EXPECT_TRUE(text.startsWith("New Player Create Failure!")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("The Player Named \"bob\" Already Exists.")) << text.toStdString();
    EXPECT_EQ(label("lblpname")->text(), "Default Player");
}

// The real dialogs show what they are given as it stands: a name that is markup is not
// read as markup by the box that reports it.
TEST_F(RealDialogs, DialogsShowTheirTextsAsPlainText)
{
    const QString name = QStringLiteral("<b>Bob</b> & <img src=/dev/null>");
    writeAccounts({makeRecord(name.toStdString(), 10)});
    Qt::TextFormat promptFormat = Qt::RichText;
    int promptWidth = 0;
    int dialogWidth = 0;
    startWithRealDesktop([&](QInputDialog* dialog) {
        promptFormat = dialog->findChild<QLabel*>()->textFormat();
        dialogWidth = dialog->width();
        promptWidth = QFontMetrics(dialog->font()).horizontalAdvance(dialog->windowTitle());
        dialog->accept();
    });
    EXPECT_EQ(promptFormat, Qt::PlainText);
    // Wide enough for a window manager to show its whole title beside its buttons.
    EXPECT_GT(dialogWidth, promptWidth + 120);

    QStringList shown;
    whenShown<QInputDialog>([&](QInputDialog* dialog) {
        dialog->setTextValue(name);
        dialog->accept();
    });
    whenShown<QMessageBox>([&](QMessageBox* box) {
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->textFormat() != Qt::PlainText && !label->text().isEmpty())
                ADD_FAILURE() << "a label of the box may read markup: "
                              << label->text().toStdString();
            shown << label->text();
        }
        box->accept();
    });
    child<QAction>("mnuNewPl")->trigger();
    EXPECT_TRUE(shown.join('|').contains("\"" + name + "\" Already Exists."))
        << shown.join('|').toStdString();
}

// The save dialog asks before another file is replaced, but not about its preset: the
// backup refuses that one, and a question first would offer to replace it.
TEST_F(RealDialogs, SaveDialogAsksAboutReplacingOtherFilesOnly)
{
    const QString preset = QString::fromStdString(accountsFile().string());
    const QString other = QString::fromStdString((accountsFolder() / "other.dat").string());
    for (const QString& existing : {preset, other})
        QFile(existing).open(QIODevice::WriteOnly);

    runtime::QtDesktop desktop;
    const runtime::KeptFile accounts(accountsFile());
    const auto refuses = [&](const QString& name) {
        return table::namesAccountsFile(name, accounts);
    };
    const auto choose = [](const QString& name) {
        return [name](QFileDialog* dialog) {
            dialog->selectFile(name);
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(field, nullptr);
            QTest::keyClick(field, Qt::Key_Return);
        };
    };
    int questions = 0;
    const auto answer = [&](QMessageBox::StandardButton button) {
        return [&questions, button](QMessageBox* box) {
            ++questions;
            EXPECT_TRUE(box->text().startsWith("other.dat already exists."))
                << box->text().toStdString();
            box->button(button)->click();
        };
    };

    whenShown<QFileDialog>(choose(preset));
    EXPECT_EQ(desktop.saveFileName(nullptr, "Save Stats", preset, refuses), preset);
    EXPECT_EQ(questions, 0);

    // No brings the dialog back; Cancel there gives the preset back, as a first Cancel does.
    whenShown<QFileDialog>(choose(other));
    whenShown<QMessageBox>([&](QMessageBox* box) {
        answer(QMessageBox::No)(box);
        whenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    });
    EXPECT_EQ(desktop.saveFileName(nullptr, "Save Stats", preset, refuses), preset);
    EXPECT_EQ(questions, 1);

    whenShown<QFileDialog>(choose(other));
    whenShown<QMessageBox>(answer(QMessageBox::Yes));
    EXPECT_EQ(desktop.saveFileName(nullptr, "Save Stats", preset, refuses), other);
    EXPECT_EQ(questions, 2);
}

// Known limit, pinned so that a change of it shows: Qt's own dialog cannot list a folder
// whose name is no UTF-8, so with the preset in such a folder it opens at the working
// folder, and a bare name typed there is a file in the working folder, not beside the
// accounts file. A full path typed still reaches the odd folder.
TEST_F(RealDialogs, SaveDialogOpensAboveAFolderWhoseNameIsNoUtf8)
{
    const std::filesystem::path odd = accountsFolder() / "caf\xE9 dir";
    std::filesystem::create_directory(odd);
    const QString preset = runtime::pathToText(odd / "Players.dat");
    runtime::QtDesktop desktop;
    const auto refusesNone = [](const QString&) { return false; };
    const auto type = [](const QString& text, std::filesystem::path* shown) {
        return [text, shown](QFileDialog* dialog) {
            *shown = runtime::textToPath(dialog->directory().absolutePath());
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(field, nullptr);
            field->setText(text);
            QTest::keyClick(field, Qt::Key_Return);
        };
    };

    std::filesystem::path shown;
    whenShown<QFileDialog>(type(QStringLiteral("backup.dat"), &shown));
    const QString bare = desktop.saveFileName(nullptr, "Save Stats", preset, refusesNone);
    EXPECT_EQ(shown, std::filesystem::current_path());
    EXPECT_EQ(runtime::textToPath(bare), std::filesystem::current_path() / "backup.dat");

    const QString full = runtime::pathToText(odd / "backup.dat");
    whenShown<QFileDialog>(type(full, &shown));
    EXPECT_EQ(runtime::textToPath(desktop.saveFileName(nullptr, "Save Stats", preset, refusesNone)),
              odd / "backup.dat");
}

// Every other name of the preset goes back without a question too, a hard link among
// them: the backup refuses each at once, and only the file is the same, not the text.
// The rule is the backup's; the dialog only asks it.
TEST_F(RealDialogs, SaveDialogAsksNothingAboutAnotherNameOfThePreset)
{
    const std::filesystem::path accounts = accountsFile();
    QFile(QString::fromStdString(accounts.string())).open(QIODevice::WriteOnly);
    std::filesystem::create_hard_link(accounts, accountsFolder() / "elsewhere.dat");
    std::filesystem::create_symlink(accounts, accountsFolder() / "link.dat");
    const QString preset = QString::fromStdString(accounts.string());

    runtime::QtDesktop desktop;
    const runtime::KeptFile kept(accounts);
    const auto refuses = [&](const QString& name) { return table::namesAccountsFile(name, kept); };
    for (const char* name : {"elsewhere.dat", "link.dat"}) {
        SCOPED_TRACE(name);
        const QString chosen = QString::fromStdString((accountsFolder() / name).string());
        whenShown<QFileDialog>([chosen](QFileDialog* dialog) {
            dialog->selectFile(chosen);
            QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")),
                            Qt::Key_Return);
        });
        // A question, should one come, is answered No and the dialog cancelled.
        bool asked = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&asked] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                asked = true;
                box->button(QMessageBox::No)->click();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && asked) {
                dialog->reject();
            }
        });
        watch.start(10);
        EXPECT_EQ(desktop.saveFileName(nullptr, "Save Stats", preset, refuses), chosen);
        EXPECT_FALSE(asked);
    }
}

// A refusal quoting a pasted page of text, or a path nested deep, would make a box
// taller than the screen, with its OK button out of reach. What is shortened is the
// middle of the longest line; the command's line and both ends stay.
TEST_F(RealDialogs, AMessageNeverGrowsPastTheScreen)
{
    const QString head = "New Player Create Failure!\r\n";
    const QString page = "Start" + QString(6000, 'x') + "End";
    const QString words = "Start " + QStringLiteral("word ").repeated(3000) + "End";
    runtime::QtDesktop desktop;
    for (const QString& text : {page, words}) {
        QRect frame, room;
        QString shown;
        bool okOnScreen = false;
        whenShown<QMessageBox>([&](QMessageBox* box) {
            frame = box->frameGeometry();
            room = box->screen()->availableGeometry();
            shown = box->text();
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            okOnScreen = room.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()));
            ok->click();
        });
        desktop.messageBox(nullptr, head + text, "Error");
        EXPECT_LE(frame.height(), room.height());
        EXPECT_TRUE(okOnScreen);
        EXPECT_TRUE(shown.startsWith(head + "Start")) << shown.left(80).toStdString();
        EXPECT_TRUE(shown.endsWith("End"));
        EXPECT_TRUE(shown.contains(QChar(0x2026)));
        EXPECT_LT(shown.size(), text.size());
    }
    // A message that fits is shown whole.
    const QString fits = head + "The Player Named \"Bob\" Already Exists.";
    QString shown;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    desktop.messageBox(nullptr, fits, "Error");
    EXPECT_EQ(shown, fits);
}

} // namespace
} // namespace test_support
