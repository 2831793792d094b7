#pragma once
// The daily reward, screen "DailyReward": once per server calendar day one box of a repeating
// 16-box schedule (chests, runic, mystery blocks) may be collected; each collected day moves one
// box on. Asked for when the main scene starts and after a cloud save was applied (only when a day
// is due), and by the social screen's daily button (always shown). The saved fields change only on
// collection, and a day is paid at most once however many showings were queued for it. Main
// thread.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "chests/ChestSize.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "mining/BlockIndex.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreen.h"

namespace engine {
class CanvasGroup;
class DateTime;
class GameObject;
class Image;
class Localize;
class LocalizationParamsManager;
class Template;
class Text;
} // namespace engine
class UIGridLayout;

#define TW_DAILY_REWARD_TYPE_MEMBERS(X) X(Chest, 0) X(Runic, 1) X(MysteryBlock, 2) X(EggBundle, 3)
TW_ENUM(DailyRewardType, int32_t, TW_DAILY_REWARD_TYPE_MEMBERS)

// One box of the row.
class UIDailyRewardsItem : public engine::Component {
public:
    engine::Handle<engine::Text> dayText, countText;
    engine::Handle<engine::LocalizationParamsManager> dayTextParams;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::GameObject> checkMark, glow;
    engine::Handle<engine::CanvasGroup> alphaScaler;
    std::function<void()> rewardAction;
    bool earned = false;
    DailyRewardType rewardType = DailyRewardType::Chest;
    ChestSize chestRewardSize = ChestSize::iron;

protected:
    bool WantsUpdate() const override { return false; }
};

class UIDailyRewards : public UIScreenManager::UIScreen {
public:
    static constexpr const char* PrefabScreenName = ScreenNames::DailyReward;
    static constexpr const char* kBoxPool = "DailyRewardBoxes";
    static constexpr int NUM_BOXES_SHOWN = 16;
    static constexpr float kGemUpdatePeriod = 0.25f;
    static constexpr float kQueueDelay = 5.0f;
    static constexpr float kGateRetrySeconds = 30.0f;

    struct DailyRewardData {
        bool fromUI = false;
        bool hasReward = false;
        bool hideReset = false;
        bool resetInLessThanHour = false;
        int32_t changedDayOfYear = 0;
        int32_t changedDaysRewardedStreak = 0;
        int32_t changedmaxRewardStreak = 0;
        int32_t hoursRemaining = 0;
        int32_t rewardIndex = 0;
    };

    // A request is being worked on; the last-hour re-read of the server time was made this run.
    static inline bool mutexHeld = false;
    static inline bool zeroTimeChecked = false;

    // ---- given with the template ----
    std::shared_ptr<engine::Template> itemTemplate;
    engine::Handle<UIGridLayout> gridLayout;
    engine::Handle<engine::CanvasGroup> alphaScaler, buttonAlphaScaler, timerAlphaScaler;
    engine::Handle<engine::Localize> buttonText, resetText;
    engine::Handle<engine::LocalizationParamsManager> resetTextParam;
    engine::Handle<engine::Text> collectText;
    std::string runicImg, eggImg;

    // ---- one showing ----
    DailyRewardData rData;
    std::vector<engine::Handle<UIDailyRewardsItem>> m_items;
    engine::Handle<UIDailyRewardsItem> currentReward;
    std::vector<BlockIndex> gemIndexes;
    std::vector<std::string> gemImgs;
    // The mystery boxes (days 6, 9, 11); a box that shows the block it gave stops spinning (-1).
    // Each showing starts from the full set.
    std::array<int32_t, 3> spinnerRewardIndexes{5, 8, 10};
    bool spinnerEnabled = false;
    float gemUpdateTimeLeft = kGemUpdatePeriod;
    int32_t gemSpinIndex = 0;
    bool collected = false;

    static constexpr float kLockedNoteSeconds = 2.5f;

    // The one entry point. fromUI: the player's button (always shows, resets the screens; before
    // the chests open it says why there is nothing yet).
    static void ShowDailyReward(bool fromUI);
    static void TimeCalcAndShow(bool fromUI);
    // The record for the player state now, with `now` the server's date (or the device's UTC time
    // when the server's is not known, which makes no day due).
    static DailyRewardData CalcRewardData(bool fromUI, bool serverTimeKnown, const engine::DateTime& now);
    // The event's small chest that stands in for the iron chests of the schedule, if any.
    static ChestSize SwapChest(ChestSize scheduled);

    void Show(const DailyRewardData& data);
    void OnMainButtonPress();
    void OnBackgroundPress();
    void CollectClicked();
    void CloseAnimation();

    // ---- grants ----
    static void ChestReward(ChestSize size);
    static void RunicReward(int32_t count);
    void MyseryBlockReward();
    static void EggBundleReward();

    void Update() override;
    static void RegisterTemplate();

protected:
    bool WantsUpdate() const override { return true; }

private:
    bool closing = false;
};
