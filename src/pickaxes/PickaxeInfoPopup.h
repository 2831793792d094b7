#pragma once
// The older, immediate-mode card of one pickaxe, opened by the info button of a pickaxe store
// row through the legacy popup queue: flavour and passive texts, rarity, the power with its icons,
// the level's strength and critical hit and, once the player has prestiged and owns it, the next
// level's, and the designer credit. Labels are fixed English. A tap anywhere, once the card has
// faded in, closes it; Clay's and Glass's cards hide an egg while its location is open.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Gui.h"
#include "pickaxes/Pickaxe.h"
#include "state/Struts.h"
#include "ui/PopupView.h"

class PickaxeInfoPopup : public PopupView {
public:
    Pickaxe pickaxe = Pickaxe::Wood;
    bool showNextLvl = false;
    std::string flavorText, passiveText, powText, designerText, lvlTxt, nextLvlLabel, lvlStr, lvlCrit, nextLvlStr,
        nextLvlCrit, tierText;
    std::string powIcon;
    engine::GUIStyle titleStyle, powerStyle, statTitleStle, statsStyle, scaledInfoStyle, tierStyle;
    engine::Rect screenRect;
    std::shared_ptr<TweenRect> backgroundRect, rTopText, rPowLeft, rPowMid, rPowRight, rScaledTxt, rDesignCredits, rLvl,
        rStats, rVertDiv, rNextLvl, rNextLvlStats, rTierText, rStatStrIcon, rStatCritIcon, rStatsStrText, rStatsCritText,
        rNextLvlStatStrIcon, rNextLvlStatCritIcon, rNextLvlStatsStrText, rNextLvlStatsCritText;
    bool eggEnabled = false;
    std::optional<int> eggAni;
    std::shared_ptr<TweenRect> eggLoc;
    std::string eggTex;
    Struts::EasterEggUILocations eggLocEnum{};

    explicit PickaxeInfoPopup(Pickaxe p);
    void DrawView() override;

    // Adds the amount to the x (xPos) or the y of every rectangle.
    static void AdjustPos(const std::vector<std::shared_ptr<TweenRect>>& rects, float amount, bool xPos);
};
