// The real dialogs: the game asks for the name with a real input box and reports with a
// real message box.
#include "tests/table/table_fixture.h"

#include "runtime/gui/desktop.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

namespace table_testing {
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
        store = std::make_unique<players::PlayerStore>(accountsFolder());
        window = std::make_unique<table::FrmMain>(*store, realDesktop, random);
        whenShown<QInputDialog>(std::move(answer));
        window->formLoad();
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
    EXPECT_EQ(recordOnFile(1), store->curPlayer);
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

} // namespace
} // namespace table_testing
