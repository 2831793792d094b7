#pragma once
// Small pieces the chest screens share: a kind's terms and picture, and the chest slots only
// while their controller lives (a screen torn down after it must not bring it back).
#include <string>
#include <string_view>

enum class BlockIndex : int32_t;
enum class ChestSize : int32_t;
class ChestController;

class ChestScreenText {
public:
    static std::string Upper(std::string_view s);
    // prefix + the kind's name in capitals ("CHEST_OPEN/SHORTNAME_" + iron -> "CHEST_OPEN/SHORTNAME_IRON").
    static std::string Term(std::string_view prefix, ChestSize size);
    // The kind's picture from its display data ("" when it has none).
    static std::string SpritePath(ChestSize size);
    static std::string BlockIcon(BlockIndex block);
    // The running event's picture ("" without one).
    static std::string SeasonImagePath();
    static ChestController* LiveChests();
};
