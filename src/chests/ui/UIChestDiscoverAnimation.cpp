/*
 * Presents a found chest as a short timed moment and then passes its picture to the inventory pop.
 * Build makes the screen's objects and fills the handles that the other methods work through.
 * ShowForChest opens the screen and then sets the chest's picture and burst colour, while Show
 * starts the motion, the burst and the timer. The timer and the tap both end in CompleteAnimation,
 * where completeCalled lets just the first one through.
 */
#include "chests/ui/UIChestDiscoverAnimation.h"

#include <algorithm>

#include "chests/ChestController.h"
#include "chests/ui/ChestScreenText.h"
#include "core/ResourceManager.h"
#include "engine/Animation.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "mining/InventoryPop.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

UIChestDiscoverAnimation* UIChestDiscoverAnimation::ShowForChest(ChestSize size) {
    UIScreenManager* screens = UIScreenManager::Instance.get();
    if (!screens) return nullptr;
    screens->Show(PrefabScreenName);
    UIScreen* shown = screens->LoadedScreen(PrefabScreenName);
    auto* fly = shown ? shown->GetComponent<UIChestDiscoverAnimation>() : nullptr;
    // The picture is set after the manager's Show call, because the screen's component is looked
    // up from the loaded screen.
    if (fly) fly->SetChestIcon(size);
    return fly;
}

// The sprite is set even when there is no live ChestController; the burst then keeps its template
// colours. Only the first colour key is replaced, so the later ones stay as Build gave them.
void UIChestDiscoverAnimation::SetChestIcon(ChestSize size) {
    if (Image* icon = chestIcon.get()) icon->sprite = ChestScreenText::SpritePath(size);
    ChestController* chests = ChestScreenText::LiveChests();
    if (!chests || !burstSystem) return;
    if (auto* colours = burstSystem->gameObject()->GetComponent<ParticleAnimator>(); colours && !colours->colorAnimation.empty())
        colours->colorAnimation.front() = chests->GetDisplayDataForSize(size).flavorColor;
}

void UIChestDiscoverAnimation::Show() {
    UIScreen::Show();
    if (Animation* a = mAnimation.get()) a->Play();
    if (CanvasGroup* root = rootCanvas.get()) root->alpha = 1;
    // The glow starts at 1.0 s and is full at 1.33 s, which leaves more than a second of it before
    // the timer ends at 2.5 s.
    if (CanvasGroup* glow = spinGlowCG.get()) Tween::Alpha(glow->gameObject(), 1, kGlowFadeIn).setDelay(kGlowDelay);
    if (ParticleEmitter* burst = burstSystem.get()) {
        if (auto* renderer = burst->gameObject()->GetComponent<ParticleRenderer>(); renderer && chestIconRect)
            renderer->area = chestIconRect->ScreenRectTopLeft();
        burst->Emit(ParticleEmitter::kMaxBurstParticles);
    }
    StartCoroutine(CompleteAfter(kCompleteAfter));
}

Routine UIChestDiscoverAnimation::CompleteAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    CompleteAnimation();
}

void UIChestDiscoverAnimation::CompleteAnimation() {
    // A tap at 1 s sets the flag, so a timer that still fires at 2.5 s cannot launch a second
    // flight.
    if (completeCalled) return;
    completeCalled = true;
    InventoryPop* pop = ResourceManager::inventoryPop.get();
    if (pop && chestIconRect && chestIcon)
        pop->TweenIconIntoPopCanvas(chestIcon->sprite, *chestIconRect, kFlightSpeed, InventoryPop::BUTTONINDEX_CHEST);
    // Removal comes last because the flight call reads the sprite and rectangle from this screen's
    // objects. It also runs when there is no pop to fly to, so the screen still closes.
    RemoveSelf();
}

// ---- template ----

namespace {

constexpr float kIconSize = 200;

GameObject* Build(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UIChestDiscoverAnimation::PrefabScreenName, false);
    root->SetActive(false);  // wakes once wired
    auto* screen = root->AddComponent<UIChestDiscoverAnimation>();
    screen->isModal = true;
    screen->useLandscapeModalRoot = true;
    auto* group = root->AddComponent<CanvasGroup>();
    group->alpha = 0;  // nothing shows before Show
    screen->rootCanvas = group;

    // The whole screen takes the tap that ends the moment early.
    GameObject* shade = ScreenTemplates::Panel(root->transform(), "Background", 0, 0, 0, 0);
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = {0, 0, 0, 0.35f};
    auto* tap = shade->AddComponent<Button>();
    tap->pressedColor = Color::White();
    tap->onClick.Add(Action(screen, &UIChestDiscoverAnimation::FinishEarly));

    GameObject* glow = ScreenTemplates::Panel(root->transform(), "SpinGlow", 0, 60, 300, 300);
    glow->GetComponent<Image>()->color = {1, 0.9f, 0.45f, 0.45f};
    // The glow and the icon ignore raycasts so that a tap on them still reaches the shade's
    // button.
    glow->GetComponent<Image>()->raycastTarget = false;
    auto* glowGroup = glow->AddComponent<CanvasGroup>();
    glowGroup->alpha = 0;
    glowGroup->blocksRaycasts = false;
    screen->spinGlowCG = glowGroup;

    GameObject* burst = GameObject::Create("Burst", root->transform());
    // The list must not be empty, since SetChestIcon overwrites its first entry and skips an empty
    // one.
    burst->AddComponent<ParticleAnimator>()->colorAnimation = {Color::White(), {1, 0.9f, 0.45f, 1}, Color::White()};
    auto* emitter = burst->AddComponent<ParticleEmitter>();
    emitter->burstSpeed = 420.0f;
    emitter->burstGravity = 500.0f;
    emitter->burstLifetime = 1.4f;
    burst->AddComponent<ParticleRenderer>()->particleSize = 12.0f;
    screen->burstSystem = emitter;

    GameObject* icon = ScreenTemplates::Panel(root->transform(), "ChestIcon", 0, 60, kIconSize, kIconSize);
    icon->GetComponent<Image>()->raycastTarget = false;
    screen->chestIcon = icon->GetComponent<Image>();
    screen->chestIconRect = RectOf(icon);
    // The chest drops in and settles.
    auto* player = icon->AddComponent<Animation>();
    // Show starts the clip, so activating the root must not.
    player->playAutomatically = false;
    auto arrive = std::make_shared<AnimationClip>();
    arrive->length = 0.45f;
    // The length is captured by value, so the clip's function holds no shared pointer back to its
    // own clip. Scale runs from 0.3 at t = 0 to 0.3 + 0.7 = 1 at t = 0.45, passing slightly above
    // 1 on the way because OutBack overshoots; the clamp holds it at 1 afterwards.
    arrive->sample = [length = arrive->length](GameObject* go, float t) {
        const float s = 0.3f + 0.7f * Evaluate(Ease::OutBack, std::clamp(t / length, 0.0f, 1.0f));
        go->transform()->localScale = {s, s, 1};
    };
    player->AddClip(arrive, "Discover");
    // Show calls Play without a name, so the clip is also set as the player's default.
    player->clip = arrive;
    screen->mAnimation = player;

    root->SetActive(true);
    return root;
}

} // namespace

void UIChestDiscoverAnimation::RegisterTemplate() {
    // The path is built from the same name that ShowForChest requests, so the two must stay in
    // step.
    Resources::RegisterTemplate(ScreenNames::TemplatePath(PrefabScreenName), Build);
}
