/*
 * Turns the boss list from JSON into shared BossData assets and hands them out by name.
 * RegisterLoader installs a resource loader that reads the file when a request finds the shared
 * map empty, and ReadDocument passes ReadEntry along to build the single entries. Once the map is
 * filled, requests are answered from it, so repeated requests for a boss get the same object from
 * the loader. Registering again empties the map, and the next request reads the file anew.
 */
#include "bosses/BossData.h"

#include <map>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "bosses/DataMembers.h"

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "progression/TrophyController.h"

using nlohmann::json;
using bosses::EnumMember;
using bosses::PlainMember;

namespace {

std::shared_ptr<BossData> ReadEntry(const json& entry, const std::string& where) {
    if (!entry.is_object()) throw std::invalid_argument(where + ": not an object");
    auto d = std::make_shared<BossData>();
    // The type is read first because its name goes into `at`, the place that errors in the later
    // members report, and serves as the fallback for localizedName.
    d->BossType = EnumMember<BossType>(entry, "BossType", where);
    const std::string at = where + " (" + std::string(engine::EnumName(d->BossType)) + ")";
    d->name = std::string(engine::EnumName(d->BossType));
    d->BossRecord = EnumMember<Record>(entry, "BossRecord", at);
    if (const auto it = entry.find("BossPrefab"); it != entry.end()) d->BossPrefab = DelayedAsset::FromJson(*it, at + ".BossPrefab");
    d->BossIcon = PlainMember<std::string>(entry, "BossIcon", at, "");
    d->ChestToAward = EnumMember<ChestSize>(entry, "ChestToAward", at);
    d->localizedName = PlainMember<std::string>(entry, "localizedName", at, d->name);
    d->TimerLimit = PlainMember<float>(entry, "TimerLimit", at, 60.0f);
    d->TotalHealth = PlainMember<int32_t>(entry, "TotalHealth", at, 10);
    // Written as !(limit > 0) so that a NaN clock is refused too; a test for limit <= 0 would let
    // it through.
    if (!(d->TimerLimit > 0) || d->TotalHealth < 1)
        throw std::invalid_argument(at + ": a fight needs a positive clock and health");
    // The list may be missing, which leaves the rewards empty. One bad element refuses the whole
    // entry instead of dropping that block: a number in second place is reported as
    // RewardBlockTypes[1].
    if (const auto it = entry.find("RewardBlockTypes"); it != entry.end()) {
        if (!it->is_array()) throw std::invalid_argument(at + ".RewardBlockTypes: not a list");
        for (size_t i = 0; i < it->size(); ++i) {
            const json& b = (*it)[i];
            // The string test comes before get, which would otherwise throw the JSON library's own
            // exception for a number and lose the place in the message.
            const auto block = b.is_string() ? engine::EnumParse<BlockIndex>(b.get<std::string>()) : std::nullopt;
            if (!block) throw std::invalid_argument(at + ".RewardBlockTypes[" + std::to_string(i) + "]: not a block name");
            d->RewardBlockTypes.push_back(*block);
        }
    }
    d->HasTrophy = PlainMember<bool>(entry, "HasTrophy", at, false);
    d->Trophy = EnumMember<TrophyType>(entry, "Trophy", at, TrophyType::BunnyBoss);
    d->TrophyAlreadyExists = PlainMember<bool>(entry, "TrophyAlreadyExists", at, false);
    d->IsSeasonal = PlainMember<bool>(entry, "IsSeasonal", at, false);
    d->SpecialEvent = EnumMember<SpecialEvent>(entry, "SpecialEvent", at, SpecialEvent::None);
    d->HasTimer = PlainMember<bool>(entry, "HasTimer", at, true);
    return d;
}

std::map<BossType, std::shared_ptr<BossData>>& Loaded() {
    static std::map<BossType, std::shared_ptr<BossData>> loaded;
    return loaded;
}

} // namespace

std::string BossData::CurrentTrophySprite() const {
    if (!HasTrophy) return {};
    // A trophy the controller does not find gives the same empty path as a boss without a trophy.
    const TrophyData* trophy = TrophyController::FindTrophy(Trophy);
    return trophy ? trophy->CurrentTrophySprite() : std::string();
}

std::vector<std::shared_ptr<BossData>> BossData::ReadDocument(const std::string& text, const std::string& source) {
    return bosses::ReadEntries<BossData>(text, source, "bosses", "boss", "no boss has data", ReadEntry, [](const BossData& d) { return d.BossType; });
}

void BossData::RegisterLoader() {
    Loaded().clear();
    engine::Resources::RegisterLoader(kPathPrefix, [](const std::string& rest) -> std::shared_ptr<engine::Asset> {
        auto& loaded = Loaded();
        // An empty map stands for "not read yet". A file that cannot be read, or that yields no
        // entry, is therefore tried again at the next request.
        if (loaded.empty()) {
            const std::string path = engine::Application::DataPath() + "/bosses.json";
            const std::optional<std::string> text = engine::AtomicFile::Read(path);
            if (!text) engine::Debug::LogError("cannot read " + path + "; no boss has data");
            else
                for (auto& d : ReadDocument(*text, path)) loaded[d->BossType] = d;
        }
        const auto boss = engine::EnumParse<::BossType>(rest);
        if (!boss) return nullptr;
        const auto it = loaded.find(*boss);
        // A known boss without an entry gives null, just as an unknown name does above.
        return it == loaded.end() ? nullptr : it->second;
    });
}
