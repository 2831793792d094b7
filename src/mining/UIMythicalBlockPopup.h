#pragma once
// The mythical machine's popup "MythicalBlockPopup". Not built yet (a stand-in): nothing
// registers its screen, so opening it shows nothing; the gear store and the inventory hand it the
// row of the machine to show.
#include <memory>

#include "engine/Object.h"

class GearStoreItem;

class UIMythicalBlockPopup : public engine::Component {
public:
    bool IsInventoryPopup = false;  // opened from the inventory rather than the store
    void AssignItem(std::shared_ptr<GearStoreItem> row);

protected:
    bool WantsUpdate() const override { return false; }

private:
    std::shared_ptr<GearStoreItem> row_;
};
