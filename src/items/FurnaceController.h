#pragma once
// The furnace of the main scene. Not built yet: catching its ad boost and its work up after an
// absence and cancelling its work are only noted, and its saved state (the work in progress, the selected block, the boost)
// is kept class-wide and given back to the save, so that it outlives the scene.
#include <cstdint>
#include <optional>

#include "engine/DateTime.h"
#include "engine/Object.h"
#include "engine/SingleInstance.h"
#include "mining/BlockIndex.h"

// The craft the furnace is working on.
struct FurnaceOperation {
    BlockIndex CraftedBlock = BlockIndex::Dirt;
    float RemainingCraftTime = 0.0f;  // seconds
};

class FurnaceController : public engine::Component {
public:
    static inline engine::SingleInstance<FurnaceController> Instance;

    using Operation = FurnaceOperation;
    static inline bool FurnaceActive = false;
    static inline Operation CurrentOperation{};
    static inline int32_t CraftQueueSize = 0;
    static inline int32_t CraftQueueTotalSize = 0;
    static inline BlockIndex SelectedBlock = BlockIndex::Dirt;
    static inline int32_t AdBoostDurationSec = 0;
    static inline int32_t BoostLevel = 0;
    // Takes the saved work in progress.
    static void SetupFromLoad(BlockIndex block, int32_t remainingSeconds, int32_t queueCount, int32_t queueTotal);
    // Advances the work in progress by the seconds the game was closed.
    static void HandleIdleReturnTime(int32_t seconds);
    // Stops the work in progress and gives its ingredients back (before another game is applied).
    static void CancelOps();
    static void ResetSavedStateForTests();
    // Whether the inventory holds every component of the block's recipe `count` times over. The
    // furnace's recipe discounts are not built yet: the plain recipe is counted.
    static bool CanConvert(BlockIndex block, int32_t count);

    // Without saved boost values (as on resume) a running boost loses the seconds since lastSession.
    void SetupBoostFromResume(engine::DateTime lastSession, std::optional<int32_t> saveDataBoostSeconds = {},
                              std::optional<int32_t> saveDataBoostLevel = {});

    void Awake() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
