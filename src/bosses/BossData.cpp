#include "bosses/BossData.h"

#include <map>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "progression/TrophyController.h"

using nlohmann::json;

namespace {

// A member that must be there and be of its kind; `where` names the entry in the error.
template <class E>
E EnumMember(const json& entry, const char* key, const std::string& where, std::optional<E> fallback = std::nullopt) {
    const auto it = entry.find(key);
    if (it == entry.end() && fallback) return *fallback;
    if (it == entry.end() || !it->is_string()) throw std::invalid_argument(where + "." + key + ": not a name");
    const auto value = engine::EnumParse<E>(it->get<std::string>());
    if (!value) throw std::invalid_argument(where + "." + key + ": unknown name \"" + it->get<std::string>() + "\"");
    return *value;
}

template <class T>
T PlainMember(const json& entry, const char* key, const std::string& where, T fallback) {
    const auto it = entry.find(key);
    if (it == entry.end()) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) throw std::invalid_argument(where + "." + key + ": not true or false");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) throw std::invalid_argument(where + "." + key + ": not a text");
    } else if constexpr (std::is_integral_v<T>) {
        if (!it->is_number_integer()) throw std::invalid_argument(where + "." + key + ": not a whole number");
    } else {
        if (!it->is_number()) throw std::invalid_argument(where + "." + key + ": not a number");
    }
    return it->get<T>();
}

std::shared_ptr<BossData> ReadEntry(const json& entry, const std::string& where) {
    if (!entry.is_object()) throw std::invalid_argument(where + ": not an object");
    auto d = std::make_shared<BossData>();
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
    if (!(d->TimerLimit > 0) || d->TotalHealth < 1)
        throw std::invalid_argument(at + ": a fight needs a positive clock and health");
    if (const auto it = entry.find("RewardBlockTypes"); it != entry.end()) {
        if (!it->is_array()) throw std::invalid_argument(at + ".RewardBlockTypes: not a list");
        for (size_t i = 0; i < it->size(); ++i) {
            const json& b = (*it)[i];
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
    const TrophyData* trophy = TrophyController::FindTrophy(Trophy);
    return trophy ? trophy->CurrentTrophySprite() : std::string();
}

std::vector<std::shared_ptr<BossData>> BossData::ReadDocument(const std::string& text, const std::string& source) {
    std::vector<std::shared_ptr<BossData>> out;
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        engine::Debug::LogError(source + " is not valid JSON (" + e.what() + "); no boss has data");
        return out;
    }
    const auto list = doc.is_object() ? doc.find("bosses") : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array()) {
        engine::Debug::LogError(source + ": no \"bosses\" list; no boss has data");
        return out;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string where = source + ": bosses[" + std::to_string(i) + "]";
        try {
            auto d = ReadEntry((*list)[i], where);
            const bool twice = std::any_of(out.begin(), out.end(), [&](const auto& o) { return o->BossType == d->BossType; });
            if (twice) throw std::invalid_argument(where + ": " + d->name + " is given twice; the first entry holds");
            out.push_back(std::move(d));
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string(e.what()) + "; that boss is left out");
        }
    }
    return out;
}

void BossData::RegisterLoader() {
    Loaded().clear();
    engine::Resources::RegisterLoader(kPathPrefix, [](const std::string& rest) -> std::shared_ptr<engine::Asset> {
        auto& loaded = Loaded();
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
        return it == loaded.end() ? nullptr : it->second;
    });
}
