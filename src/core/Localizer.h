#pragma once
// The game's one convention for naming its enumerations in the localisation tables: every value
// of the enumerations listed in Localizer.cpp has the term "<prefix><NAME IN CAPITALS>"
// (Biomes::Plain -> "BIOMES/PLAIN"), so any screen can label any of them. Also the shared
// parameter names and combination terms the texts use.
#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Enum.h"
#include "engine/Object.h"

namespace engine {
class SetLanguage;
}

enum class BlockIndex : int32_t;
enum class AbilityType : int32_t;
enum class Biomes : int32_t;
enum class ChestSize : int32_t;
enum class SpecialEvent : int32_t;

class Localizer {
public:
    static constexpr const char* EMPTY_TERM = "UI_MAIN/COMMON_EMPTY";
    static constexpr const char* NUM_KEY = "NUM";
    static constexpr const char* ITEM_KEY = "ITEM";
    static constexpr const char* PLATFORM_KEY = "PLATFORM";
    static constexpr const char* ONE_KEY = "ONE";
    static constexpr const char* TWO_KEY = "TWO";
    static constexpr const char* THREE_KEY = "THREE";
    static constexpr const char* TWO_COMBO_TERM = "UI_MAIN/PARAM_TWOKEY";
    static constexpr const char* THREE_COMBO_TERM = "UI_MAIN/PARAM_THREEKEY";
    static constexpr const char* GEAR_TWO_COMBO_TERM = "GEAR/PARAM_GEAR_TWOKEY";
    static constexpr const char* GEAR_THREE_COMBO_TERM = "GEAR/PARAM_GEAR_THREEKEY";

    // The term of a value, or nothing when its enumeration has no terms or the value is not one
    // of its members. Callers append suffixes ("_DESC") to `.value_or("")`, so an absent term
    // joined to a suffix reads as the suffix alone.
    template <engine::NamedEnum E>
    static std::optional<std::string> GetTermKey(E value) {
        return Lookup(std::type_index(typeid(E)), static_cast<int64_t>(engine::EnumToInt(value)));
    }
    // The translation of that term in the current language ("" for a missing term).
    template <engine::NamedEnum E>
    static std::string GetLocalString(E value) {
        return Translate(GetTermKey(value));
    }

    // How many terms the table holds (each enumeration value once).
    static size_t TermCount();
    // Every term of the table, in table order (for checking the term tables).
    static const std::vector<std::string>& AllTerms();

private:
    static std::optional<std::string> Lookup(std::type_index type, int64_t value);
    static std::string Translate(const std::optional<std::string>& term);
};

// Marks the entry of the language list that names the current language.
class UISelectLanguageButton : public engine::Component {
public:
    engine::Handle<engine::SetLanguage> setLangauge;  // the entry's set-language button
    engine::Handle<engine::GameObject> toggledImage;  // shown on the entry of the current language

    void Refresh();
    void Awake() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};

// Names one item of a goal for display; the goal's data sets one flag and its value.
struct ItemLocalization {
    bool IsBlock = false;
    BlockIndex blockIndex{};
    bool IsAbility = false;
    AbilityType ability{};
    bool IsBiome = false;
    Biomes biome{};
    bool IsChest = false;
    ChestSize chestSize{};
    bool IsEvent = false;
    SpecialEvent specialEvent{};

    // The first flag set, in the order block, ability, biome, event, chest, names the item;
    // no flag set gives "".
    std::string GetItemName() const;
};
