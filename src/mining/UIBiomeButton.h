#pragma once
// One biome on the map: its name and picture, the price with the amount held on the one biome
// that can be bought next, a lock on those beyond. A tap travels to an unlocked biome or buys
// the next one; taps that cannot succeed are counted towards a message, and one on a locked
// special biome says at once what takes the player there.
#include <cstdint>

#include "engine/Object.h"
#include "mining/BlockIndex.h"
#include "mining/Biomes.h"

namespace engine {
class Image;
class Localize;
class Text;
} // namespace engine

class UIBiomeButton : public engine::Component {
public:
    static constexpr int32_t kOrderMessageTaps = 4, kNotEnoughMessageTaps = 5;
    static constexpr float kFlybySeconds = 2.5f;
    static constexpr const char* kOrderTitle = "UI_POPUP/BIOMEUNLOCK_ORDER_ERROR_TITLE";
    static constexpr const char* kOrderBody = "UI_POPUP/BIOMEUNLOCK_ORDER_ERROR_BODY";
    static constexpr const char* kElsewhereTitle = "UI_POPUP/BIOME_ELSEWHERE_TITLE";
    static constexpr const char* kElsewhereTeleportBody = "UI_POPUP/BIOME_ELSEWHERE_TELEPORT_BODY";
    static constexpr const char* kElsewhereLuckyBody = "UI_POPUP/BIOME_ELSEWHERE_LUCKY_BODY";

    Biomes biomeIndex = Biomes::Plain;
    engine::Handle<engine::Text> biomeName, biomeNameShadow, costText;
    engine::Handle<engine::Localize> biomeNameLoc, biomeNameLocShadow;
    engine::Handle<engine::Image> costImage, backgroundImage;
    engine::Handle<engine::GameObject> costRoot, lockRoot;
    bool havePrevBiomes = false;
    int32_t errorCount = 0;

    void Activate();
    void Deactivate();
    void UpdateView();
    void OnBiomeClick();
    void OnDestroy() override;

    // Whether every biome below this one is unlocked.
    static bool EveryBiomeBelowUnlocked(Biomes biome);
    static bool IsUnlocked(Biomes biome);
    // Shared with the unlock popup: the order message with its sound.
    static void ShowOrderMessage();
    // What takes the player to a special biome, which the map cannot: a teleport or the Lucky portal.
    static void ShowReachedOtherwise(Biomes biome);

protected:
    bool WantsUpdate() const override { return false; }

private:
    void UpdateBlockCount();
    void CheckUpdateBlock(BlockIndex block, int32_t count);
    void UnlockBiome();
};
