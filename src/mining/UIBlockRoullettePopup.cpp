/*
 * Runs the spin as one coroutine and builds the popup and its confetti. SetBlock stores the target
 * and starts RouletteRoutine, which swaps random icons at growing intervals, lands on the target,
 * schedules the confetti and then fades the popup out. Both ways of ending, with or without a fade
 * group, lead to CompletePopup, which tells the listeners and removes the screen. The restart
 * logic and the completion flag keep overlapping spins from finishing twice.
 */
#include "mining/UIBlockRoullettePopup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/GameLogic.h"
#include "core/ResourceManager.h"
#include "engine/Audio.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "mining/BlockData.h"
#include "mining/BlockLevelManager.h"
#include "state/GameDataPicks.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

void UIBlockRoullettePopup::Show() { UIScreen::Show(); }

// The target is stored before the spin starts, but the routine reads it only on landing.
void UIBlockRoullettePopup::SetBlock(BlockIndex block) {
    finalBlock = block;
    StartRoulette();
}

void UIBlockRoullettePopup::StartRoulette() {
    // One spin at a time: a restart must not leave a second spin (and a second completion) behind.
    if (m_routine) StopCoroutine(m_routine);
    // A fade left from an earlier spin would end in CompletePopup and close the popup in the
    // middle of the new one. It may also have lowered the alpha already, hence the reset to 1.
    if (m_fadeId >= 0) Tween::Cancel(m_fadeId);
    m_fadeId = -1;
    if (fadeGroup) fadeGroup->alpha = 1;
    m_routine = StartCoroutine(RouletteRoutine());
}

void UIBlockRoullettePopup::TapBackgroundClick() { GameData::touchPick(); }

void UIBlockRoullettePopup::CompletePopup() {
    if (m_completed) return;
    // Set before the event, so a listener that calls back in here returns at once. The flag is
    // never cleared: one popup object completes once. The event goes out before RemoveSelf, while
    // the screen is still in place.
    m_completed = true;
    OnPopupComplete.Invoke();
    RemoveSelf();
}

void UIBlockRoullettePopup::ShowIcon(BlockIndex block) {
    if (!rouletteImage) return;
    const auto& data = BlockLevelManager::BlockDataDict();
    auto it = data.find(block);
    // A block without data clears the icon instead of leaving the previous block's picture up.
    rouletteImage->sprite = it != data.end() && it->second ? it->second->Icon : std::string();
}

void UIBlockRoullettePopup::PlayChange() {
    if (onChangeSFX) AudioManager::Play(onChangeSFX);
}

void UIBlockRoullettePopup::SpawnConfetti() {
    if (!ConfettiEffect) return;
    // Under the screen's parent, so the burst outlives the popup's fade.
    Transform* parent = transform()->parent() ? transform()->parent() : transform();
    Object::Instantiate(*ConfettiEffect, parent);
}

Routine UIBlockRoullettePopup::RouletteRoutine() {
    co_await WaitForSeconds{startRouletteDelay};
    // Taken after the opening delay, so that delay does not eat into the spin's duration.
    const double start = Time::realtimeSinceStartupAsDouble();
    // Fetched once for the whole spin. If the list is empty, the clicks and the timing still run
    // and only the final icon appears.
    const std::vector<BlockIndex> candidates = BlockLevelManager::GetValidBlocksThatCanAppearInABiome();
    // The test looks at the time measured in the cycle before, so the last random icon is the first
    // one shown at the full duration or later, and its wait still runs.
    double elapsed = 0;
    while (elapsed < rouletteDuration) {
        elapsed = Time::realtimeSinceStartupAsDouble() - start;
        const float t = static_cast<float>(elapsed) / rouletteDuration;
        // The last cycle can measure a time past the full duration, giving t above 1; the clamp
        // keeps the delay within its two ends.
        const float e = std::clamp(lerpCurve.Evaluate(t), 0.0f, 1.0f);
        // With the default values the wait is 0.05 s at the start, 0.05 + 0.95 × 0.25 = 0.2875 s
        // halfway through, and 1 s at the end.
        const float delay = delayBetweenChangeStart + (delayBetweenChangeEnd - delayBetweenChangeStart) * e;
        if (!candidates.empty())
            ShowIcon(candidates[static_cast<size_t>(ResourceManager::rand.Next(static_cast<int32_t>(candidates.size())))]);
        PlayChange();
        // Waits on the same real-time clock that measures the spin, so the game's time scale does
        // not affect it.
        co_await WaitForSecondsRealtime{delay};
    }
    PlayChange();
    ShowIcon(finalBlock);
    if (GameLogic* host = GameLogic::Instance()) {
        // The delayed burst runs on GameLogic rather than on the popup, which may be gone when it
        // fires; the handle is checked for that reason. Without a GameLogic the confetti comes at
        // once.
        host->StartCoroutineWithDelay(
            [self = Handle<UIBlockRoullettePopup>(this)] {
                if (self) self->SpawnConfetti();
            },
            lastBlockSFXdelay);
    } else {
        SpawnConfetti();
    }
    if (fadeGroup) {
        // By default the fade starts 0.5 + 0.5 = 1 s after landing and lasts 0.5 s, so the popup
        // completes 1.5 s after landing, about 1 s after the confetti began.
        m_fadeId = Tween::Alpha(gameObject(), 0.0f, kFadeSeconds)
                       .setEase(Ease::OutCirc)
                       .setDelay(lastBlockSFXdelay + 0.5f)
                       .setOnComplete([self = Handle<UIBlockRoullettePopup>(this)] {
                           if (self) self->CompletePopup();
                       })
                       .id();
    } else {
        // Without a fade group the routine waits just as long, so listeners hear of the end at the
        // same moment.
        co_await WaitForSeconds{lastBlockSFXdelay + 0.5f + kFadeSeconds};
        CompletePopup();
    }
}

// ---- the templates ----

namespace {

constexpr std::array<Color, 5> kConfettiColors{
    Color{1, 0.85f, 0.2f, 1}, Color{0.3f, 0.85f, 1, 1}, Color{1, 0.35f, 0.55f, 1}, Color{0.5f, 1, 0.4f, 1},
    Color{0.85f, 0.5f, 1, 1}};
constexpr int kConfettiPieces = 20;
constexpr float kConfettiSeconds = 1.2f;

// A ring of paper bits flying out of the icon's place and fading, then gone.
GameObject* BuildConfetti(Transform* parent) {
    GameObject* root = ScreenTemplates::Panel(parent, "RouletteConfetti", 0, 60, 10, 10, false);
    for (int i = 0; i < kConfettiPieces; ++i) {
        GameObject* bit = ScreenTemplates::Panel(root->transform(), "Bit" + std::to_string(i), 0, 0, 12, 18);
        auto* image = bit->GetComponent<Image>();
        image->color = kConfettiColors[static_cast<size_t>(i) % kConfettiColors.size()];
        image->raycastTarget = false;
        // The bits are spread evenly, 360 / 20 = 18 degrees apart, and their reach cycles through
        // 170, 210 and 250 to make the ring uneven. Bit 5 goes to 90 degrees with reach 250, about
        // (0, 250).
        const float angle = 6.2831853f * static_cast<float>(i) / kConfettiPieces;
        const float reach = 170.0f + 40.0f * static_cast<float>(i % 3);
        Tween::Move(bit, Vector3{reach * std::cos(angle), reach * std::sin(angle), 0}, kConfettiSeconds)
            .setEase(Ease::OutCubic);
    }
    // The fade fills the last 0.6 s of the 1.2 s flight. The root is destroyed at 1.3 s, after the
    // movement and the fade are both over.
    Tween::Alpha(root, 0.0f, 0.6f).setDelay(kConfettiSeconds - 0.6f);
    Object::Destroy(root, kConfettiSeconds + 0.1f);
    return root;
}

GameObject* BuildBlockRoullettePopup(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UIBlockRoullettePopup::PrefabScreenName, false);
    root->SetActive(false);  // wakes once wired
    auto* fade = root->AddComponent<CanvasGroup>();
    auto* popup = root->AddComponent<UIBlockRoullettePopup>();
    popup->isModal = true;
    popup->useLandscapeModalRoot = true;
    popup->fadeGroup = fade;
    // A see-through background: the field stays in view and a tap on it mines.
    GameObject* shade = ScreenTemplates::Panel(root->transform(), "Background", 0, 0, 0, 0);
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = {0, 0, 0, 0.25f};
    shade->AddComponent<Button>()->onClick.Add(Action(popup, &UIBlockRoullettePopup::TapBackgroundClick));
    GameObject* frame = ScreenTemplates::Panel(root->transform(), "Frame", 0, 60, 220, 220);
    frame->GetComponent<Image>()->color = {0.1f, 0.1f, 0.14f, 0.9f};
    // Frame and icon take no hits, so a tap on them reaches the background's button as well.
    frame->GetComponent<Image>()->raycastTarget = false;
    GameObject* icon = ScreenTemplates::Panel(frame->transform(), "RouletteImage", 0, 0, 170, 170);
    icon->GetComponent<Image>()->raycastTarget = false;
    popup->rouletteImage = icon->GetComponent<Image>();
    popup->onChangeSFX = Resources::Load<AudioClip>(std::string(ResourceManager::ClipPath(ResourceManager::AudioLabel::TabSmallClick)));
    popup->ConfettiEffect = Resources::Load<Template>(UIBlockRoullettePopup::kConfettiTemplatePath);
    root->SetActive(true);
    return root;
}

} // namespace

void UIBlockRoullettePopup::RegisterTemplate() {
    // The popup's build loads the confetti by this path, so it must be registered before a popup
    // is built.
    Resources::RegisterTemplate(UIBlockRoullettePopup::kConfettiTemplatePath, BuildConfetti);
    Resources::RegisterTemplate(ScreenNames::TemplatePath(PrefabScreenName), BuildBlockRoullettePopup);
}
