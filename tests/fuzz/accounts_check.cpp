/*
 * Turns one fuzz input into a typed name and an accounts file, writes that file as Players.dat in
 * a scratch folder, and puts the player store through search, record read and write, refusal at
 * start-up, creation with append, and booking with an in-place save. It returns the first fault as
 * text, or an empty string. The expected answers come from local copies of the name rules that
 * read the raw file bytes, not from the store. After each step that may write, the file is read
 * back from disk so that any byte the store should not have touched can be found. The input is
 * laid out as: byte 0 holds the flags, bytes 1 and 2 hold the name length (little-endian, mod
 * 2048), then come the name bytes, then the file bytes.
 */
#include "tests/fuzz/accounts_check.h"

#include "game/booking.h"
#include "game/credits.h"
#include "players/player_record.h"
#include "players/player_session.h"
#include "players/player_store.h"
#include "runtime/text.h"
#include "runtime/windows1252.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

namespace fuzzing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using RecordView = std::span<const std::byte, players::kRecordSize>;

// Record k starts at byte k * kRec of the file, and its first 30 bytes are the name.
constexpr std::size_t kRec = players::kRecordSize;
// A fixed clock for every store built here, so a new record's dateCreated can be compared exactly.
constexpr runtime::OleDate kNow = 45123.5;
// Only the first four records' names are searched again, which bounds the work each input costs.
constexpr std::size_t kRecordsSearchedByName = 4;

// Lower case in the Windows-1252 code page: the ASCII capitals, A-grave to Thorn but
// the multiplication sign, and S-caron, OE, Z-caron and Y-diaeresis.
char lowerAnsi(char c)
{
    // Comparing as unsigned keeps the tests against 0xC0 and above correct whether plain char is
    // signed or not.
    const auto u = static_cast<unsigned char>(c);
    // For example, 'A' (0x41) becomes 0x61 and 0xC0 becomes 0xE0, while 0xD7 is left alone.
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
        return static_cast<char>(u + 0x20);
    // 0x8A, 0x8C and 0x8E become 0x9A, 0x9C and 0x9E.
    if (u == 0x8A || u == 0x8C || u == 0x8E)
        return static_cast<char>(u + 0x10);
    return u == 0x9F ? static_cast<char>(0xFF) : c;
}

// The rules of the search, written out independently of the store: lower case, then
// blanks (the space character only) stripped at both ends.
std::string keyOf(std::string_view ansi)
{
    // An empty name, or one made only of blanks, gives the empty key.
    const auto first = ansi.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // For example, "  Ab " gives first = 2 and last = 3, so the key is built from substr(2, 2),
    // which is "Ab".
    ansi = ansi.substr(first, ansi.find_last_not_of(' ') - first + 1);
    std::string key(ansi);
    for (char& c : key)
        c = lowerAnsi(c);
    return key;
}

std::string cutOrPad30(std::string ansi)
{
    // A longer name is cut at 30 characters; a shorter one is padded with spaces to fill the
    // record's 30-byte name field.
    ansi.resize(30, ' ');
    return ansi;
}

std::string lowerAll(std::string ansi)
{
    for (char& c : ansi)
        c = lowerAnsi(c);
    return ansi;
}

// How the search compares a typed name (already in the code page) with a stored one.
// A name that fits a record once stripped is compared by its key. A longer one, which
// no key of a stored name can equal, matches a whole stored name in lower case that
// holds what the same typing was cut to, blanks and all; failing any such record, one
// that holds the name's first 30 characters.
bool searchMatches(const std::string& typedAnsi, const std::string& stored)
{
    const std::string key = keyOf(typedAnsi);
    // A key of up to 30 characters is compared with the stored name stripped the same way, so
    // blanks and case on either side do not matter.
    if (key.size() <= 30)
        return keyOf(stored) == key;
    // Leading blanks stay in the cut, so a typed name of 35 characters that starts with three
    // blanks keeps only 27 of its own characters.
    const std::string cut = cutOrPad30(typedAnsi);
    // Nothing of the name is left in a cut of blanks only: no record of it is this one's.
    return keyOf(cut).empty() ? false : lowerAll(stored) == lowerAll(cut);
}

bool nameOnlyMatches(const std::string& typedAnsi, const std::string& stored)
{
    const std::string key = keyOf(typedAnsi);
    // This only compares the key's first 30 characters with the whole 30-byte stored name in lower
    // case, so a stored name with trailing blanks never matches here.
    return key.size() > 30 && lowerAll(stored) == key.substr(0, 30);
}

// What a new record keeps of the name: blanks typed before it stay unless they push
// characters of the name past the 30th.
std::string storedName(std::string ansi)
{
    // For example, three blanks followed by 29 characters put the last character at index 31. The
    // blanks are dropped and the 29 characters are padded to 30. A name of blanks only is just
    // padded.
    const auto last = ansi.find_last_not_of(' ');
    if (last != std::string::npos && last >= 30)
        ansi.erase(0, ansi.find_first_not_of(' '));
    return cutOrPad30(ansi);
}

// A name the file can hold comes back from the code page as it went in.
bool holdable(const std::string& name)
{
    // A character the code page lacks does not come back as it went in, so the round trip fails
    // for it.
    return runtime::fromWindows1252(runtime::toWindows1252(name)) == name;
}

RecordView recordAt(const Bytes& file, std::size_t k)
{
    // The caller keeps k below the count of whole records, so the view stays inside the file.
    return RecordView(reinterpret_cast<const std::byte*>(file.data()) + k * kRec, kRec);
}

std::string nameAt(const Bytes& file, std::size_t k)
{
    return std::string(reinterpret_cast<const char*>(file.data()) + k * kRec, 30);
}

// Bytes 30 and 31 are never read, so the writer may put anything there.
bool sameImage(const players::RecordImage& a, RecordView b)
{
    // Bytes 30 and 31 are skipped; every other byte must be equal.
    for (std::size_t i = 0; i < kRec; ++i) {
        if (i != 30 && i != 31 && a[i] != b[i])
            return false;
    }
    return true;
}

bool sameImage(const players::RecordImage& a, const players::RecordImage& b)
{
    return sameImage(a, RecordView(b));
}

std::optional<Bytes> readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::filesystem::path& path, const Bytes& bytes)
{
    // Truncating removes the previous contents; an empty vector leaves an empty file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::int32_t positionOf(std::size_t k)
{
    // Positions count from 1: record k starts at 1 + kRec * k, and positionOf(count) is where an
    // appended record goes.
    return static_cast<std::int32_t>(1 + kRec * k);
}

std::optional<std::size_t> firstMatch(const Bytes& file, std::size_t count,
                                      const std::string& typedName)
{
    // Names are compared as code-page bytes, as they are stored.
    const std::string ansi = runtime::toWindows1252(typedName);
    // Every record is tried with the full rule before any record is tried with the 30-character
    // fallback, so a later full match wins over an earlier fallback match.
    for (std::size_t k = 0; k < count; ++k) {
        if (searchMatches(ansi, nameAt(file, k)))
            return k;
    }
    for (std::size_t k = 0; k < count; ++k) {
        if (nameOnlyMatches(ansi, nameAt(file, k)))
            return k;
    }
    return std::nullopt;
}

players::PlayerRecord sentinel()
{
    // These distinctive values show whether a search wrote into the record it was given.
    players::PlayerRecord rec;
    rec.playerName = cutOrPad30("untouched sentinel");
    rec.dateCreated = 1234.25;
    rec.credits = -777;
    rec.handsLost = 11;
    rec.handsPlayed = 33;
    rec.handsWon = 22;
    rec.lastFourDeuces = 99.5;
    return rec;
}

std::string at(std::size_t k)
{
    return " (record " + std::to_string(k) + ")";
}

std::string checkSearch(const players::PlayerStore& store, const std::string& name,
                        const Bytes& file, std::size_t count, const std::string& what)
{
    // The expected answer is worked out from the raw bytes before the store is asked.
    const std::optional<std::size_t> expected = firstMatch(file, count, name);
    players::PlayerRecord rec = sentinel();
    const players::RecordImage untouched = players::toImage(rec);
    const players::FindResult result = store.findPlayer(name, rec);
    // Even a file of arbitrary bytes must be searchable without an error.
    if (!result.status.ok())
        return what + ": search of a readable file failed: " + result.status.message();
    if (result.found != expected.has_value())
        return what + (result.found ? ": found a name that is not on file"
                                    : ": missed a name that is on file" + at(*expected));
    if (expected) {
        if (result.position != positionOf(*expected))
            return what + ": hit answered the position " + std::to_string(result.position) +
                   at(*expected);
        if (!sameImage(players::toImage(rec), recordAt(file, *expected)))
            return what + ": hit loaded a record that differs from the file" + at(*expected);
    } else {
        // Because count ignores trailing bytes past the last whole record, a miss must answer the
        // append position just after the last whole record.
        if (result.position != positionOf(count))
            return what + ": miss answered the position " + std::to_string(result.position);
        if (players::toImage(rec) != untouched)
            return what + ": miss changed the record it was given";
    }
    return {};
}

std::string checkRoundTrip(const Bytes& file, std::size_t count)
{
    for (std::size_t k = 0; k < count; ++k) {
        // Reading must keep the name bytes as they are, and writing the record back must reproduce
        // the image apart from bytes 30 and 31.
        const players::PlayerRecord rec = players::fromImage(recordAt(file, k));
        if (rec.playerName != nameAt(file, k))
            return "read changed the name bytes" + at(k);
        if (!sameImage(players::toImage(rec), recordAt(file, k)))
            return "image read and written back differs" + at(k);
    }
    return {};
}

std::string checkCreate(const players::PlayerStore& store, const std::string& name,
                        const std::filesystem::path& path, const Bytes& original, std::size_t count)
{
    players::PlayerRecord created = sentinel();
    created = store.makeRecord(name, game::kStartCredits);
    // The expected name follows storedName's rule for leading blanks, then cuts or pads to 30.
    if (created.playerName != storedName(runtime::toWindows1252(name)))
        return "new record's name is not the name cut or padded to 30";
    if (created.credits != 200 || created.handsPlayed != 0 || created.handsWon != 0 ||
        created.handsLost != 0 || created.dateCreated != kNow || created.lastRoyalFlush != 0 ||
        created.lastDeucesRoyal != 0 || created.lastFourDeuces != 0)
        return "new record is not 200 credits, no hands, created now";

    // The file must then be exactly count + 1 records long, so any trailing partial record is
    // overwritten or dropped.
    if (const runtime::Status s = store.savePlayer(created, positionOf(count)); !s.ok())
        return "append failed: " + s.message();
    const std::optional<Bytes> after = readFile(path);
    if (!after || after->size() != (count + 1) * kRec)
        return "append did not leave exactly one record after the whole ones";
    if (!std::equal(original.begin(), original.begin() + static_cast<long>(count * kRec),
                    after->begin()))
        return "append changed an earlier record";
    if (!sameImage(players::toImage(created), recordAt(*after, count)))
        return "appended image differs from the new record";

    // The created player is found again by the name it was created with, and by the
    // same name typed without the blanks around it.
    const std::string stripped(runtime::trim(name));
    // When the name has no blanks around it, both searches are the same.
    for (const std::string& again : {name, stripped}) {
        const std::string how = again == name ? "its name" : "its name without blanks";
        players::PlayerRecord found = sentinel();
        const players::FindResult result = store.findPlayer(again, found);
        if (!result.status.ok())
            return "search after the append failed: " + result.status.message();
        if (!result.found)
            return "created player is not found again by " + how;
        if ((result.position != positionOf(count) ||
             !sameImage(players::toImage(found), players::toImage(created))))
            return "created player found by " + how + " at the wrong place or with other contents";
    }
    return {};
}

std::array<std::int16_t, 10> classCounters(const players::PlayerRecord& r)
{
    // The order follows class ranks 1 to 10, so class c's counter is at index c - 1.
    return {r.royalFlushes, r.fourDeuces, r.deucesRoyals, r.fiveOfAKinds, r.straightFlushes,
            r.fourOfAKinds, r.fullHouses, r.flushes,      r.straights,    r.threeOfAKinds};
}

bool countsAgree(const players::PlayerRecord& r)
{
    // The sum is 32-bit so that ten 16-bit counters cannot overflow it.
    std::int32_t sum = 0;
    for (const std::int16_t c : classCounters(r))
        sum += c;
    return r.handsPlayed == std::int32_t{r.handsWon} + r.handsLost && sum == r.handsWon;
}

std::string checkBookAndSave(const players::PlayerStore& store, players::PlayerRecord rec,
                             std::int16_t handClass, const std::filesystem::path& path,
                             const Bytes& original, std::size_t k)
{
    const players::PlayerRecord before = rec;
    // The hand class is the flags' high nibble, 0 to 15; anything outside 1 to 10 is taken here as
    // a hand not won.
    game::bookHand(rec, static_cast<cards::HandClass>(handClass), store.now());
    // A full 16-bit counter may stop the counting; nothing else may.
    const bool won = handClass >= 1 && handClass <= 10;
    // When a needed counter is already at 32767, the hand may go uncounted, so the +1 check only
    // applies when every counter involved has room.
    const bool roomToCount = before.handsPlayed < 32767 &&
                             (won ? before.handsWon : before.handsLost) < 32767 &&
                             (!won || classCounters(before)[handClass - 1] < 32767);
    if (roomToCount && rec.handsPlayed != before.handsPlayed + 1)
        return "booking did not count the hand" + at(k);
    // Fuzzed records may disagree to begin with, so the invariant is only required to hold after
    // booking when it held before.
    if (countsAgree(before) && !countsAgree(rec))
        return "booking broke played = won + lost = the sum of the classes" + at(k);
    if (const runtime::Status s = store.savePlayer(rec, positionOf(k)); !s.ok())
        return "save in place failed: " + s.message();
    const std::optional<Bytes> after = readFile(path);
    if (!after || after->size() != original.size())
        return "save in place changed the file's length" + at(k);
    // Every byte outside record k, trailing partial bytes included, must be unchanged.
    for (std::size_t i = 0; i < original.size(); ++i) {
        if ((i < k * kRec || i >= (k + 1) * kRec) && (*after)[i] != original[i])
            return "save in place changed byte " + std::to_string(i) + " of another record" + at(k);
    }
    if (!sameImage(players::toImage(rec), recordAt(*after, k)))
        return "saved image differs from the booked record" + at(k);
    return {};
}

std::string checkRefusal(const std::filesystem::path& scratchFolder, const std::string& name,
                         const std::filesystem::path& path, bool absent, const Bytes& original)
{
    // A fresh store and session mean that nothing left from the earlier checks affects start-up.
    players::PlayerStore store(scratchFolder, [] { return kNow; });
    players::PlayerSession session(store, game::kStartCredits);
    const players::SessionResult started = session.start(name);
    // A control character is refused first, whatever else the name holds.
    if (!runtime::invisibleCharacters(name).empty()) {
        if (started.outcome != players::SessionOutcome::Unshowable)
            return "a name with a control character was not refused at start-up";
    } else if (started.outcome != players::SessionOutcome::Unstorable) {
        return "a name the file cannot hold was not refused at start-up";
    }
    if (started.refusedCharacters.empty())
        return "a refused name names no character";
    // A refusal leaves the session at position 0 with a default record.
    if (session.position() != 0 || !(session.player() == players::PlayerRecord{}))
        return "a refused name changed the current player";
    const std::optional<Bytes> after = readFile(path);
    // An absent file must stay absent or empty; otherwise the bytes must equal the original.
    if (absent ? after && !after->empty() : after != original)
        return "a refused name changed the accounts file";
    return {};
}

} // namespace

std::string checkAccountsInput(std::span<const std::uint8_t> input,
                               const std::filesystem::path& scratchFolder)
{
    const std::uint8_t flags = input.empty() ? 0 : input[0];
    const std::size_t head = std::min<std::size_t>(input.size(), 3);
    // For example, length bytes 0x10 0x08 give 0x0810 = 2064, and mod 2048 that is 16; the length
    // is then capped by the bytes that follow.
    std::size_t nameLength = input.size() >= 3 ? (input[1] | (input[2] << 8)) % 2048 : 0;
    nameLength = std::min(nameLength, input.size() - head);
    const std::string name(reinterpret_cast<const char*>(input.data() + head), nameLength);
    const Bytes original(input.begin() + static_cast<long>(head + nameLength), input.end());
    // With no file bytes and flag 0x02 clear, an empty file is written instead of none.
    const bool absent = original.empty() && (flags & 0x02) != 0;

    std::filesystem::create_directories(scratchFolder);
    const std::filesystem::path path = scratchFolder / "Players.dat";
    std::error_code ignored;
    // This removes a file left by an earlier input; the error of a missing file is ignored.
    std::filesystem::remove(path, ignored);
    if (!absent)
        writeFile(path, original);

    players::PlayerStore store(scratchFolder, [] { return kNow; });
    if (store.accountsPath().lexically_normal() != path.lexically_normal())
        return "accounts file is not Players.dat in the program folder";
    // Only whole records count, and trailing bytes past them are never searched.
    const std::size_t count = original.size() / kRec;

    std::string fault = checkSearch(store, name, original, count, "search by the typed name");
    if (!fault.empty())
        return fault;
    const std::optional<std::size_t> hit = firstMatch(original, count, name);

    const std::optional<Bytes> afterSearch = readFile(path);
    // A search must not write to the file, nor create one that was absent.
    if (absent ? afterSearch && !afterSearch->empty() : afterSearch != original)
        return "the search changed the accounts file";

    fault = checkRoundTrip(original, count);
    if (!fault.empty())
        return fault;

    // Every stored name whose bytes survive the trip through the windows' text finds
    // the first record that carries the same name.
    for (std::size_t k = 0; k < std::min(count, kRecordsSearchedByName); ++k) {
        const std::string stored = nameAt(original, k);
        const std::string typed = runtime::fromWindows1252(stored);
        // Names that do not survive the round trip through the code page cannot be typed, so they
        // are skipped.
        if (runtime::toWindows1252(typed) != stored)
            continue;
        fault = checkSearch(store, typed, original, count, "search by stored name" + at(k));
        if (!fault.empty())
            return fault;
    }

    // The game never stores a name the file cannot hold: with '?' in place of what it
    // lacks, it would land on another player's account.
    if (runtime::charactersOutsideWindows1252(name).empty() != holdable(name))
        return "the characters the file cannot hold are misjudged";
    // The refusal check runs only for names the game must refuse.
    if (!holdable(name) || !runtime::invisibleCharacters(name).empty()) {
        fault = checkRefusal(scratchFolder, name, path, absent, original);
        if (!fault.empty())
            return fault;
    }

    // Flag 0x01 creates a player when nothing matched, and flag 0x04 books a hand for the matched
    // record. At most one of them runs, and its result is returned.
    if (!hit && (flags & 0x01) != 0)
        return checkCreate(store, name, path, original, count);
    if (hit && (flags & 0x04) != 0)
        return checkBookAndSave(store, players::fromImage(recordAt(original, *hit)),
                                static_cast<std::int16_t>(flags >> 4), path, original, *hit);
    return {};
}

} // namespace fuzzing
