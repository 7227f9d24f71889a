#include "tools/server/SqliteDatabase.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Quillane::Server {
namespace {

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK)
        Fail(db_, "a statement could not be prepared");
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

SqliteStatement& SqliteStatement::Bind(std::int64_t value) {
    if (sqlite3_bind_int64(statement_, nextParameter_++, value) != SQLITE_OK)
        Fail(db_, "a value could not be bound");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(const std::string& value) {
    if (sqlite3_bind_text(statement_, nextParameter_++, value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
        Fail(db_, "a value could not be bound");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(const std::optional<std::string>& value) {
    if (value) return Bind(*value);
    if (sqlite3_bind_null(statement_, nextParameter_++) != SQLITE_OK) Fail(db_, "a value could not be bound");
    return *this;
}

void SqliteStatement::Run() {
    const int result = sqlite3_step(statement_);
    Reset();
    if (result != SQLITE_DONE && result != SQLITE_ROW) Fail(db_, "a statement failed");
}

bool SqliteStatement::Next() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    Reset();
    if (result != SQLITE_DONE) Fail(db_, "a query failed");
    return false;
}

std::int64_t SqliteStatement::Int(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::optional<std::string> SqliteStatement::Text(int column) const {
    if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    nextParameter_ = 1;
}

SqliteDatabase::SqliteDatabase(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                        nullptr) != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("the database " + path + " could not be opened: " + message);
    }
    sqlite3_busy_timeout(db_, 2000);
}

SqliteDatabase::~SqliteDatabase() {
    sqlite3_close(db_);
}

void SqliteDatabase::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("the database refused a statement: " + message);
    }
}

std::unique_ptr<SqliteStatement> SqliteDatabase::Prepare(std::string_view sql) {
    return std::make_unique<SqliteStatement>(db_, sql);
}

}  // namespace Quillane::Server
