#pragma once

#include "cards/card.h"
#include "players/player_record.h"
#include "players/player_session.h"
#include "players/player_store.h"
#include "runtime/random.h"
#include "table/card_box.h"
#include "table/game_window.h"
#include "table/picture_button.h"
#include "tests/support/card_notation.h"
#include "tests/support/dealing_random.h"
#include "tests/support/file_helpers.h"
#include "tests/support/records.h"
#include "tests/support/scripted_desktop.h"

#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

using test_support::DealingRandom;
using test_support::parseHand;
using test_support::toNotation;

bool samePicture(const QPixmap& a, const QPixmap& b);

// Passes everything on to the scripted desktop, and lets a test look at the table at
// the moment a message box comes up.
class WatchedDesktop final : public runtime::Desktop
{
public:
    explicit WatchedDesktop(test_support::ScriptedDesktop& inner) : m_inner(inner) {}
    std::function<void()> onMessage;

    QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                     const QString& defaultText) override
    {
        return m_inner.inputBox(parent, prompt, title, defaultText);
    }
    void messageBox(QWidget* parent, const QString& prompt, const QString& title) override
    {
        if (onMessage)
            onMessage();
        m_inner.messageBox(parent, prompt, title);
    }
    QString saveFileName(QWidget* parent, const QString& title, const QString& fileName,
                         const Refuses& refuses) override
    {
        return m_inner.saveFileName(parent, title, fileName, refuses);
    }
    bool openUrl(const QUrl& url) override { return m_inner.openUrl(url); }

private:
    test_support::ScriptedDesktop& m_inner;
};

// The accounts file, with a look at the table at the moment each save begins: what is on
// screen then waits for however long the disk takes.
class WatchedStore final : public players::PlayerStore
{
public:
    using PlayerStore::PlayerStore;
    std::function<void()> onSave;

    runtime::Status savePlayer(const players::PlayerRecord& rec, std::int32_t position,
                               std::int32_t* savedAt = nullptr) const override
    {
        if (onSave)
            onSave();
        return PlayerStore::savePlayer(rec, position, savedAt);
    }
};

// A game window on an accounts folder of its own, with scripted answers and cards.
class TableTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the store and the session on accountsFolder(), answers the name prompt, runs
    // start-up and shows the window.
    void start(const QString& answer);
    void writeAccounts(const std::vector<players::PlayerRecord>& records);
    players::PlayerRecord makeRecord(const std::string& name, std::int16_t credits) const;
    players::PlayerRecord recordOnFile(std::int32_t position) const;
    test_support::Bytes accountBytes() const;
    std::filesystem::path accountsFolder() const { return m_folder; }
    std::filesystem::path accountsFile() const { return m_folder / "Players.dat"; }
    void useAccountsFolder(std::filesystem::path folder) { m_folder = std::move(folder); }

    template <class W> W* child(const char* name) const
    {
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    table::CardBox* box(int i) const;
    table::PictureButton* hold(int i) const;
    table::PictureButton* dealButton() const { return child<table::PictureButton>("cmdDeal"); }
    QLabel* label(const char* name) const { return child<QLabel>(name); }
    QString credits() const { return label("lblCredits")->text(); }

    void clickDeal();
    void clickCard(int i);
    void clickHold(int i);
    // Deal the ten cards given, hold the positions given, draw.
    void playHand(std::string_view tenCards, std::initializer_list<int> held);

    QTemporaryDir tempDir;
    test_support::ScriptedDesktop desktop;
    WatchedDesktop watched{desktop};
    DealingRandom random;
    std::unique_ptr<WatchedStore> store;
    std::unique_ptr<players::PlayerSession> session;
    std::unique_ptr<table::GameWindow> window;

private:
    std::filesystem::path m_folder;
};

} // namespace test_support
