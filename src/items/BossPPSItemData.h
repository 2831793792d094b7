#pragma once
// Boss gear: one item per boss, bought level by level with the soul blocks that boss leaves, each
// level adding the balance's rate of picks per second. The owned levels live in
// GameData::bossItemLevels; the catalogue is built once on first use. Main thread.
#include <map>
#include <memory>
#include <string>

#include "mining/BlockIndex.h"
#include "state/Struts.h"

namespace engine {
class Sprite;
}

class BossPPSItemData {
public:
    static constexpr const char* BASE_SPRITE_PATH = "Textures/BossItems/";

    BossPPSItemData(Struts::BossPPSItem type, BlockIndex block) : itemType(type), costBlock(block) {}

    Struts::BossPPSItem itemType;
    BlockIndex costBlock;  // the soul block that pays for it

    // The entry of GameData::bossItemLevels for the item (0 when the array lacks it).
    int32_t currLevel() const;
    // The picture, kept once found; a missing one is looked for again next time.
    std::shared_ptr<engine::Sprite> IconImage();
    std::string IconPath() const;
    // p_level x the balance's rate of the item, or x 100 when the balance's table is too short.
    double GetPPSForLevel(int32_t p_level) const;
    double GetPPS() const { return GetPPSForLevel(currLevel()); }
    // The next level's price in soul blocks (25, 30, 35 ... with the built-in balance).
    int32_t GetBlockCost() const;
    // A soul held or a level owned, and the level at most the prestige level.
    bool ShowInStore() const;

    // Every boss item, by item.
    static const std::map<Struts::BossPPSItem, BossPPSItemData>& BossPPSItemDataDict();
    // The record of an item; null for a value that is no boss item.
    static BossPPSItemData* Find(Struts::BossPPSItem item);
    static void ResetForTests();

private:
    std::shared_ptr<engine::Sprite> m_cachedSprite;
};
