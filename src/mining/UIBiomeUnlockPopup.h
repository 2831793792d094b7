#pragma once
// "UIBiomeUnlockPopup": the purchase of one biome as a popup. Nothing in the game opens it yet;
// whoever does gives it its biome with SetBiome before it shows.
#include <cstdint>

#include "chests/ItemCost.h"
#include "engine/Object.h"
#include "mining/Biomes.h"
#include "ui/UIScreen.h"

namespace engine {
class Image;
class Localize;
class Text;
} // namespace engine

class UIBiomeUnlockPopup : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kScreenName = "UIBiomeUnlockPopup";
    static constexpr int32_t kNotEnoughMessageTries = 4;

    engine::Handle<engine::Image> costIcon;
    engine::Handle<engine::Text> titleText, costText;
    engine::Handle<engine::Localize> titleLocalization;
    ItemCost iCost;
    Biomes biome = Biomes::Plain;
    bool havePrevBiomes = false;
    int32_t errorCount = 0;

    // Only a biome with a price is taken.
    void SetBiome(Biomes p_biome);
    void UnlockBiome();
    void RemoveModal() { RemoveSelf(); }
    bool enoughCurrency() const;
    bool isUnlockable() const { return enoughCurrency() && havePrevBiomes; }

    void OnEnable() override;
    void OnDisable() override;

    static void RegisterTemplate();

private:
    void UpdateData();
    bool hasBiome_ = false;
};
