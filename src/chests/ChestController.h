#pragma once
// The chest slots: four slots that hold found chests and the free chest, each with an unlock
// timer in real seconds on the named timer "ChestTimer" (only one slot counts down at a time;
// the free chest counts beside it). The chest kinds' sets and the one opening operation that
// every grant of a chest goes through live here too. Single scene instance, kept across scene
// loads; main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chests/ChestKinds.h"
#include "chests/ChestSize.h"
#include "core/SingletonBehaviour.h"
#include "engine/DateTime.h"
#include "engine/Delegate.h"
#include "engine/Enum.h"
#include "engine/Math.h"
#include "events/SpecialEvent.h"

class ChestAnimationNew;
namespace engine {
class Sprite;
class Template;
}

#define TW_CHEST_STATE_MEMBERS(X) X(Empty, 0) X(Active, 1) X(Timer, 2) X(Ready, 3)

// One slot (or the free chest) and its unlock timer.
class ChestData {
public:
    TW_NESTED_ENUM(ChestState, int32_t, TW_CHEST_STATE_MEMBERS)

    static constexpr int32_t SECONDS_PER_RUNIC = 720;
    static constexpr int32_t CHEST_TIMER_EMPTY = -2;
    static constexpr int32_t CHEST_TIMER_ACTIVE = -1;
    static constexpr const char* kTimerName = "ChestTimer";

    bool isFreeChest = false;
    int32_t totalDurationSeconds = 0;  // set when the timer starts; not saved
    int32_t remainDurationSeconds = 0;
    ChestState chestState = ChestState::Empty;
    ChestSize chestSize = ChestSize::iron;

    engine::Event<> OnTimerChangeEvent;
    engine::Event<> OnChestOpenEvent;
    engine::Event<ChestData*> OnChestReadyEvent;

    // Starts the unlock; nothing while another slot counts down (the free chest excepted) or for
    // a kind the drop tables leave out.
    void StartChestTimer();
    // An Active or counting chest becomes Ready at once.
    void ForceToOpen();
    // Opens a Ready chest through the chest controller; nothing otherwise.
    void OpenChest();
    void ActivateChest() { chestState = ChestState::Active; }
    // The held kind; for the free chest the kind opening it gives now (the season's).
    ChestSize GetChestSize() const;
    int32_t GetTotalUnlockDuration() const;
    // Empty, Ready and Active show their term's text; a counting chest its time left.
    std::string GetTimeStatusString() const;
    // The time left as a time of day, HH:mm:ss (the hours wrap at 24).
    std::string GetTimeCountdownString() const;

    // -2 Empty, -1 Active, 0 Ready, anything else counting down with that many seconds left. A
    // free chest loaded Empty or Active starts counting at once.
    void InitFromSavedData(int32_t saved);
    // Takes the seconds away off the timer; a counting chest at or below 0 becomes Ready.
    void UpdateTimerFromResume(int32_t seconds);
    // The once-a-second step on "ChestTimer".
    void Tick();
    // Leaves "ChestTimer".
    void StopTicking();

private:
    void OpenChestFinal();
};

// What a chest kind looks like in the screens.
struct ChestDisplayData {
    ChestSize size = ChestSize::iron;
    std::shared_ptr<engine::Sprite> sprite;
    engine::Color flavorColor{1, 1, 1, 1};
};

// The kinds' sets (IsFreeChest, IsIAPChest, ...) are ChestKinds' (chests/ChestKinds.h).
class ChestController : public M8::SingletonBehaviour<ChestController>, public ChestKinds {
public:
    static constexpr int32_t MAX_CHEST_SLOTS = 4;
    static constexpr int32_t MAX_TIMER_SLOTS = 1;
    static constexpr int32_t FREE_CHEST_SLOTS = 1;

    std::shared_ptr<engine::Template> chestOpenScenePrefab;
    std::array<ChestData, MAX_CHEST_SLOTS> chests{};
    std::array<ChestData, FREE_CHEST_SLOTS> freeChests{};
    // The discovery order's seed and position (saved); the order itself is rebuilt from them.
    int32_t chestShuffleSeed = 0;
    int32_t chestDiscoverIndex = 0;
    std::vector<ChestSize> m_baseChestRolls;
    std::vector<ChestSize> m_shuffledChestRolls;

    static inline engine::Event<> OnChestAdded{};
    static inline engine::Event<> OnStateLoaded{};
    static inline engine::Event<> OnChestReadyEvent{};
    static inline engine::Event<> OnChestOpenEvent{};

    std::vector<ChestDisplayData> chestDisplayData;
    ChestDisplayData defaultDisplayData;
    // The opening scene made last; a scene is up while it lives.
    engine::Handle<engine::GameObject> ChestOpenInstance;

    // ---- The kinds (the sets are ChestKinds') ----
    static SpecialEvent GetEventForChest(ChestSize size);
    // The free chest's kind in a season (preabilitytutorial before normal chests are open).
    static ChestSize FreeChestSizeForSeason(SpecialEvent season);
    static int32_t GetRunicCostForIAPChestSize(ChestSize size);
    // The opening scene's template path of a kind.
    static std::string ChestAnimationPath(ChestSize size);

    // ---- Slots ----
    // Into the first Empty slot, Active; false with nothing changed when every slot holds one.
    bool TryAddChest(ChestSize size);
    bool CanAddChest() const;
    int32_t GetNumTimerChests() const;
    bool CanStartChestTimer() const { return GetNumTimerChests() < MAX_TIMER_SLOTS; }
    int32_t GetNumActiveChests() const;
    // Slots and the free chest in the Ready state (the HUD's chest badge). 0 before the chests exist.
    static int32_t GetNumReadyChests();

    // Counts the opening, rolls it, has GameData::handleChestDrops grant it and starts the
    // opening scene; none, with nothing done, while a scene is up and neither repeatChest nor force.
    // Grants open chests through OpenOrQueueChest instead, which cannot lose one.
    ChestAnimationNew* StartChestOpen(ChestSize size, bool repeatChest, bool force);
    // An opening is on screen and still taking taps (one closed by its last tap is not).
    bool IsOpeningShown() const;

    // Where OpenOrQueueChest put a chest: opened now (with its scene), waiting behind the opening
    // on screen, or nowhere (no chest controller, or the price refused).
    struct HeldChest {
        bool held = false;
        ChestAnimationNew* openedNow = nullptr;
        explicit operator bool() const { return held; }
    };
    // The one way a grant opens a chest. With no opening on screen the chest opens now; while one
    // is on screen it waits at the back of GameData::chestPendingOpenQueue and opens when the
    // openings before it have closed. `then` runs once the last of those openings has closed.
    // `pay`, the grant's price, is asked only once the chest can be held; refused, nothing opens.
    static HeldChest OpenOrQueueChest(ChestSize size, std::function<void()> then = {},
                                      const std::function<bool()>& pay = {});
    // Runs `then` once the opening on screen, and the openings chained after it, have closed; at
    // once with none on screen.
    static void RunAfterOpenings(std::function<void()> then);
    const ChestDisplayData& GetDisplayDataForSize(ChestSize size) const;

    // ---- Saving and time away ----
    void LoadFromSave(const std::vector<int32_t>& timers, const std::vector<int32_t>& sizes,
                      const std::vector<int32_t>& freeTimers, int32_t shuffleSeed, int32_t discoverIndex);
    // A new game: slots empty, the free chest counting its full duration.
    void ResetData();
    void UpdateTimersFromResume(engine::DateTime lastResume);
    // Ends the free chest's wait (the chest-store tutorial).
    void ResetFreeChestTimer();
    std::vector<int32_t> GetSerializedTimerData() const;
    std::vector<int32_t> GetSerializedFreeTimerData() const;
    std::vector<int32_t> GetSerializedChestSize() const;

    // ---- The discovery order ----
    void ShuffleChestDropOrder(int32_t seed);
    // The next chest of the order; the position moves on in every case.
    ChestSize DiscoverNextChest();
    std::string _debugLogchestOrder() const;

protected:
    void OnInstanceInit() override;
    void OnInstanceDeinit() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnChestDataReady(ChestData* data);
    void OnSpecialEventUpdate();
    void RaiseStateLoaded();
    static int32_t NewSeed();
};
