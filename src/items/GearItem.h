#pragma once
// One slot of the gear inventory: an owned-or-not piece of gear (armour and weapons, biome items,
// treasures, seasonal gear, companions, the legacy relic, rare keys, boss trophies, machines, boss
// items) refreshed from the player state by UpdateItem. Kept for the whole run by the inventory's
// group lists; what is decided once per run (the relic's visibility, icons) is taken on the first
// refresh. An icon that is not at hand loads in the background and arrives with OnItemUpdated.
// Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Delegate.h"
#include "engine/Routine.h"
#include "state/Struts.h"

namespace engine {
class ResourceRequest;
}

class GearItem {
public:
    GearItem(Struts::ItemType type, int32_t index);
    GearItem(const GearItem&) = delete;
    GearItem& operator=(const GearItem&) = delete;

    Struts::ItemType iType;
    int32_t itemIndex;       // the item within the enumeration of its kind (0 for the legacy relic)
    bool unlocked = false;   // owned (level above 0, or found)
    bool hidden = false;     // not shown as a slot
    bool skipped = false;    // not shown as a slot and not counted as available
    bool firstLoad = true;   // until the first refresh
    int32_t level = 0;       // the level or count the slot was last built for
    std::string Img;         // the icon's picture path ("" until known)

    // Raised when the item has been refreshed and its icon is at hand.
    engine::Event<> OnItemUpdated;

    void UpdateItem();
    // An icon load started by an earlier refresh has not arrived yet.
    bool IconLoading() const { return iconLoading_; }

private:
    void UpdateEquipment();
    void UpdateBiomeItem();
    void UpdateTreasure();
    void UpdateSeasonalItem();
    void UpdateSeasonalTreasure();
    void UpdateCompanion();
    void UpdateLegacy();
    void UpdateRareKey();
    void UpdateBoss();
    void UpdateMythicalItem();
    void UpdateBossPPSItem();
    // The icon at once when it is cached, else loaded in the background; true when a load started
    // (the caller then returns without raising OnItemUpdated).
    bool SetIcon(bool cached, const std::string& path);
    bool LoadIcon(const std::string& path);
    // The first load's common end of the kinds whose icon comes once.
    void FirstLoadDone();
    static engine::Routine WaitForIcon(std::weak_ptr<GearItem*> self, std::shared_ptr<engine::ResourceRequest> request,
                                       std::string path);

    // Lets a background icon load find out whether its item is still there.
    std::shared_ptr<GearItem*> alive_ = std::make_shared<GearItem*>(this);
    bool iconLoading_ = false;
};
