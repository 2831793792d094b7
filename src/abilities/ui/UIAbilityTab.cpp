/*
 * Keeps two sets of ability buttons, one per equipment slot and one per ability outside the slots,
 * in step with AbilityController. FirstActivate makes them, and Activate points the existing ones
 * at the current abilities, adding more only when the list has grown. Button i of the slot row
 * stands for AbilitiesEquipped[i], so that vector must keep its order. SetState records the mode
 * and tells the live buttons how to look.
 */
#include "abilities/ui/UIAbilityTab.h"

#include <algorithm>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "abilities/ui/UIAbilityButtonv3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

namespace {
// Compares pointers, so it asks whether this very object sits in a slot.
bool IsEquipped(const Ability* a) {
    const auto& slots = AbilityController::AbilitiesEquipped;
    return std::find(slots.begin(), slots.end(), a) != slots.end();
}
} // namespace

// Visits the slot buttons first, then the list. Handles whose button is gone are passed over but
// stay in their vector, so the indexes of the others do not shift.
template <class Fn>
void UIAbilityTab::ForAllButtons(Fn fn) {
    for (auto* list : {&m_equippedButtons, &m_scrollviewButtons})
        for (auto& b : *list)
            if (UIAbilityButtonv3* button = b.get()) fn(*button);
}

// The caller must store the result in one of the two vectors, or SetState and UpdateButtons will
// not reach the button. Without a parent it hangs on the tab itself.
UIAbilityButtonv3* UIAbilityTab::SpawnButton(GameObject* parent) {
    UIAbilityButtonv3* button = UIAbilityButtonv3::Build(parent ? parent->transform() : transform());
    button->parentTab = this;
    return button;
}

void UIAbilityTab::FirstActivate() {
    UISubcanvas::FirstActivate();
    // Locked and empty slots get a button too, so that index and slot match from the start;
    // UpdateView at the end hides the locked ones.
    for (Ability* slot : AbilityController::AbilitiesEquipped) {
        UIAbilityButtonv3* b = SpawnButton(equippedAbilityLayout.get());
        b->set_targetAbility(slot);
        b->UpdateView();
        m_equippedButtons.emplace_back(b);
    }
    for (const auto& a : AbilityController::AbilityCollection()) {
        if (IsEquipped(a.get())) continue;
        UIAbilityButtonv3* b = SpawnButton(scrollviewLayout.get());
        b->set_targetAbility(a.get());
        b->UpdateView();
        m_scrollviewButtons.emplace_back(b);
    }
    UpdateView();
}

void UIAbilityTab::Activate() {
    UISubcanvas::Activate();
    UpdateView();
    for (size_t i = 0; i < m_equippedButtons.size(); ++i) {
        UIAbilityButtonv3* b = m_equippedButtons[i].get();
        if (!b) continue;
        b->set_targetAbility(AbilityController::AbilitiesEquipped[i]);
        b->UpdateView();
        b->OnActivate();
    }
    // Index of the next list button to fill, and in the end the number in use. With 8 abilities
    // and 2 equipped, 6 are needed: if 5 buttons exist, the sixth is spawned when k reaches 5. If
    // 3 are equipped the next time, k ends at 5 and button 5 is hidden below.
    size_t k = 0;
    for (const auto& a : AbilityController::AbilityCollection()) {
        if (IsEquipped(a.get())) continue;
        if (k == m_scrollviewButtons.size()) m_scrollviewButtons.emplace_back(SpawnButton(scrollviewLayout.get()));
        if (UIAbilityButtonv3* b = m_scrollviewButtons[k].get()) {
            b->set_targetAbility(a.get());
            b->UpdateView();
        }
        ++k;
    }
    // A loop of its own, since the spare buttons are known only once k is final. They are hidden,
    // not destroyed, and serve again when the list grows.
    for (size_t j = 0; j < m_scrollviewButtons.size(); ++j) {
        UIAbilityButtonv3* b = m_scrollviewButtons[j].get();
        if (!b) continue;
        b->OnActivate();
        if (b->gameObject()->activeSelf() != (j < k)) b->gameObject()->SetActive(j < k);
    }
}

// Also ends a Replacing in progress, because it sets the state back to Start. UpdateButtons
// redraws without touching the state.
void UIAbilityTab::UpdateView() {
    for (size_t i = 0; i < m_equippedButtons.size(); ++i) {
        UIAbilityButtonv3* b = m_equippedButtons[i].get();
        if (!b) continue;
        // With 2 slots unlocked, buttons 0 and 1 show and the later ones hide.
        const bool usable = static_cast<int32_t>(i) < AbilityController::CurrentAbilitySlotsUnlocked;
        if (b->gameObject()->activeSelf() != usable) b->gameObject()->SetActive(usable);
        b->set_targetAbility(AbilityController::AbilitiesEquipped[i]);
    }
    SetState(AbilityTabState::Start);
    UpdateButtons();
}

void UIAbilityTab::UpdateButtons() {
    ForAllButtons([](UIAbilityButtonv3& b) { b.UpdateView(); });
}

void UIAbilityTab::SetState(AbilityTabState newState) {
    m_tabState = newState;
    switch (newState) {
    case AbilityTabState::Normal: ForAllButtons([](UIAbilityButtonv3& b) { b.SetNormalState(); }); break;
    case AbilityTabState::Start: ForAllButtons([](UIAbilityButtonv3& b) { b.SetStartState(); }); break;
    // The one state that treats the two sets differently: the slots wobble as the places to choose
    // from, and the list is disabled.
    case AbilityTabState::Replacing:
        for (auto& b : m_equippedButtons)
            if (b) b->SetWobbleState();
        for (auto& b : m_scrollviewButtons)
            if (b) b->SetDisabledState();
        break;
    }
}

// Searches the list buttons only, not the slot row; null when none of them targets Drill.
UIAbilityButtonv3* UIAbilityTab::GetDrillButton() const {
    for (const auto& b : m_scrollviewButtons)
        if (b && b->targetAbility() && b->targetAbility()->CurrentAbility == AbilityType::Drill) return b.get();
    return nullptr;
}

// An empty slot comes first; with none, the first slot holding something other than Drill; null if
// neither exists.
UIAbilityButtonv3* UIAbilityTab::GetFirstEquipButton() const {
    for (const auto& b : m_equippedButtons)
        if (b && !b->targetAbility()) return b.get();
    // No live button has a null ability here, or the loop above would have returned it, so the
    // target is used without a check.
    for (const auto& b : m_equippedButtons)
        if (b && b->targetAbility()->CurrentAbility != AbilityType::Drill) return b.get();
    return nullptr;
}

// ---- the template ----

GameObject* UIAbilityTab::BuildTab(Transform* parent) {
    GameObject* panel = ScreenTemplates::Panel(parent, "AbilityTab", 0, 0, 0, 0, false);
    RectOf(panel)->StretchToParent();
    panel->SetActive(false);  // wakes once wired
    panel->AddComponent<Canvas>();
    panel->AddComponent<GraphicRaycaster>();
    auto* tab = panel->AddComponent<UIAbilityTab>();

    GameObject* heading = ScreenTemplates::Label(panel->transform(), "SlotsTitle", "UI_MENUS/EQUIP_SLOTS", 24);
    ScreenTemplates::Place(heading, {0.5f, 1}, {0, -24}, {440, 36});
    GameObject* row = ScreenTemplates::Panel(panel->transform(), "EquippedLayout", 0, -96, 500, 92, false);
    RectTransform* rr = RectOf(row);
    rr->anchorMin = rr->anchorMax = {0.5f, 1};
    auto* rowLayout = row->AddComponent<HorizontalLayoutGroup>();
    rowLayout->spacing = 10;
    tab->equippedAbilityLayout = row;

    GameObject* listHeading = ScreenTemplates::Label(panel->transform(), "ListTitle", "UI_MENUS/EQUIP_ABILITIES", 24);
    ScreenTemplates::Place(listHeading, {0.5f, 1}, {0, -172}, {440, 36});
    GameObject* list = ScreenTemplates::Panel(panel->transform(), "ListLayout", 0, 0, 0, 0, false);
    RectTransform* lr = RectOf(list);
    // Anchored to all four edges, so the offsets are margins: 10 at the sides, 6 at the bottom,
    // and 194 at the top for the slot row and both headings.
    lr->SetAnchors({0, 0}, {1, 1});
    lr->set_offsetMin({10, 6});
    lr->set_offsetMax({-10, -194});
    auto* grid = list->AddComponent<GridLayoutGroup>();
    grid->cellSize = {92, 92};
    grid->spacing = {10, 10};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Five columns take 5 * 92 + 4 * 10 = 500, the width of the slot row above.
    grid->constraintCount = 5;
    grid->padding.left = 0;
    tab->scrollviewLayout = list;
    panel->SetActive(true);
    return panel;
}
