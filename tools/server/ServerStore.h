#pragma once

#include "tools/server/Accounts.h"
#include "tools/server/ApiCall.h"
#include "tools/server/SqliteDatabase.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillane::Server {

// A reader's balances and chosen language.
struct Balance {
    std::int32_t point = 0;
    std::int32_t ticket = 0;
    std::int32_t ruby = 0;
    std::int32_t lang = 0;
};

// One save slot of a drama in one language, as the reader last uploaded it.
struct StoredSave {
    std::int32_t dramaId = 0;
    std::int32_t episodeId = 0;
    std::int32_t storyId = 0;
    std::int32_t languageId = 0;
    std::int32_t chapterId = 0;
    std::int32_t revision = 0;
    std::int32_t saveSlot = 0;
    std::int32_t point = 0;
    std::string lastPlayedAt;
    std::optional<std::string> data;
};

// Per-reader state of the server in one SQLite database: installs and their passwords,
// balances, saves, nicknames, owned products and the chapter bonuses paid. Every call of a
// batch runs inside the batch's transaction (BatchScope).
class ServerStore : public Accounts, public BatchScope {
public:
    // A database file, created with its tables when new; ":memory:" for one in memory.
    explicit ServerStore(const std::string& path);

    // Passwords are kept as their SHA-256 digests only.
    Grant Check(const std::string& username, const std::string& password) override;
    bool Known(const std::string& username) override;

    void Begin() override;
    void Commit() override;
    void Rollback() override;

    // The reader's balance; a reader met for the first time starts with `start`.
    Balance BalanceOf(const std::string& user, const Balance& start);
    void SetBalance(const std::string& user, const Balance& balance);

    std::vector<StoredSave> Saves(const std::string& user, std::int32_t dramaId);
    // Replaces the save of the same drama, slot and language.
    void PutSave(const std::string& user, const StoredSave& save);
    void DeleteSave(const std::string& user, std::int32_t dramaId, std::int32_t saveSlot,
                    std::int32_t languageId);

    std::optional<std::string> Nickname(const std::string& user, std::int32_t dramaId);
    void SetNickname(const std::string& user, std::int32_t dramaId,
                     const std::optional<std::string>& nickname);

    std::int32_t Owned(const std::string& user, std::int32_t dramaId, const std::string& productKey);
    void AddOwned(const std::string& user, std::int32_t dramaId, const std::string& productKey,
                  std::int32_t count);

    bool BonusPaid(const std::string& user, std::int32_t dramaId, std::int32_t episodeId,
                   std::int32_t chapter);
    void MarkBonusPaid(const std::string& user, std::int32_t dramaId, std::int32_t episodeId,
                       std::int32_t chapter);
    // An advance or a restart makes every chapter's bonus of the drama payable again.
    void ClearBonuses(const std::string& user, std::int32_t dramaId);

private:
    SqliteDatabase db_;
    std::unique_ptr<SqliteStatement> password_, register_, balance_, newBalance_, setBalance_, saves_,
        putSave_, deleteSave_, nickname_, setNickname_, owned_, addOwned_, bonusPaid_, markBonus_,
        clearBonuses_;
};

}  // namespace Quillane::Server
