#pragma once
// The equip menu's ability tab (tab 0 of "PlayerEquipMenu"): the row of five slot buttons (those
// past the unlocked slots hidden) and the list of every ability not equipped, in the table's order.
// A tap opens the ability's info popup; its equip action puts the tab into Replacing, where the
// next tap on a slot swaps the chosen ability in. Screens only read the abilities and call
// AbilityController.
#include <vector>

#include "engine/Object.h"
#include "ui/UISubcanvas.h"

class UIAbilityButtonv3;

class UIAbilityTab : public UISubcanvas {
public:
    enum class AbilityTabState { Normal = 0, Replacing = 1, Start = 2 };
    static constexpr int kTabIndex = 0;

    // ---- given with the template ----
    engine::Handle<engine::GameObject> equippedAbilityLayout, scrollviewLayout;

    engine::Handle<UIAbilityButtonv3> replacingAbilityButton;
    std::vector<engine::Handle<UIAbilityButtonv3>> m_equippedButtons, m_scrollviewButtons;

    AbilityTabState state() const { return m_tabState; }
    void SetState(AbilityTabState state);
    void UpdateView();
    void UpdateButtons();
    UIAbilityButtonv3* SpawnButton(engine::GameObject* parent);
    UIAbilityButtonv3* GetDrillButton() const;
    UIAbilityButtonv3* GetFirstEquipButton() const;

    void FirstActivate() override;
    void Activate() override;

    static engine::GameObject* BuildTab(engine::Transform* parent);

private:
    template <class Fn>
    void ForAllButtons(Fn fn);
    AbilityTabState m_tabState = AbilityTabState::Start;
};
