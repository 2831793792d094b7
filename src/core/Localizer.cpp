/*
 * Maps enum values to localization terms and keeps on-screen language state and item names in step
 * with them. A single table, built from the enums' own entry names at first use, serves the
 * lookups, the count and the full term list. The language button follows the localization event
 * from Awake to OnDestroy, and an item's name is chosen by its kind flags.
 */
#include "core/Localizer.h"

#include <map>
#include <utility>
#include <vector>

#include "abilities/AbilityStatType.h"
#include "abilities/AbilityType.h"
#include "abilities/Rarity.h"
#include "abilities/SkillTree.h"
#include "abilities/SkillType.h"
#include "abilities/StatusSource.h"
#include "chests/ChestSize.h"
#include "chests/UIDropChance.h"
#include "engine/ui/Localization.h"
#include "events/SpecialEvent.h"
#include "items/GearGroup.h"
#include "items/PPSEquipment.h"
#include "items/SeasonalItem.h"
#include "items/SeasonalTreasure.h"
#include "mining/BiomeItem.h"
#include "mining/Biomes.h"
#include "mining/BlockIndex.h"
#include "mining/MythicalPPSItemType.h"
#include "pickaxes/Pickaxe.h"
#include "progression/TrophyType.h"
#include "state/Stat.h"
#include "state/Struts.h"

namespace {

// The key pairs the enum's type with the number, since value 0 of one enum and value 0 of another
// need different terms.
struct TermTable {
    std::map<std::pair<std::type_index, int64_t>, std::string> byValue;
    std::vector<std::string> inOrder;

    template <engine::NamedEnum E>
    void Add(const char* prefix) {
        // The term is the prefix plus the entry name in capitals: an entry named Foo_1 under
        // "BLOCKS/" gives "BLOCKS/FOO_1". Only a to z change, whatever the locale.
        for (const auto& entry : engine::EnumEntries<E>()) {
            std::string term = prefix;
            for (char c : entry.name) term += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
            auto key = std::make_pair(std::type_index(typeid(E)), static_cast<int64_t>(engine::EnumToInt(entry.value)));
            // When two names of an enum share one value, the first listed keeps the term.
            // Appending only on a real insertion keeps the list as long as the map.
            if (byValue.emplace(key, term).second) inOrder.push_back(term);
        }
    }
};

const TermTable& Table() {
    // Built once, on the first call; later calls share the same constant table.
    static const TermTable table = [] {
        TermTable t;
        // The order of these calls is the order of AllTerms.
        t.Add<BlockIndex>("BLOCKS/");
        t.Add<Pickaxe>("PICKAXES/");
        t.Add<PPSEquipment>("GEAR/GEAR_");
        t.Add<Rarity>("RARITY/");
        t.Add<Biomes>("BIOMES/");
        t.Add<BiomeItem>("ITEMS/BIOMEITEM_");
        t.Add<Struts::ChestTreasure>("ITEMS/TREASURE_");
        t.Add<Struts::PPSCompanion>("ITEMS/COMPANION_");
        t.Add<SeasonalItem>("ITEMS/SEASONAL_");
        t.Add<SeasonalTreasure>("ITEMS/SEASONAL_");
        t.Add<GearGroup>("GEAR/GROUP_");
        t.Add<SpecialEvent>("EVENTS/");
        t.Add<SkillType>("SKILL/");
        t.Add<SkillTree>("SKILL/TREE_");
        t.Add<ChestSize>("CHEST_OPEN/CHEST_");
        t.Add<Stat>("STAT/");
        t.Add<AbilityStatType>("ABILITY/STAT_");
        t.Add<AbilityType>("ABILITY/ABILITY_");
        t.Add<Struts::StorePowerups>("GEAR/POWERUP_");
        t.Add<UIDropChance>("CHEST_OPEN/DROP_CHANCE_");
        t.Add<MythicalPPSItemType>("MYTHICAL_ITEMS/");
        t.Add<TrophyType>("TROPHY/");
        t.Add<Struts::BossPPSItem>("BOSS_ITEMS/");
        t.Add<StatusSource>("STATUS/");
        return t;
    }();
    return table;
}

} // namespace

std::optional<std::string> Localizer::Lookup(std::type_index type, int64_t value) {
    const auto& t = Table().byValue;
    // A number that is no listed entry of its enum, such as one cast from an integer, ends as
    // nullopt.
    auto it = t.find({type, value});
    if (it == t.end()) return std::nullopt;
    return it->second;
}

std::string Localizer::Translate(const std::optional<std::string>& term) {
    return engine::LocalizationManager::GetTranslation(term.value_or(""));
}

size_t Localizer::TermCount() { return Table().byValue.size(); }

const std::vector<std::string>& Localizer::AllTerms() { return Table().inOrder; }

void UISelectLanguageButton::Refresh() {
    engine::SetLanguage* button = setLangauge.get();
    engine::GameObject* marker = toggledImage.get();
    // Does nothing until both the button and its marker are there.
    if (!button || !marker) return;
    bool selected = engine::LocalizationManager::CurrentLanguage() == button->_Language;
    if (marker->activeSelf() != selected) marker->SetActive(selected);
}

void UISelectLanguageButton::Awake() {
    // Sets the marker at once, as the event only tells of later changes.
    Refresh();
    auto& e = engine::LocalizationManager::OnLocalizeEvent();
    engine::Action refresh(this, &UISelectLanguageButton::Refresh);
    // Removing first keeps a single subscription if Awake runs again.
    e.Remove(refresh);
    e.Add(refresh);
}

void UISelectLanguageButton::OnDestroy() {
    // The event outlives this object and must not call it afterwards. The Action is built anew
    // from the same object and method to match the one added in Awake.
    engine::LocalizationManager::OnLocalizeEvent().Remove(engine::Action(this, &UISelectLanguageButton::Refresh));
}

std::string ItemLocalization::GetItemName() const {
    // The first flag set wins: with IsBlock and IsChest both true, the block's name is returned.
    // With none set the name is empty.
    if (IsBlock) return Localizer::GetLocalString(blockIndex);
    if (IsAbility) return Localizer::GetLocalString(ability);
    if (IsBiome) return Localizer::GetLocalString(biome);
    if (IsEvent) return Localizer::GetLocalString(specialEvent);
    if (IsChest) return Localizer::GetLocalString(chestSize);
    return "";
}
