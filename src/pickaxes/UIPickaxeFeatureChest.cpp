/*
 * Keeps the chest tab's offer row in step with the running offer. ChestMenuShow subscribes
 * CheckForEnable to the controller's update event; CheckForEnable switches the visible root and,
 * while an offer runs, calls RefreshView, which fills the pictures and turns the countdown on.
 * Update then rewrites the time each frame until the flag drops. A tap goes to the offer's popup,
 * or to a notice while a pickaxe power is active.
 */
#include "pickaxes/UIPickaxeFeatureChest.h"

#include <algorithm>
#include <limits>

#include "core/AudioManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeFeatureController.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxeTemplates.h"
#include "pickaxes/UIPickaxeFeaturePopup.h"
#include "ui/GUIUtil.h"
#include "ui/PopupLook.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

using namespace engine;

namespace {
// Adding and removing must name the same object and method, so both get their delegate here.
Action CheckOf(UIPickaxeFeatureChest* row) { return Action(row, &UIPickaxeFeatureChest::CheckForEnable); }
} // namespace

// Sets the row right even before the tab first reports itself shown.
void UIPickaxeFeatureChest::Start() { CheckForEnable(); }

void UIPickaxeFeatureChest::OnDestroy() { PickaxeFeatureController::OnPickaxeFeatureUpdated.Remove(CheckOf(this)); }

void UIPickaxeFeatureChest::CheckForEnable() {
    if (PickaxeFeatureController::FeatureActive()) {
        if (GameObject* r = root.get()) {
            r->SetActive(true);
            RefreshView();
        }
    } else if (GameObject* r = root.get()) {
        r->SetActive(false);
    }
}

void UIPickaxeFeatureChest::ChestMenuShow() {
    // Removing before adding keeps a single subscription however often the tab is shown. The check
    // that follows also restarts the countdown that hiding stopped.
    const Action check = CheckOf(this);
    PickaxeFeatureController::OnPickaxeFeatureUpdated.Remove(check);
    PickaxeFeatureController::OnPickaxeFeatureUpdated.Add(check);
    CheckForEnable();
}

// Only the countdown stops; the subscription stays until the row is destroyed.
void UIPickaxeFeatureChest::ChestMenuHide() { updateTimer = false; }

void UIPickaxeFeatureChest::RefreshView() {
    // Checked again because this method is public and can be called without CheckForEnable.
    if (!PickaxeFeatureController::FeatureActive()) {
        if (GameObject* r = root.get()) r->SetActive(false);
        updateTimer = false;
        return;
    }
    const Pickaxe featured = PickaxeFeatureController::FeaturedPickaxe;
    PickaxeTemplates::ShowChest(icon.get(), chestSize);
    if (Image* i = pickaxeIcon.get()) i->sprite = PickaxeController::PicturePath(featured, std::nullopt, true);
    if (GameObject* g = pickaxeIconRoot.get()) g->SetActive(PickaxeController::IsLocked(featured));
    updateTimer = true;
}

void UIPickaxeFeatureChest::Update() {
    if (!updateTimer) return;
    if (Text* t = expireText.get()) {
        const int64_t left = PickaxeFeatureController::FeatureSecondsRemaining;
        // The 64-bit count is capped before the cast, so 3,000,000,000 seconds show as
        // 2,147,483,647 rather than a wrapped negative number. At zero or below the text is blank.
        t->text = left > 0 ? GUIUtil::SecondsToTimeCharString(static_cast<int32_t>(
                                 std::min<int64_t>(left, std::numeric_limits<int32_t>::max())))
                           : std::string();
    }
}

void UIPickaxeFeatureChest::OnClick() {
    if (PickaxePowerController::IsActive) {
        UISimplePopup::CreatePopup("UI_POPUP/PICKAXE_POWER_ACTIVE_TITLE", "UI_POPUP/PICKAXE_POWER_ACTIVE_BODY", true);
        return;
    }
    UIPickaxeFeaturePopup::ShowOffer();
    // ShowOffer returns nothing and does nothing once the offer has ended, so whether a popup came
    // up is looked up afterwards.
    StartCoroutine(ErrorWhenNoPopupAtEndOfFrame());
}

Routine UIPickaxeFeatureChest::ErrorWhenNoPopupAtEndOfFrame() {
    // The rest of the frame gives the screen manager time to create the popup; only if none exists
    // by then does the error sound play.
    co_await WaitForEndOfFrame{};
    UIScreenManager* manager = UIScreenManager::Instance.get();
    if (!manager || !manager->GetScreenComponent<UIPickaxeFeaturePopup>())
        AudioManager::Play(ResourceManager::AudioLabel::GenericError);
}

// ---- the row ----

UIPickaxeFeatureChest* UIPickaxeFeatureChest::CreateRow(Transform* parent) {
    // The component sits on the holder while only the row under it is switched off. On the row
    // itself, hiding would also stop this component's own updates.
    GameObject* holder = ScreenTemplates::Panel(parent, "PickaxeFeatureChestRow", 0, 0, 460, 130, false);
    GameObject* row = ScreenTemplates::Panel(holder->transform(), "Root", 0, 0, 460, 130);
    RectOf(row)->StretchToParent();
    row->GetComponent<Image>()->color = PopupLook::kPanel;
    auto* widget = holder->AddComponent<UIPickaxeFeatureChest>();
    widget->root = row;
    row->AddComponent<Button>()->onClick.Add(Action(widget, &UIPickaxeFeatureChest::OnClick));

    GameObject* chest = ScreenTemplates::Panel(row->transform(), "ChestIcon", -165, 0, 110, 110);
    // The picture takes no taps, so they reach the row's button behind it.
    chest->GetComponent<Image>()->raycastTarget = false;
    widget->icon = chest->GetComponent<Image>();
    GameObject* pickRoot = ScreenTemplates::Panel(row->transform(), "PickaxeIconRoot", -85, -25, 64, 64, false);
    GameObject* pick = ScreenTemplates::Panel(pickRoot->transform(), "PickaxeIcon", 0, 0, 64, 64);
    pick->GetComponent<Image>()->raycastTarget = false;
    widget->pickaxeIconRoot = pickRoot;
    widget->pickaxeIcon = pick->GetComponent<Image>();

    GameObject* name = ScreenTemplates::Label(row->transform(), "Name", "CHEST_OPEN/CHEST_PICKAXECHEST", 26);
    ScreenTemplates::Place(name, {0.5f, 0.5f}, {60, 22}, {300, 40});
    widget->expireText = PickaxeTemplates::TextAt(row, "ExpireText", 22, -22, 300, 34);
    ScreenTemplates::Place(widget->expireText->gameObject(), {0.5f, 0.5f}, {60, -22}, {300, 34});
    return widget;
}
