#include "tests/table/table_fixture.h"

#include "assets/pictures.h"

#include <QTest>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <numeric>
#include <stdexcept>

namespace table_testing {

namespace {

constexpr std::string_view kRanks = "A23456789TJQK";
constexpr std::string_view kSuits = "SDCH";

std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t begin = text.find_first_not_of(' ', at);
        if (begin == std::string_view::npos)
            break;
        const std::size_t end = std::min(text.find(' ', begin), text.size());
        out.push_back(text.substr(begin, end - begin));
        at = end;
    }
    return out;
}

} // namespace

cards::Card card(std::string_view notation)
{
    if (notation.size() != 2 || kRanks.find(notation[0]) == std::string_view::npos ||
        kSuits.find(notation[1]) == std::string_view::npos)
        throw std::invalid_argument("bad card: " + std::string(notation));
    return {static_cast<std::int16_t>(kSuits.find(notation[1])),
            static_cast<std::int16_t>(kRanks.find(notation[0]) + 1)};
}

cards::Hand hand(std::string_view fiveCards)
{
    const auto list = words(fiveCards);
    if (list.size() != 5)
        throw std::invalid_argument("a hand has five cards: " + std::string(fiveCards));
    cards::Hand h;
    std::transform(list.begin(), list.end(), h.begin(), card);
    return h;
}

std::string notation(const cards::Hand& hand)
{
    std::string out;
    for (const cards::Card& c : hand) {
        if (!out.empty())
            out += ' ';
        out += kRanks.at(static_cast<std::size_t>(c.value - 1));
        out += kSuits.at(static_cast<std::size_t>(c.suit));
    }
    return out;
}

void DealingRandom::deal(std::string_view tenCards)
{
    const auto list = words(tenCards);
    if (list.size() != 10)
        throw std::invalid_argument("a deal has ten cards: " + std::string(tenCards));
    std::vector<int> pool(52);
    std::iota(pool.begin(), pool.end(), 1);
    for (std::string_view w : list) {
        const cards::Card c = card(w);
        const int number = 13 * c.suit + c.value;
        const auto it = std::find(pool.begin(), pool.end(), number);
        if (it == pool.end())
            throw std::invalid_argument("card dealt twice: " + std::string(w));
        // The shuffle takes the pos-th smallest card left, pos = floor(left * r + 1).
        const auto pos = static_cast<float>(std::distance(pool.begin(), it) + 1);
        m_values.push_back((pos - 0.5f) / static_cast<float>(pool.size()));
        pool.erase(it);
    }
}

float DealingRandom::next()
{
    if (m_values.empty())
        return 0.0f;
    const float r = m_values.front();
    m_values.pop_front();
    return r;
}

bool samePicture(const QPixmap& a, const QPixmap& b)
{
    return a.cacheKey() == b.cacheKey() || (!a.isNull() && a.toImage() == b.toImage());
}

void TableTest::SetUp()
{
    ASSERT_TRUE(tempDir.isValid());
    m_folder = std::filesystem::path(tempDir.path().toStdString());
}

void TableTest::TearDown()
{
    window.reset();
}

void TableTest::start(const QString& answer)
{
    store = std::make_unique<players::PlayerStore>(m_folder);
    desktop.inputAnswers.push_back(answer);
    window = std::make_unique<table::GameWindow>(*store, watched, random);
    window->formLoad();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

void TableTest::writeAccounts(const std::vector<players::PlayerRec>& records)
{
    std::filesystem::create_directories(m_folder);
    std::ofstream out(accountsFile(), std::ios::binary | std::ios::trunc);
    for (const players::PlayerRec& rec : records) {
        const players::RecordImage image = players::toImage(rec);
        out.write(reinterpret_cast<const char*>(image.data()), std::ssize(image));
    }
    ASSERT_TRUE(out.good());
}

players::PlayerRec TableTest::makeRecord(const std::string& name, std::int16_t credits) const
{
    players::PlayerRec rec;
    rec.playerName = name;
    rec.playerName.resize(30, ' ');
    rec.dateCreated = 45000.5;
    rec.credits = credits;
    return rec;
}

std::vector<std::byte> TableTest::accountBytes() const
{
    std::ifstream in(accountsFile(), std::ios::binary);
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(chars.size());
    std::transform(chars.begin(), chars.end(), bytes.begin(),
                   [](char c) { return static_cast<std::byte>(c); });
    return bytes;
}

players::PlayerRec TableTest::recordOnFile(std::int32_t position) const
{
    const std::vector<std::byte> bytes = accountBytes();
    const auto at = static_cast<std::size_t>(position - 1);
    if (position < 1 || at + players::kRecordSize > bytes.size()) {
        ADD_FAILURE() << "no record at byte position " << position;
        return {};
    }
    return players::fromImage(
        std::span<const std::byte, players::kRecordSize>(bytes.data() + at, players::kRecordSize));
}

table::CardBox* TableTest::box(int i) const
{
    return child<table::CardBox>(("pHand" + std::to_string(i)).c_str());
}

table::PictureButton* TableTest::hold(int i) const
{
    return child<table::PictureButton>(("chkHold" + std::to_string(i)).c_str());
}

QString TableTest::tag() const
{
    return dealButton()->property("tag").toString();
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
    random.deal(tenCards);
    clickDeal();
    for (int i : held)
        clickHold(i);
    clickDeal();
}

} // namespace table_testing
