#pragma once
// One row of the gear inventory: a titled group of slots, four to a line, as a cell of the
// recycling list. The slots come from the row's own preloaded ones first, then from the pool
// "UIGearItems", so scrolling makes no new objects once the pool is warm. The group lists and
// their GearItems are built on first use and kept for the run (s_gearItems); every showing
// refreshes them from the player state. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/RecyclingScrollView.h"
#include "items/GearGroup.h"

class GearItem;
class UIGearInventoryItem;
class UIGridLayout;
namespace engine {
class Localize;
class RectTransform;
class Template;
} // namespace engine

class UIGearInventoryGroupView : public engine::RecyclingCell {
public:
    static constexpr const char* kSlotPool = "UIGearItems";
    static constexpr int32_t kSlotsPerLine = 4;
    static constexpr int32_t kLines = 5;  // the longest group (the bosses) takes four

    GearGroup gearGroup = GearGroup::Armor;
    std::shared_ptr<engine::Template> gearItemTemplate;
    engine::Handle<engine::GameObject> rowRoot;
    engine::Handle<engine::Localize> titleText;
    engine::Handle<UIGridLayout> uiGrid;
    engine::Handle<engine::RectTransform> layout;
    std::vector<engine::Handle<UIGearInventoryItem>> preloadedItems;
    std::map<GearItem*, engine::Handle<UIGearInventoryItem>> m_gearDict;
    std::vector<engine::Handle<UIGearInventoryItem>> m_usedItems;
    std::vector<engine::Handle<UIGearInventoryItem>> m_allChildren;
    bool GroupIsShowing = false;

    // Whether the group has a row: something of it owned, or something available in an open
    // biome and a group that does not need ownership.
    static bool CheckGroupShowing(GearGroup group);
    // The slots the group shows (0 when it does not show).
    static int32_t NumItemsShowing(GearGroup group);
    static const std::vector<std::shared_ptr<GearItem>>& GetGearListForGroup(GearGroup group);
    // Groups shown only when one of their items is owned (some only outside their season).
    static bool GroupNeedsUnlocks(GearGroup group);

    void SpawnChildren();
    void UpdateView();
    void RefreshCellView() override { UpdateView(); }

    static std::shared_ptr<engine::Template> CellTemplate();
    static void ResetForTests() { s_gearItems.clear(); }

private:
    UIGearInventoryItem* TakeSlot();

    static inline std::map<GearGroup, std::vector<std::shared_ptr<GearItem>>> s_gearItems{};
};
