/*
 * Builds the gift screen in code and runs its two moments: the fade-in with sound when it shows,
 * and the payout when its button is pressed. RegisterTemplate files the builder under the screen's
 * template path. The builder makes the whole tree, hands the screen its canvas group, button and
 * sound, and binds the button to OnCollect. Show and OnCollect then work on those parts alone.
 */
#include "progression/UIGiftOfTheConqueror.h"

#include "core/AudioManager.h"
#include "engine/Audio.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "mining/MythicalBlockController.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

namespace {

constexpr Color kGiftOfTheConquerorPanel{0.2f, 0.16f, 0.3f, 1};
constexpr Color kCollect{0.85f, 0.62f, 0.15f, 1};

GameObject* BuildScreenGiftOfTheConqueror(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UIGiftOfTheConqueror::PrefabScreenName, false);
    auto* group = root->AddComponent<CanvasGroup>();
    // Starts invisible, and Show's tween is what raises it to 1. Without that tween the modal
    // screen would be up but unseen.
    group->alpha = 0;
    GameObject* shade = ScreenTemplates::Panel(root->transform(), "Background", 0, 0, 0, 0);
    // The shade is made with no size and takes its parent's, so it darkens the whole screen behind
    // the box.
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = {0, 0, 0, 0.75f};
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 460, 420);
    box->GetComponent<Image>()->color = kGiftOfTheConquerorPanel;
    GameObject* title = ScreenTemplates::Label(box->transform(), "Title", "UI_POPUP/GIFT_OF_CONQUEROR_TITLE", 30);
    ScreenTemplates::Place(title, {0.5f, 1}, {0, -50}, {420, 60});
    ScreenTemplates::FitToOneLine(title);
    GameObject* body = ScreenTemplates::Label(box->transform(), "Body", "UI_POPUP/GIFT_OF_CONQUEROR_BODY", 24);
    ScreenTemplates::Place(body, {0.5f, 0.5f}, {0, 20}, {400, 180});
    GameObject* collect =
        ScreenTemplates::ButtonWithLabel(box->transform(), "CollectButton", "UI_POPUP/GIFT_OF_CONQUEROR_COLLECT", 0, -145, 260, 64);
    collect->GetComponent<Image>()->color = kCollect;

    auto* screen = root->AddComponent<UIGiftOfTheConqueror>();
    screen->isModal = true;
    screen->useLandscapeModalRoot = true;
    screen->ThisCanvasGroup = group;
    screen->CollectButton = collect->GetComponent<Button>();
    screen->IntroGiftOfConqueror = AudioClip::Placeholder("IntroGiftOfConqueror");
    collect->GetComponent<Button>()->onClick.Add(Action(screen, &UIGiftOfTheConqueror::OnCollect));
    return root;
}

} // namespace

void UIGiftOfTheConqueror::Show() {
    if (CanvasGroup* group = ThisCanvasGroup.get()) Tween::Alpha(group->gameObject(), 1.0f, kFadeSeconds).setEase(Ease::InCirc);
    UIScreen::Show();
    AudioManager::Play(IntroGiftOfConqueror);
}

void UIGiftOfTheConqueror::OnCollect() {
    // The gift is paid before the screen removes itself, so the payout does not hang on the
    // closing.
    MythicalBlockController::AwardChestsForGiftOfConqueror(false);
    RemoveSelf();
}

void UIGiftOfTheConqueror::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(UIGiftOfTheConqueror::PrefabScreenName), BuildScreenGiftOfTheConqueror);
}
