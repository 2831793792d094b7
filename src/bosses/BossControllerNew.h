#pragma once
// The boss cycle of the main game: breaks in the top biome fill a block quota once the summon
// cooldown ("BOSS_TIMER", real seconds) has run out; a full quota with no cooldown makes a boss
// ready; a summon takes the next boss of the rotation (the balance's default list or the server's
// current season), loads its template and starts its fight one frame later; the win is paid and
// the cycle moved on the moment the boss is beaten, and the finish shows it. One scene instance;
// the counters, the rotation and the events are class-level so the save and the screens reach
// them without it. Main thread only.
//
// Sections of the .cpp: state and start-up / quota and cooldown / rotation / summon and spawn /
// server seasons / finish / prices and time away.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bosses/BossData.h"
#include "bosses/BossType.h"
#include "engine/DateTime.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"

class BossScript;
class UIBossTimer;
namespace engine {
class AudioClip;
class AudioSource;
class Template;
}

class BossControllerNew : public engine::Component {
public:
    static inline engine::SingleInstance<BossControllerNew> Instance;

    static inline bool BossActive = false;
    static inline int32_t blocksForSummon = 0;
    static inline int32_t bossSummonTimerRemaining = 0;  // seconds, never below 0 after a tick
    static inline int32_t BossSummonIndex = 0;
    static inline std::vector<BossType> BossDefaultRotationList{};
    static inline std::vector<BossType> BossRotationList{};
    static constexpr const char* BossTimer = "BOSS_TIMER";
    static inline bool BossWasReady = false;

    static inline engine::Event<BossScript*> OnBossStart{};
    static inline engine::Event<BossType, bool> OnBossCompleted{};
    static inline engine::Event<> OnBossBlockIncrease{};
    static inline engine::Event<> OnBossProgressWrongBiome{};
    static inline engine::Event<> OnBossSummonTimerChange{};
    static inline engine::Event<> OnBossReady{};

    // Boss rush: its clock starts at and never holds more than this many seconds.
    static constexpr float BossRushStartTime = 60.0f;
    static inline bool isBossRush = false;
    static inline std::vector<BossType> BossRushList{};
    static inline float BossRushTimeRemaining = 0;
    static inline engine::DateTime BossRushStartDateTime{};
    static inline engine::Handle<UIBossTimer> bossRushTimer{};

    // The cache of GetBossData (tests may fill it).
    static inline std::map<BossType, std::shared_ptr<BossData>> bossDataCollection{};
    // The live boss, none between fights.
    engine::Handle<BossScript> CurrentBossSpawned;
    // The rush music's channel while a rush holds it; cleared once it is given back, so a later
    // end never stops a channel lent to someone else.
    engine::Handle<engine::AudioSource> audioSourceBossRush;
    std::shared_ptr<engine::AudioClip> BossRushMusic;
    // The rush widget's canvas, made by the first start of a run.
    std::shared_ptr<engine::Template> bossRushCanvasPrefab;
    static constexpr const char* kBossRushCanvasPath = "Bosses/BossRushCanvas";
    static constexpr const char* kBossRushMusicPath = "Audio/Music/BossRushMusic";

    // ---- Data and readiness ----
    // The boss's data asset, cached (none when it has none).
    static std::shared_ptr<BossData> GetBossData(BossType b);
    static int32_t BossBlockRequirement();
    static bool BossIsReady();
    static bool CanSummonBoss(BossType boss);
    // The boss the next summon brings; keeps BossSummonIndex pointing at it.
    static BossType GetNextBossType();
    static std::shared_ptr<BossData> GetNextBossData() { return GetBossData(GetNextBossType()); }

    // ---- Summons ----
    // The player's summon: nothing unless a boss is ready.
    static void SummonBoss();
    // That boss at once, without a readiness check.
    static void SummonBoss(BossType boss, bool shouldPlayDefaultAudio);
    BossScript* GetCurrentBoss() const { return CurrentBossSpawned.get(); }
    void SendBossStartEvent();

    // ---- Cooldown ----
    void StartTimer();
    void StopTimer();
    static void OnTimerEvent();
    static void OnWallBreak(BlockIndex index);
    // After a paid skip: no cooldown left.
    static void ResetTimer();
    static void SetTimer(int32_t seconds);
    void _debugSkipBoss();
    static double GetBossResetPickCost();
    static std::string GetSummonTimerString();
    static void UpdateTimerFromResume(engine::DateTime lastResume);

    // ---- State ----
    // A new game: nothing towards the next summon.
    static void Reset();
    static void LoadFromSave(int32_t bossBlocks, int32_t bossTimer, int32_t bossSummons);
    static void UpdateBossList();
    static void UpdateSeasonalBossQuest(int64_t currentBossSeasonEndTime);
    static void ResetForTests();

    // ---- Finish ----
    // The live boss is beaten (its end's look is still to play): what the win pays is the
    // player's from now and saved at once, so a kill while the end plays loses none of it. The
    // boost, the trophy's win, the cooldown and the rotation move on, and the chest is held for
    // the finish to open; in a rush only the last win counts, completing the run. A boss that is
    // not the live one is ignored. Called once per fight, by BossScript.
    void RecordWin(BossScript* bScript);
    // Ends the fight of the live boss, once, after its end's look: a win recorded shows its chest
    // (and the trophy after it), the rush moves on or shows its screen; a boss that is not the
    // live one is ignored.
    void FinishBoss(BossScript* bScript);
    static void ShowTrophyAward(const BossData& bData);
    // Boss rush: five bosses of the pool in a row on one clock. A new run needs the cooldown at 0
    // and charges it; `restart` continues the run after a loss (same bosses, start time and a
    // full clock) regardless of the cooldown. The end of a lost run counts a loss and lets the
    // music and the widget go; the unbeaten bosses stay for a continue.
    static void StartBossRush(bool restart);
    static void EndBossRush();
    // Every boss but the Witches and the birthday Meatloaf.
    static std::vector<BossType> BossRushPool();
    // Five bosses of the pool in random order.
    static std::vector<BossType> NewBossRushList();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void summonBoss(BossType boss, bool shouldPlayDefaultAudio);
    engine::Routine spawnBoss(std::shared_ptr<engine::Template> bossTemplate, bool shouldPlayDefaultAudio, BossType boss);
    // A summon that brought no fight: the field and the screens are the player's again.
    void AbandonSummon();
    void SetUpInMainScene();
    void AwardBossChest(std::shared_ptr<BossData> bData);
    // Opens the chest, or queues it behind the opening on screen, and runs `then` after the
    // openings, so a win is never lost to a busy screen.
    void AwardChest(ChestSize chest, std::function<void()> then);
    void FinishRush(BossScript* bScript, bool success);
    // The run's records, its time sent, the boost, its chest held and the cooldown.
    static void RecordRushWon();
    // A fight against the season's boss, won or lost.
    static void CountSeasonalFight(const BossData& bData);
};
