/*
 * Implements the TableTest fixture, which drives a game window over an accounts folder inside a
 * temporary directory. SetUp picks the folder. start then builds the store, the session and the
 * window in that order, queues the name answer on the scripted desktop and shows the window, so a
 * test that needs accounts on file calls writeAccounts before start. The click helpers find the
 * window's widgets by object name, and playHand feeds its cards through the dealing random before
 * pressing Deal twice.
 */
#include "tests/table/table_fixture.h"

#include "assets/pictures.h"
#include "game/credits.h"

#include <QTest>

namespace test_support {

bool samePicture(const QPixmap& a, const QPixmap& b)
{
    // Two pictures match when they share a cache key or, failing that, when their images are
    // equal; a null first picture matches only through its key.
    return a.cacheKey() == b.cacheKey() || (!a.isNull() && a.toImage() == b.toImage());
}

void TableTest::SetUp()
{
    ASSERT_TRUE(tempDir.isValid());
    m_folder = std::filesystem::path(tempDir.path().toStdString());
}

void TableTest::TearDown()
{
    // Destroys the window during TearDown, before the store and session it was built on are
    // released with the fixture.
    window.reset();
}

void TableTest::start(const QString& answer)
{
    store = std::make_unique<WatchedStore>(m_folder);
    session = std::make_unique<players::PlayerSession>(*store, game::kStartCredits);
    desktop.inputAnswers.push_back(answer);
    window = std::make_unique<table::GameWindow>(*session, watched, random);
    window->startGame();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

void TableTest::writeAccounts(const std::vector<players::PlayerRecord>& records)
{
    std::filesystem::create_directories(m_folder);
    test_support::writeAccounts(accountsFile(), records);
}

players::PlayerRecord TableTest::makeRecord(const std::string& name, std::int16_t credits) const
{
    players::PlayerRecord rec;
    rec.playerName = name;
    // Pads with blanks, or cuts, to exactly 30 characters, the width a name has on file: " Zoë "
    // is stored with 25 blanks after it.
    rec.playerName.resize(30, ' ');
    rec.dateCreated = 45000.5;
    rec.credits = credits;
    return rec;
}

test_support::Bytes TableTest::accountBytes() const
{
    // A file that does not exist reads as no bytes, so a test can expect a size of zero.
    return std::filesystem::exists(accountsFile()) ? test_support::readBytes(accountsFile())
                                                   : test_support::Bytes{};
}

players::PlayerRecord TableTest::recordOnFile(std::int32_t position) const
{
    return test_support::recordAt(accountsFile(), position);
}

table::CardBox* TableTest::box(int i) const
{
    return child<table::CardBox>(("pHand" + std::to_string(i)).c_str());
}

table::PictureButton* TableTest::hold(int i) const
{
    return child<table::PictureButton>(("chkHold" + std::to_string(i)).c_str());
}

void TableTest::clickDeal()
{
    QTest::mouseClick(dealButton(), Qt::LeftButton);
}

void TableTest::clickCard(int i)
{
    QTest::mouseClick(box(i), Qt::LeftButton);
}

void TableTest::clickHold(int i)
{
    QTest::mouseClick(hold(i), Qt::LeftButton);
}

void TableTest::playHand(std::string_view tenCards, std::initializer_list<int> held)
{
    // Queues the ten cards; the first click deals, the chosen holds are toggled, and the second
    // click draws.
    random.deal(tenCards);
    clickDeal();
    for (int i : held)
        clickHold(i);
    clickDeal();
}

} // namespace test_support
