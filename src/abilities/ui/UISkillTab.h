#pragma once
// The equip menu's skill tab (tab 1 of "PlayerEquipMenu"): the skill-point shop (price, progress
// towards it, buy button, points to spend), the reset button (paid in runic), and the three tree
// views behind their tree buttons. The shop follows the picks each frame only while the tab is
// shown and the price is not reached. Also the skill gate a control can carry.
#include <array>
#include <vector>

#include "abilities/SkillType.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"
#include "ui/UISubcanvas.h"

namespace engine {
class Button;
class CanvasGroup;
class LocalizationParamsManager;
class Text;
} // namespace engine
class UIBarFill;
class UIPopColorAnimation;
class UISkillTree;
class UITabbedWindow;

class UISkillTab : public UISubcanvas {
public:
    static constexpr int kTabIndex = 1;
    static constexpr const char* kFlybyTitle = "Woah there!";
    static constexpr const char* kFlybyMessage = "Spend all your Skill Points first!";

    // ---- given with the template ----
    engine::Handle<engine::GameObject> ResetButtonRoot, SkillPointProgPercentRoot;
    engine::Handle<engine::CanvasGroup> resetbuttonCG, unlockButtonCG;
    engine::Handle<engine::Button> UnlockButton;
    std::vector<engine::Handle<engine::Button>> TreeTabButtons;
    engine::Handle<UIBarFill> SkillPointProgressBar;
    engine::Handle<UIPopColorAnimation> skillPointsCountPopAni;
    engine::Handle<engine::LocalizationParamsManager> pendingPointsTextParam;
    engine::Handle<engine::Text> SkillPointCost, SkillPointProgPercent;
    std::array<engine::Handle<UISkillTree>, 3> trees{};

    bool useUpdate = false;
    bool enoughPicks = false;
    double picksTarget = 0;
    double skillPercentDub = -1;
    int32_t resetButtonErrorCount = 0;
    int32_t shownTree = 0;

    void Activate() override;
    void Deactivate() override;
    void RefreshSkillPointArea();
    void CompleteProgressBar();
    void UnlockSkillPointClick();
    void ResetButtonClicked();
    void ShowTree(int32_t index);
    // The percentage written for a share of the price (0.424 gives "42%", 0.002 gives "1%").
    static double ShownPercent(double share);

    void Update() override;

    static engine::GameObject* BuildTab(engine::Transform* parent);

protected:
    bool WantsUpdate() const override { return true; }  // the progress towards the price

private:
    void Subscribe(bool add);
};

// Raises OnSkillUnlocked or OnSkillLocked by its skill's state; locked, it also moves its tabbed
// window off TabIndexToCheck when that tab was the last shown.
class UISkillGate : public engine::Component {
public:
    SkillType skillToGateOn{};
    engine::Event<const engine::BaseEventData&> OnSkillUnlocked, OnSkillLocked;
    engine::Handle<UITabbedWindow> TabWindow;
    int32_t TabIndexToCheck = 0;

    void CheckGate();

protected:
    bool WantsUpdate() const override { return false; }
};
