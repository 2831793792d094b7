/*
 * Turns emoji markers inside a text into UTF-8 symbols. Emojify finds a marker and passes its code
 * to GetEmojiForCode, which picks an option if there are several, parses the name and looks up the
 * symbol by its enum value. An unknown name gives an empty string, so its marker disappears from
 * the text.
 */
#include "services/EmojiList.h"

#include <array>
#include <vector>

#include "engine/Random.h"

namespace {

// By Emoji value. Some are sequences: a base symbol with a joiner and a sign, or a variation
// selector that asks for the colour form.
const std::array<const char*, 56> kEmoList = {
    "\u26CF\uFE0F",          "\U0001F91E", "\u231B",     "\u23F0",     "\U0001F381", "\u2603\uFE0F",
    "\U0001F451",            "\U0001F525", "\U0001F3C6", "\U0001F947", "\u26A1",     "\U0001F48E",
    "\U0001F4B0",            "\u2B50",     "\u2728",     "\U0001F680", "\U0001F480", "\U0001F47B",
    "\U0001F383",            "\U0001F384", "\u2744\uFE0F", "\u2764\uFE0F", "\U0001F340", "\U0001F95A",
    "\U0001F407",            "\U0001F386", "\U0001F389", "\U0001F382", "\U0001F528", "\u26CF",
    "\U0001FAA8",            "\U0001F30B", "\u26F0\uFE0F", "\U0001F333", "\u2600\uFE0F", "\U0001F319",
    "\U0001F514",            "\u23F0",     "\U0001F9F0", "\U0001F511", "\U0001F512", "\U0001F4AA",
    "\U0001F44D",            "\U0001F44B", "\U0001F440", "\U0001F604", "\U0001F609", "\U0001F60E",
    "\U0001F914",            "\U0001F9D9\u200D\u2642\uFE0F", "\U0001F9D9\u200D\u2640\uFE0F", "\U0001F977",
    "\U0001F409",            "\U0001F948", "\U0001F949", "\u27A1\uFE0F",
};
// Compares only the counts, not the order: a new Emoji member needs its symbol at the index equal
// to its value, and the array's size raised with it.
static_assert(kEmoList.size() == engine::EnumCount<Emoji>());

constexpr const char* kOpen = "{[e_";
constexpr const char* kClose = "]}";
constexpr int kMaxMarkers = 50;

std::string Lower(std::string s) {
    // Changes ASCII letters alone, whatever the locale. The enum's names are all lower case, so
    // "Gift" finds gift.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

} // namespace

std::string EmojiList::GetEmoji(Emoji emoji) {
    const int32_t v = engine::EnumToInt(emoji);
    return v >= 0 && v < static_cast<int32_t>(kEmoList.size()) ? kEmoList[static_cast<size_t>(v)] : "";
}

std::string EmojiList::SelectEmojiOption(const std::string& text) {
    if (text.empty()) return "";
    std::vector<std::string> parts;
    size_t start = 0;
    // Cuts at each slash, and the line after the loop adds the last piece. "magem/magef" gives two
    // options, while a trailing slash adds an empty one that can be drawn too.
    for (size_t slash; (slash = text.find('/', start)) != std::string::npos; start = slash + 1)
        parts.push_back(text.substr(start, slash - start));
    parts.push_back(text.substr(start));
    if (parts.size() == 1) return parts[0];
    // Range has to leave out its upper bound here, since parts.size() is one past the last index.
    return parts[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(parts.size())))];
}

std::string EmojiList::GetEmojiForCode(const std::string& code) {
    const std::string chosen = code.find('/') != std::string::npos ? SelectEmojiOption(code) : code;
    const auto member = engine::EnumParse<Emoji>(Lower(chosen));
    return member ? GetEmoji(*member) : "";
}

std::string EmojiList::Emojify(const std::string& text) {
    std::string out = text;
    size_t open = out.find(kOpen);
    // The cap bounds the work on one text; a 51st marker stays in the text as written.
    for (int replaced = 0; open != std::string::npos && replaced < kMaxMarkers; ++replaced) {
        const size_t codeAt = open + 4;
        const size_t close = out.find(kClose, codeAt);
        if (close == std::string::npos) break;  // an unclosed marker, and none after it can close
        // The 4 and 2 are the lengths of kOpen and kClose and must change with them. In "Hi
        // {[e_gift]}!" open is 3, codeAt 7 and close 11, so 10 characters from index 3 are
        // replaced.
        out.replace(open, close + 2 - open, GetEmojiForCode(out.substr(codeAt, close - codeAt)));
        open = out.find(kOpen);
    }
    return out;
}
