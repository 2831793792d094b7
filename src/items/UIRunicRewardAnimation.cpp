/*
 * Presents a runic grant and then clears itself away. SetRunicCount fills in the number and Show
 * starts a timer; the timer and any earlier call meet in FinishAnimation, which sends the icon to
 * the inventory display and removes the screen. The completeCalled flag lets only the first of
 * those calls act. RegisterTemplate builds the objects and hands over the three handles the other
 * methods use.
 */
#include "items/UIRunicRewardAnimation.h"

#include <string>

#include "core/ResourceManager.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mining/InventoryPop.h"
#include "ui/ScreenTemplates.h"
#include "ui/widgets/UIPopColorAnimation.h"

using namespace engine;

// A count of 0 or less is ignored, as is a template without the text.
void UIRunicRewardAnimation::SetRunicCount(int32_t count) {
    if (count > 0 && RunicCountText) RunicCountText->text = std::to_string(count);
}

void UIRunicRewardAnimation::Show() {
    UIScreen::Show();
    StartCoroutine(FinishAfter(kShownSeconds));
}

// The timer isn't cancelled when FinishAnimation is called early; if it still fires,
// completeCalled makes that second call do nothing.
Routine UIRunicRewardAnimation::FinishAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    FinishAnimation();
}

void UIRunicRewardAnimation::FinishAnimation() {
    if (completeCalled) return;
    completeCalled = true;
    auto* pop = ComponentCast<InventoryPop>(ResourceManager::inventoryPop.get());
    // The flight is optional: without the inventory display or the icon handles it is skipped, and
    // the screen is still removed below.
    if (pop && runicIconRect && runicIcon)
        pop->TweenIconIntoPopCanvas(runicIcon->sprite, *runicIconRect, kFlightSeconds, InventoryPop::BUTTONINDEX_INVENTORY);
    // Comes after the flight is started, because that call reads the sprite and rectangle of this
    // screen's own icon.
    RemoveSelf();
}

void UIRunicRewardAnimation::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(PrefabScreenName), [](Transform* parent) {
        GameObject* root = ScreenTemplates::ScreenRoot(parent, PrefabScreenName);
        root->SetActive(false);  // wakes once wired
        GameObject* shade = ScreenTemplates::Panel(root->transform(), "Background", 0, 0, 0, 0);
        RectOf(shade)->StretchToParent();
        shade->GetComponent<Image>()->color = {0, 0, 0, 0.55f};
        GameObject* glow = ScreenTemplates::Panel(root->transform(), "Glow", 0, 60, 260, 260);
        glow->GetComponent<Image>()->color = {0.55f, 0.35f, 1, 0.35f};
        glow->GetComponent<Image>()->raycastTarget = false;
        GameObject* icon = ScreenTemplates::Panel(root->transform(), "RunicIcon", 0, 60, 180, 180);
        auto* image = icon->GetComponent<Image>();
        image->sprite = "Textures/GUI/RunicIcon";
        image->raycastTarget = false;
        // The icon pops as it arrives.
        auto* popIn = icon->AddComponent<UIPopColorAnimation>();
        popIn->AnimateOnStart = true;
        popIn->PopDuration = 0.25f;
        GameObject* count = ScreenTemplates::Label(root->transform(), "RunicCount", "", 64);
        RectTransform* cr = RectOf(count);
        // Both anchors sit on one point, so sizeDelta is the label's real size, 320 by 90, and
        // doesn't grow with the screen.
        cr->anchorMin = cr->anchorMax = {0.5f, 0.5f};
        cr->sizeDelta = {320, 90};
        cr->anchoredPosition = {0, -100};
        // Stays on show when no positive count is given. A count replaces the whole text, so 25
        // reads "25", not "+25".
        count->GetComponent<Text>()->text = "+";
        count->GetComponent<Text>()->color = {0.86f, 0.78f, 1, 1};
        auto* screen = root->AddComponent<UIRunicRewardAnimation>();
        screen->isModal = true;
        screen->useLandscapeModalRoot = true;
        screen->runicIcon = image;
        screen->runicIconRect = RectOf(icon);
        screen->RunicCountText = count->GetComponent<Text>();
        root->SetActive(true);
        return root;
    });
}
