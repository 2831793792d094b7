#pragma once
// Where a JSON text failed to parse, for error messages a person can act on: the line and column
// of the last byte the parser read (the end of the offending token), and the parser's reason.
#include <cstddef>
#include <string>

namespace engine {

struct JsonParseProblem {
    std::size_t line = 1;
    std::size_t column = 1;
    std::string reason;
};

// `byte` is the parser's 1-based position of the last byte it read
// (nlohmann::json::parse_error::byte), `what` its message.
JsonParseProblem LocateJsonParseError(const std::string& text, std::size_t byte, const std::string& what);

// "file:line:column: parse error: reason".
std::string JsonParseErrorText(const std::string& file, const std::string& text, std::size_t byte,
                               const std::string& what);

} // namespace engine
