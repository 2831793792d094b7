#pragma once
// The biome map, tab 0 of "BiomeScreen" (the HUD's biome button): one button per biome in value
// order, button i standing for biome i. The buttons are made at the first activation and reused;
// the picture of each biome comes from the display entries (Snow's winter picture during the
// winter events).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "mining/Biomes.h"
#include "ui/UISubcanvas.h"

class UIBiomeButton;

struct BiomeButtonDisplayData {
    Biomes biome{};
    std::string buttonSprite;
};

class UIBiomeSelectScreen : public UISubcanvas {
public:
    engine::Handle<engine::Transform> buttonParent;
    std::vector<engine::Handle<UIBiomeButton>> buttons;  // the template's one button until the first activation
    std::vector<BiomeButtonDisplayData> buttonDisplayData;
    std::string tundraWinterThemedImage;
    // Makes one more button under the parent (the copies of the template button).
    std::function<UIBiomeButton*(engine::Transform* parent)> buttonBuilder;

    static inline std::map<Biomes, std::string> s_biomeButtonSpriteDict{};
    static inline bool s_dictPopulated = false;
    static inline std::string s_tundraWinterThemedImage{};

    void Activate() override;
    void Deactivate() override;
    // Empty until the map was filled, or for a biome without a picture.
    static std::string GetButtonSpriteForBiome(Biomes b);

    // What a paid unlock does next, from the map (an unlock's own transition) or the popup.
    static void CompleteUnlock(Biomes biome, bool asUnlock);

    static void RegisterTemplate();
    static void ResetForTests();

private:
    bool m_buttonInit = false;
};
