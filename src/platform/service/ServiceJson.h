#pragma once
// Reading a request's JSON: the checks every operation and server function uses, so that a
// malformed or wrongly typed argument is refused with one clear message before anything runs.
// Included by the service's sources only (it brings the whole JSON library).
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/service/BackendProtocol.h"

namespace platform::service {

using json = nlohmann::json;

// A request the service refuses: the error code and a message naming what was wrong.
class RequestError : public std::runtime_error {
public:
    RequestError(const BackendErrorInfo& info, const std::string& message) : std::runtime_error(message), info_(info) {}
    const BackendErrorInfo& info() const { return info_; }

private:
    BackendErrorInfo info_;
};

// The characters an argument may hold.
enum class Charset {
    Id,         // letters, digits and . _ - : @
    Name,       // letters, digits and _
    Printable,  // any character from space to ~ (access tokens)
    Any,        // any text (values, news)
};

struct TextRule {
    size_t min = 1;
    size_t max = 64;
    Charset charset = Charset::Id;
};

// Parses text as JSON with the nesting limit; none when it is not JSON or nests too deep.
std::optional<json> ParseJson(std::string_view text, int maxDepth);

// Argument readers: `what` names the argument in the message. Absent optional arguments give the
// fallback; present arguments of the wrong type or outside their rule are refused.
std::string TextArg(const json& args, const char* what, const TextRule& rule);
std::optional<std::string> OptionalTextArg(const json& args, const char* what, const TextRule& rule);
bool BoolArg(const json& args, const char* what, bool fallback);
int64_t IntArg(const json& args, const char* what, int64_t min, int64_t max, std::optional<int64_t> fallback);
bool FitsRule(std::string_view text, const TextRule& rule);

std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

} // namespace platform::service
