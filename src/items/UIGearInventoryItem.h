#pragma once
// One slot of the gear inventory: its item's icon, a lock while not owned, and for a boss trophy
// the player's place on that boss's leaderboard. It redraws once per UpdateView, when its item
// says it is ready, and again when an icon still loading arrives. A tap opens the gear info popup, or the
// machine popup for a mythical machine.
#include <memory>

#include "engine/Object.h"

class GearItem;
namespace engine {
class CanvasGroup;
class Image;
class Template;
class Text;
} // namespace engine

class UIGearInventoryItem : public engine::Component {
public:
    static constexpr float kSlotSize = 60;

    std::shared_ptr<GearItem> gearItem;
    engine::Handle<engine::CanvasGroup> fadeGroup;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::GameObject> lockedRoot;
    engine::Handle<engine::Text> bottomRightText;

    // Refreshes the item and redraws once it is ready; nothing without an item.
    void UpdateView();
    void OnItemClick();

    void OnDestroy() override;

    static std::shared_ptr<engine::Template> SlotTemplate();

protected:
    bool WantsUpdate() const override { return false; }

private:
    void _UpdateView();
    void Unsubscribe();
    std::weak_ptr<GearItem> subscribedTo_;
};
