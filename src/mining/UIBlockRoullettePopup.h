#pragma once
// The block roulette, the screen "UIBlockRoulette": random block icons spin, slowing down, and
// stop on the block chosen beforehand, with a click per change and confetti at the end. The
// block randomizer shows it, calls SetBlock with the block it rolled and applies that block from
// OnPopupComplete, which is raised once, when the popup has faded out. Taps on its background
// still mine the block behind it.
#include <cstdint>
#include <memory>

#include "engine/AnimationCurve.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "mining/BlockIndex.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreen.h"

namespace engine {
class AudioClip;
class CanvasGroup;
class Image;
class Template;
} // namespace engine

class UIBlockRoullettePopup : public UIScreenManager::UIScreen {
public:
    static constexpr const char* PrefabScreenName = ScreenNames::UIBlockRoulette;
    static constexpr const char* kConfettiTemplatePath = "Prefabs/RouletteConfetti";
    static constexpr float kFadeSeconds = 0.5f;

    // ---- timing (seconds) ----
    float delayBetweenChangeStart = 0.05f;
    float delayBetweenChangeEnd = 1.0f;
    float rouletteDuration = 3.0f;
    float lastBlockSFXdelay = 0.5f;
    float startRouletteDelay = 1.0f;
    // How fast the spin slows: 0..1 over 0..1 of the spin's duration; an ease-in (t squared), so
    // the changes stay quick for most of the spin.
    engine::AnimationCurve lerpCurve{{{0, 0, 0, 0}, {1, 1, 2, 2}}};

    // ---- given with the template ----
    engine::Handle<engine::Image> rouletteImage;
    engine::Handle<engine::CanvasGroup> fadeGroup;
    std::shared_ptr<engine::AudioClip> onChangeSFX;
    std::shared_ptr<engine::Template> ConfettiEffect;

    BlockIndex finalBlock = BlockIndex::Dirt;
    engine::Event<> OnPopupComplete;

    void SetBlock(BlockIndex block);
    // Starts the spin again towards the current finalBlock (a spin already running is dropped).
    void StartRoulette();
    void TapBackgroundClick();
    void CompletePopup();
    void Show() override;

    static void RegisterTemplate();

private:
    engine::Routine RouletteRoutine();
    void ShowIcon(BlockIndex block);
    void PlayChange();
    void SpawnConfetti();

    uint64_t m_routine = 0;
    int m_fadeId = -1;
    bool m_completed = false;
};
