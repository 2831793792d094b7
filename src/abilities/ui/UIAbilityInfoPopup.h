#pragma once
// The ability's info popup, the screen "AbilityInfoPopup", opened from the equip tab: the header
// line (icon, name, level with its boosts, rarity, description, card progress), one line per stat
// of the current level with the next level's gain, the pick price of the next level, and the
// equip and upgrade actions. Every drawing sets every element both ways, so a popup shown again
// for another ability keeps nothing of the last one.
#include <string>
#include <vector>

#include "abilities/AbilityStatType.h"
#include "engine/Object.h"
#include "ui/UIScreen.h"

namespace engine {
class Button;
class Image;
class Localize;
class LocalizationParamsManager;
class Text;
} // namespace engine
class Ability;
class UIAbilityTab;

// One stat line: name, value (with the gain of the next level) and background.
class AbilityStatLine : public engine::Component {
public:
    static constexpr engine::Color kGainBackground{0, 0.5f, 0, 1};
    static constexpr engine::Color kPlainBackground{0.5f, 0.5f, 0.5f, 1};

    engine::Handle<engine::Text> abilityStatNameText, abilityStatValueText;
    engine::Handle<engine::Localize> abilityStatNameTextLoc;
    engine::Handle<engine::Image> backgroundImage;
    engine::Color nameColor = engine::Color::White(), valueColor = engine::Color::White();  // the template's

    // The value with its colour tags: "30s <color=#00FF00FF>+5</color>"; values are rounded halves
    // to even before the gain is taken.
    static std::string ValueText(AbilityStatType stat, float current, float next, bool canUpgrade, bool isPercent,
                                 bool isBoosted);
    void SetupView(AbilityStatType stat, float current, float next, bool canUpgrade, bool isPercent, bool isBoosted);
    void SetAsCooldown(int32_t seconds, bool isBoosted);
    void SetColor(bool canUpgrade);
    void HideView();

protected:
    bool WantsUpdate() const override { return false; }
};

// The header line; it redraws itself whenever its ability is upgraded.
class UIAbilityUpgradeLine : public engine::Component {
public:
    static constexpr const char* BOOST_COLOR_CODE = "<color=#8DC1FFFF>";
    static constexpr engine::Color BOOST_COLOR{0.55f, 0.76f, 1, 1};

    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::LocalizationParamsManager> levelParams;
    engine::Handle<engine::Localize> nameLoc, descriptionLoc, tierLoc;
    engine::Handle<engine::Text> tierText, upgradeAmountText;
    engine::Handle<engine::Image> fillbarImage;
    engine::Handle<engine::GameObject> lineRoot, lockedRoot;

    Ability* targetAbility() const { return m_targetAbility; }
    void set_targetAbility(Ability* ability);
    void UpdateDisplay();
    void OnInfoButton();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void Listen(bool add);
    Ability* m_targetAbility = nullptr;
    bool listening_ = false;
};

class UIAbilityInfoPopup : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kScreenName = "AbilityInfoPopup";
    static constexpr int EFFECT_ROWS = 5;
    static constexpr engine::Color kShortPrice{1, 0, 0, 1};

    engine::Handle<UIAbilityUpgradeLine> abilityLine;
    engine::Handle<engine::Button> equipButton, upgradeButton;
    std::vector<engine::Handle<AbilityStatLine>> statLines;
    engine::Handle<engine::GameObject> HiddenEgg;
    engine::Handle<engine::Text> pickCostText;
    engine::Color pickCostColor = engine::Color::White();

    Ability* targetAbility = nullptr;
    engine::Handle<UIAbilityTab> parentTab;

    void UpdateView();
    void OnUseButton();
    void OnUpgradeButton();
    void OnCloseButton() { RemoveSelf(); }

    void OnEnable() override;

    static void RegisterTemplate();
};
