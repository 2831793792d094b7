/*
 * Turns one chest kind's drop table row into a single line of text, and hides the line when there
 * is nothing to tell. UpdateView finds the row, Fill reads the fields that match dropType, and
 * SetForRange or SetForChance then set visibility and text together. A line can also give way to a
 * guaranteed twin, which must have been refreshed before it. Text goes through SetTextComponent,
 * which drops the localisation term first.
 */
#include "chests/ui/UIChestDropInfoLine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "chests/ChestController.h"
#include "chests/ui/ChestScreenText.h"
#include "core/Localizer.h"
#include "core/ResourceManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "events/SpecialEvent.h"
#include "progression/PrestigeController.h"
#include "state/GameBalance.h"
#include "state/StatController.h"

using namespace engine;
using DropType = ChestDrops::DropType;

namespace {

// Gives nullptr for None and for a value outside the enum. The pointer refers to ResourceManager's
// own string, so use it at once and do not keep it.
const char* LevelColour(UIDropChance chance) {
    switch (chance) {
    case UIDropChance::Low: return ResourceManager::chanceLow.c_str();
    case UIDropChance::Mid: return ResourceManager::chanceMid.c_str();
    case UIDropChance::Mid2: return ResourceManager::chanceMid2.c_str();
    case UIDropChance::High: return ResourceManager::chanceHigh.c_str();
    case UIDropChance::Highest: return ResourceManager::chanceHighest.c_str();
    case UIDropChance::None: break;
    }
    return nullptr;
}

// Eight hex digits RRGGBBAA, each channel rounded from 0..1 to 0..255.
std::string HexRGBA(Color c) {
    // Clamping first keeps each channel to two hex digits, so eight digits and the terminator fit
    // out exactly. For example 0.5 gives 127.5, which rounds to 128 and prints as 80.
    auto channel = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char out[9];
    std::snprintf(out, sizeof out, "%02X%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b), channel(c.a));
    return out;
}

// The stat bonus scales the range in single precision and floors it.
int32_t Scaled(int32_t count, float bonusPercent) {
    // A count of 18 with a bonus of 25 gives 18 * 1.25 = 22.5, so 22.
    return static_cast<int32_t>(std::floor(static_cast<float>(count) * (bonusPercent / 100.0f + 1.0f)));
}

std::string SeasonalPicture(const ChestSeasonalGearDropData& row) {
    return row.isItem ? "Textures/Items/Seasonal/" + std::string(EnumName(row.itemEnum))
                      : "Textures/Items/Seasonal/" + std::string(EnumName(row.treasureEnum));
}

} // namespace

void UIChestDropInfoLine::SetShown(bool on) {
    if (gameObject()->activeSelf() != on) gameObject()->SetActive(on);
}

// Asks the whole hierarchy, not just this object: a line still active inside a hidden area counts
// as not shown, so its twin is free to show.
bool UIChestDropInfoLine::Shown() const { return gameObject()->activeInHierarchy(); }

void UIChestDropInfoLine::DisableView() { SetShown(false); }

void UIChestDropInfoLine::UpdateView(ChestSize size) {
    if (Text* t = textComponent.get()) t->color = Color::White();
    const ChestDropData* rec = GameBalance::gameBalance->ChestDef.FindDropData(size);
    if (!rec) {
        DisableView();  // a kind the tables leave out has nothing to describe
        return;
    }
    Fill(size, *rec);
}

void UIChestDropInfoLine::Fill(ChestSize size, const ChestDropData& rec) {
    const bool free = ChestController::IsFreeChest(size);
    switch (dropType) {
    case DropType::Block: {
        // Fewest drops times fewest blocks per drop, then most times most: 2 to 3 drops of 4 to 6
        // blocks read 8-18.
        int32_t min = rec.BLOCK_DROP_MIN * rec.BLOCK_COMMON_MIN;
        int32_t max = rec.BLOCK_DROP_MAX * rec.BLOCK_COMMON_MAX;
        const float bonus = StatController::CalculatedStats[Stat::ChestBlockQuantities];
        if (free && bonus > 0) {
            min = Scaled(min, bonus);
            max = Scaled(max, bonus);
        }
        SetForRange(min, max, "");
        break;
    }
    case DropType::RareBlock:
        SetForRange(rec.BLOCK_DROP_MIN * rec.BLOCK_RARE_MIN, rec.BLOCK_DROP_MAX * rec.BLOCK_RARE_MAX,
                    GetRichTextPredicate(Rarity::Rare));
        break;
    case DropType::Pickaxe: SetForChance(rec.PICKAXE_UI_CHANCE, ""); break;
    case DropType::Ability: {
        // From 9 upwards the stat replaces the table's level with Mid on free kinds, even where
        // the table says None.
        const bool boosted = free && StatController::CalculatedStats[Stat::ChestAbilityFind] >= 9;
        SetForChance(boosted ? UIDropChance::Mid : rec.ABILITY_UI_CHANCE, "");
        break;
    }
    case DropType::Artifact: SetForChance(rec.ARTIFACT_UI_CHANCE, ""); break;
    case DropType::Runic:
        if (free) SetForChance(rec.RUNIC_UI_CHANCE, "");
        else DisableView();
        break;
    case DropType::SpecificBlock:
        SetForChance(rec.SPECIFIC_UI_CHANCE, "");
        // The picture is chosen only for a line that shows; an Easter row takes the egg bundle
        // instead of its block's icon.
        if (rec.SPECIFIC_UI_CHANCE != UIDropChance::None)
            if (Image* i = icon.get())
                i->sprite = rec.SEASON == EnumToInt(SpecialEvent::Easter)
                                ? kEggBundleSprite
                                : ChestScreenText::BlockIcon(static_cast<BlockIndex>(rec.SPECIFIC_BLOCK_DISPLAY_INDEX));
        break;
    case DropType::SeasonalItem:
        SetForChance(rec.SEASONAL_UI_CHANCE, "");
        // The first entry stands for the whole list, and the empty check must come before front().
        if (rec.SEASONAL_UI_CHANCE != UIDropChance::None && !rec.SEASONAL_GEAR_DATA.empty())
            if (Image* i = icon.get()) i->sprite = SeasonalPicture(rec.SEASONAL_GEAR_DATA.front());
        break;
    case DropType::SeasonalSpecial: SetForChance(rec.SEASONAL_SPECIAL_UI_CHANCE, ""); break;
    case DropType::Mythical:
        if (rec.MYTH_UI_CHANCE == UIDropChance::None || PrestigeController::Level == 0) {
            DisableView();
            break;
        }
        SetForChance(rec.MYTH_UI_CHANCE,
                     " <color=#00FFFF>" + LocalizationManager::GetTranslation("BIOMES/MYTHICAL") + "</color>");
        break;
    // For these kinds the line keeps its text and visibility.
    case DropType::PPSItem:
    case DropType::Treasure:
    case DropType::SeasonalTimer:
    case DropType::SkillPoints:
    case DropType::EnderPearls: break;
    }
}

void UIChestDropInfoLine::UpdateMaybeViewBasedOnGuarantee(ChestSize size, const UIChestDropInfoLine* guaranteed) {
    if (guaranteed && guaranteed->Shown()) DisableView();
    else UpdateView(size);
}

void UIChestDropInfoLine::SetForRange(int32_t min, int32_t max, const std::string& suffix) {
    // Equal ends hide the line, so 0-0 shows nothing, and neither does a fixed count. The text is
    // still written while hidden.
    SetShown(min != max);
    // Two negative ends mean there are no numbers to show, and the suffix stands alone.
    if (min < 0 && max < 0) SetTextComponent(suffix);
    else SetTextComponent(std::to_string(min) + "-" + std::to_string(max) + suffix);
}

void UIChestDropInfoLine::SetForChance(UIDropChance chance, const std::string& suffix) {
    if (chance == UIDropChance::None) {
        DisableView();
        return;
    }
    const char* colour = LevelColour(chance);
    if (!colour) return;  // a level the tables do not know leaves the line as it was
    SetShown(true);
    SetTextComponent(std::string("<color=") + colour + ">" + Localizer::GetLocalString(chance) + "</color> %" + suffix);
}

void UIChestDropInfoLine::SetForValue(int32_t value, const std::string& suffix) {
    SetShown(value > 0);
    if (value > 0) SetTextComponent(std::to_string(value) + suffix);
}

std::string UIChestDropInfoLine::GetRichTextPredicate(Rarity rarity) {
    return " <color=#" + HexRGBA(ResourceManager::GetColorForRarity(rarity)) + ">" + Localizer::GetLocalString(rarity) +
           "</color>";
}

void UIChestDropInfoLine::SetTextComponent(const std::string& text) {
    // The term is cleared before the text is written, so the plain text is the last thing set on
    // the label.
    if (Localize* l = textLoc.get()) l->SetTerm("");
    if (Text* t = textComponent.get()) t->text = text;
}
