/*
 * Fills, animates and builds the popup for a locked pickaxe. The registered template wires a
 * transparent panel to the popup's handles, SetPickaxe stores the pickaxe and redraws, and Show
 * runs the entrance. Show does not redraw, so whoever opens the popup must also call SetPickaxe,
 * or the picture and texts stay unfilled. Handles are checked before use, so a popup lacking one
 * part skips it and still fills the rest.
 */
#include "pickaxes/UIPickaxeLockedPopup.h"

#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeTemplates.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

// Both tweens end after 0.2 seconds, at alpha 1 and y = 15. The present x is read first and passed
// back as the target, so only the height changes.
void UIPickaxeLockedPopup::Show() {
    UIScreen::Show();
    if (fadeGroup) Tween::Alpha(fadeGroup->gameObject(), 1.0f, kIntroSeconds).setEase(Ease::OutCubic);
    if (mainRt) {
        const Vector2 at = mainRt->anchoredPosition;
        Tween::Move(mainRt->gameObject(), Vector3{at.x, kRestY, 0}, kIntroSeconds).setEase(Ease::OutCubic);
    }
}

void UIPickaxeLockedPopup::SetPickaxe(Pickaxe p) {
    pickaxe = p;
    UpdateView();
}

void UIPickaxeLockedPopup::UpdateView() {
    if (pickaxeIcon) pickaxeIcon->sprite = PickaxeController::PicturePath(pickaxe, std::nullopt, false);
    if (nameText) nameText->text = PickaxeController::GetName(pickaxe);
    if (reasonText)
        reasonText->text = PickaxeController::GetIsComingSoon(pickaxe)
                               ? LocalizationManager::GetTranslation("UI_POPUP/COMING_SOON_BODY_PICKAXE")
                               : PickaxeController::GetLockedInfo(pickaxe);
    // Comes after the texts are set, so that the panel is laid out for the new name and reason at
    // once.
    if (mainRt) LayoutRebuilder::ForceRebuildLayoutImmediate(mainRt.get());
}

void UIPickaxeLockedPopup::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(PrefabScreenName), [](Transform* parent) {
        PickaxeTemplates::Popup p = PickaxeTemplates::BuildPopup(parent, PrefabScreenName, 420, 420);
        auto* popup = p.root->AddComponent<UIPickaxeLockedPopup>();
        popup->isModal = true;
        popup->useLandscapeModalRoot = true;
        popup->mainRt = RectOf(p.panel);
        popup->fadeGroup = p.fade;
        // Gives Show an alpha of 0 to fade in from.
        p.fade->alpha = 0;
        GameObject* icon = ScreenTemplates::Panel(p.panel->transform(), "PickaxeIcon", 0, 90, 150, 150);
        icon->GetComponent<Image>()->raycastTarget = false;
        popup->pickaxeIcon = icon->GetComponent<Image>();
        popup->nameText = PickaxeTemplates::TextAt(p.panel, "Name", 30, -10, 380, 44);
        popup->reasonText = PickaxeTemplates::TextAt(p.panel, "Reason", 20, -110, 380, 150);
        p.root->SetActive(true);
        return p.root;
    });
}
