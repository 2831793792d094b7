#include "engine/JsonParseError.h"

#include <algorithm>

namespace engine {

JsonParseProblem LocateJsonParseError(const std::string& text, std::size_t byte, const std::string& what) {
    JsonParseProblem p;
    // The parser counts from 1; 0 or past the end means the end of the text.
    const std::size_t at = byte == 0 ? text.size() : std::min(byte - 1, text.size());
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < at; ++i)
        if (text[i] == '\n') {
            ++p.line;
            lineStart = i + 1;
        }
    p.column = at - lineStart + 1;
    // The parser's message carries a position of its own ("... at line 3, column 0: reason") that
    // miscounts columns after the first line; only the reason is kept.
    p.reason = what;
    if (std::size_t c = p.reason.find("column "); c != std::string::npos)
        if (std::size_t colon = p.reason.find(": ", c); colon != std::string::npos) p.reason = p.reason.substr(colon + 2);
    return p;
}

std::string JsonParseErrorText(const std::string& file, const std::string& text, std::size_t byte,
                               const std::string& what) {
    const JsonParseProblem p = LocateJsonParseError(text, byte, what);
    return file + ":" + std::to_string(p.line) + ":" + std::to_string(p.column) + ": parse error: " + p.reason;
}

} // namespace engine
