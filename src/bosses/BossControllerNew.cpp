/*
 * Drives a boss fight from the first counted block to the reward, holding its progress in
 * class-level counters that the one-second timer, block breaks and the save all write. A summon
 * raises BossActive, loads the boss's template asynchronously and hands it to a coroutine that
 * starts the fight; a failure on the way goes through AbandonSummon, which lowers the flag again.
 * A won fight ends in two steps that must stay in order: RecordWin pays and saves, then FinishBoss
 * clears the live boss and shows what was paid. Boss rush reuses the same path, with FinishRush
 * summoning the next boss from the front of BossRushList. The server's seasons merely replace the
 * rotation list that summons read.
 */
#include "bosses/BossControllerNew.h"

#include "bosses/UIBossRushScreen.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "abilities/StatusEffectController.h"
#include "backend/PFServerTime.h"
#include "backend/PFUserData.h"
#include "bosses/BossDataStructVO.h"
#include "bosses/BossScript.h"
#include "bosses/MobControllerNew.h"
#include "bosses/UIBossRushScreen.h"
#include "bosses/UIBossTimer.h"
#include "chests/ChestController.h"
#include "chests/ChestsSave.h"
#include "core/AudioManager.h"
#include "core/Common.h"
#include "core/SceneController.h"
#include "core/TimerController.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "mining/BiomeController.h"
#include "mining/BlockLevelManager.h"
#include "progression/PrestigeController.h"
#include "progression/RecordsController.h"
#include "progression/TrophyController.h"
#include "progression/UIQuestTab.h"
#include "save/SaveSystem.h"
#include "services/Analytics.h"
#include "state/GameBalance.h"
#include "state/GameDataEvents.h"
#include "store/PickSyncController.h"
#include "tutorials/TutorialController.h"
#include "tutorials/UITutorialManager.h"
#include "ui/GUIUtil.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreenManager.h"
#include "ui/mainGUI.h"

using namespace engine;

namespace {
constexpr const char* kClickBlockSource = "Boss";
// Half an hour, granted both for a normal win and for a completed rush.
constexpr float kBossPPSBoostSeconds = 1800.0f;

// The boss names of the server's seasons match the enumeration regardless of case.
std::optional<BossType> ParseBossName(const std::string& name) { return EnumParse<BossType>(name, true); }

// The block is registered and released under one source name, so a true call must be followed by a
// false one or clicks stay blocked. summonBoss makes the true call; AbandonSummon and FinishBoss
// make the false one.
void SetFightGUI(bool fighting) {
    mainGUI::ToggleGUIState(mainGUI::GUIState::BossEvent, fighting);
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) {
        if (fighting) screens->RegisterClickBlockSource(kClickBlockSource);
        else screens->UnregisterClickBlockSource(kClickBlockSource);
    }
}
} // namespace

// ---- state and start-up ----

void BossControllerNew::Awake() {
    // A second controller leaves before the lines below, which would otherwise put the class-level
    // counters and rotation of the running one back to their starting values.
    if (!Instance.ClaimFirst(this)) {
        Object::Destroy(gameObject());
        return;
    }
    BossDefaultRotationList = GameBalance::gameBalance->BossRotationDefault;
    BossRotationList = GameBalance::gameBalance->BossRotationDefault;
    // Without a save the first boss waits out a full cooldown with no blocks counted. A
    // LoadFromSave that comes after this replaces both counters and the index.
    blocksForSummon = 0;
    bossSummonTimerRemaining = GameBalance::gameBalance->BossTimerBase;
    BossRushMusic = Resources::Load<AudioClip>(kBossRushMusicPath);
    bossRushCanvasPrefab = Resources::Load<Template>(kBossRushCanvasPath);
}

void BossControllerNew::Start() {
    // The handlers belong to the instance that holds the claim; another one must not subscribe.
    if (Instance.get() != this) return;
    if (SceneController::IsMainScene()) {
        SetUpInMainScene();
        return;
    }
    // Removing before adding keeps a single subscription however often this runs.
    SceneController::OnMainSceneStart.Remove(Action(this, &BossControllerNew::SetUpInMainScene));
    SceneController::OnMainSceneStart.Add(Action(this, &BossControllerNew::SetUpInMainScene));
}

void BossControllerNew::SetUpInMainScene() {
    // One call is enough for a scene, so the handler takes itself off the event.
    SceneController::OnMainSceneStart.Remove(Action(this, &BossControllerNew::SetUpInMainScene));
    if (BlockLevelManager* field = BlockLevelManager::Instance.get()) {
        // The handler is a static function, so the same one could be left from an earlier set-up.
        // A double subscription would count each broken block twice.
        field->OnBlockBreak.Remove(Delegate<void(BlockIndex)>(&BossControllerNew::OnWallBreak));
        field->OnBlockBreak.Add(Delegate<void(BlockIndex)>(&BossControllerNew::OnWallBreak));
    }
    PFServerTime::OnPFServerTimeUpdated.Remove(Action(&BossControllerNew::UpdateBossList));
    PFServerTime::OnPFServerTimeUpdated.Add(Action(&BossControllerNew::UpdateBossList));
    StartTimer();
}

void BossControllerNew::OnDestroy() {
    // A surplus controller destroyed in Awake must not unsubscribe the live one's handlers or end
    // its fight.
    if (Instance.get() != this) return;
    SceneController::OnMainSceneStart.Remove(Action(this, &BossControllerNew::SetUpInMainScene));
    if (BlockLevelManager* field = BlockLevelManager::Instance.get())
        field->OnBlockBreak.Remove(Delegate<void(BlockIndex)>(&BossControllerNew::OnWallBreak));
    PFServerTime::OnPFServerTimeUpdated.Remove(Action(&BossControllerNew::UpdateBossList));
    // The timer's callback is a plain function and outlives the scene; the next scene's
    // controller registers the same one again, which the registry does not double.
    Instance.Release(this);
    // A fight never survives its scene: the next start has no active boss.
    BossActive = false;
}

// Unlike Awake, this leaves no cooldown at all. The rotation lists and BossWasReady are untouched
// and no event is raised; the next tick announces a change of readiness.
void BossControllerNew::Reset() {
    blocksForSummon = 0;
    bossSummonTimerRemaining = 0;
    BossSummonIndex = 0;
}

// Values are taken as they come. An index outside the rotation is tolerated because the readers
// wrap it, and a negative wait is lifted to 0 by the next tick.
void BossControllerNew::LoadFromSave(int32_t bossBlocks, int32_t bossTimer, int32_t bossSummons) {
    blocksForSummon = bossBlocks;
    bossSummonTimerRemaining = bossTimer;
    BossSummonIndex = bossSummons;
}

// Clears what this class holds; the rush and season fields in GameData keep their values.
void BossControllerNew::ResetForTests() {
    Instance.Reset();
    BossActive = false;
    Reset();
    BossDefaultRotationList.clear();
    BossRotationList.clear();
    BossWasReady = false;
    for (auto* e : {&OnBossBlockIncrease, &OnBossProgressWrongBiome, &OnBossSummonTimerChange, &OnBossReady}) e->Clear();
    OnBossStart.Clear();
    OnBossCompleted.Clear();
    UIBossRushAdScreen::Closed.Clear();
    isBossRush = false;
    BossRushList.clear();
    BossRushTimeRemaining = 0;
    BossRushStartDateTime = {};
    bossRushTimer = {};
    bossDataCollection.clear();
}

// Whatever the load returns is cached, a null included, so a boss without data is looked up once
// and stays without it until the cache is cleared. Callers must check for null.
std::shared_ptr<BossData> BossControllerNew::GetBossData(BossType b) {
    auto it = bossDataCollection.find(b);
    if (it == bossDataCollection.end())
        it = bossDataCollection.emplace(b, Resources::Load<BossData>(BossData::kPathPrefix + std::string(EnumName(b)))).first;
    return it->second;
}

// ---- quota and cooldown ----

int32_t BossControllerNew::BossBlockRequirement() {
    const GameBalance& gb = *GameBalance::gameBalance;
    // The smaller tutorial quota needs all three: the boss tutorial enabled, no prestige yet, and
    // the top biome still the first one. Once one of them fails, the requirement changes even for
    // blocks already counted.
    if (TutorialController::IsTutorialEnabled(TutorialType::FTE10_boss) && PrestigeController::Level <= 0 &&
        static_cast<int32_t>(BiomeController::TopBiomeUnlocked()) < 1)
        return gb.tutBlocksRequiredForBoss;
    return gb.BossBlockRequirement;
}

bool BossControllerNew::BossIsReady() {
    return !BossActive && blocksForSummon >= BossBlockRequirement() && bossSummonTimerRemaining < 1;
}

void BossControllerNew::OnWallBreak(BlockIndex /*index*/) {
    // Blocks broken during the cooldown are lost to the quota and raise neither event.
    if (!TutorialController::BossEnabled() || bossSummonTimerRemaining >= 1) return;
    const Biomes here = BiomeController::CurrentBiome().biomeLocation;
    if (BiomeController::IsBiomeSpecialNonCannon(here) || here == BiomeController::TopBiomeUnlocked()) {
        // The cap also pulls down a count above the current quota: with a quota of 20, 19 becomes
        // 20, and a loaded 30 becomes 20 too. Readiness is not announced here; the next timer tick
        // notices it.
        blocksForSummon = std::min(blocksForSummon + 1, BossBlockRequirement());
        OnBossBlockIncrease.Invoke();
    } else {
        OnBossProgressWrongBiome.Invoke();
    }
}

void BossControllerNew::StartTimer() { TimerController::AddStartTimer(BossTimer, 0.0f, 1.0f, true, Action(&OnTimerEvent)); }

void BossControllerNew::StopTimer() { TimerController::Stop(BossTimer); }

namespace {
// The wait moved from `old`: its watchers hear of it, and of a change of readiness.
void AnnounceWait(int32_t old) {
    // Compares with the value before the change, so a tick that finds the wait already at 0 stays
    // silent.
    if (BossControllerNew::bossSummonTimerRemaining != old) BossControllerNew::OnBossSummonTimerChange.Invoke();
    const bool ready = BossControllerNew::BossIsReady();
    // OnBossReady fires on both edges, when a boss becomes ready and when it stops being ready, so
    // listeners must ask BossIsReady which one it was.
    if (ready != BossControllerNew::BossWasReady) {
        BossControllerNew::BossWasReady = ready;
        BossControllerNew::OnBossReady.Invoke();
    }
}
} // namespace

// Keeps doing work at 0: each tick rechecks readiness, which is how a quota filled by OnWallBreak
// or a summon that used it up reaches the listeners.
void BossControllerNew::OnTimerEvent() {
    const int32_t old = bossSummonTimerRemaining;
    bossSummonTimerRemaining = std::max(0, old - 1);
    AnnounceWait(old);
}

// The extra tick has nothing left to count down; it is there to announce readiness at once.
void BossControllerNew::ResetTimer() {
    bossSummonTimerRemaining = 0;
    OnTimerEvent();
}

void BossControllerNew::SetTimer(int32_t seconds) {
    // The wait set is the wait left; the next tick takes the next second.
    const int32_t old = bossSummonTimerRemaining;
    bossSummonTimerRemaining = std::max(0, seconds);
    AnnounceWait(old);
}

void BossControllerNew::_debugSkipBoss() {
    // The index may run past the end of the list here, as it may in RecordWin; the next walk wraps
    // it.
    ++BossSummonIndex;
    OnTimerEvent();
}

// ---- rotation ----

bool BossControllerNew::CanSummonBoss(BossType boss) {
    // The Witch is held back until the top biome's enumeration value is at least 3. The other
    // bosses have no condition.
    return boss != BossType::Witch || static_cast<int32_t>(BiomeController::TopBiomeUnlocked()) > 2;
}

namespace {
// Old saves may hold any index; the walk starts from its place in the list.
int32_t Wrap(int32_t index, int32_t n) {
    // The remainder keeps the sign of the index in C++. With n = 5, 7 gives 2, while -1 gives -1
    // and needs the added 5 to become 4. n must not be 0.
    const int32_t i = index % n;
    return i < 0 ? i + n : i;
}
} // namespace

BossType BossControllerNew::GetNextBossType() {
    const auto n = static_cast<int32_t>(BossRotationList.size());
    // An empty rotation has to leave before Wrap, which would divide by zero. The balance's first
    // default boss stands in, or Bunny when that list is empty as well.
    if (n == 0) {
        const auto& fallback = GameBalance::gameBalance->BossRotationDefault;
        return fallback.empty() ? BossType::Bunny : fallback.front();
    }
    BossSummonIndex = Wrap(BossSummonIndex, n);
    // One pass at most: a list no entry of which may come now keeps its first place.
    for (int32_t step = 0; step < n; ++step) {
        // With three entries, index 2 and a Witch there who may not come yet, step 0 is refused,
        // step 1 wraps to 0, and BossSummonIndex is stored as 0 if that boss may come.
        const int32_t i = Wrap(BossSummonIndex + step, n);
        if (CanSummonBoss(BossRotationList[static_cast<size_t>(i)])) {
            BossSummonIndex = i;
            return BossRotationList[static_cast<size_t>(i)];
        }
    }
    return BossRotationList[static_cast<size_t>(BossSummonIndex)];
}

// ---- summon and spawn ----

void BossControllerNew::SummonBoss() {
    const auto n = static_cast<int32_t>(BossRotationList.size());
    // Readiness covers the quota, the cooldown and a fight already under way; the empty list is
    // refused before Wrap can see it.
    if (!BossIsReady() || n == 0) return;
    if (const GameObject* tutorial = UITutorialManager::CurrentTutorial();
        tutorial && tutorial->name().find("FTETutorial_10") != std::string::npos)
        Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_BossSummoned, {});
    // The walk reads the index without moving it. RecordWin is what moves it on, so losing a fight
    // does not advance the rotation.
    for (int32_t step = 0; step < n; ++step) {
        const BossType boss = BossRotationList[static_cast<size_t>(Wrap(BossSummonIndex + step, n))];
        if (CanSummonBoss(boss)) {
            SummonBoss(boss, true);
            return;
        }
    }
    Debug::LogWarning("Bosses: no boss of the rotation can come now; nothing is summoned");
}

void BossControllerNew::SummonBoss(BossType boss, bool shouldPlayDefaultAudio) {
    // Whichever way it is called, a player's first fight waits for the boss tutorial, which
    // starts it once the player has read it.
    if (TutorialController::HoldForBossTutorial([boss, shouldPlayDefaultAudio] { SummonBoss(boss, shouldPlayDefaultAudio); }))
        return;
    // Without a scene instance there is nobody to run the coroutine, and the call does nothing.
    if (BossControllerNew* self = Instance.get()) self->summonBoss(boss, shouldPlayDefaultAudio);
}

void BossControllerNew::summonBoss(BossType boss, bool shouldPlayDefaultAudio) {
    // Set before the template is requested, so BossIsReady is false during the load and a second
    // press of the player's summon is ignored.
    BossActive = true;
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
    if (mainGUI* gui = mainGUI::Find()) gui->returnToDefaultGUI();
    SetFightGUI(true);
    MobControllerNew::ClearAllMobs();

    std::shared_ptr<BossData> data = GetBossData(boss);
    AssetManager* loader = AssetManager::instance.get();
    if (!data || !loader) {
        Debug::LogError("Bosses: " + std::string(EnumName(boss)) + " has no data or no loader; the summon is given up");
        AbandonSummon();
        return;
    }
    // The load can finish after the scene is gone. The callback holds a handle, not a bare
    // pointer, and gives up when the controller no longer exists.
    Handle<BossControllerNew> self(this);
    loader->GetAsync<Template>(data->BossPrefab, [self, shouldPlayDefaultAudio, boss](std::shared_ptr<Template> t) {
        BossControllerNew* controller = self.get();
        if (!controller) return;
        if (!t) {
            Debug::LogError("Bosses: " + std::string(EnumName(boss)) + " has no template; the summon is given up");
            controller->AbandonSummon();
            return;
        }
        controller->StartCoroutine(controller->spawnBoss(std::move(t), shouldPlayDefaultAudio, boss));
    });
}

Routine BossControllerNew::spawnBoss(std::shared_ptr<Template> bossTemplate, bool shouldPlayDefaultAudio, BossType boss) {
    Handle<GameObject> created(Object::Instantiate(*bossTemplate, nullptr));
    BossScript* script = created ? created->GetComponentInChildren<BossScript>() : nullptr;
    CurrentBossSpawned = script;
    // Rush fights arrive with false, since the rush plays its own looping track. The boss's music
    // has to be taken away before StartBoss runs below.
    if (script && !shouldPlayDefaultAudio) {
        script->BossBackgroundMusic = nullptr;
        script->DisableBackgroundMusic = true;
    }
    co_await WaitForEndOfFrame{};
    // The boss is read through the handle again because it may have been destroyed during the
    // frame's wait. The same test catches a template that has no BossScript.
    if (BossScript* live = CurrentBossSpawned.get()) {
        // In a rush the fight goes on with the seconds carried over from the previous one; a
        // normal fight passes -1.
        const float timerOverride = isBossRush ? BossRushTimeRemaining : -1.0f;
        live->StartBoss(GetBossData(boss), timerOverride);
        OnBossStart.Invoke(live);
        // The quota is spent once the fight has really started. A summon abandoned earlier leaves
        // it full, so the player can try again without breaking more blocks.
        blocksForSummon = 0;
        co_return;
    }
    if (GameObject* go = created.get()) Object::Destroy(go);
    AbandonSummon();
}

void BossControllerNew::AbandonSummon() {
    CurrentBossSpawned = nullptr;
    BossActive = false;
    SetFightGUI(false);
}

void BossControllerNew::SendBossStartEvent() {
    if (BossScript* live = CurrentBossSpawned.get()) OnBossStart.Invoke(live);
}

// ---- server seasons ----

void BossControllerNew::UpdateBossList() {
    // With nothing received from the server, the lists set in Awake stay in force.
    if (GameData::bossQueueList.empty()) return;
    BossDataStructVO doc;
    try {
        doc.DeserializeFromJSON(GameData::bossQueueList);
        const auto& defaults = GameBalance::gameBalance->BossRotationDefault;
        if (!defaults.empty()) BossDefaultRotationList = defaults;
        // The server's estimated time decides which season runs once it is known; until then the
        // device's clock is used.
        const int64_t now = PFServerTime::TimeInitalized ? Brelvox::Common::ToUnixTime(PFServerTime::CurrentEstimatedServerDateTime())
                                                        : Brelvox::Common::ToUnixTime(Clock::UtcNow());
        for (const BossSeasonDataVO& season : doc.BossSeason) {
            // The end is exclusive: at time 1000 a season ending at 1000 is over and one starting
            // at 1000 is in force, so seasons that touch do not overlap. The first match in the
            // document wins.
            if (!(season.startDate <= now && now < season.endDate)) continue;
            // The throw leaves the whole search for the handler below, so later seasons are not
            // tried and the current rotation stays.
            if (!season.hasRotation) throw std::invalid_argument("the season in force has no BossList");
            std::vector<BossType> list;
            for (const std::string& name : season.BossRotation)
                if (auto boss = ParseBossName(name)) list.push_back(*boss);
            // Unknown names were dropped above. If none was left, the season is passed over and
            // the search goes on.
            if (list.empty()) continue;
            // Must come before the quest update, which looks for the seasonal boss in this list.
            BossRotationList = std::move(list);
            UpdateSeasonalBossQuest(season.endDate);
            return;
        }
        // No season is in force, so a rotation left by an earlier one gives way to the defaults.
        if (!defaults.empty()) BossRotationList = defaults;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Bosses: the server's boss seasons are not usable (") + e.what() +
                        "); the rotation stays as it was");
    }
}

void BossControllerNew::UpdateSeasonalBossQuest(int64_t currentBossSeasonEndTime) {
    // This runs at every server time update, and the stored end time makes the reset happen once a
    // season. With 1000 stored, a season ending at 1000 keeps its kills, and one ending at 2000
    // starts again from 0.
    if (GameData::lastBossSeasonEndTime < currentBossSeasonEndTime) {
        // Searches from the back for a boss the defaults lack. With defaults A and B and a
        // rotation of A, X, B, Y, the result is Y.
        const auto seasonal = std::find_if(BossRotationList.rbegin(), BossRotationList.rend(), [](BossType b) {
            return std::find(BossDefaultRotationList.begin(), BossDefaultRotationList.end(), b) == BossDefaultRotationList.end();
        });
        // A season made up of default bosses changes nothing, and its end time is not stored
        // either.
        if (seasonal == BossRotationList.rend()) return;
        GameData::lastSeasonalBossName = std::string(EnumName(*seasonal));
        GameData::lastBossSeasonEndTime = currentBossSeasonEndTime;
        GameData::BossSeasonKills = 0;
        GameData::lastSeasonalBossActive = true;
    }
    if (UIQuestTab* tab = UIQuestTab::Instance.get()) tab->UpdateSeasonalBossQuest();
}

// ---- finish ----

void BossControllerNew::RecordWin(BossScript* bScript) {
    if (!bScript || bScript != CurrentBossSpawned.get()) return;
    const std::shared_ptr<BossData> bData = bScript->BossDataObj;
    if (isBossRush) {
        // A rush's wins along the way are the run's, which no save holds; the last one completes it.
        if (BossRushList.size() > 1) return;
        // Reached with a single entry left, the boss just beaten: FinishRush takes a boss off the
        // list later than this, so a size of 1 means the last fight.
        RecordRushWon();
    } else {
        StatusEffectController::SetStatusEffect(StatusSource::BossPPSBoost, kBossPPSBoostSeconds, true);
        if (bData) {
            // The trophy's modal counts the win after the chest; the save counts it already.
            if (bData->HasTrophy) TrophyController::WinToCount(bData->BossRecord);
            // The chest waits in this list until FinishBoss takes it out to open it.
            ChestsSave::OpeningSoon.push_back(bData->ChestToAward);
        }
        RecordsController::IncrementRecord(Record::BossWins);
        bossSummonTimerRemaining = GameBalance::gameBalance->BossTimerBase;
        ++BossSummonIndex;
        blocksForSummon = 0;
    }
    // Counted now, with the win. FinishBoss sees the win as recorded and does not count the fight
    // again.
    if (bData) CountSeasonalFight(*bData);
    // Comes last so that one save holds the boost, chest, records, cooldown and rotation together.
    SaveSystem::SaveNow();
}

void BossControllerNew::RecordRushWon() {
    // Whole milliseconds, so 83450.7 becomes 83450. The clamp comes before the cast because
    // converting an out-of-range double to int32_t is undefined; the upper limit is a little under
    // 25 days.
    const auto elapsed = static_cast<int32_t>(
        std::clamp(std::floor((Clock::UtcNow() - BossRushStartDateTime).TotalMilliseconds()), -2147483648.0, 2147483647.0));
    const int32_t best = RecordsController::GetIntRecord(Record::BossRushElapsedTimeBest);
    // A best below 1 means no time yet. With 0 stored, 90000 becomes the best, and a later 95000
    // is kept as the last time alone.
    if (best < 1 || elapsed < best) RecordsController::SetRecord(Record::BossRushElapsedTimeBest, elapsed);
    RecordsController::SetRecord(Record::BossRushElapsedTime, elapsed);
    if (elapsed >= 1) PFUserData::UpdateUserStat(nlohmann::json{{"bossRushElapsedTime", elapsed}}, false);
    StatusEffectController::SetStatusEffect(StatusSource::BossPPSBoost, kBossPPSBoostSeconds, true);
    ChestsSave::OpeningSoon.push_back(ChestSize::bossrush);
    GameData::bossRushTimer = GameBalance::gameBalance->bossRushCooldown;
}

void BossControllerNew::CountSeasonalFight(const BossData& bData) {
    // A stored name that no longer parses gives an empty optional, which equals no boss, so
    // nothing is counted.
    if (GameData::lastSeasonalBossActive && !GameData::lastSeasonalBossName.empty() &&
        ParseBossName(GameData::lastSeasonalBossName) == bData.BossType)
        ++GameData::BossSeasonKills;
}

void BossControllerNew::FinishBoss(BossScript* bScript) {
    // CurrentBossSpawned is cleared below, so a second call for the same fight ends here.
    if (!bScript || bScript != CurrentBossSpawned.get()) return;
    // Holds the data by shared pointer, so it is still usable after the boss object is destroyed.
    const std::shared_ptr<BossData> bData = bScript->BossDataObj;
    // A fight won stays won: what it paid was recorded at the win.
    const bool success = bScript->Success || bScript->WinRecorded();
    const bool recorded = bScript->WinRecorded();

    Object::Destroy(bScript->gameObject());
    CurrentBossSpawned = nullptr;
    SetFightGUI(false);
    // The finished fight must be cleared before FinishRush, which may summon the next boss
    // straight away. Clearing afterwards would lower the new fight's BossActive and release its
    // click block.
    BossActive = false;

    if (isBossRush) {
        FinishRush(bScript, success);
    } else {
        // The chest won shows now, with the trophy after it.
        if (success && bData && ChestsSave::TakeOpeningSoon(bData->ChestToAward)) AwardBossChest(bData);
        // After a loss the blocks must be gathered again, but the cooldown is not restarted;
        // RecordWin does that for a win.
        blocksForSummon = 0;
    }
    if (!bData) {
        Debug::LogError("Bosses: a fight ended without its data; nothing more is reported");
        return;
    }
    if (!recorded) CountSeasonalFight(*bData);
    const std::string bossName(EnumName(bData->BossType));
    Analytics::LogEvent(TunnelwightAnalyticsEvent::BossEvent,
                        {{"content", std::string("BossDefeat") + (success ? "True" : "False")},
                         {"type", bossName},
                         {"value", std::string(EnumName(bData->BossRecord))}});
    OnBossCompleted.Invoke(bData->BossType, success);
}

void BossControllerNew::FinishRush(BossScript* bScript, bool success) {
    const GameBalance& gb = *GameBalance::gameBalance;
    if (success) {
        // The time left carries over with a bonus, capped at the full clock. With a bonus of 15,
        // 20 seconds left become 35, and 50 become 60, not 65. The bar then moves between the same
        // two values as fractions of 60.
        BossRushTimeRemaining = std::min(BossRushStartTime, bScript->CurrentBossTimer + static_cast<float>(gb.bossRushTimeIncrease));
        if (UIBossTimer* widget = bossRushTimer.get())
            widget->TweenTimerBarToValue(bScript->CurrentBossTimer / BossRushStartTime, BossRushTimeRemaining / BossRushStartTime);
        // The beaten boss is at the front. Taking it off makes the next one the front, and an
        // empty list means the run is won.
        if (!BossRushList.empty()) BossRushList.erase(BossRushList.begin());
        isBossRush = !BossRushList.empty();
        if (isBossRush) {
            SummonBoss(BossRushList.front(), false);
        } else {
            // The run was recorded, its chest held, at the last win; here it is shown.
            if (UIBossTimer* widget = bossRushTimer.get()) Object::Destroy(widget->transform()->root()->gameObject());
            bossRushTimer = {};
            if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->Show(ScreenNames::BossRushScreen);
            Handle<BossControllerNew> self(this);
            MainThreadQueue::Enqueue([self] {
                BossControllerNew* controller = self.get();
                // The order of the test matters: if the controller has gone by the time this runs,
                // the chest is not taken and stays held.
                if (controller && ChestsSave::TakeOpeningSoon(ChestSize::bossrush)) controller->AwardChest(ChestSize::bossrush, nullptr);
                if (controller && controller->audioSourceBossRush) {
                    AudioManager::ReturnInterruptableAudioSource(controller->audioSourceBossRush.get());
                    controller->audioSourceBossRush = {};
                }
            });
        }
        // Applies to each win of the run, so the cooldown counts from the latest one.
        GameData::bossRushTimer = gb.bossRushCooldown;
    } else {
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->Show(ScreenNames::BossRushFailureScreen);
        EndBossRush();
        // Relies on EndBossRush having counted this loss already. With a step of 600 and a limit
        // of 1800, the first loss costs 600, the second 1200, and the fourth stays at 1800. It
        // replaces the full cooldown charged at the start.
        GameData::bossRushTimer = std::min(gb.bossRushCooldownLoss, GameData::bossRushLosses * gb.bossRushCooldownIncrease);
    }
}

std::vector<BossType> BossControllerNew::BossRushPool() {
    std::vector<BossType> pool;
    // The pool is built by exclusion, so a boss added to the enumeration joins the rush unless it
    // is named here.
    for (BossType b : EnumValues<BossType>())
        if (b != BossType::Witch && b != BossType::BdayMeatloaf && b != BossType::SpookyWitch) pool.push_back(b);
    return pool;
}

std::vector<BossType> BossControllerNew::NewBossRushList() {
    // A shuffle by random keys; the last five of the order run.
    std::vector<std::pair<float, BossType>> keyed;
    for (BossType b : BossRushPool()) keyed.emplace_back(Random::value(), b);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<BossType> list;
    // With 12 bosses in the pool this starts at 7 and takes entries 7 to 11; a pool of five or
    // fewer is used whole. The size test keeps the unsigned subtraction from wrapping.
    for (size_t i = keyed.size() > 5 ? keyed.size() - 5 : 0; i < keyed.size(); ++i) list.push_back(keyed[i].second);
    return list;
}

void BossControllerNew::StartBossRush(bool restart) {
    if (GameData::bossRushTimer >= 1 && !restart) return;
    // Held before anything is charged: the tutorial starts the run as it was asked for.
    if (TutorialController::HoldForBossTutorial([restart] { StartBossRush(restart); })) return;
    GameData::bossRushTimer = GameBalance::gameBalance->bossRushCooldown;
    isBossRush = true;
    BossControllerNew* self = Instance.get();
    // A continue skips this block: the list still begins with the boss that won, because a loss
    // removes nothing, and the run's time goes on from its first start.
    if (!restart) {
        BossRushStartDateTime = Clock::UtcNow();
        BossRushList = NewBossRushList();
        if (AudioSource* channel = self ? AudioManager::GetInterruptableAudioSource() : nullptr) {
            self->audioSourceBossRush = channel;
            channel->set_clip(self->BossRushMusic);
            channel->set_loop(true);
            channel->Play();
        }
    }
    BossRushTimeRemaining = BossRushStartTime;
    // Made when no widget is held. EndBossRush destroys the widget and empties the handle, so a
    // continue gets a new one.
    if (!bossRushTimer && self && self->bossRushCanvasPrefab)
        if (GameObject* canvas = Object::Instantiate(*self->bossRushCanvasPrefab, nullptr))
            bossRushTimer = canvas->GetComponentInChildren<UIBossTimer>();
    if (UIBossTimer* widget = bossRushTimer.get(); widget && restart) widget->TweenTimerBarToValue(0, 1);
    // Giving up here goes through the normal end of a lost run, so it counts as a loss too.
    if (BossRushList.empty()) {
        Debug::LogError("Bosses: a rush has no boss left to fight; it is ended");
        EndBossRush();
        return;
    }
    SummonBoss(BossRushList.front(), false);
}

void BossControllerNew::EndBossRush() {
    ++GameData::bossRushLosses;
    isBossRush = false;
    if (BossControllerNew* self = Instance.get(); self && self->audioSourceBossRush) {
        AudioManager::ReturnInterruptableAudioSource(self->audioSourceBossRush.get());
        self->audioSourceBossRush = {};
    }
    // The handle points at a component inside the canvas, so the root is destroyed to take the
    // whole canvas with it.
    if (UIBossTimer* widget = bossRushTimer.get()) Object::Destroy(widget->transform()->root()->gameObject());
    bossRushTimer = {};
}

void BossControllerNew::ShowTrophyAward(const BossData& bData) {
    if (bData.HasTrophy) TrophyController::BossWinCompleted(bData);
}

void BossControllerNew::AwardBossChest(std::shared_ptr<BossData> bData) {
    // The trophy follows the chest; its win is the player's already, whenever its modal comes.
    const ChestSize chest = bData->ChestToAward;
    // The callback holds the shared pointer by value, since it may run long after the finish has
    // returned.
    AwardChest(chest, [bData] { ShowTrophyAward(*bData); });
}

void BossControllerNew::AwardChest(ChestSize chest, std::function<void()> then) {
    // When the chest is neither opened nor queued, the follow-up runs here so the trophy is still
    // shown. The rush passes no follow-up, hence the test for an empty function.
    if (!ChestController::OpenOrQueueChest(chest, then) && then) then();
}

// ---- prices and time away ----

double BossControllerNew::GetBossResetPickCost() {
    // The price is the pickaxes the cooldown's remaining seconds would bring: rates of 200 and 300
    // with 60 seconds left cost 30000. It falls with each tick and is 0 once the wait is over.
    return (PickSyncController::TotalPPSForPrestige(PrestigeController::Level) +
            PickSyncController::TotalAccumulatedPPSForBiome(BiomeController::TopBiomeUnlocked())) *
           static_cast<double>(bossSummonTimerRemaining);
}

std::string BossControllerNew::GetSummonTimerString() { return GUIUtil::SecondsToTimeOfDayString(bossSummonTimerRemaining); }

void BossControllerNew::UpdateTimerFromResume(DateTime lastResume) {
    const DateTime now = Clock::UtcNow();
    // A clock now behind the stored moment counts as no time away, so setting it back cannot
    // lengthen the wait. Part seconds are dropped.
    const int64_t away = now > lastResume ? static_cast<int64_t>(std::floor((now - lastResume).TotalSeconds())) : 0;
    // The subtraction is done in 64 bits, so a very long absence cannot overflow before the limit
    // at 0. With 300 seconds left, 120.9 away leaves 180, and 400 away leaves 0. No event is
    // raised here.
    bossSummonTimerRemaining = static_cast<int32_t>(std::max<int64_t>(0, bossSummonTimerRemaining - away));
}
