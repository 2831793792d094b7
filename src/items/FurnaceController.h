#pragma once
// The furnace of the main scene: it turns held blocks into another kind, one block at a time,
// over the three named timers "FuranceTick", "FurnaceAnimation" and "FurnaceBoost" (names kept:
// saves and logs of the field know them). The work in progress, the selected block and the ad
// boost are class-wide, so that a save loaded before the main scene exists (and the next save)
// sees them; the component only drives the timers. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Delegate.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/SingleInstance.h"
#include "mining/BlockIndex.h"

#define TW_FURNACE_BOOST_LEVEL_MEMBERS(X) \
    X(None, 0)                            \
    X(x2, 1)                              \
    X(x3, 2)                              \
    X(x4, 3)                              \
    X(x8, 4)                              \
    X(x10, 5)

// The speed-up of an ad boost (x10 is the subscriber's, never rolled). Its name is what screens
// and analytics show.
TW_ENUM(FurnaceBoostLevel, int32_t, TW_FURNACE_BOOST_LEVEL_MEMBERS)

class FurnaceController : public engine::Component {
public:
    // The one running conversion. Times are single precision: a 10 s block then ends on exactly
    // the hundredth 0.1 s tick.
    class FurnaceOperation {
    public:
        FurnaceOperation(BlockIndex block, int32_t n);
        BlockIndex CraftedBlock;
        int32_t TotalBlocksToCraft;
        int32_t RemainingBlocksToCraft;  // the block in progress included
        float TotalBlockCraftTime;       // base seconds of one block
        float BoostedCraftTime;          // seconds the block in progress started with
        float RemainingCraftTime;        // seconds left on the block in progress
        bool OpStarted = false;          // the block in progress has its boosted time
    };

    // The target block; setting it raises SelectedBlockChanged, also when it does not change.
    struct SelectedBlockProperty {
        SelectedBlockProperty& operator=(BlockIndex block);
        operator BlockIndex() const { return value; }
        BlockIndex value = BlockIndex::Wood;
    };

    static constexpr const char* furnaceTimer = "FuranceTick";
    static constexpr const char* aniTimerName = "FurnaceAnimation";
    static constexpr const char* boostTimerName = "FurnaceBoost";
    static constexpr float kTickSeconds = 0.1f;
    static constexpr int32_t kAdBoostSeconds = 7200;

    static inline engine::SingleInstance<FurnaceController> Instance;

    static SelectedBlockProperty SelectedBlock;
    static std::optional<FurnaceOperation> CurrentOperation;
    static inline bool FurnaceAdBoosted = false;
    static inline FurnaceBoostLevel BoostLevel = FurnaceBoostLevel::None;
    static inline int32_t AdBoostDurationSec = 0;
    static inline std::optional<BlockIndex> lastBlockCrafted{};
    static inline std::optional<int32_t> lastQueueTotalSize{};

    static inline engine::Event<> FurnaceTimerTick{};
    static inline engine::Event<> FurnaceOpComplete{};
    static inline engine::Event<> FurnaceConversionDone{};
    static inline engine::Event<> SelectedBlockChanged{};
    static inline engine::Event<> FurnaceDupeEvent{};
    static inline engine::Event<> FurnaceBoostTimerTick{};
    static inline engine::Event<const std::string&> FurnaceAnimationEvent{};  // the frame's sprite

    // The four looks of the furnace picture, as sprite names (at least two frames each).
    std::vector<std::string> FurnaceAnimations, FurnaceAnimationsNuke, FurnaceAnimationsCauldron,
        FurnaceAnimationsOven;

    static bool FurnaceActive() { return CraftQueueSize() > 0; }
    static int32_t CraftQueueSize() { return CurrentOperation ? CurrentOperation->RemainingBlocksToCraft : 0; }
    static int32_t CraftQueueTotalSize() { return CurrentOperation ? CurrentOperation->TotalBlocksToCraft : 0; }

    // What `count` blocks of `block` cost, component by component in recipe order, after the
    // recipe discount (a non-zero cost never drops below 1). Empty for a block without a recipe.
    struct Cost {
        BlockIndex block;
        int32_t amount;
    };
    static std::vector<Cost> RecipeCost(BlockIndex block, int32_t count);
    // One component's cost after the discount stat, the rule every furnace figure follows.
    static int32_t DiscountedAmount(int32_t amount);
    // How many of the amount the discount stat waives (at least 1 is always paid, so a waived
    // share may leave the cost as it was).
    static int32_t DiscountWaived(int32_t amount);
    // Whether the block can be crafted at all: it has a non-empty recipe and a design record.
    static bool HasRecipe(BlockIndex block);

    static bool CanConvert(BlockIndex b, int32_t count);
    static int32_t ConvertableQuantity(BlockIndex b);
    static bool ConvertNum(BlockIndex b, int32_t num);
    static void CancelOps();
    static void RefreshFurnace();
    static void CompleteCurrentOperation(int32_t crafts);
    static void HandleIdleReturnTime(int32_t secondsInt);
    static void SetupFromLoad(BlockIndex block, int32_t remainingSeconds, int32_t queueCount, int32_t queueTotalSize);
    // Without saved values (a resume) a running boost loses the seconds since lastSession; with
    // them (a load) the saved boost runs again for what is left of it.
    void SetupBoostFromResume(engine::DateTime lastSession, std::optional<int32_t> saveDataBoostSeconds = {},
                              std::optional<int32_t> saveDataBoostLevel = {});
    void ActivateBoost(int32_t duration, FurnaceBoostLevel level);
    static FurnaceBoostLevel RollForBoostLevel();
    static float BoostedCraftTimeFromTotalTime(float totalCraftTime);
    static float ReducedTimeFromBoost(float sec, FurnaceBoostLevel boostLevel);
    static float ReducedTimeFromBoost(int32_t sec, FurnaceBoostLevel boostLevel) {
        return ReducedTimeFromBoost(static_cast<float>(sec), boostLevel);
    }
    static int32_t CalcRemainingSecondsOnOp();
    static float CurrentOpFloatProgress();
    const std::vector<std::string>& CurrentFurnaceSpiteArray() const;

    // The timer steps, public for the frame-free tests.
    void FurnaceTick();
    void AnimationTick();
    void BoostTick();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The main scene's furnace, with placeholder pictures of its four looks.
    static FurnaceController* CreateInScene();
    static void ResetSavedStateForTests();

protected:
    bool WantsUpdate() const override { return false; }

private:
    static inline bool m_AudioDisabled = false;
    int32_t m_furnaceAniFrame = 0;
    bool m_furnaceDirection = false;
};

// Defined here: a nested type is complete only once its enclosing class is.
inline FurnaceController::SelectedBlockProperty FurnaceController::SelectedBlock{};
inline std::optional<FurnaceController::FurnaceOperation> FurnaceController::CurrentOperation{};
