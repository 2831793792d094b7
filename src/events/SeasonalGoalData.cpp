/*
 * Turns the JSON of the seasonal goals into track objects and makes mission goals from their
 * entries. LoadAll reads the file and passes its text to ReadDocument, which has each track built
 * by ReadTrack, ReadGoals and ReadReward. Those readers throw on a bad value with its path in the
 * message, and ReadDocument catches per track, so one bad track does not cost the others. The
 * entries stay as templates: drawing or looking up an event goal makes a new MissionGoal and
 * leaves the track unchanged.
 */
#include "events/SeasonalGoalData.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "bosses/DataMembers.h"
#include "core/ResourceManager.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "mining/BiomeController.h"
#include "mining/BlockLevelManager.h"
#include "progression/GoalDataSO.h"
#include "progression/MissionGoal.h"

using bosses::EnumMember;
using bosses::PlainMember;
using nlohmann::json;

namespace {

// A goal that counts a block of a biome the player has not reached yet cannot be done.
bool OutOfReach(const SeasonalGoalData::GoalRequirement& req, Biomes top) {
    GoalDataSO* goals = GoalDataSO::Instance();
    GoalData* data = goals ? goals->GetDataForName(req.goalId) : nullptr;
    // Only a goal with custom progress on a block can be out of reach. An unknown goal id, another
    // kind of goal or a block without data counts as reachable and stays in the pool.
    if (!data || !data->useCustomProgress || !data->itemLocalization.IsBlock) return false;
    const auto& dict = BlockLevelManager::BlockDataDict();
    const auto it = dict.find(data->itemLocalization.blockIndex);
    if (it == dict.end() || !it->second) return false;
    // Biomes are ordered by their enum numbers: with the top biome at 2, a block of biome 2 passes
    // and one of biome 3 is out of reach.
    return engine::EnumToInt(it->second->BiomeAffinity) > engine::EnumToInt(top);
}

int32_t DifficultyFor(const SeasonalGoalData::GoalRequirement& req) {
    // A fixed entry keeps its written difficulty; the goal data is asked for a random one only
    // when the entry allows that, and an id it does not know falls back to the written index.
    if (!req.allowAllDifficulties) return req.difficultyIndex;
    GoalDataSO* goals = GoalDataSO::Instance();
    GoalData* data = goals ? goals->GetDataForName(req.goalId) : nullptr;
    return data ? data->GetRandomDifficultyIndex() : req.difficultyIndex;
}

RewardData ReadReward(const json& v, const std::string& at) {
    if (!v.is_object()) throw std::invalid_argument(at + ": not an object");
    RewardData r;
    r.rewardType = EnumMember<RewardData::RewardType>(v, "type", at);
    r.amount = PlainMember<double>(v, "amount", at, 1.0);
    r.chestSizeToAward = EnumMember<ChestSize>(v, "chest", at, ChestSize::free);
    r.blockToAward = EnumMember<BlockIndex>(v, "block", at, BlockIndex{});
    r.pickaxeToAward = EnumMember<Pickaxe>(v, "pickaxe", at, Pickaxe{});
    return r;
}

std::vector<SeasonalGoalData::GoalRequirement> ReadGoals(const json& track, const char* key, const std::string& where) {
    std::vector<SeasonalGoalData::GoalRequirement> out;
    const auto list = track.find(key);
    // A missing list is an empty one, while a list of the wrong kind throws and so costs the whole
    // track.
    if (list == track.end()) return out;
    if (!list->is_array()) throw std::invalid_argument(where + "." + key + ": not a list");
    for (size_t i = 0; i < list->size(); ++i) {
        // The path grows with each level, for example "tracks[0].badgeGoals[2].rewards[1]", so the
        // log points at the exact entry.
        const std::string at = where + "." + key + "[" + std::to_string(i) + "]";
        const json& g = (*list)[i];
        if (!g.is_object()) throw std::invalid_argument(at + ": not an object");
        SeasonalGoalData::GoalRequirement req;
        // The empty fallback lets one test refuse both a missing goal and an empty one.
        req.goalId = PlainMember<std::string>(g, "goal", at, "");
        if (req.goalId.empty()) throw std::invalid_argument(at + ".goal: missing");
        req.difficultyIndex = PlainMember<int32_t>(g, "difficulty", at, 0);
        req.isBadgeLevel = PlainMember<bool>(g, "badgeLevel", at, false);
        req.allowAllDifficulties = PlainMember<bool>(g, "anyDifficulty", at, false);
        if (const auto rewards = g.find("rewards"); rewards != g.end()) {
            if (!rewards->is_array()) throw std::invalid_argument(at + ".rewards: not a list");
            for (size_t r = 0; r < rewards->size(); ++r)
                req.rewards.push_back(ReadReward((*rewards)[r], at + ".rewards[" + std::to_string(r) + "]"));
        }
        out.push_back(std::move(req));
    }
    return out;
}

std::shared_ptr<SeasonalGoalData> ReadTrack(const json& track, const std::string& where) {
    if (!track.is_object()) throw std::invalid_argument(where + ": not an object");
    auto data = std::make_shared<SeasonalGoalData>();
    data->specialEvent = EnumMember<SpecialEvent>(track, "event", where);
    if (const auto badges = track.find("badges"); badges != track.end()) {
        if (!badges->is_array()) throw std::invalid_argument(where + ".badges: not a list");
        for (size_t i = 0; i < badges->size(); ++i) {
            const std::string at = where + ".badges[" + std::to_string(i) + "]";
            const json& b = (*badges)[i];
            if (!b.is_object()) throw std::invalid_argument(at + ": not an object");
            data->badgeLevelData.push_back({PlainMember<std::string>(b, "icon", at, ""), PlainMember<std::string>(b, "name", at, ""),
                                            PlainMember<std::string>(b, "desc", at, "")});
        }
    }
    data->badgeGoals = ReadGoals(track, "badgeGoals", where);
    data->eventGoals = ReadGoals(track, "eventGoals", where);
    return data;
}

} // namespace

std::vector<std::shared_ptr<MissionGoal>> SeasonalGoalData::GetRandomEventGoalList(int32_t count, SpecialEvent se) const {
    std::vector<const GoalRequirement*> pool;
    const Biomes top = BiomeController::TopBiomeUnlocked();
    for (const GoalRequirement& req : eventGoals)
        if (!OutOfReach(req, top)) pool.push_back(&req);
    std::vector<std::shared_ptr<MissionGoal>> out;
    // Stops early when the pool runs dry: with count 3 and two goals in reach, two are returned.
    for (int32_t i = 0; i < count && !pool.empty(); ++i) {
        const int32_t pick = ResourceManager::rand.Next(0, static_cast<int32_t>(pool.size()));
        const GoalRequirement* req = pool[static_cast<size_t>(pick)];
        // Erasing the drawn entry keeps it from being drawn again, and later draws pick among what
        // is left.
        pool.erase(pool.begin() + pick);
        out.push_back(std::make_shared<MissionGoal>(req->goalId, DifficultyFor(*req), MissionGoalSource::EventGoal, se));
    }
    return out;
}

std::shared_ptr<MissionGoal> SeasonalGoalData::GetEventMissionGoal(SpecialEvent se, const std::string& name) const {
    const GoalRequirement* found = nullptr;
    for (const GoalRequirement& req : eventGoals)
        if (req.goalId == name) found = &req;
    if (!found) return nullptr;
    return std::make_shared<MissionGoal>(found->goalId, found->difficultyIndex, MissionGoalSource::EventGoal, se);
}

const SeasonalGoalData::SeasonalBadgeData* SeasonalGoalData::GetLevelData(int32_t level) const {
    // Without this exit last would be -1, and std::clamp needs its upper bound not below the lower
    // one.
    if (badgeLevelData.empty()) return nullptr;
    const int32_t last = static_cast<int32_t>(badgeLevelData.size()) - 1;
    // With three badges, level 5 gives badge 2 and level -1 gives badge 0. The pointer is into
    // badgeLevelData and holds until that vector changes.
    return &badgeLevelData[static_cast<size_t>(std::clamp(level, 0, last))];
}

std::vector<std::shared_ptr<SeasonalGoalData>> SeasonalGoalData::ReadDocument(const std::string& text, const std::string& source) {
    std::vector<std::shared_ptr<SeasonalGoalData>> out;
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        engine::Debug::LogError(source + " is not valid JSON (" + e.what() + "); no event has a badge track");
        return out;
    }
    const auto tracks = doc.is_object() ? doc.find("tracks") : doc.end();
    // Tested left to right, so tracks is looked into only once it is known to be a member of an
    // object.
    if (!doc.is_object() || tracks == doc.end() || !tracks->is_array()) {
        engine::Debug::LogError(source + ": no \"tracks\" list; no event has a badge track");
        return out;
    }
    for (size_t i = 0; i < tracks->size(); ++i) {
        // Numbered by place in the document, not by place in the result, so the index stays right
        // after a track was left out.
        const std::string where = source + ": tracks[" + std::to_string(i) + "]";
        try {
            // push_back runs only when ReadTrack has returned, so no half-read track gets into the
            // result.
            out.push_back(ReadTrack((*tracks)[i], where));
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string(e.what()) + "; that track is left out");
        }
    }
    return out;
}

std::vector<std::shared_ptr<SeasonalGoalData>> SeasonalGoalData::LoadAll() {
    const std::string path = engine::Application::DataPath() + "/seasonal_goals.json";
    const std::optional<std::string> text = engine::AtomicFile::Read(path);
    if (!text) {
        engine::Debug::LogError("cannot read " + path + "; no event has a badge track");
        return {};
    }
    return ReadDocument(*text, path);
}
