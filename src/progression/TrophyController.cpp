/*
 * Works out trophy levels from win records and supplies the data behind them. RegisterResources
 * installs a loader that parses the trophy file on first request; Awake then pulls one asset per
 * trophy type into the static TrophyDataCollection, so registration has to come first. After a
 * boss win, BossWinCompleted looks the trophy up there, opens the modal and checks the
 * achievements. Wins waiting to be counted sit in WinsToCount until CountWin moves them into their
 * record.
 */
#include "progression/TrophyController.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "bosses/BossControllerNew.h"
#include "bosses/BossData.h"
#include "bosses/DataMembers.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/art/Bitmap.h"
#include "engine/art/GeneratedArt.h"
#include "engine/art/Pictograms.h"
#include "progression/Achievements.h"
#include "progression/RecordsController.h"
#include "progression/UITrophyWinModal.h"

using bosses::EnumMember;
using bosses::PlainMember;
using nlohmann::json;

// ---- levels ----

size_t TrophyData::currentTrophyLevelDataIndex() const {
    const int32_t wins = RecordsController::GetIntRecord(TrophyRecord);
    // Starts at 1 so level 0 needs no wins. With requirements 1, 5 and 10 and 7 wins, i stops at 2
    // and the result is 1. An empty list also gives 0, so callers check for that before indexing.
    size_t i = 1;
    while (i < Levels.size() && wins >= Levels[i].WinRequirement) ++i;
    return i - 1;
}

const TrophyLevelData* TrophyData::CurrentTrophyLevelData() const {
    return Levels.empty() ? nullptr : &Levels[currentTrophyLevelDataIndex()];
}

const TrophyLevelData* TrophyData::NextLevelTrophyData() const {
    if (Levels.empty()) return nullptr;
    return &Levels[std::min(currentTrophyLevelDataIndex() + 1, Levels.size() - 1)];
}

// A trophy with a single level is maxed from the start, since level 0 is current even without
// wins.
bool TrophyData::IsTrophyMaxed() const { return !Levels.empty() && currentTrophyLevelDataIndex() + 1 == Levels.size(); }

bool TrophyData::IsNewTrophyLevel() const {
    const TrophyLevelData* level = CurrentTrophyLevelData();
    // Equality makes this true for one win count only: with a requirement of 5 it holds at 5 wins
    // and no longer at 6.
    return level && RecordsController::GetIntRecord(TrophyRecord) == level->WinRequirement;
}

float TrophyData::CurrentTrophyProgress() const {
    if (Levels.empty()) return 0;
    const size_t level = currentTrophyLevelDataIndex();
    const int32_t wins = RecordsController::GetIntRecord(TrophyRecord);
    // With requirements 1, 5 and 10, 3 wins are at level 0 and give (3 - 1) / (5 - 1) = 0.5; 7
    // wins are at level 1, measure from level 0's requirement, and give (7 - 1) / (10 - 1), about
    // 0.67.
    const int32_t below = level == 0 ? 1 : Levels[level - 1].WinRequirement;
    const int32_t span = NextLevelTrophyData()->WinRequirement - below;
    // Levels one win apart (or a last level reached) leave no way to go: the bar shows full
    // rather than a division by nothing.
    if (span == 0) return 1;
    return static_cast<float>(wins - below) / static_cast<float>(span);
}

std::string TrophyData::CurrentTrophySprite() const {
    const TrophyLevelData* level = CurrentTrophyLevelData();
    return level ? level->TrophyIcon : std::string();
}

// ---- the assets ----

namespace {

// Wraps the plain data as an asset so the resource loader can serve it.
class TrophyDataAsset : public engine::Asset {
public:
    TrophyData data;
};

// Throws on a bad entry, with the place in the message, so that one entry can be rejected without
// losing the others.
std::shared_ptr<TrophyDataAsset> ReadEntry(const json& entry, const std::string& where) {
    if (!entry.is_object()) throw std::invalid_argument(where + ": not an object");
    auto asset = std::make_shared<TrophyDataAsset>();
    TrophyData& d = asset->data;
    // The one enum member read without a default, since the entry is stored under it.
    d.Trophy = EnumMember<TrophyType>(entry, "Trophy", where);
    asset->name = std::string(engine::EnumName(d.Trophy));
    // From here on error messages carry the trophy's name as well as its place.
    const std::string at = where + " (" + asset->name + ")";
    d.IsBossTrophy = PlainMember<bool>(entry, "IsBossTrophy", at, false);
    d.Boss = EnumMember<BossType>(entry, "Boss", at, BossType::Bunny);
    d.TrophyRecord = EnumMember<Record>(entry, "TrophyRecord", at, Record::BossWins);
    d.IsSeasonal = PlainMember<bool>(entry, "IsSeasonal", at, false);
    d.SpecialEvent = EnumMember<SpecialEvent>(entry, "SpecialEvent", at, SpecialEvent::None);
    const auto levels = entry.find("TrophyLevels");
    if (levels == entry.end() || !levels->is_array() || levels->empty())
        throw std::invalid_argument(at + ".TrophyLevels: a trophy needs a list of levels");
    for (size_t i = 0; i < levels->size(); ++i) {
        const json& l = (*levels)[i];
        const std::string lat = at + ".TrophyLevels[" + std::to_string(i) + "]";
        if (!l.is_object()) throw std::invalid_argument(lat + ": not an object");
        TrophyLevelData level{PlainMember<int32_t>(l, "WinRequirement", lat, 0), PlainMember<std::string>(l, "LevelLocalizePrefix", lat, ""),
                              PlainMember<std::string>(l, "TrophyIcon", lat, "")};
        // The level search stops at the first unmet requirement, so it relies on this order. Equal
        // neighbours pass: 5, 5, 10 is accepted and 5, 3 is rejected.
        if (!d.Levels.empty() && level.WinRequirement < d.Levels.back().WinRequirement)
            throw std::invalid_argument(lat + ": the levels must rise by their wins");
        d.Levels.push_back(std::move(level));
    }
    return asset;
}

// Shared by the registration, which empties it, and the loader, which fills it; the local static
// is built on first use.
std::map<TrophyType, std::shared_ptr<TrophyDataAsset>>& Loaded() {
    static std::map<TrophyType, std::shared_ptr<TrophyDataAsset>> loaded;
    return loaded;
}

// A level's cup: a star in the metal its icon is named after.
std::shared_ptr<engine::Texture2D> PaintLevelIcon(const std::string& rest) {
    static const std::map<std::string, uint32_t> kMetals = {
        {"Bronze", 0xC07A3A}, {"Silver", 0xC8CDD6}, {"Gold", 0xE8B830}, {"Platinum", 0x9FE6E0}, {"Diamond", 0x5AD8F0}};
    const auto it = kMetals.find(rest);
    // A name outside the table gives no picture.
    if (it == kMetals.end()) return nullptr;
    const engine::Color ink = engine::art::FromHex(it->second);
    return engine::art::PaintIcon({engine::art::Pictogram::StarFilled, ink, engine::art::Mix(ink, engine::Color::White(), 0.5f)});
}

} // namespace

std::vector<TrophyData> TrophyController::ReadDocument(const std::string& text, const std::string& source) {
    std::vector<TrophyData> out;
    for (const auto& asset : bosses::ReadEntries<TrophyDataAsset>(text, source, "trophies", "trophy", "no trophy has data", ReadEntry,
                                                                  [](const TrophyDataAsset& a) { return a.data.Trophy; }))
        out.push_back(asset->data);
    return out;
}

void TrophyController::RegisterResources() {
    // Dropping the cached assets makes the next request read the file again.
    Loaded().clear();
    engine::Resources::RegisterLoader(kAssetPrefix, [](const std::string& rest) -> std::shared_ptr<engine::Asset> {
        auto& loaded = Loaded();
        // The file is read on the first request, not at registration. If it is unreadable or
        // yields no entries the map stays empty, so each further request tries again.
        if (loaded.empty()) {
            const std::string path = engine::Application::DataPath() + "/trophies.json";
            const std::optional<std::string> text = engine::AtomicFile::Read(path);
            if (!text) engine::Debug::LogError("cannot read " + path + "; no trophy has data");
            else
                for (TrophyData& d : ReadDocument(*text, path)) {
                    auto asset = std::make_shared<TrophyDataAsset>();
                    asset->name = std::string(engine::EnumName(d.Trophy));
                    asset->data = std::move(d);
                    // Keyed through the asset because d has been moved from; a later entry for the
                    // same trophy replaces the earlier one.
                    loaded[asset->data.Trophy] = asset;
                }
        }
        // An unknown name and a trophy without data both give null, which Awake skips.
        const auto trophy = engine::EnumParse<TrophyType>(rest);
        if (!trophy) return nullptr;
        const auto it = loaded.find(*trophy);
        return it == loaded.end() ? nullptr : it->second;
    });
    engine::art::GeneratedArt::Register(kIconFolder, PaintLevelIcon);
}

// Leaves the loaded assets in place; only RegisterResources clears those.
void TrophyController::ResetForTests() {
    Instance = {};
    TrophyDataCollection.clear();
    WinsToCount.clear();
}

// ---- the controller ----

void TrophyController::Awake() {
    // A second controller destroys its own object and returns, leaving the first instance and the
    // collection untouched.
    if (Instance.get() && Instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
    for (const TrophyType type : engine::EnumValues<TrophyType>()) {
        const auto asset = engine::Resources::Load<TrophyDataAsset>(kAssetPrefix + std::string(engine::EnumName(type)));
        if (!asset) continue;
        // A copy, so setting the boss's record below does not alter the shared asset.
        TrophyData data = asset->data;
        if (data.IsBossTrophy)
            if (const std::shared_ptr<BossData> boss = BossControllerNew::GetBossData(data.Boss)) data.TrophyRecord = boss->BossRecord;
        // What a test or an earlier scene put there stays.
        TrophyDataCollection.emplace(type, std::move(data));
    }
}

// The pointer leads into the map and stays valid as other trophies are added, until the entry is
// removed.
const TrophyData* TrophyController::FindTrophy(TrophyType trophy) {
    const auto it = TrophyDataCollection.find(trophy);
    return it == TrophyDataCollection.end() ? nullptr : &it->second;
}

void TrophyController::BossWinCompleted(const BossData& bData) {
    if (!bData.HasTrophy) return;
    // The trophy pointer is null when the boss's trophy has no data; the record is passed
    // separately.
    UITrophyWinModal::CreateModal(FindTrophy(bData.Trophy), bData.BossRecord);
    CheckAchievements();
}

void TrophyController::WinToCount(Record winRecord) { ++WinsToCount[winRecord]; }

// The record rises even when no win was waiting. Of two waiting wins one remains, and the last one
// removes the entry, so this leaves no zero counts behind.
void TrophyController::CountWin(Record winRecord) {
    RecordsController::IncrementRecord(winRecord);
    if (auto it = WinsToCount.find(winRecord); it != WinsToCount.end() && --it->second <= 0) WinsToCount.erase(it);
}

void TrophyController::CheckAchievements() {
    using R = Record;
    // Reached with the tenth win. This and the unlock below are requested again on every later
    // call that still meets the condition.
    if (RecordsController::GetIntRecord(R::BunnyBossWins) > 9)
        Achievements::UnlockSpecial(Achievements::SpecialAchievementEvent::BunnyDefeat, 0);
    // Sono's wins do not count toward the trophy hunt.
    static constexpr R kCounted[] = {R::BossGorgWins,  R::BossMeatloafWins, R::BossMoleWins,  R::BossQPIDWins,
                                     R::BossRiptideWins, R::BossWitchWins,  R::BunnyBossWins, R::BossRadivWins,
                                     R::BossPaperWins, R::BossChronosWins,  R::BossFrankPieWins};
    // Counts different bosses, not wins: ten wins over one boss add 1, and any five of the eleven
    // listed are enough.
    const auto beaten = std::count_if(std::begin(kCounted), std::end(kCounted), [](R r) { return RecordsController::GetIntRecord(r) > 0; });
    if (beaten >= 5) Achievements::UnlockSpecial(Achievements::SpecialAchievementEvent::TrophyCount, 0);
}
