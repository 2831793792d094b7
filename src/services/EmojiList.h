#pragma once
// The emoji that notification texts carry as markers, "{[e_" code "]}", where the code names a
// member of Emoji ("gift") or offers several, one taken at random ("magem/magef"). Texts come
// from the term tables; the markers keep those tables plain ASCII. Any thread.
#include <cstdint>
#include <string>

#include "engine/Enum.h"

// clang-format off
#define TW_EMOJI_MEMBERS(X) \
    X(pickaxe, 0) X(crossedfingers, 1) X(hourglass, 2) X(clock, 3) X(gift, 4) X(snowman, 5)          \
    X(crown, 6) X(fire, 7) X(trophy, 8) X(medal1, 9) X(zap, 10) X(gem, 11) X(moneybag, 12)           \
    X(star, 13) X(sparkles, 14) X(rocket, 15) X(skull, 16) X(ghost, 17) X(pumpkin, 18)               \
    X(christmastree, 19) X(snowflake, 20) X(heart, 21) X(clover, 22) X(egg, 23) X(rabbit, 24)        \
    X(fireworks, 25) X(party, 26) X(cake, 27) X(hammer, 28) X(pick, 29) X(rock, 30) X(volcano, 31)   \
    X(mountain, 32) X(tree, 33) X(sun, 34) X(moon, 35) X(bell, 36) X(alarm, 37) X(chest, 38)         \
    X(key, 39) X(lock, 40) X(muscle, 41) X(thumbsup, 42) X(wave, 43) X(eyes, 44) X(smile, 45)        \
    X(wink, 46) X(cool, 47) X(thinking, 48) X(magem, 49) X(magef, 50) X(ninja, 51) X(dragon, 52)     \
    X(medal2, 53) X(medal3, 54) X(endarrow, 55)
// clang-format on

TW_ENUM(Emoji, int32_t, TW_EMOJI_MEMBERS)

class EmojiList {
public:
    // The text with every marker replaced (at most 50); an unclosed marker stays as it is.
    static std::string Emojify(const std::string& text);
    // The emoji of a member, or "" for a value outside the table.
    static std::string GetEmoji(Emoji emoji);
    // The emoji a marker's code names ("" for none); a code with "/" chooses one option first.
    static std::string GetEmojiForCode(const std::string& code);
    // One of the options between "/" marks, uniformly at random.
    static std::string SelectEmojiOption(const std::string& text);
};
