#pragma once
// One item of the pickaxe grid on the inventory's pickaxe tab: the pickaxe's picture with its
// glow, whether it is equipped, locked, coming soon, upgradable now and a favourite. A tap equips
// it (or closes the screen when it is equipped already, or explains why it cannot be equipped);
// its star toggles the favourite. While active it refreshes on every block added.
#include <cstdint>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/Pickaxe.h"
#include "mining/BlockIndex.h"

class UIPickaxeInventoryTab;
namespace engine {
class Image;
}

class UIPickaxeInventoryItem : public engine::Component {
public:
    Pickaxe pickaxe = Pickaxe::Wood;
    engine::Handle<engine::GameObject> lockRoot;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> upgradeAvailableIcon;
    engine::Handle<engine::Image> selectedCircle;
    engine::Handle<engine::Image> glowImg;
    engine::Handle<engine::Image> shadowImg;  // the shadow behind the picture, which carries the glow
    engine::Handle<UIPickaxeInventoryTab> pickaxeInventoryTab;
    engine::Handle<engine::GameObject> comingSoonRoot;
    engine::Handle<engine::GameObject> favoriteStar;

    void Activate();
    void Deactivate();
    void UpdateData();
    void OnPickAxeClick();
    void OnStarClick();

    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void GameData_BlockAddedEvent(BlockIndex block, int32_t count);
    void StopGlow();
    engine::Routine UpdateGlowAlpha();
    uint64_t m_glowAlphaCoroutine = 0;
};
