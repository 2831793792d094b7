#pragma once
// Hashing and base64 for the game's integrity checks (the save record's digest, the balance
// document's digest, the maker's web API signatures). Safe from any thread.
#include <optional>
#include <string>

class SecurityController {
public:
    // SHA-256 of the text's bytes (UTF-8) as 64 lower-case hexadecimal digits.
    static std::string SHAEncrypt(const std::string& text);
    // Standard base64 (RFC 4648 alphabet, with padding) of the text's bytes.
    static std::string Base64Encode(const std::string& text);
    // The bytes a base64 text stands for; nothing when it is not base64.
    static std::optional<std::string> Base64Decode(const std::string& text);
};
