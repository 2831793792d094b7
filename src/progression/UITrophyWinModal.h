#pragma once
// The screen "UITrophyWinModal": after a won boss fight it shows the boss's trophy, the wins and
// the way to the next level, counts the new win a second after opening (the win record rises
// here, exactly once per opening, also when the modal goes early), pulses the count, fills the
// bar, reveals a level reached, and leaves by itself about 7 s after opening. Main thread.
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "progression/Record.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreen.h"

class UIBarFill;
struct TrophyData;
namespace engine {
class Animator;
class AudioClip;
class CanvasGroup;
class Image;
class LocalizationParamsManager;
class RectTransform;
class Text;
} // namespace engine

class UITrophyWinModal : public UIScreenManager::UIScreen {
public:
    static constexpr const char* PrefabScreenName = ScreenNames::UITrophyWinModal;
    static constexpr const char* kUnlockState = "TrophyUnlock";

    // ---- given with the template ----
    engine::Handle<engine::CanvasGroup> FullModal;
    engine::Handle<engine::RectTransform> FullModalRect;
    engine::Handle<engine::CanvasGroup> NextTrophyGroup, NextTrophyGroupBar, MaxTrophyGroup;
    engine::Handle<engine::Text> WinsText;
    engine::Handle<engine::LocalizationParamsManager> WinsParams, TitleParams, NextTrophyParams;
    engine::Handle<engine::Image> TrophyImg;
    engine::Handle<UIBarFill> progressBar;
    std::shared_ptr<engine::AudioClip> LevelUpSfx, ProgFillLowSfx, ProgFillMedSfx, ProgFillHighSfx;
    engine::Handle<engine::Animator> AccoladeAnimator;

    // ---- the showing ----
    const TrophyData* tData = nullptr;
    int32_t previousLevel = 0;
    int32_t newLevel = 0;
    bool winCounted = false;
    float barFill = 0;

    // Shows the modal for the trophy. Without a trophy asset or a screen manager there is nothing
    // to show, and the win (of `winRecord`) is counted at once so that it is never lost.
    static void CreateModal(const TrophyData* trophy, Record winRecord);
    void Initalize(const TrophyData& trophy);
    // The reveal of the new level, at the moment the "TrophyUnlock" animation shows it.
    void UpdateTrophySprite();

    void OnDestroy() override;
    static void RegisterTemplate();

private:
    void CountWin();
    void SetBar(float fill);
    engine::Routine Opening();
    engine::Routine WinCount();
    engine::Routine Closing(float delay);
    engine::Routine Reveal();
};
