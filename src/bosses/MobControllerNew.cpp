/*
 * Decides when a mob appears and which, and handles what a kill brings. The timer calls MobRoll,
 * which draws against the spawn chance, tries a chest creep and otherwise picks a mob of the biome
 * by weight; requests from other features join further along, and all of them end in Summon.
 * Summon passes on three shared bands, which CalculateScreenPositionsToSpawn must have filled. The
 * catalogue maps are static and are rebuilt by UpdateMobData at the start, on event changes and
 * before a weighted pick, so no iterator into them may be kept across it.
 */
#include "bosses/MobControllerNew.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bosses/BossControllerNew.h"
#include "chests/ChestController.h"
#include "core/ResourceManager.h"
#include "core/TimerController.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Enum.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasScaler.h"
#include "events/EventController.h"
#include "events/UIFestiveEggPopup.h"
#include "mining/BiomeController.h"
#include "mining/BlockLevelManager.h"
#include "mining/InventoryPop.h"
#include "mining/TapClickArea.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "progression/Achievements.h"
#include "progression/RecordsController.h"
#include "progression/UIReturnRewardScreen.h"
#include "services/Analytics.h"
#include "state/GameBalance.h"
#include "state/GameDataInventory.h"
#include "state/GameDataSettings.h"
#include "state/StatController.h"
#include "tutorials/TutorialController.h"
#include "ui/GUIextensions.h"
#include "ui/PopupViewController.h"
#include "ui/UIMainCanvas.h"
#include "ui/UIScreenManager.h"
#include "ui/mainGUI.h"

using namespace engine;

namespace {

// Stat bonuses are percent points added to a chance; the division is in single precision.
double PercentPoints(Stat stat) { return static_cast<double>(StatController::CalculatedStats[stat] / 100.0f); }

// Which record a kill of each kind counts in, and whether it feeds the creeper achievement.
struct KillRecord {
    MobType type;
    Record record;
    bool creeper;
};
// A kind with no row, such as Leaf, raises no record, though its defeat is still logged and
// announced. The plain creep and the three metal ones share one record.
constexpr KillRecord kKillRecords[] = {
    {MobType::Creep, Record::MobCreepWins, true},         {MobType::IronCreep, Record::MobCreepWins, true},
    {MobType::GoldCreep, Record::MobCreepWins, true},     {MobType::DiamondCreep, Record::MobCreepWins, true},
    {MobType::CreepBunny, Record::MobCreepBunnyWins, true}, {MobType::CreepAstronaut, Record::MobCreepAstroWins, true},
    {MobType::CreepChest, Record::MobCreepChestWins, true}, {MobType::CreepWitch, Record::MobCreepWitchWins, true},
    {MobType::Tumbleweed, Record::MobTumbleweedWins, false}, {MobType::Guardian, Record::MobGuardianWins, false},
    {MobType::Starfish, Record::MobStarfishWins, false},   {MobType::Ocelot, Record::MobOcelotWins, false},
    {MobType::Asteroid, Record::MobAsteroidWins, false},
};
// The records that the rows marked as creeper feed, each listed once. MobCreepWins stands for four
// kinds, and repeating it would count those kills several times.
constexpr Record kCreeperRecords[] = {Record::MobCreepAstroWins, Record::MobCreepBunnyWins, Record::MobCreepChestWins,
                                      Record::MobCreepWitchWins, Record::MobCreepWins};

bool Contains(const auto& list, const auto& value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// A screen point (pixels, top-left origin) on the field's plane, as the main camera sees it.
Vector3 FieldPoint(float x, float yFromTop) {
    // The camera measures y from the bottom, so the height is flipped: on a screen 1000 high, 100
    // from the top becomes 900. The depth is the camera's distance from z 0, where the field lies.
    const CameraView view = CameraView::MainOrDefault();
    const float distance = std::fabs(view.position.z);
    return view.ScreenToWorldPoint({x, static_cast<float>(Screen::height) - yFromTop, distance});
}

} // namespace

// ---- life of the controller ----

void MobControllerNew::Awake() {
    // A second controller destroys its object and reads no catalogue. Start and OnDestroy test
    // Instance again, so that one neither starts the timer nor stops the first one's.
    if (!Instance.ClaimFirst(this)) {
        Object::Destroy(gameObject());
        return;
    }
    MobDataReferences = MobData::Catalogue();
}

void MobControllerNew::Start() {
    if (Instance.get() != this) return;
    UpdateMobData();
    CalculateScreenPositionsToSpawn();
    const float interval = GameBalance::gameBalance->mobRollInterval;
    TimerController::AddStartTimer(kTimerName, interval, interval, true, Action(this, &MobControllerNew::MobRoll));
    // Removing first keeps the handler from being registered twice.
    EventController::OnSpecialEventUpdate.Remove(Action(this, &MobControllerNew::UpdateMobData));
    EventController::OnSpecialEventUpdate.Add(Action(this, &MobControllerNew::UpdateMobData));
    // Walks MobDataCollection, so it has to come after UpdateMobData; on an empty map it would
    // clear nothing.
    ClearAllMobs();
}

void MobControllerNew::OnDestroy() {
    if (Instance.get() != this) return;
    // The timer and the event hold callbacks into this object and would call a dead one if these
    // stayed registered.
    TimerController::StopAndUnsubscribe(kTimerName, Action(this, &MobControllerNew::MobRoll));
    EventController::OnSpecialEventUpdate.Remove(Action(this, &MobControllerNew::UpdateMobData));
    Instance.Release(this);
}

void MobControllerNew::ResetForTests() {
    MobDataCollection.clear();
    MobDataBiomeCollection.clear();
    OnMobDefeated.Clear();
    OnMobFailed.Clear();
    MobData::ResetForTests();
    Instance.Reset();
}

// ---- the catalogue ----

void MobControllerNew::UpdateMobData() {
    MobDataCollection.clear();
    MobDataBiomeCollection.clear();
    const SpecialEvent season = EventController::ACTIVE_SEASON;
    // Gathered in a pass of its own, because a mob that replaces others may stand after them in
    // the catalogue. Only event mobs whose season is on replace anything.
    std::vector<MobType> replaced;
    for (const auto& d : MobDataReferences)
        if (!d->MobsReplaced.empty() && d->AvailableDuringEventOnly && Contains(d->SpecialEventAffinities, season))
            replaced.insert(replaced.end(), d->MobsReplaced.begin(), d->MobsReplaced.end());
    const float luck = StatController::CalculatedStats[Stat::Luck];
    for (const auto& d : MobDataReferences) {
        // Weight 0 keeps a kind out of the weighted draw but leaves it in both maps, so it can
        // still be summoned by kind. Otherwise luck shifts the weight and the fraction is dropped:
        // base 10, luck 1.5 and luck weight 3 give 14.5, stored as 14.
        if ((d->AvailableDuringEventOnly && !Contains(d->SpecialEventAffinities, season)) || Contains(replaced, d->MobType))
            d->CurrentMobWeight = 0;
        else
            d->CurrentMobWeight = legacy::TruncToInt32(static_cast<float>(d->BaseMobWeight) + luck * static_cast<float>(d->BaseMobLuckWeight));
        // A kind listed twice keeps its last entry here, while the biome lists hold both.
        MobDataCollection[d->MobType] = d;
        for (Biomes b : d->BiomeAffinities) MobDataBiomeCollection[b].push_back(d);
    }
}

// Uses find because operator[] would insert a null entry for an unknown kind, which IsMobActive
// and ClearAllMobs would then dereference.
std::shared_ptr<MobData> MobControllerNew::GetMobData(MobType mobType) {
    const auto it = MobDataCollection.find(mobType);
    return it == MobDataCollection.end() ? nullptr : it->second;
}

const std::map<MobType, std::shared_ptr<MobData>>& MobControllerNew::GetAllMobData() {
    // Refreshes the weights first; with no controller the map is returned as it last was. The
    // reference is to the live map, which the next update clears and refills.
    if (MobControllerNew* c = Instance.get()) c->UpdateMobData();
    return MobDataCollection;
}

bool MobControllerNew::IsMobActive() {
    return std::any_of(MobDataCollection.begin(), MobDataCollection.end(), [](const auto& kv) { return kv.second->IsMobActive(); });
}

void MobControllerNew::ClearAllMobs() {
    for (auto& [type, d] : MobDataCollection) d->ClearMob();
}

// ---- where mobs come from ----

void MobControllerNew::CalculateScreenPositionsToSpawn() {
    const Rect area = TapClickArea::rectTransform();
    // The rectangle's y grows downwards, so yMax is its bottom edge and y its top.
    const Vector3 bl = FieldPoint(area.x, area.yMax()), tl = FieldPoint(area.x, area.y);
    const Vector3 tr = FieldPoint(area.xMax(), area.y), br = FieldPoint(area.xMax(), area.yMax());
    // Half the height of both bands, around the centre bl.y + tl.y. With the field's bottom at -4
    // and its top at 4, h is 6 and the bands run from -6 to 6. The results are written into the
    // existing band objects, so whoever shares one sees the new values.
    const float h = std::fabs(bl.y) + 0.5f * std::fabs(tl.y);
    float leftX = bl.x;
    // Sideways during a fight the boss stands left of the field; mobs start from the screen's edge.
    if (GUIextensions::IsLandscape && BossControllerNew::Instance && BossControllerNew::Instance->GetCurrentBoss())
        leftX = FieldPoint(0, static_cast<float>(Screen::height)).x;
    *LeftScreenSpawnRanges = {Vector3{leftX, bl.y + tl.y - h, bl.z}, Vector3{leftX, bl.y + tl.y + h, bl.z}};
    *RightScreenSpawnRanges = {Vector3{tr.x, br.y + tr.y - h, tr.z}, Vector3{tr.x, br.y + tr.y + h, tr.z}};
    *ScreenSpawnRotations = {Vector3{0, 0, -30}, Vector3{0, 0, 30}};
}

// Any single veto is enough, while an absent GUI, popup or screen object vetoes nothing. The
// newcomer rule holds in portrait only and through four recorded creep wins; the fifth lifts it.
bool MobControllerNew::IsSummonable() {
    if (BossControllerNew::BossActive || UIReturnRewardScreen::RewardGUIActive || UIFestiveEggPopup::EggsShown) return false;
    if (mainGUI* gui = ResourceManager::mainGUI.get(); gui && !gui->isDefaultGUI()) return false;
    if (PopupViewController* p = ResourceManager::PopupViewController.get(); p && p->PopupActive()) return false;
    UIScreenManager* screens = UIScreenManager::Instance.get();
    if (screens && screens->ClickBlockerActive()) return false;
    if (!TutorialController::SkillTreeEnabled()) return false;
    // A new player's first creeps wait until no menu covers the field.
    if (!UIScreenManager::IsLandscape() && RecordsController::GetIntRecord(Record::MobCreepWins) <= kHintsUpToCreepKills &&
        screens && screens->HasActiveNonRootScreen())
        return false;
    if (PickaxePowerController::IsActive && PickaxeController::ActivePickaxe == Pickaxe::Retro) return false;
    return true;
}

// ---- rolls ----

void MobControllerNew::IntervalMobRoll() {
    if (MobControllerNew* c = Instance.get()) c->MobRoll();
}

void MobControllerNew::MobRoll() {
    // While a mob lives the roll is dropped, not postponed; the next chance is the timer's next
    // tick.
    if (IsMobActive()) return;
    CalculateScreenPositionsToSpawn();
    // The stat adds to the chance: a base of 0.3 and a stat of 5 give 0.35, so a draw of 0.2
    // brings a mob and 0.5 none.
    const double p = GameBalance::gameBalance->mobRollChance + PercentPoints(Stat::MobSpawn);
    const double u = ResourceManager::rand.NextDouble();
    Debug::Log("Mob roll " + std::to_string(u) + " against " + std::to_string(p) + (u > p ? ": none" : ": a mob"));
    if (u > p) return;
    // A chest creep takes the place of the biome's mob, so one roll never starts both.
    if (rollForChestCreep(false)) return;
    summonRandomMobFromBiome(BiomeController::CurrentBiome().biomeLocation, false);
}

double MobControllerNew::ChestCreepChance() {
    const ChestController* chests = ChestController::instance();
    if (!chests) return 0;
    const auto empty = std::count_if(chests->chests.begin(), chests->chests.end(),
                                     [](const ChestData& c) { return c.chestState == ChestData::ChestState::Empty; });
    // Also ends the case of no slots at all, which would otherwise pass the all-empty test below.
    if (empty == 0) return 0;
    double p = GameBalance::gameBalance->chestMobChance + PercentPoints(Stat::ChestMobSpawn);
    // With every slot empty a chance of 0.05 becomes 0.3. The result may exceed 1, and then the
    // draw cannot fail.
    if (empty == static_cast<long>(chests->chests.size())) p *= kChestCreepAllEmptyFactor;
    return p;
}

// forced is only handed on to SummonMob; the chance and the draw apply all the same. True means
// that a creep was ordered and the caller should bring nothing else.
bool MobControllerNew::rollForChestCreep(bool forced) {
    // Not even when forced: a chest creep in a boss fight or over a menu would take a chest slot
    // from a field the player cannot reach.
    if (!IsSummonable()) return false;
    if (!TutorialController::ChestDiscoveryEnabled()) return false;
    const double p = ChestCreepChance();
    // Needed before the draw: a draw of exactly 0 is not above a chance of 0 and would pass.
    if (p <= 0) return false;
    if (ResourceManager::rand.NextDouble() > p) return false;
    // The slot is not held: the chest only comes when the creep is killed.
    SummonMob(MobType::CreepChest, 1, forced, 0);
    return true;
}

void MobControllerNew::SummonMobFromStore() {
    MobControllerNew* c = Instance.get();
    if (!c) return;
    // The forced fallback skips IsSummonable, so a menu or fight does not stop it; a biome with no
    // mobs or no positive weight still brings none.
    if (!c->rollForChestCreep(true)) c->summonRandomMobFromBiome(BiomeController::CurrentBiome().biomeLocation, true);
}

void MobControllerNew::SummonRandomMobFromBiome(Biomes biomeLocation, bool force) {
    if (MobControllerNew* c = Instance.get()) c->summonRandomMobFromBiome(biomeLocation, force);
}

void MobControllerNew::summonRandomMobFromBiome(Biomes biome, bool force) {
    if (!IsSummonable() && !force) return;
    if (!MobDataBiomeCollection.contains(biome)) return;
    UpdateMobData();
    // Looked up only after the update, which cleared and refilled the map; an iterator taken
    // earlier would be invalid.
    const auto it = MobDataBiomeCollection.find(biome);
    if (it == MobDataBiomeCollection.end()) return;
    // A negative weight would take draws from the kinds after it; it counts as none.
    auto weightOf = [](const MobData& d) { return std::max(0, d.CurrentMobWeight); };
    int32_t total = 0;
    for (const auto& d : it->second) total += weightOf(*d);
    // The upper end is excluded. With weights 5, 0 and 3 the total is 8: 0 to 4 picks the first,
    // and 5 to 7 becomes 0 to 2 after the subtraction, passes over the second and picks the third.
    // If the total is 0, no kind passes the test and none comes.
    int32_t r = ResourceManager::rand.Next(0, total);
    for (const auto& d : it->second) {
        if (r < weightOf(*d)) {
            Debug::Log("Mob roll brings " + d->name);
            CheckSpecialEventMobSummon();
            Summon(*d);
            return;
        }
        r -= weightOf(*d);
    }
}

void MobControllerNew::CheckSpecialEventMobSummon() {
    // In Harvest, about six picks in ten also bring a leaf eight seconds later. In other seasons
    // the test stops before drawing a random number.
    if (EventController::ACTIVE_SEASON == SpecialEvent::Harvest && Random::value() < 0.6f) SummonMob(MobType::Leaf, 1, false, 8);
}

void MobControllerNew::SummonRandomMobNoWeights(bool shouldIncludeSpecialEventMobs) {
    if (MobControllerNew* c = Instance.get()) c->summonRandomMobNoWeights(shouldIncludeSpecialEventMobs);
}

void MobControllerNew::summonRandomMobNoWeights(bool include) {
    CalculateScreenPositionsToSpawn();
    std::vector<std::shared_ptr<MobData>> candidates;
    // Each candidate is equally likely. The test reads the base weight, not the current one, so a
    // kind replaced this season can still come, and IsSummonable is not asked.
    for (const auto& [type, d] : MobDataCollection)
        if (d->BaseMobWeight != 0 && (include || !d->AvailableDuringEventOnly)) candidates.push_back(d);
    if (candidates.empty()) return;  // nothing to bring
    Summon(*candidates[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(candidates.size())))]);
}

void MobControllerNew::Summon(MobData& d) { d.Summon(LeftScreenSpawnRanges, RightScreenSpawnRanges, ScreenSpawnRotations); }

// Returns at once; the mobs arrive later from the coroutine, which takes its arguments by value
// and so does not depend on the caller's variables.
void MobControllerNew::SummonMob(MobType mobType, int32_t quantity, bool force, float delaySeconds) {
    MobControllerNew* c = Instance.get();
    if (!c) return;
    c->CalculateScreenPositionsToSpawn();
    c->StartCoroutine(c->SummonRoutine(mobType, quantity, force, delaySeconds));
}

Routine MobControllerNew::SummonRoutine(MobType mobType, int32_t quantity, bool force, float delaySeconds) {
    // One frame's grace for the field to clear; the mob comes either way.
    if (!IsSummonable() && !force) co_await NextFrame{};
    co_await WaitForSeconds{delaySeconds};
    for (int32_t i = 0; i < quantity; ++i) {
        // Looked up again for each mob, since the maps may be rebuilt during the waits. The shared
        // pointer keeps the entry alive meanwhile.
        const auto d = GetMobData(mobType);
        if (!d) {
            Debug::LogWarning(std::string("no mob kind ") + std::string(EnumName(mobType)) + " in the catalogue; none comes");
            co_return;
        }
        Summon(*d);
        // Three mobs thus come at the delay, 0.25 and 0.5 seconds after it.
        co_await WaitForSeconds{kSummonSpacing};
    }
}

// ---- kills ----

int32_t MobControllerNew::AwardBlocksFromMob(BlockIndex blockToAward, int32_t quantity, bool skipMobAdder) {
    // The bonus loses its fraction: a stat of 2.9 adds 2. The sum is returned so that the caller
    // can show what was really paid.
    if (!skipMobAdder) quantity += legacy::TruncToInt32(StatController::CalculatedStats[Stat::MobDropAdder]);
    GameData::AddBlockToInventory(blockToAward, quantity, false, 1);
    return quantity;
}

void MobControllerNew::UpdateMobTrackers(MobType mobDefeated) {
    for (const KillRecord& k : kKillRecords) {
        if (k.type != mobDefeated) continue;
        // Raised before the sum below, so the total given to the achievement includes this kill.
        RecordsController::IncrementRecord(k.record);
        if (k.creeper) {
            int32_t n = 0;
            for (Record r : kCreeperRecords) n += RecordsController::GetIntRecord(r);
            Achievements::UnlockSpecial(Achievements::SpecialAchievementEvent::Creeper, n);
        }
    }
    Analytics::LogEvent(TunnelwightAnalyticsEvent::MobEvent,
                        {{"content", std::string("Defeat")},
                         {"type", std::string(EnumName(mobDefeated))},
                         {"origin", std::string(EnumName(BiomeController::CurrentBiome().biomeLocation))}});
    // Last, so listeners find the records already raised.
    OnMobDefeated.Invoke(mobDefeated);
}

void MobControllerNew::MobFailed(MobType mob) { OnMobFailed.Invoke(mob); }

int32_t MobControllerNew::BlockDropAnimation(BlockIndex block, int32_t quantity, Vector2 fromLocation) {
    // The icons are capped, not the payment: 100 blocks show 25 icons, or 10 at quality setting 0.
    const int32_t n = std::min(quantity, GameData::gfxQualitySetting != 0 ? kMaxDropIcons : kMaxDropIconsLowQuality);
    if (n < 1) return 0;
    InventoryPop* pop = ResourceManager::inventoryPop.get();
    const auto data = BlockLevelManager::BlockDataDict().find(block);
    if (!pop || data == BlockLevelManager::BlockDataDict().end()) return 0;
    // An icon is 0.15 of the canvas's reference width; without a canvas 540 is assumed, which
    // gives 81.
    float side = 0.15f * 540.0f;
    if (UIMainCanvas* canvas = UIMainCanvas::instance.get(); canvas && canvas->scaler) side = 0.15f * canvas->scaler->referenceResolution.x;
    if (MobControllerNew* c = Instance.get()) c->dropBlockSize = {side, side};
    const Vector2 size{side, side};
    const std::string icon = data->second->Icon;
    // The callback below runs later, when the inventory view may be gone. The handle lets it
    // check, where a raw pointer would dangle; the other values are copied for the same reason.
    Handle<InventoryPop> popHandle(pop);
    for (int32_t i = 0; i < n; ++i) {
        // The root spreads the points evenly over the disc. A draw of 0.25 gives radius 0.5, so a
        // quarter of the icons fall in the inner circle that holds a quarter of the area; without
        // it they would crowd the middle.
        const float angle = Random::value() * 6.2831853f, r = std::sqrt(Random::value());
        const Vector2 to{r * std::cos(angle), r * std::sin(angle)};
        pop->TweenFromToCanvas(icon, fromLocation, to, size, 0.8f, 0, Ease::OutCubic, true, [popHandle, icon, to, size] {
            if (InventoryPop* p = popHandle.get())
                p->TweenIntoPopCanvas(icon, Rect(to.x, to.y + 0.35f, size.x, size.y), 1.2f, 0.7f, Ease::InBack, true, 0);
        });
    }
    return n;
}
