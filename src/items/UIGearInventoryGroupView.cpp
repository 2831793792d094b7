// Sections: the group lists · showing · building and drawing a row · the template.
#include "items/UIGearInventoryGroupView.h"

#include <string_view>

#include "bosses/BossType.h"
#include "core/Localizer.h"
#include "core/PoolController.h"
#include "engine/Enum.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "items/BossPPSItemData.h"
#include "items/GearItem.h"
#include "items/PPSBiomeItems.h"
#include "items/PPSGear.h"
#include "items/SeasonalGear.h"
#include "items/UIGearInventoryItem.h"
#include "mining/MythicalPPSItemType.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataItems.h"
#include "ui/ScreenTemplates.h"
#include "ui/widgets/UIGridLayout.h"

using namespace engine;

namespace {

using Items = std::vector<std::shared_ptr<GearItem>>;
using IT = Struts::ItemType;

// Covers the half-open range from..to, so to itself is left out and an empty or reversed range
// adds nothing. Armor ends at the split index and Weapons starts at it, so no equipment index
// lands in both groups or in neither.
void AddRange(Items& out, IT type, int32_t from, int32_t to) {
    for (int32_t i = from; i < to; ++i) out.push_back(std::make_shared<GearItem>(type, i));
}

// Keeps the order of the given vector and stores each enum value as the item's index, for lists
// whose members need not be consecutive.
template <class E>
void AddEach(Items& out, IT type, const std::vector<E>& values) {
    for (E v : values) out.push_back(std::make_shared<GearItem>(type, static_cast<int32_t>(v)));
}

// BuildList uses the count as an upper bound for indexes that start at 0, so this suits only enums
// whose values run from 0 without gaps.
template <class E>
int32_t CountOf() {
    return static_cast<int32_t>(EnumCount<E>());
}

// Makes new GearItems on every call, so callers go through GetGearListForGroup, which keeps the
// first result. The order of the pushes is the order in which SpawnChildren fills the slots.
Items BuildList(GearGroup group) {
    Items out;
    const auto size = [](const auto& array) { return static_cast<int32_t>(array.size()); };
    switch (group) {
    case GearGroup::Armor: AddRange(out, IT::Equipment, 0, PPSGear::PPSArmorWeaponSplit); break;
    case GearGroup::Weapons: AddRange(out, IT::Equipment, PPSGear::PPSArmorWeaponSplit, size(GameData::ppsEquipmentLevels)); break;
    case GearGroup::Boss: AddRange(out, IT::Boss, 0, CountOf<BossType>()); break;
    case GearGroup::BossPPSItems: AddRange(out, IT::BossPPSItem, 0, size(BossPPSItemData::BossPPSItemDataDict())); break;
    case GearGroup::Treasures: AddRange(out, IT::Treasure, 0, size(GameData::chestTreasures)); break;
    case GearGroup::SeasonHalloween: AddEach(out, IT::SeasonalTreasure, SeasonalGear::SeasonHalloween_Treasures); break;
    // Treasures are added before items, so they take the first slots of the row. The two kinds
    // have separate index spaces, which is why each push carries its own item type.
    case GearGroup::SeasonHarvest:
        AddEach(out, IT::SeasonalTreasure, SeasonalGear::SeasonHarvest_Treasures);
        AddEach(out, IT::SeasonalItem, SeasonalGear::SeasonHarvest_Items);
        break;
    case GearGroup::SeasonLucky: AddEach(out, IT::SeasonalTreasure, SeasonalGear::SeasonLucky_Treasures); break;
    case GearGroup::SeasonWinter:
        AddEach(out, IT::SeasonalTreasure, SeasonalGear::SeasonWinter_Treasures);
        AddEach(out, IT::SeasonalItem, SeasonalGear::SeasonWinter_Items);
        break;
    case GearGroup::SeasonEggHunt:
        AddEach(out, IT::SeasonalTreasure, SeasonalGear::SeasonEaster_Treasures);
        AddEach(out, IT::SeasonalItem, SeasonalGear::SeasonEaster_Items);
        break;
    case GearGroup::Companions: AddRange(out, IT::Companion, 0, size(GameData::ppsCompanionLevels)); break;
    case GearGroup::Legacy: AddRange(out, IT::Legacy, 0, 1); break;
    case GearGroup::RareKeys: AddRange(out, IT::RareKey, 0, size(GameData::rareKeyLevels)); break;
    case GearGroup::MythicalItems: AddRange(out, IT::MythicalItem, 0, CountOf<MythicalPPSItemType>()); break;
    case GearGroup::SeasonBossRush: AddEach(out, IT::SeasonalTreasure, SeasonalGear::SeasonalBossRush_Treasures); break;
    case GearGroup::SeasonParty: AddEach(out, IT::SeasonalTreasure, SeasonalGear::SeasonalParty_Treasures); break;
    case GearGroup::SeasonHeart: AddEach(out, IT::SeasonalTreasure, SeasonalGear::SeasonHeart_Treasures); break;
    // The biome is the group's value minus 2: group value 2 gives biome 0, group value 5 gives
    // biome 3. GearGroup and Biomes must therefore keep the same order. A new group that is not a
    // biome needs its own case above, or its value would be read as a biome here.
    default:  // the biome groups
        for (int32_t i : PPSBiomeItems::GetIntIndexesForBiome(static_cast<Biomes>(EnumToInt(group) - 2)))
            out.push_back(std::make_shared<GearItem>(IT::BiomeSpecific, i));
        break;
    }
    return out;
}

// Tells whether a biome group belongs to a biome the player has not opened yet. Groups that are
// not biomes are never locked.
bool BiomeGroupLocked(GearGroup group) {
    // The test is on the enumerator's name, so a biome group must have "Biome" in its name to be
    // subject to the lock at all.
    if (std::string_view(EnumName(group)).find("Biome") == std::string_view::npos) return false;
    // These three skip the unlock flags. GroupNeedsUnlocks lists them instead, so owning one of
    // their items decides whether they show.
    if (group == GearGroup::BiomeWasteland || group == GearGroup::BiomeSky || group == GearGroup::BiomeRudaviduvOrav) return false;
    // Same offset as in BuildList. A value below 2 would wrap to a huge size_t, and the size check
    // below turns that, like any biome beyond the end of the flags, into locked.
    const auto biome = static_cast<size_t>(EnumToInt(group) - 2);
    return !(biome < GameData::biomesUnlocked.size() && GameData::biomesUnlocked[biome]);
}

} // namespace

// ---- the group lists ----

const std::vector<std::shared_ptr<GearItem>>& UIGearInventoryGroupView::GetGearListForGroup(GearGroup group) {
    // Built on the first request and then shared by all rows. Adding other groups to a std::map
    // does not move existing entries, so the returned reference stays good until ResetForTests
    // clears the map.
    auto it = s_gearItems.find(group);
    if (it == s_gearItems.end()) it = s_gearItems.emplace(group, BuildList(group)).first;
    return it->second;
}

bool UIGearInventoryGroupView::GroupNeedsUnlocks(GearGroup group) {
    const SpecialEvent season = EventController::ACTIVE_SEASON;
    switch (group) {
    case GearGroup::BiomeWasteland:
    case GearGroup::BiomeSky:
    case GearGroup::BiomeRudaviduvOrav:
    case GearGroup::Treasures:
    case GearGroup::Companions:
    case GearGroup::Legacy:
    case GearGroup::RareKeys: return true;
    // A season's gear shows in full during its season, else only once something of it is owned.
    case GearGroup::SeasonHalloween: return season != SpecialEvent::Halloween;
    case GearGroup::SeasonHarvest: return season != SpecialEvent::Harvest;
    case GearGroup::SeasonLucky: return season != SpecialEvent::Lucky;
    // Winter gear counts as in season during two events, so either of them lifts the need to own
    // something.
    case GearGroup::SeasonWinter: return season != SpecialEvent::Winter && season != SpecialEvent::NewYear;
    case GearGroup::SeasonEggHunt: return season != SpecialEvent::Easter;
    case GearGroup::SeasonParty: return season != SpecialEvent::MeatloafParty;
    case GearGroup::SeasonHeart: return season != SpecialEvent::Heart;
    // Groups without a case, such as Armor, Weapons and Boss, show as soon as one of their items
    // is available.
    default: return false;
    }
}

// ---- showing ----

bool UIGearInventoryGroupView::CheckGroupShowing(GearGroup group) {
    // The lock depends on the group alone, so it is read once, ahead of the loop over the items.
    const bool locked = BiomeGroupLocked(group);
    bool anyOwned = false, anyAvailable = false;
    for (const auto& item : GetGearListForGroup(group)) {
        // The flags read below are refreshed by this call, so it must come first. The loop does
        // not stop early, which leaves every item of the group up to date afterwards.
        item->UpdateItem();
        anyOwned = anyOwned || item->unlocked;
        anyAvailable = anyAvailable || (!item->hidden && !item->skipped);
    }
    // One owned item is enough, even in a locked biome. With nothing owned, an open biome with an
    // available item shows, while Companions stays away because GroupNeedsUnlocks is true for it.
    return anyOwned || (anyAvailable && !locked && !GroupNeedsUnlocks(group));
}

// Uses the same skipped and hidden test as SpawnChildren, so the count matches the slots that the
// row tries to fill. Five items with one hidden and one skipped give 3.
int32_t UIGearInventoryGroupView::NumItemsShowing(GearGroup group) {
    if (!CheckGroupShowing(group)) return 0;
    int32_t n = 0;
    for (const auto& item : GetGearListForGroup(group)) {
        item->UpdateItem();
        n += !item->skipped && !item->hidden;
    }
    return n;
}

// ---- building and drawing a row ----

UIGearInventoryItem* UIGearInventoryGroupView::TakeSlot() {
    // The preloaded slots lead m_allChildren, so they are used first.
    if (m_usedItems.size() < m_allChildren.size()) return m_allChildren[m_usedItems.size()].get();
    // Reached when each slot the row has is in use. The new one joins m_allChildren, so the next
    // fill of this row takes it again without spawning. A failed spawn returns null, which ends
    // the fill in SpawnChildren.
    Transform* t = M8::PoolController::Spawn(kSlotPool, gearItemTemplate->name, gearItemTemplate->name, layout.get());
    auto* slot = t ? t->gameObject()->GetComponent<UIGearInventoryItem>() : nullptr;
    if (slot) m_allChildren.emplace_back(slot);
    return slot;
}

// Refills the row from its group's list, and may be called any number of times: slots are taken
// again from the front of m_allChildren, and those left over are switched off.
void UIGearInventoryGroupView::SpawnChildren() {
    // A capacity of 0 means the pool does not hold this slot type yet, so only the first row to
    // get here registers it.
    if (gearItemTemplate)
        if (M8::PoolController* pool = M8::PoolController::CreatePool(kSlotPool))
            if (pool->CapacityCount(gearItemTemplate->name) == 0) pool->AddType(gearItemTemplate, 50, 50);
    UIGridLayout* grid = uiGrid.get();
    // Only the record of use is dropped. The slots themselves stay in m_allChildren, and TakeSlot
    // starts again at index 0 because m_usedItems is empty.
    m_gearDict.clear();
    m_usedItems.clear();
    if (grid) grid->ClearObjects();
    const auto& items = GetGearListForGroup(gearGroup);
    for (size_t p = 0; p < items.size(); ++p) {
        GearItem& item = *items[p];
        item.UpdateItem();
        // Such an item uses up no slot, so the position p can run ahead of the number of slots
        // used.
        if (item.skipped || item.hidden) continue;
        UIGearInventoryItem* slot = gearItemTemplate ? TakeSlot() : nullptr;
        if (!slot) break;
        // Must happen before the next TakeSlot, which uses the size of m_usedItems as the index of
        // the next free slot. Without it the same slot would be handed out twice.
        m_usedItems.emplace_back(slot);
        slot->gearItem = items[p];
        slot->UpdateView();
        if (!slot->gameObject()->activeSelf()) slot->gameObject()->SetActive(true);
        // The last argument comes from the position in the full list, not from the slot number.
        // Item 0 passes -100 and item 3 passes -97, even if item 2 was left out.
        if (grid) grid->AddObject(RectOf(slot->gameObject()), false, static_cast<int32_t>(p) - 100);
        m_gearDict[&item] = slot;
    }
    // These slots were filled by an earlier, longer group. If the row had 9 slots and now needs 6,
    // slots 6, 7 and 8 are switched off.
    for (size_t i = m_usedItems.size(); i < m_allChildren.size(); ++i)
        if (UIGearInventoryItem* slot = m_allChildren[i].get()) slot->gameObject()->SetActive(false);
    if (grid) grid->BalanceRows();
}

void UIGearInventoryGroupView::UpdateView() {
    GroupIsShowing = CheckGroupShowing(gearGroup);
    if (rowRoot) rowRoot->SetActive(GroupIsShowing);
    // Runs for a hidden row as well, so the slots and m_gearDict never keep the content of the
    // group that the recycled cell had before.
    SpawnChildren();
    if (!GroupIsShowing) return;
    for (auto& [item, slot] : m_gearDict) {
        if (!slot) continue;
        slot->gameObject()->SetActive(true);
        // SpawnChildren has already updated these slots. UIGearInventoryItem::UpdateView
        // unsubscribes before it subscribes, so the second call does not leave two subscriptions.
        slot->UpdateView();
    }
    if (titleText) titleText->SetTerm(Localizer::GetTermKey(gearGroup).value_or(""));
}

// ---- the template ----

std::shared_ptr<Template> UIGearInventoryGroupView::CellTemplate() {
    auto slotTemplate = UIGearInventoryItem::SlotTemplate();
    auto t = std::make_shared<Template>();
    t->name = "UIGearInventoryGroupView";
    // The slot template is captured by value, so it lives as long as this build function does.
    t->build = [slotTemplate](Transform* parent) {
        GameObject* go = CreateUIObject("UIGearInventoryGroupView", parent);
        // Stays inactive until every field is set, and is switched on as the last step of the
        // build.
        go->SetActive(false);
        auto* row = go->AddComponent<UIGearInventoryGroupView>();
        row->gearItemTemplate = slotTemplate;
        // The content sits on a child so that UpdateView can hide it through rowRoot while the
        // cell object itself stays active.
        GameObject* content = CreateUIObject("Row", go->transform());
        RectOf(content)->StretchToParent();
        row->rowRoot = content;
        GameObject* title = ScreenTemplates::Label(content->transform(), "Title", "", 18);
        RectTransform* tr = RectOf(title);
        tr->SetAnchors({0, 1}, {1, 1});
        tr->pivot = {0.5f, 1};
        tr->sizeDelta = {-16, 25};
        tr->anchoredPosition = {0, 0};
        title->GetComponent<Text>()->alignment = TextAlign::MiddleLeft;
        title->GetComponent<Text>()->color = {1, 0.9f, 0.6f, 1};
        row->titleText = title->GetComponent<Localize>();
        auto* grid = content->AddComponent<UIGridLayout>();
        grid->numElementsPerLine = kSlotsPerLine;
        row->uiGrid = grid;
        for (int32_t line = 0; line < kLines; ++line) {
            GameObject* l = CreateUIObject("Line" + std::to_string(line), content->transform());
            RectTransform* lr = RectOf(l);
            lr->SetAnchors({0, 1}, {1, 1});
            lr->pivot = {0.5f, 1};
            lr->sizeDelta = {-16, UIGearInventoryItem::kSlotSize};
            lr->anchoredPosition = {0, -25.0f - 68.0f * static_cast<float>(line)};
            auto* h = l->AddComponent<HorizontalLayoutGroup>();
            h->spacing = 8;
            h->padding.left = 8;
            grid->layouts.emplace_back(h);
            if (line == 0) row->layout = lr;
        }
        // Makes one line of slots in advance. They go into both lists inactive, and TakeSlot uses
        // them up before it turns to the pool.
        for (int32_t i = 0; i < kSlotsPerLine; ++i) {
            GameObject* made = Object::Instantiate(*slotTemplate, row->layout.get());
            auto* slot = made ? made->GetComponent<UIGearInventoryItem>() : nullptr;
            if (!slot) continue;
            slot->gameObject()->SetActive(false);
            row->preloadedItems.emplace_back(slot);
            row->m_allChildren.emplace_back(slot);
        }
        go->SetActive(true);
        return go;
    };
    return t;
}
