/*
 * Checks and converts the text and JSON values that requests carry, before other code relies on
 * them. ParseJson measures nesting before it parses and reports bad input as an empty result,
 * while the argument readers look up one member and throw a RequestError naming it. TextArg builds
 * on OptionalTextArg, which applies the same TextRule test that FitsRule offers to callers holding
 * a bare string. The base64 pair wraps OpenSSL's block functions and corrects their lengths.
 * Nothing here keeps state between calls.
 */
#include "platform/service/ServiceJson.h"

#include <openssl/evp.h>

namespace platform::service {

namespace {

// The ranges are spelled out so that the locale has no say. Bytes from 0x80 up, which make up
// non-ASCII UTF-8 characters, pass only under Any.
bool CharAllowed(char ch, Charset set) {
    const auto c = static_cast<unsigned char>(ch);
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    switch (set) {
    case Charset::Id: return alnum || c == '.' || c == '_' || c == '-' || c == ':' || c == '@';
    case Charset::Name: return alnum || c == '_';
    case Charset::Printable: return c >= 0x20 && c <= 0x7E;
    case Charset::Any: return true;
    }
    return false;
}

// Deep nesting could exhaust the stack of whatever walks the value later; it is refused before
// the parser sees it. Brackets inside strings do not count.
bool DepthWithin(std::string_view text, int maxDepth) {
    // "[[1]]" reaches depth 2: it passes a limit of 2 and fails a limit of 1. Mismatched or
    // unclosed brackets are left for the parser to reject.
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // A backslash shields exactly one following character, so an escaped quote does not
            // end the string and a bracket after it is still not counted.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') --depth;
    }
    return true;
}

// Being noreturn lets the readers below use an iterator or optional right after the check that
// calls it.
[[noreturn]] void Refuse(const char* what, const std::string& why) {
    throw RequestError(BackendError::InvalidParams, std::string(what) + " " + why);
}

} // namespace

std::optional<json> ParseJson(std::string_view text, int maxDepth) {
    if (!DepthWithin(text, maxDepth)) return std::nullopt;
    // The last argument turns exceptions off; a syntax error then yields a discarded value, which
    // the next line turns into none.
    json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

// Lengths are in bytes, not characters, so a two-byte UTF-8 letter uses up two of the maximum.
bool FitsRule(std::string_view text, const TextRule& rule) {
    if (text.size() < rule.min || text.size() > rule.max) return false;
    // Parsed JSON text is valid UTF-8 already.
    if (rule.charset == Charset::Any) return true;
    for (char c : text)
        if (!CharAllowed(c, rule.charset)) return false;
    return true;
}

// A null member counts as absent, so the rule's minimum applies only to text that was really sent.
std::optional<std::string> OptionalTextArg(const json& args, const char* what, const TextRule& rule) {
    auto it = args.find(what);
    if (it == args.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) Refuse(what, "must be a string");
    const auto& s = it->get_ref<const std::string&>();
    // Length is tested here for a message of its own. FitsRule tests it again, so a failure there
    // can only be the characters.
    if (s.size() < rule.min || s.size() > rule.max)
        Refuse(what, "must be " + std::to_string(rule.min) + " to " + std::to_string(rule.max) + " characters long");
    if (!FitsRule(s, rule)) Refuse(what, "holds characters it may not hold");
    return s;
}

std::string TextArg(const json& args, const char* what, const TextRule& rule) {
    auto v = OptionalTextArg(args, what, rule);
    if (!v) Refuse(what, "is missing");
    return *v;
}

bool BoolArg(const json& args, const char* what, bool fallback) {
    auto it = args.find(what);
    if (it == args.end() || it->is_null()) return fallback;
    if (!it->is_boolean()) Refuse(what, "must be true or false");
    return it->get<bool>();
}

// A call without a fallback makes the argument required. The fallback is returned as given and is
// not held to min and max.
int64_t IntArg(const json& args, const char* what, int64_t min, int64_t max, std::optional<int64_t> fallback) {
    auto it = args.find(what);
    if (it == args.end() || it->is_null()) {
        if (!fallback) Refuse(what, "is missing");
        return *fallback;
    }
    // 3.0 is refused as well, because the parser stores it as a float.
    if (!it->is_number_integer()) Refuse(what, "must be a whole number");
    int64_t v = 0;
    // The parser keeps non-negative numbers as unsigned. They are compared before the cast, since
    // 18446744073709551615 would otherwise become -1 and could pass the range.
    if (it->is_number_unsigned()) {
        const auto u = it->get<uint64_t>();
        if (u > static_cast<uint64_t>(max)) Refuse(what, "is too large");
        v = static_cast<int64_t>(u);
    } else {
        v = it->get<int64_t>();
    }
    if (v < min || v > max) Refuse(what, "must be from " + std::to_string(min) + " to " + std::to_string(max));
    return v;
}

std::string Base64Encode(std::string_view bytes) {
    // Each started group of 3 bytes takes 4 characters: 4 bytes give 4 * ((4 + 2) / 3) = 8. The
    // encoder also writes a closing zero, which lands on the string's own terminator and is not
    // part of n.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    // Only padded base64 is accepted. Empty text passes and decodes to an empty string.
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out(3 * (text.size() / 4), '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // The block decoder counts padding as zero bytes.
    size_t pad = 0;
    // "TQ==" decodes to n = 3 with two padding marks, which leaves the single byte "M".
    if (!text.empty() && text.back() == '=') pad = (text.size() >= 2 && text[text.size() - 2] == '=') ? 2 : 1;
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

} // namespace platform::service
