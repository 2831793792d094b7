#pragma once
// Text to bytes and back for the save and backend code. GetUTF8String reads bytes from outside
// (the cloud copy of the save, the server's answers): every byte sequence that is not UTF-8 (cut
// short, overlong, a surrogate, beyond U+10FFFF, a stray continuation byte) becomes one U+FFFD,
// and nothing is read past the end. GetBytes writes 7-bit ASCII for the request signing: one byte
// per UTF-16 unit of the text, "?" for every unit above 127, so a character beyond U+FFFF gives
// "??".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TextController {
public:
    static std::string GetUTF8String(const std::vector<uint8_t>& byteArray);
    static std::string GetUTF8String(std::string_view bytes);
    static std::vector<uint8_t> GetBytes(std::string_view givenString);
};
