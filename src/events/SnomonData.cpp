/*
 * Loads the snowman tiers, turns a score into a rarity and a rarity into the drop table it pays.
 * RegisterResources ties the asset path to a loader that reads the file through Read, and
 * instance() asks for that path once and keeps the answer, so the registration has to come before
 * the first instance() call. Read checks the score tiers before it hands out an asset. The lookups
 * go through TierDataDict, which Init builds from tierData, so a change to tierData needs Init
 * again.
 */
#include "events/SnomonData.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/JsonParseError.h"
#include "engine/Log.h"
#include "events/SnomonDropData.h"
#include "state/GameBalance.h"

using nlohmann::json;

namespace {

constexpr const char* kSnomonFile = "/snomon.json";
// The tiers a score reaches, highest first.
constexpr SnomonData::SnoMonRarity kSnomonScoreTiers[] = {SnomonData::SnoMonRarity::Legendary, SnomonData::SnoMonRarity::Epic,
                                                   SnomonData::SnoMonRarity::Rare};

std::shared_ptr<SnomonData> s_snomon;
bool s_snomonLoaded = false;

// The limit of 1e30 lies well inside the range of float (about 3.4e38), so the cast cannot
// overflow.
float SnomonNumber(const json& v, const std::string& at) {
    if (!v.is_number()) throw std::invalid_argument(at + ": not a number");
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::abs(d) > 1e30) throw std::invalid_argument(at + ": out of range");
    return static_cast<float>(d);
}

} // namespace

// ---- the asset ----

SnomonData* SnomonData::instance() {
    if (!s_snomonLoaded) {
        // Set before the load, so a failed load is not tried again at each call: instance() keeps
        // giving null until ResetForTests.
        s_snomonLoaded = true;
        s_snomon = engine::Resources::Load<SnomonData>(kAssetPath);
        if (s_snomon) s_snomon->Init();
    }
    return s_snomon.get();
}

void SnomonData::Init() {
    // Clearing first lets Init run twice, as it does for an asset that Read built and instance()
    // sets up again. emplace keeps what is there: Rare listed at 250 and then at 300 stays at 250.
    TierDataDict.clear();
    for (const SnoMonTierData& t : tierData) TierDataDict.emplace(t.rarityTier, t);
}

bool SnomonData::HasEveryTier() const {
    for (SnoMonRarity tier : kSnomonScoreTiers)
        if (!TierDataDict.contains(tier)) return false;
    return true;
}

float SnomonData::MinPoints(SnoMonRarity tier) const {
    const auto it = TierDataDict.find(tier);
    return it == TierDataDict.end() ? 0.0f : it->second.minReqPoints;
}

SnomonData::SnoMonRarity SnomonData::GetRarityForScore(int32_t score) const {
    // The loop below uses at(), which throws on a missing tier, so this test must come first.
    if (!HasEveryTier()) return SnoMonRarity::Cute;
    // Compared as floats: the thresholds are.
    const float s = static_cast<float>(score);
    // Highest tier first, so the first match is the best one. With tiers at 250, 500 and 900, a
    // score of 500 misses Legendary and is Epic, since reaching the threshold is enough.
    for (SnoMonRarity tier : kSnomonScoreTiers)
        if (s >= TierDataDict.at(tier).minReqPoints) return tier;
    return SnoMonRarity::Cute;
}

const ChestDropData& SnomonData::GetDropDataForSnowmonRarity(SnoMonRarity r) {
    // The result refers into the balance's own tables, so do not hold it across a change of
    // balance. The balance must be set before this call.
    const ChestDrops& roller = GameBalance::gameBalance->ChestDef;
    const SnomonDropData& d = roller.snomonDropData;
    using R = SnoMonRarity;
    // Not one record per rarity: Shiny shares the CheddaringCheesemonger record, GOOD pays the
    // gold chest's table, and Stronger has no case and gets the free chest's.
    switch (r) {
    case R::Cute: return d.SnomonCute;
    case R::Rare: return d.SnomonRare;
    case R::Epic: return d.SnomonEpic;
    case R::Legendary: return d.SnomonLegendary;
    case R::Pearlscent: return d.SnomonPearlscent;
    case R::CheddaringCheesemonger:
    case R::Shiny: return d.SnomonCheddaringCheesemonger;
    case R::AccursedBookkeeper: return d.SnomonAccursedBookkeeper;
    case R::GOOD: return roller.chestDropDataDefinitions.gold;
    case R::Strong: return d.SnoMonToyDrop;
    case R::Ultra: return d.SnoMonPPSDrop;
    case R::Ender: return d.SnoMonEnderDrop;
    default: return roller.chestDropDataDefinitions.free;
    }
}

// ---- the document ----

// {"tierData": [{"rarityTier": "Rare", "minReqPoints": 250}, ...], "biomeHeadMultiplier": 1}:
// the three score tiers must be there, above 0 and rising from Rare to Legendary, or no snowman
// can be scored; the document is then refused whole.
std::shared_ptr<SnomonData> SnomonData::Read(const std::string& text, const std::string& source) {
    try {
        json doc;
        try {
            doc = json::parse(text);
        } catch (const json::parse_error& e) {
            throw std::invalid_argument(engine::JsonParseErrorText(source, text, e.byte, e.what()));
        }
        if (!doc.is_object()) throw std::invalid_argument(source + ": not an object");
        auto asset = std::make_shared<SnomonData>();
        const auto tiers = doc.find("tierData");
        if (tiers == doc.end() || !tiers->is_array()) throw std::invalid_argument(source + ".tierData: not a list");
        for (size_t i = 0; i < tiers->size(); ++i) {
            const std::string at = source + ".tierData[" + std::to_string(i) + "]";
            const json& e = (*tiers)[i];
            if (!e.is_object()) throw std::invalid_argument(at + ": not an object");
            const auto name = e.find("rarityTier");
            const auto rarity = name != e.end() && name->is_string() ? engine::EnumParse<SnoMonRarity>(name->get<std::string>()) : std::nullopt;
            if (!rarity) throw std::invalid_argument(at + ".rarityTier: not a snowman rarity");
            const auto points = e.find("minReqPoints");
            if (points == e.end()) throw std::invalid_argument(at + ".minReqPoints: missing");
            asset->tierData.push_back({*rarity, SnomonNumber(*points, at + ".minReqPoints")});
        }
        if (const auto head = doc.find("biomeHeadMultiplier"); head != doc.end()) {
            asset->biomeHeadMultiplier = SnomonNumber(*head, source + ".biomeHeadMultiplier");
            if (asset->biomeHeadMultiplier < 0) throw std::invalid_argument(source + ".biomeHeadMultiplier: below 0");
        }
        // The checks below read TierDataDict, so it must be built first; of a tier listed twice
        // they see the entry that will be used.
        asset->Init();
        float below = 0;
        for (auto it = std::rbegin(kSnomonScoreTiers); it != std::rend(kSnomonScoreTiers); ++it) {
            const std::string tier(engine::EnumName(*it));
            if (!asset->TierDataDict.contains(*it)) throw std::invalid_argument(source + ".tierData: no " + tier + " tier");
            const float p = asset->TierDataDict.at(*it).minReqPoints;
            // Equal thresholds are refused too, or the lower tier could never be reached. The
            // values are floats by now: 16777216 and 16777217 become the same number and fail.
            if (!(p > below)) throw std::invalid_argument(source + ".tierData: the " + tier + " tier must need more points than the one below");
            below = p;
        }
        return asset;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(e.what()) + "; the snowman builder stays closed");
        return nullptr;
    }
}

void SnomonData::RegisterResources() {
    engine::Resources::RegisterLoader(kAssetPath, [](const std::string& rest) -> std::shared_ptr<engine::Asset> {
        if (!rest.empty()) return nullptr;
        const std::string path = engine::Application::DataPath() + kSnomonFile;
        const std::optional<std::string> text = engine::AtomicFile::Read(path);
        if (!text) {
            engine::Debug::LogError("cannot read " + path + "; the snowman builder stays closed");
            return nullptr;
        }
        return Read(*text, path);
    });
}

void SnomonData::ResetForTests() {
    snomonUnlocked.assign(engine::EnumCount<SnoMonRarity>(), false);
    // Drops the asset and the loaded mark together; clearing the asset alone would leave
    // instance() giving null.
    s_snomon.reset();
    s_snomonLoaded = false;
}
