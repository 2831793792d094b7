#pragma once
// The achievements: the catalogue, the checks that earn them and their reports to the platform's
// game services. Earning is local and immediate (GameData::achievementsEarned); the report
// follows when the player is signed in, and a confirmed report sets GachievementsEarned. The
// first call into the class sets up the id tables, the services and the power-event check.
// Main thread only; the services answer on the main thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Enum.h"
#include "mining/Biomes.h"
#include "pickaxes/Pickaxe.h"
#include "pickaxes/PickaxePowerState.h"
#include "progression/AchievementIds.h"


#define TW_ACHIEVEMENTS_SPECIAL_ACHIEVEMENT_EVENT_MEMBERS(X) \
    X(GlassPickBreak, 0) \
    X(OnFireFirst, 1) \
    X(Creeper, 2) \
    X(TNT, 3) \
    X(CandyPickaxeonCandyBlock, 4) \
    X(TNTAbilityOnBedrock, 5) \
    X(EnchantRunicBlock, 6) \
    X(BunnyDefeat, 7) \
    X(TrophyCount, 8)

#define TW_ACHIEVEMENTS_WORKER_TASK_MEMBERS(X) X(SignIn, 0) X(ViewAchievements, 1) X(ViewLeaderboards, 2) X(getAchievement, 3)

class Achievements : public AchievementIds {
public:
    // One-off events that features report; each stands for one achievement.
    TW_NESTED_ENUM(SpecialAchievementEvent, int32_t, TW_ACHIEVEMENTS_SPECIAL_ACHIEVEMENT_EVENT_MEMBERS)
    // What to do once signed in.
    TW_NESTED_ENUM(WorkerTask, int32_t, TW_ACHIEVEMENTS_WORKER_TASK_MEMBERS)
    using Callback = std::function<void(std::optional<WorkerTask>, std::optional<AcIds>)>;

    enum class AchievementState { NotLoaded, Loaded, Error };
    static inline AchievementState AState = AchievementState::NotLoaded;
    // Set by the social tab's buttons just before they ask for a view; a view opens only while
    // it is set, and opening clears it.
    static inline bool ViewCallFromGUI = false;

    // The platform's ids of the leaderboards.
    static const std::string leaderboardPPS;
    static const std::string leaderboardPicks;
    static const std::string leaderboardPicksBillions;
    static const std::string leaderboardPrestige;

    // ---- earning ----

    // Earns an achievement; not Online, one already earned is left alone. Online re-reports it.
    static void GetAchievement(AcIds aCode, bool Online);
    static bool IsAchievementEarned(std::optional<AcIds> id);
    static bool AlreadyUnlocked(AcIds id);
    // The periodic re-report of one earned achievement the platform has not confirmed.
    static void CompletePendingAC(int32_t acidInt);
    // The achievement an event stands for (the creeper's by the count of creeps defeated).
    static void UnlockSpecial(SpecialAchievementEvent event, int32_t creeperCount);

    // ---- the checks ----

    // Every tier of lifetime picks reached.
    static void EventTotalPick(double lifetimePicks);
    // The highest tier of full swings reached, alone.
    static void EventTruePick(double lifetimeSwings);
    // The lifetime block ladder and the three block-count achievements.
    static void AchievementEventBlock(double lifetimeBlocks);
    // All four books held at once.
    static void BookItemsCheck();
    // Picks per second, the gear sets, the discount skill, the biome items and the seasonal sets.
    static void PPSUnlock(double ppsValue);
    static void BiomeItemCheck();
    static void EventAsteroidKeyCheck();
    static void SpongeAndStarfishCheck();
    // The seasonal collection achievements.
    static void EventSeason();
    // The pickaxe's own achievement, and the all-core-pickaxes one when due.
    static void PickaxeUnlock(Pickaxe pickaxe);
    // The first-chest achievement (at most 100 chests opened) or the hundred-chests one.
    static void EventChest(int32_t chestsOpened);
    static void EventBiomeUnlock(Biomes biome);
    static void EventPrestigeCheck();
    // The furnace's two achievements, from its lifetime records.
    static void EventFurnaceCheck();
    // More than three potions in use at once.
    static void EventAbilityPotionsCheck();
    // The drill's uses and the critical hits made under the critical potion.
    static void EventAbilityUsage();
    // More than two of the music pickaxe's tracks heard.
    static void SonoMusicCheck();
    // The power meter's handler: the first power, and the fireworks.
    static void CheckPickaxePower(PickaxePowerStates::PowerState state);

    // ---- the game services ----

    // Sets GameData::UserAchievementAuth to whether the game-services user is signed in.
    static void InitPlatform();
    // Signs in when needed, then runs the callback with the task and the achievement; a failed
    // sign-in stops there.
    static void Authenticate(const Callback& callback = {}, std::optional<WorkerTask> task = {},
                             std::optional<AcIds> achievement = {});
    // Signs in and hands the result, signed in or not, to the callback.
    static void AuthenticateCallback(const std::function<void(bool)>& callback);
    static void Load(const Callback& callback, std::optional<WorkerTask> task, std::optional<AcIds> achievement);
    // Reports one achievement to the services.
    static void Task(std::optional<WorkerTask> task, std::optional<AcIds> achievement);
    // Signs in, then opens the services' achievements or leaderboards view, or re-reports.
    static void View(std::optional<WorkerTask> task, std::optional<AcIds> achievement);
    // The four leaderboard scores, just before the leaderboards view opens.
    static void submitLeaderboards();
    // The achievement whose platform id is `id`; false with -1 when none has it.
    static bool AcIDforAchievementString(const std::string& id, int32_t& achievement);
    // The platform's id of an achievement ("" for none).
    static std::string PlatformId(AcIds id);

    static void ResetForTests();

private:
    static void EnsureInitialised();
    static inline bool initialised_ = false;
};
