/*
 * Keeps accounts, balances, saves, nicknames, owned products and paid bonuses in one SQLite
 * database. The constructor creates the tables and prepares every statement once; each method then
 * binds values in placeholder order and runs the statement or reads its rows. The prepared
 * statements are shared state, so calls must not overlap. Begin, Commit and Rollback put a
 * transaction around the calls made between them; outside one, each write stands on its own.
 */
#include "tools/server/ServerStore.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>

namespace Quillane::Server {
namespace {

// Runs at every opening, and IF NOT EXISTS leaves the tables of an existing database as they are.
// A column added here therefore does not reach a database that already has the table. With WAL and
// synchronous NORMAL a power cut can lose the latest commits but does not corrupt the file. The
// primary keys are what the OR IGNORE, OR REPLACE and ON CONFLICT statements below rely on.
constexpr const char* kSchema = R"(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
CREATE TABLE IF NOT EXISTS accounts (username TEXT PRIMARY KEY, password_sha256 TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS balances (username TEXT PRIMARY KEY, point INTEGER NOT NULL, ticket INTEGER NOT NULL,
                                     ruby INTEGER NOT NULL, lang INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS saves (username TEXT NOT NULL, drama_id INTEGER NOT NULL, save_slot INTEGER NOT NULL,
                                  language_id INTEGER NOT NULL, episode_id INTEGER NOT NULL,
                                  story_id INTEGER NOT NULL, chapter_id INTEGER NOT NULL,
                                  revision INTEGER NOT NULL, point INTEGER NOT NULL, last_played_at TEXT NOT NULL,
                                  data TEXT, PRIMARY KEY (username, drama_id, save_slot, language_id));
CREATE TABLE IF NOT EXISTS nicknames (username TEXT NOT NULL, drama_id INTEGER NOT NULL, nickname TEXT,
                                      PRIMARY KEY (username, drama_id));
CREATE TABLE IF NOT EXISTS owned (username TEXT NOT NULL, drama_id INTEGER NOT NULL, product_key TEXT NOT NULL,
                                  count INTEGER NOT NULL, PRIMARY KEY (username, drama_id, product_key));
CREATE TABLE IF NOT EXISTS bonuses (username TEXT NOT NULL, drama_id INTEGER NOT NULL, episode_id INTEGER NOT NULL,
                                    chapter INTEGER NOT NULL, PRIMARY KEY (username, drama_id, episode_id, chapter));
)";

// Gives 64 lowercase digits, two for each of the 32 bytes. Stored digests are compared as text, so
// a change of letter case would refuse every existing account.
std::string Sha256Hex(const std::string& text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : digest) {
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    return hex;
}

// SQLite hands integers back as 64 bits, while the structs and counts here use 32.
std::int32_t Int32(std::int64_t value) {
    return static_cast<std::int32_t>(value);
}

}  // namespace

ServerStore::ServerStore(const std::string& path) : db_(path) {
    // Has to come first, as preparing a statement fails if its table does not exist.
    db_.Execute(kSchema);
    password_ = db_.Prepare("SELECT password_sha256 FROM accounts WHERE username = ?");
    register_ = db_.Prepare("INSERT OR IGNORE INTO accounts (username, password_sha256) VALUES (?, ?)");
    balance_ = db_.Prepare("SELECT point, ticket, ruby, lang FROM balances WHERE username = ?");
    newBalance_ = db_.Prepare(
        "INSERT OR IGNORE INTO balances (username, point, ticket, ruby, lang) VALUES (?, ?, ?, ?, ?)");
    setBalance_ =
        db_.Prepare("UPDATE balances SET point = ?, ticket = ?, ruby = ?, lang = ? WHERE username = ?");
    // Saves reads these columns by position, so their order here and the indexes there must change
    // together.
    saves_ = db_.Prepare(
        "SELECT drama_id, episode_id, story_id, language_id, chapter_id, revision, save_slot, point, "
        "last_played_at, data FROM saves WHERE username = ? AND drama_id = ? ORDER BY save_slot, "
        "language_id");
    // A save with the same user, drama, slot and language replaces the whole row; a different
    // language in the same slot is a save of its own.
    putSave_ = db_.Prepare(
        "INSERT OR REPLACE INTO saves (username, drama_id, save_slot, language_id, episode_id, story_id, "
        "chapter_id, revision, point, last_played_at, data) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    deleteSave_ = db_.Prepare(
        "DELETE FROM saves WHERE username = ? AND drama_id = ? AND save_slot = ? AND language_id = ?");
    nickname_ = db_.Prepare("SELECT nickname FROM nicknames WHERE username = ? AND drama_id = ?");
    setNickname_ =
        db_.Prepare("INSERT OR REPLACE INTO nicknames (username, drama_id, nickname) VALUES (?, ?, ?)");
    owned_ = db_.Prepare("SELECT count FROM owned WHERE username = ? AND drama_id = ? AND product_key = ?");
    // excluded stands for the row that could not be inserted, so an existing count grows by the
    // new one.
    addOwned_ = db_.Prepare(
        "INSERT INTO owned (username, drama_id, product_key, count) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (username, drama_id, product_key) DO UPDATE SET count = count + excluded.count");
    bonusPaid_ = db_.Prepare(
        "SELECT 1 FROM bonuses WHERE username = ? AND drama_id = ? AND episode_id = ? AND chapter = ?");
    markBonus_ = db_.Prepare(
        "INSERT OR IGNORE INTO bonuses (username, drama_id, episode_id, chapter) VALUES (?, ?, ?, ?)");
    clearBonuses_ = db_.Prepare("DELETE FROM bonuses WHERE username = ? AND drama_id = ?");
}

// The first login with an unknown name creates the account with the password given, and later
// logins must match it. ServerCore calls this under batchMutex_, so no second login can slip in
// between the lookup and the insert.
Accounts::Grant ServerStore::Check(const std::string& username, const std::string& password) {
    const std::string digest = Sha256Hex(password);
    password_->Bind(username);
    std::optional<std::string> known;
    while (password_->Next()) known = password_->Text(0);
    // The column is NOT NULL, so an empty result can only mean that the name has no row.
    if (!known) {
        register_->Bind(username).Bind(digest).Run();
        return Grant::Registered;
    }
    // CRYPTO_memcmp reads the given length from both sides, so the sizes must be compared first.
    // It takes the same time wherever the first difference lies.
    return known->size() == digest.size() && CRYPTO_memcmp(known->data(), digest.data(), digest.size()) == 0
               ? Grant::Accepted
               : Grant::Refused;
}

// Uses the same query as Check but registers nothing, so asking for a name does not create it.
bool ServerStore::Known(const std::string& username) {
    password_->Bind(username);
    bool known = false;
    while (password_->Next()) known = true;
    return known;
}

// IMMEDIATE takes the write lock at once, so a clash with another connection shows here and not at
// a write halfway through. SQLite transactions do not nest: each Begin needs one Commit or
// Rollback before the next.
void ServerStore::Begin() {
    db_.Execute("BEGIN IMMEDIATE");
}

void ServerStore::Commit() {
    db_.Execute("COMMIT");
}

void ServerStore::Rollback() {
    db_.Execute("ROLLBACK");
}

// Inserts the start values if the user has no row, then reads whatever is stored. The start counts
// only once: a user begun with 100 points who has spent 30 gets 70 back, whatever start is passed.
Balance ServerStore::BalanceOf(const std::string& user, const Balance& start) {
    newBalance_->Bind(user).Bind(start.point).Bind(start.ticket).Bind(start.ruby).Bind(start.lang).Run();
    balance_->Bind(user);
    Balance balance;
    while (balance_->Next()) {
        balance = {Int32(balance_->Int(0)), Int32(balance_->Int(1)), Int32(balance_->Int(2)),
                   Int32(balance_->Int(3))};
    }
    return balance;
}

// Only updates, so it changes nothing for a user without a row; BalanceOf must have created it
// first. The user name is bound last because its placeholder stands in the WHERE clause.
void ServerStore::SetBalance(const std::string& user, const Balance& balance) {
    setBalance_->Bind(balance.point)
        .Bind(balance.ticket)
        .Bind(balance.ruby)
        .Bind(balance.lang)
        .Bind(user)
        .Run();
}

// One entry per slot and language, sorted by slot and then language; a user without saves gets an
// empty list.
std::vector<StoredSave> ServerStore::Saves(const std::string& user, std::int32_t dramaId) {
    saves_->Bind(user).Bind(dramaId);
    std::vector<StoredSave> saves;
    while (saves_->Next()) {
        StoredSave save;
        save.dramaId = Int32(saves_->Int(0));
        save.episodeId = Int32(saves_->Int(1));
        save.storyId = Int32(saves_->Int(2));
        save.languageId = Int32(saves_->Int(3));
        save.chapterId = Int32(saves_->Int(4));
        save.revision = Int32(saves_->Int(5));
        save.saveSlot = Int32(saves_->Int(6));
        save.point = Int32(saves_->Int(7));
        save.lastPlayedAt = saves_->Text(8).value_or("");
        // Stays optional, so a save without data is told apart from one whose data is an empty
        // text.
        save.data = saves_->Text(9);
        saves.push_back(std::move(save));
    }
    return saves;
}

// The bind order follows the column list of putSave_, with slot and language ahead of the episode,
// and not the order Saves reads in. The neighbouring values are all integers, so a swap would
// raise no error and store them in the wrong columns.
void ServerStore::PutSave(const std::string& user, const StoredSave& save) {
    putSave_->Bind(user)
        .Bind(save.dramaId)
        .Bind(save.saveSlot)
        .Bind(save.languageId)
        .Bind(save.episodeId)
        .Bind(save.storyId)
        .Bind(save.chapterId)
        .Bind(save.revision)
        .Bind(save.point)
        .Bind(save.lastPlayedAt)
        .Bind(save.data)
        .Run();
}

// Removes one language of one slot; if there is no such save, nothing happens.
void ServerStore::DeleteSave(const std::string& user, std::int32_t dramaId, std::int32_t saveSlot,
                             std::int32_t languageId) {
    deleteSave_->Bind(user).Bind(dramaId).Bind(saveSlot).Bind(languageId).Run();
}

// Gives nothing both when there is no row and when the stored nickname is NULL.
std::optional<std::string> ServerStore::Nickname(const std::string& user, std::int32_t dramaId) {
    nickname_->Bind(user).Bind(dramaId);
    std::optional<std::string> nickname;
    while (nickname_->Next()) nickname = nickname_->Text(0);
    return nickname;
}

// Passing no nickname stores NULL in the row instead of deleting it, which Nickname reports the
// same way.
void ServerStore::SetNickname(const std::string& user, std::int32_t dramaId,
                              const std::optional<std::string>& nickname) {
    setNickname_->Bind(user).Bind(dramaId).Bind(nickname).Run();
}

std::int32_t ServerStore::Owned(const std::string& user, std::int32_t dramaId,
                                const std::string& productKey) {
    owned_->Bind(user).Bind(dramaId).Bind(productKey);
    // Stays 0 when the product has no row, so never bought and a count of zero look alike.
    std::int32_t count = 0;
    while (owned_->Next()) count = Int32(owned_->Int(0));
    return count;
}

// Adds to the count and does not set it: 2 followed by 3 leaves 5. Repeating a call therefore
// counts twice.
void ServerStore::AddOwned(const std::string& user, std::int32_t dramaId, const std::string& productKey,
                           std::int32_t count) {
    addOwned_->Bind(user).Bind(dramaId).Bind(productKey).Bind(count).Run();
}

// The row's existence is the whole answer; the query selects a constant only to see whether there
// is one.
bool ServerStore::BonusPaid(const std::string& user, std::int32_t dramaId, std::int32_t episodeId,
                            std::int32_t chapter) {
    bonusPaid_->Bind(user).Bind(dramaId).Bind(episodeId).Bind(chapter);
    bool paid = false;
    while (bonusPaid_->Next()) paid = true;
    return paid;
}

// Marking a chapter twice is harmless, as the second insert is ignored.
void ServerStore::MarkBonusPaid(const std::string& user, std::int32_t dramaId, std::int32_t episodeId,
                                std::int32_t chapter) {
    markBonus_->Bind(user).Bind(dramaId).Bind(episodeId).Bind(chapter).Run();
}

// Forgets all episodes and chapters of this drama for the user, so BonusPaid is false for them
// again; other dramas keep their marks.
void ServerStore::ClearBonuses(const std::string& user, std::int32_t dramaId) {
    clearBonuses_->Bind(user).Bind(dramaId).Run();
}

}  // namespace Quillane::Server
