/*
 * Draws one pickaxe of the grid and answers taps on it. UpdateData reads the state afresh from
 * PickaxeController; the owning tab calls it when it fills or sorts the grid, and between Activate
 * and Deactivate so does the event for added blocks. UpdateData also restarts the glow coroutine,
 * whose id is kept so that StopGlow can end it. Favourites are not changed here: a tap on the star
 * goes to the tab, which moves the item and sorts the grid again.
 */
#include "pickaxes/UIPickaxeInventoryItem.h"

#include "engine/ui/Image.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/UIPickaxeInventoryTab.h"
#include "pickaxes/UIPickaxeLockedPopup.h"
#include "state/GameDataInventory.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"
#include "ui/mainGUI.h"

using namespace engine;

namespace {
template <class T>
void Show(const Handle<T>& h, bool on) {
    if (!h) return;
    if constexpr (std::is_same_v<T, GameObject>) {
        if (h->activeSelf() != on) h->SetActive(on);
    } else {
        if (h->gameObject()->activeSelf() != on) h->gameObject()->SetActive(on);
    }
}

void BackToMain() {
    if (mainGUI* gui = mainGUI::Find()) gui->returnToDefaultGUI();
    if (UIScreenManager* m = UIScreenManager::Instance.get()) m->BackToRoot();
}
} // namespace

void UIPickaxeInventoryItem::Activate() {
    // The handler is removed before it is added, so a second Activate without a Deactivate between
    // them still leaves one subscription.
    const auto handler = Delegate<void(BlockIndex, int32_t)>(this, &UIPickaxeInventoryItem::GameData_BlockAddedEvent);
    GameData::BlockAddedEvent.Remove(handler);
    GameData::BlockAddedEvent.Add(handler);
}

void UIPickaxeInventoryItem::Deactivate() {
    GameData::BlockAddedEvent.Remove(Delegate<void(BlockIndex, int32_t)>(this, &UIPickaxeInventoryItem::GameData_BlockAddedEvent));
    StopGlow();
}

void UIPickaxeInventoryItem::OnDestroy() { Deactivate(); }

void UIPickaxeInventoryItem::GameData_BlockAddedEvent(BlockIndex, int32_t) { UpdateData(); }

// An id of 0 means that no glow coroutine is running, so this can be called at any time.
void UIPickaxeInventoryItem::StopGlow() {
    if (m_glowAlphaCoroutine) StopCoroutine(m_glowAlphaCoroutine);
    m_glowAlphaCoroutine = 0;
}

void UIPickaxeInventoryItem::UpdateData() {
    const Pickaxe p = pickaxe;
    const bool comingSoon = PickaxeController::GetIsComingSoon(p);
    Show(selectedCircle, p == PickaxeController::ActivePickaxe);
    Show(lockRoot, !PickaxeController::IsUnlocked(p) && !comingSoon);
    Show(comingSoonRoot, comingSoon);
    // Pickaxes upgraded with picks are judged by their runic price here too.
    Show(upgradeAvailableIcon, PickaxeController::IsUpgradableNow(p) && PickaxeController::IsAffordable(p) && !comingSoon);
    // The running coroutine ends before another may start; otherwise each refresh would add one
    // more loop writing the same alpha.
    StopGlow();
    const bool glow = PickaxeController::HasGlow(p);
    if (glow && glowImg) {
        glowImg->sprite = PickaxeController::PicturePath(p, std::nullopt, true);
        if (shadowImg) shadowImg->color = PickaxeController::GetGlowColor(p);
        if (gameObject()->activeInHierarchy()) m_glowAlphaCoroutine = StartCoroutine(UpdateGlowAlpha());
    }
    if (glowImg) glowImg->set_enabled(glow);
    if (shadowImg) shadowImg->set_enabled(glow);
    if (icon) icon->sprite = PickaxeController::PicturePath(p, std::nullopt, true);
    Show(favoriteStar, PickaxeController::IsFavorited(p));
}

Routine UIPickaxeInventoryItem::UpdateGlowAlpha() {
    for (;;) {
        co_await WaitForEndOfFrame{};
        if (const mainGUI* gui = mainGUI::Find(); gui && shadowImg) shadowImg->color.a = gui->GlowAlphaLerp;
    }
}

void UIPickaxeInventoryItem::OnPickAxeClick() {
    if (pickaxe == PickaxeController::ActivePickaxe) {
        BackToMain();
        return;
    }
    // Tested after the equipped case and before the swap: while a power is active, a tap on
    // another pickaxe, locked or not, gives this notice and changes nothing.
    if (PickaxePowerController::IsActive) {
        BackToMain();
        UISimplePopup::CreatePopup("UI_POPUP/PICKAXE_POWER_ACTIVE_TITLE", "UI_POPUP/PICKAXE_POWER_ACTIVE_BODY", true);
        return;
    }
    if (PickaxeController::IsUnlocked(pickaxe)) {
        // The screen stays; the swap raises PickaxeChange, which refreshes the tab.
        PickaxeGO_Controller::setActivePickaxe(pickaxe, true, false, true);
        return;
    }
    UIScreenManager* manager = UIScreenManager::Instance.get();
    if (!manager) return;
    // The screen is shown first, then fetched by its type, and last given the pickaxe.
    manager->Show(UIPickaxeLockedPopup::PrefabScreenName);
    if (auto* popup = manager->GetScreenComponent<UIPickaxeLockedPopup>()) popup->SetPickaxe(pickaxe);
}

void UIPickaxeInventoryItem::OnStarClick() {
    if (UIPickaxeInventoryTab* tab = pickaxeInventoryTab.get()) tab->ChildPickaxeFavoriteButton(pickaxe);
}
