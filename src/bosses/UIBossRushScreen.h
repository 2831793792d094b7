#pragma once
// The boss rush's two screens. "BossRushScreen" shows the cooldown with its two skips (runic, a
// video) or the start button, the best and last run times and the player's rank; a full run
// shows it again at its end. "BossRushFailureScreen" comes up when a rush boss is lost (the run
// has already ended): continue after a video with the unbeaten boss and a full clock, retry (back
// to the rush screen) or cancel (one more loss). Both watch videos the same way: input is blocked
// until the video closes, and only a completion for the screen's own placement pays.
#include <cstdint>
#include <string>
#include <vector>

#include "store/AdsController.h"
#include "ui/UIScreen.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}

// What both screens share: one video at a time, its handlers on while it runs.
class UIBossRushAdScreen : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kClickBlockSource = "BossRushResetAd";
    // Raised when either screen has gone, however it closed: they close themselves, which the
    // screen manager announces to nobody, and the field's strips stepped aside for them.
    static inline engine::Event<> Closed;

    void OnDestroy() override;

protected:
    void ShowVideo(AdsController::AdPlacements placement);
    virtual void OnVideoCompleted(AdsController::AdPlacements placement) = 0;
    // The handlers off and the input given back.
    void AdCleanup();
    void Unblock();

private:
    void SubscribeAdHandlers(bool on);
};

class UIBossRushScreen : public UIBossRushAdScreen {
public:
    static constexpr const char* kScreenName = ScreenNames::BossRushScreen;
    static constexpr const char* kRunicItem = "BossRushTimerReset";

    engine::Handle<engine::Text> timerText, runicCostText, bestTimeText, previousTimeText, bossRushRankText;
    engine::Handle<engine::CanvasGroup> timerRoot, readyRoot, bestTimeRoot, lastTimeRoot;
    std::vector<engine::Handle<engine::Image>> bossIcons;

    void Show() override;
    using UIScreen::Hide;
    void UpdateView();
    // "mm:ss" then the milliseconds at half size: 83456 gives "01:23<size=50%>456<size=100%>".
    static std::string TranslateSecondsToTimeString(int32_t milliseconds);
    // The cooldown's whole hours, two digits (5400 s gives "01").
    static std::string CooldownHours(int32_t seconds);

    // ---- buttons ----
    void StartBossRush();
    void ResetRunic();
    void OnAdButtonClick() { ShowVideo(AdsController::AdPlacements::BossRushTimer); }
    void OnCloseButton() { RemoveSelf(); }

    static void RegisterTemplate();

    void Update() override;

protected:
    bool WantsUpdate() const override { return true; }  // the countdown, while it is open
    void OnVideoCompleted(AdsController::AdPlacements placement) override;
};

class UIBossRushFailureScreen : public UIBossRushAdScreen {
public:
    static constexpr const char* kScreenName = ScreenNames::BossRushFailureScreen;
    static constexpr float kShowSeconds = 0.2f;
    static constexpr float kPanelHeight = 32;

    engine::Handle<engine::CanvasGroup> fadeGroup;

    void Show() override;
    using UIScreen::Hide;
    void OnRetryButton();
    void OnCancelButton();
    void ShowAd() { ShowVideo(AdsController::AdPlacements::BossRushContinue); }

    static void RegisterTemplate();

protected:
    void OnVideoCompleted(AdsController::AdPlacements placement) override;
};
