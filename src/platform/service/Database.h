#pragma once
// The two databases behind the backend speak through one small interface: a connection runs
// prepared statements by id, so every query of the store is written once for both. A connection
// is used by one thread at a time; the store hands them out.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace platform::service {

// A failure of the database itself (not of the caller's request): the request is answered with
// a store error and nothing of it is kept.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using SqlValue = std::variant<std::nullptr_t, int64_t, std::string>;

// Result rows with every column as text (null stays empty), the form both databases give.
struct SqlRows {
    std::vector<std::vector<std::optional<std::string>>> rows;
    int64_t changed = 0;  // rows inserted, updated or deleted by the statement

    bool empty() const { return rows.empty(); }
    const std::optional<std::string>& at(size_t row, size_t column) const { return rows.at(row).at(column); }
    std::string Text(size_t row, size_t column) const { return at(row, column).value_or(""); }
    int64_t Int(size_t row, size_t column) const;
};

// One statement of the store: `id` names it in each connection's cache of prepared statements.
// The text uses $1, $2, ... for parameters; `sqlite` replaces it where the dialects differ.
struct SqlStatement {
    int id;
    const char* text;
    const char* sqlite = nullptr;
};

class Connection {
public:
    virtual ~Connection() = default;
    // Runs a statement with its parameters, preparing it the first time this connection sees it.
    virtual SqlRows Run(const SqlStatement& statement, const std::vector<SqlValue>& params) = 0;
    // Plain SQL without parameters or results (schema, transaction control).
    virtual void Exec(const std::string& sql) = 0;
};

} // namespace platform::service
