#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Quillane::Server {

// One statement, prepared once; values go in through Bind only, never into the SQL text.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Binds in order from the first parameter; every Run or Next starts from fresh bindings.
    SqliteStatement& Bind(std::int64_t value);
    SqliteStatement& Bind(const std::string& value);
    SqliteStatement& Bind(const std::optional<std::string>& value);
    // Runs a statement without rows.
    void Run();
    // Steps to the next row; false at the end, when the statement is reset for its next use.
    bool Next();
    std::int64_t Int(int column) const;
    std::optional<std::string> Text(int column) const;

private:
    void Reset();

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
    int nextParameter_ = 1;
};

// A SQLite database file (":memory:" for one that lasts as long as the object). Errors
// throw std::runtime_error with SQLite's message.
class SqliteDatabase {
public:
    explicit SqliteDatabase(const std::string& path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Statements of the program's own fixed text: the schema and transaction control.
    void Execute(const char* sql);
    std::unique_ptr<SqliteStatement> Prepare(std::string_view sql);

private:
    sqlite3* db_ = nullptr;
};

}  // namespace Quillane::Server
