/*
 * Runs the game's root object: it prepares the controllers, starts the load, drives the repeating
 * timers and handles pause, resume and quit. Awake claims the single instance and hooks the load
 * and scene events; Start begins the load. Once the main scene is up, OnLoadedSceneSave sets
 * hasAppStarted through InitLogic and begins play; until then saving and pause handling do
 * nothing. Update earns income frame by frame, while DelayedIdleDelayLogic pays absences, measured
 * from the lastResumeTime that OnPause sets.
 */
#include "core/GameLogic.h"

#include <string>
#include <utility>

#include "abilities/AbilityController.h"
#include "abilities/BoostController.h"
#include "backend/PFAuthController.h"
#include "backend/PFCloudSave.h"
#include "backend/PFUserData.h"
#include "backend/PFVersionCheck.h"
#include "bosses/BossControllerNew.h"
#include "chests/ChestController.h"
#include "core/CoroutineUtility.h"
#include "core/DeferredDispatcher.h"
#include "core/PlatformController.h"
#include "core/SceneController.h"
#include "core/TimerController.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/text/Format.h"
#include "events/EventController.h"
#include "events/SeasonalBadgeController.h"
#include "items/FurnaceController.h"
#include "mining/BiomeController.h"
#include "mining/BlockLevelManager.h"
#include "mining/IdleDamageController.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "pickaxes/PickaxePowerController.h"
#include "progression/Achievements.h"
#include "progression/GoalDataSO.h"
#include "progression/MissionController.h"
#include "progression/RecordsController.h"
#include "progression/UIDiscoveryPopup.h"
#include "progression/UIReturnRewardScreen.h"
#include "save/SaveSystem.h"
#include "services/Analytics.h"
#include "services/Notifications.h"
#include "services/PluginController.h"
#include "services/ResolutionController.h"
#include "services/SocialEvent.h"
#include "state/GameBalance.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSession.h"
#include "state/GameDataSettings.h"

namespace {

// One repeating timer. The name identifies it both when it is added and when OnDestroy removes it,
// and the callback is bound to the root object only on registration.
struct GameTimer {
    const char* name;
    float interval;  // also the start delay
    void (GameLogic::*callback)();
};

// Registered when the root object starts, in this order.
constexpr GameTimer kGameTimers[] = {
    {"SaveRoutine", GameLogic::SAVEINTERVAL, &GameLogic::SaveRoutine},
    {"AchievementCheck", GameLogic::ACHIEVEMENTINTERVAL, &GameLogic::AchievementCheck},
    {"EventCheck", GameLogic::ACHIEVEMENTINTERVAL, &GameLogic::EventCheck},
    {"AchievementPickBlock", GameLogic::ACHIEVEMENTBLOCKPICKINTERVAL, &GameLogic::AchievementPickBlock},
    {"PFSaveRoutine", GameLogic::PLAYFAB_PERIODIC_SAVE_INTERVAL, &GameLogic::PFSaveRoutine},
    {"SecondsPlayed", 1.0f, &GameLogic::SecondsPlayedTick},
};
// Registered when the main scene starts.
constexpr GameTimer kIdleHitTimer = {"Idle_blockhit", GameLogic::PASSIVE_HIT_INTERVAL_S, &GameLogic::Idle_blockhit};

// Frames further apart than this pay nothing; the resume step pays the time away instead.
constexpr int64_t kMaxIncomeFrameMs = 2000;
// Strict limits on the time away after a resume, in seconds.
constexpr double kPayAwayAfterS = 5.0;
// The limits build on each other: 90 seconds away renews the sessions and pays the idle time but
// skips the backend checks. Exactly 60 seconds does not renew.
constexpr double kRenewSessionAfterS = 60.0;
constexpr double kBackendChecksAfterS = 480.0;
// A start-up check runs at most once in this many seconds.
constexpr double kVersionCheckThrottleS = 60.0;
// Analytics logs each of the first twenty minutes of lifetime play.
constexpr int32_t kFirstMinutesLimitS = 1200;

// Adding and removing a timer both build their action here. OnDestroy passes a newly built one, so
// the removal rests on actions being equal when object and method are.
engine::Action TimerAction(GameLogic* self, const GameTimer& t) { return engine::Action(self, t.callback); }

// The interval is also the first delay, so nothing fires at registration: the first periodic save
// comes one full SAVEINTERVAL later.
void AddGameTimer(GameLogic* self, const GameTimer& t) {
    TimerController::AddStartTimer(t.name, t.interval, t.interval, true, TimerAction(self, t));
}

// Picks the filter and the impact threshold for shaking by platform name. Platforms other than the
// two named share the filter value of the first and the threshold of the second.
void SetShakeInputForPlatform() {
    const std::string platform = PlatformController::GetPlatformString();
    if (platform == "googleplay") {
        PickaxeGO_Controller::AccelFilterValue = 0.1f;
        PickaxeGO_Controller::AccelImpactMin = 1.15f;
    } else if (platform == "appstore") {
        PickaxeGO_Controller::AccelFilterValue = 0.3f;
        PickaxeGO_Controller::AccelImpactMin = 1.5f;
    } else {
        PickaxeGO_Controller::AccelFilterValue = 0.1f;
        PickaxeGO_Controller::AccelImpactMin = 1.5f;
    }
}

void LoadMainScene() {
    if (SceneController::Instance) SceneController::Instance->LoadMainScene();
}

} // namespace

// ---- Lifecycle ----

void GameLogic::Awake() {
    // A second root leaves before it subscribes to anything; otherwise each load would start play
    // twice.
    if (!_instance.ClaimFirst(this)) {
        Destroy(gameObject());
        return;
    }
    DontDestroyOnLoad(gameObject());

    // All the setup from here on happens in Awake, and so before Start begins loading the save.
    engine::Tween::Init(kTweenCapacity);
    GoalDataSO::GenerateInstance();
    AbilityController::Init();
    SeasonalBadgeController::Init();

    engine::Screen::sleepTimeoutNever = true;
    SetShakeInputForPlatform();

    BiomeController::Init();
    GameData::InitStructData();
    MissionController::GenerateInstance();

    // The same action goes to two events, because either the end of a load or the start of the
    // main scene may come last. OnLoadedSceneSave itself ignores calls made outside the main
    // scene.
    const engine::Action onLoadedSceneSave(this, &GameLogic::OnLoadedSceneSave);
    SaveSystem::LoadCompletedEvent += onLoadedSceneSave;
    // If the game is already in the main scene, its start event may have passed, so the handler is
    // called directly.
    if (SceneController::IsMainScene()) {
        OnLoadedSceneSave();
        return;
    }
    // Removing before adding keeps a single subscription, so one scene start does not begin play
    // twice.
    SceneController::OnMainSceneStart.Remove(onLoadedSceneSave);
    SceneController::OnMainSceneStart += onLoadedSceneSave;
}

void GameLogic::Start() {
    if (_instance != this) return;
    GameData::UpdateFrameRate();
    // Subscribed before Load is called below, so that even a load that completes at once reaches
    // OnLoadComplete.
    SaveSystem::LoadCompletedEvent += engine::Action(this, &GameLogic::OnLoadComplete);
    // Gives the absence calculation a real starting point before the first pause has set one.
    lastResumeTime = engine::Clock::UtcNow();
    PPS_stopwatch.Start();
    engine::Screen::sleepTimeoutNever = true;
    SaveSystem::Init();
    Load();
    PluginController::FacebookInit();
    StartCoroutine(Notifications::ClearLocalNotifications());
    // These timers run from here on, possibly before the main scene is up; Save's own check of
    // hasAppStarted covers a tick that comes too early.
    for (const GameTimer& t : kGameTimers) AddGameTimer(this, t);
    DeferredDispatcher::SetActive();
    Analytics::Init();
}

void GameLogic::OnDestroy() {
    if (_instance != this) return;
    // The root object outlives every scene; this only runs at shutdown and in tests, where the
    // class-level events and timers must not keep calling a destroyed object.
    SaveSystem::LoadCompletedEvent.Remove(engine::Action(this, &GameLogic::OnLoadedSceneSave));
    SaveSystem::LoadCompletedEvent.Remove(engine::Action(this, &GameLogic::OnLoadComplete));
    SceneController::OnMainSceneStart.Remove(engine::Action(this, &GameLogic::OnLoadedSceneSave));
    // Uses the same table as Start, so a timer added there is removed here without further change.
    for (const GameTimer& t : kGameTimers) TimerController::UnsubscribeToTimer(t.name, TimerAction(this, t));
    TimerController::UnsubscribeToTimer(kIdleHitTimer.name, TimerAction(this, kIdleHitTimer));
    _instance.Release(this);
}

void GameLogic::Update() {
    if (_instance != this) return;  // a second root, gone at the end of this frame, earns nothing
    // The stopwatch measures the real time since the last Update. A frame of 2000 ms or more earns
    // nothing; below that, 0.02 seconds at 100 picks per second earns 2.
    const int64_t ms = PPS_stopwatch.ElapsedMilliseconds();
    if (ms >= 0 && ms < kMaxIncomeFrameMs) {
        // The frame's duration is single precision, widened before the multiplication.
        GameData::EarnPicks(static_cast<double>(engine::Time::deltaTime) * GameData::picksPS);
    }
    // Restarted even after a frame that paid nothing, so one long gap costs only that frame and
    // income goes on with the next.
    PPS_stopwatch.Reset();
    PPS_stopwatch.Start();
}

uint64_t GameLogic::StartCoroutineWithDelay(std::function<void()> actionCall, float delay) {
    return StartCoroutine(CoroutineUtility::SimpleTimer(delay, std::move(actionCall)));
}

// ---- Saving and loading ----

void GameLogic::Save(bool isClosing) {
    // Before the main scene has started, the state in memory may not be the player's yet, and
    // writing it could replace a good save.
    if (!hasAppStarted) return;
    SaveSystem::Save(engine::Application::PersistentDataPath(), isClosing);
}

void GameLogic::SaveRoutine() {
    // While the welcome-back view waits, a save would move the start of the time away past an
    // absence not yet paid, and a kill then lost it: the next start pays it again instead. The
    // view pays before any pause or quit saves.
    if (UIReturnRewardScreen::RewardGUIActive) return;
    Save(false);
}

void GameLogic::Load() {
    // Set before the loader starts, so code that runs during the load already sees the flag.
    GameData::isLoading = true;
    GameData::InitPath();
    SaveSystem::Load();
}

// Runs after each completed load, not just the first: it logs in, applies the loaded settings and
// schedules the balance and backend checks.
void GameLogic::OnLoadComplete() {
    // A save with a custom id but no backend id has an account still to be linked, so the login is
    // forced.
    const bool forceLogin = !GameData::CustomID.empty() && GameData::playfabID.empty();
    bool doVersionCheck = true;
    // A load that ends 30 seconds after the last check still logs in but skips the version check;
    // from 60 seconds on it checks again. With no earlier check, it always runs.
    if (lastPFAuthVersionCheck &&
        (engine::Clock::UtcNow() - *lastPFAuthVersionCheck).TotalSeconds() < kVersionCheckThrottleS)
        doVersionCheck = false;
    PlayFabInit(forceLogin, doVersionCheck);

    ResolutionController::RefreshResolutionFromStoredSettings();
    // Start set the frame rate before the save was read, so the loaded battery setting needs it
    // applied again.
    if (GameData::batterySaverEnabled) GameData::UpdateFrameRate();
    Achievements::InitPlatform();
    StartCoroutine(BalanceLoading());
    StartCoroutineWithDelay([this] { PlayFabChecks(); }, PLAYFAB_CHECKS_DELAY);
    Analytics::UpdateUserProperty("account_created_time", engine::text::FormatDateTime(GameData::firstLaunchDate, "G"));

    // Happens once per save: the flag is stored first and all the notification kinds are switched
    // on. Later loads find the flag set and leave the player's own choices alone.
    if (!GameData::pushNotifPermRequested) {
        GameData::pushNotifPermRequested = true;
        GameData::furnaceNotifEnabled = true;
        GameData::abilityNotifEnabled = true;
        GameData::bossNotifEnabled = true;
        GameData::hopperNotifEnabled = true;
        GameData::chestNotifEnabled = true;
        GameData::pushNotifcationsEnabled = true;
    }
}

// The local balance is checked at once, so play does not wait for the network; the cloud check
// follows after the same delay as PlayFabChecks.
engine::Routine GameLogic::BalanceLoading() {
    GameBalance::CheckLocalBalance();
    co_await engine::WaitForSeconds{PLAYFAB_CHECKS_DELAY};
    GameBalance::CheckCloudBalance(false);
}

void GameLogic::OnLoadedSceneSave() {
    if (!SceneController::IsMainScene()) return;
    // Must come before StartGame, so that saving is already open when play begins.
    InitLogic();
    GameData::StartGame();
}

void GameLogic::InitLogic() {
    AddGameTimer(this, kIdleHitTimer);
    hasAppStarted = true;
}

// ---- Backend ----

void GameLogic::PlayFabInit(bool forceLogin, bool doVersionCheck) {
    // Without a configured backend there is no session to wait for: go on as after a failed login.
    if (PFAuthController::TitleId().empty()) {
        OnLoginFailed();
        return;
    }
    // The login answers later, perhaps after this object is gone. The callbacks therefore hold a
    // handle and test it instead of using a raw pointer.
    engine::Handle<GameLogic> self(this);
    PFAuthController::PlayFabAuth(
        forceLogin,
        [self, doVersionCheck] {
            if (!self || !doVersionCheck) return;
            // Stamped only when a login succeeds and a check really starts, so a failed login does
            // not use up the throttle time.
            self->lastPFAuthVersionCheck = engine::Clock::UtcNow();
            PFVersionCheck::ExecuteCheck(false);
        },
        [self] {
            if (self) self->OnLoginFailed();
        });
}

// A failed login still leads to the main scene, so the game can be played without the backend.
void GameLogic::OnLoginFailed() { LoadMainScene(); }

void GameLogic::PlayFabChecks() {
    PFUserData::GetCatalogs();
    PFUserData::CheckVirtualCurrencies(false);
    PFUserData::UpdateUserStats(false);
    PFUserData::CheckPFSegements(false);
    PluginController::PushRemoteTokenCheck();
}

void GameLogic::GetPlayfabCatalog() { PFUserData::GetCatalogs(); }

// Retry steps for a caller that repeats them until they succeed; nothing repeats them yet, so
// there is no repetition to cancel.
void GameLogic::AttemptFBLogin() {
    // Works in two calls: the first starts the Facebook login, and a later one, made once that has
    // succeeded, goes on to the backend login.
    if (!SocialEvent::IsLoggedIn()) {
        SocialEvent::FBLogin(nullptr);
        return;
    }
    if (!PFAuthController::IsClientLoggedIn()) PlayFabInit(true, true);
}

void GameLogic::AttemptPFLogin() {
    if (PFAuthController::IsClientLoggedIn()) return;
    PlayFabInit(true, true);
}

// ---- Timer callbacks ----

void GameLogic::EventCheck() { EventController::EventExpireCheck(); }

void GameLogic::AchievementCheck() {
    if (!GameData::UserAchievementAuth) return;
    const auto& earned = GameData::achievementsEarned;
    const auto& reported = GameData::GachievementsEarned;
    // Arrays of a damaged or old save may be short: an index missing on either side is skipped.
    for (size_t i = 0; i < earned.size() && i < reported.size(); ++i) {
        // At most one achievement is reported per tick, so three waiting ones need at least three.
        // As long as an entry's reported flag stays false, the next tick tries the same one again.
        if (earned[i] && !reported[i]) {
            Achievements::CompletePendingAC(static_cast<int32_t>(i));
            return;
        }
    }
}

void GameLogic::AchievementPickBlock() {
    Achievements::EventTotalPick(RecordsController::GetDoubleRecord(Record::LifetimePicks));
    Achievements::EventTruePick(RecordsController::GetDoubleRecord(Record::LifetimeTrueSwings));
    Achievements::AchievementEventBlock(RecordsController::GetDoubleRecord(Record::LifetimeBlocks));
    Achievements::BookItemsCheck();
}

void GameLogic::PFSaveRoutine() {
    if (GameData::accountSyncedFB) PFCloudSave::AttemptSave(false);
}

void GameLogic::SecondsPlayedTick() {
    RecordsController::IncrementRecord(Record::LifetimeSecondsPlayed);
    const int32_t seconds = RecordsController::GetIntRecord(Record::LifetimeSecondsPlayed);
    // The record grows by one per tick, so each full minute is met exactly once: 60 logs minute 1
    // and 1200 logs minute 20. At 1260 the limit stops it. The count is lifetime play, so a
    // restart does not log the same minutes again.
    if (seconds < 60 || seconds > kFirstMinutesLimitS || seconds % 60 != 0) return;
    const int32_t minutes = seconds / 60;
    Analytics::LogEvent(AnalyticsEvent::FirstMinutes,
                        {{"content", std::to_string(minutes)}, {"type", std::string("minutes")}, {"value", minutes}});
}

void GameLogic::Idle_blockhit() {
    const double damage = IdleDamageController::currentIdleHitDamage();
    // Without idle damage, or while no block level exists, the tick does nothing and the hit is
    // not made up later.
    if (damage > 0 && BlockLevelManager::Instance) BlockLevelManager::Instance->BlockLevelHit(damage, true, "");
}

// ---- Screen ----

void GameLogic::ScreenOrientationCheck() {
    if (engine::Screen::orientation != engine::ScreenOrientation::Portrait)
        engine::Screen::orientation = engine::ScreenOrientation::Portrait;
}

// Checks at once and again after 1, 5 and 10 seconds, so a rotation that arrives late is turned
// back too. Without a root object only the immediate check happens.
void GameLogic::MultiPassScreenOrientationCheck() {
    ScreenOrientationCheck();
    GameLogic* host = Instance();
    if (!host) return;
    for (float delay : {1.0f, 5.0f, 10.0f}) host->StartCoroutineWithDelay(ScreenOrientationCheck, delay);
}

engine::Routine GameLogic::BiomeSwitchPopupChecks() {
    co_await engine::WaitForSeconds{1.0f};
    SocialEvent::RatePopUpCheck();
}

// ---- Pause, resume and quit ----

void GameLogic::OnApplicationPause(bool paused) {
    // A pause before the main scene has started is ignored, as there is no play to settle or save.
    if (!hasAppStarted) return;
    if (paused) {
        OnPause();
    } else {
        OnResume();
    }
}

// Must be called before the save on leaving, so that what the open views still owe the player is
// paid in time to be written.
void GameLogic::SettleBeforeLeaving(bool quitting) {
    if (UIReturnRewardScreen::RewardGUIActive) UIReturnRewardScreen::ForceClose();
    UIDiscoveryPopup::CollectBeforeLeaving(quitting);
}

void GameLogic::OnPause() {
    engine::Debug::Log("Game paused");
    engine::Screen::sleepTimeoutNever = false;
    SettleBeforeLeaving(false);
    Save(true);
    // Despite its name, this holds the moment of the pause from here on. The resume step counts
    // the time away from it, so it is set only after the save.
    lastResumeTime = engine::Clock::UtcNow();
    Notifications::PublishLocalNotifications();
    AbilityController::SetupResumeCooldowns();
    PFCloudSave::AttemptSave(true);
}

void GameLogic::OnResume() {
    engine::Debug::Log("Game resumed");
    engine::Screen::sleepTimeoutNever = true;
    ScreenOrientationCheck();
    Achievements::InitPlatform();
    StartCoroutine(Notifications::ClearLocalNotifications());
    // The rest of the resume work waits a second, and that second is part of the time away counted
    // there.
    StartCoroutineWithDelay([this] { DelayedIdleDelayLogic(); }, 1.0f);
}

void GameLogic::DelayedIdleDelayLogic() {
    // Includes the one-second delay from OnResume: an absence of 4.5 seconds measures about 5.5
    // and so passes the 5-second limit for pay.
    const double awaySeconds = (engine::Clock::UtcNow() - lastResumeTime).TotalSeconds();

    // Cooldowns and timers are moved on after any absence, however short; only the steps further
    // down depend on its length. The chest and furnace objects may not exist, so they are tested
    // first.
    AbilityController::UpdateCooldownsFromResume(lastResumeTime);
    PickaxePowerController::UpdateCooldownFromResume(lastResumeTime);
    if (ChestController* chests = ChestController::instance()) chests->UpdateTimersFromResume(lastResumeTime);
    if (FurnaceController::Instance) FurnaceController::Instance->SetupBoostFromResume(lastResumeTime);
    BossControllerNew::UpdateTimerFromResume(lastResumeTime);
    BoostController::UpdateTimerFromResume(lastResumeTime);

    if (awaySeconds > kRenewSessionAfterS) {
        // A welcome-back view left open from an earlier absence is closed before the new one is
        // paid below.
        if (UIReturnRewardScreen::RewardGUIActive) UIReturnRewardScreen::ForceClose();
        if (GameData::UserAchievementAuth) {
            Achievements::AState = Achievements::AchievementState::NotLoaded;
            Achievements::Authenticate();
        }
        // Facebook is initialised once only; if that is already done, just the follow-up step is
        // run again.
        if (PluginController::IsFacebookInitialized()) {
            PluginController::OnFBInitComplete();
        } else {
            PluginController::FacebookInit();
        }
        // Asks for the version check outright, since the 60-second throttle is applied only in
        // OnLoadComplete.
        PlayFabInit(false, true);
    }
    if (awaySeconds > kPayAwayAfterS) GameData::HandleIdleTime(lastResumeTime, BiomeController::CurrentBiome().biomeLocation);
    if (awaySeconds > kBackendChecksAfterS) StartCoroutineWithDelay([this] { PlayFabChecks(); }, PLAYFAB_CHECKS_DELAY);
}

void GameLogic::OnApplicationQuit() {
    // Keeps a second root that is about to be destroyed from settling and saving again.
    if (_instance != this) return;
    // Same order as on pause: settle first, then save, so that the payment is in the file.
    SettleBeforeLeaving(true);
    Save(true);
    Notifications::PublishLocalNotifications();
    PickaxePowerController::StopTimer();
}
