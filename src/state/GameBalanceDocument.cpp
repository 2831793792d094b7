// The written form of a balance record, its digest and its checks. One writer serves the digest,
// the cache file and whatever produces the server's copies: the digest covers the re-written
// text, not the received one, so the writer's output is part of the format.
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "chests/ChestDropsCodec.h"
#include "core/RecordCodec.h"
#include "engine/PlayerPrefs.h"
#include "save/SecurityController.h"
#include "state/GameBalance.h"

using codec::Fail;
using codec::Json;

// ---- The members each nested record writes, in declaration order ----
// (Found by argument-dependent lookup from the codec, so they live beside the record types.)

template <class Fn>
void VisitMembers(Block& b, Fn&& f) {
    f("btype", b.BlockType);
    f("bhealth", b.BlockBaseHealth);
    f("bweight", b.BlockBaseWeight);
    f("bluck", b.BlockBaseLuckWeight);
}

template <class Fn>
void VisitMembers(ItemCost& c, Fn&& f) {
    f("currencyBlock", c.currencyBlock);
    f("baseCost", c.baseCost);
    f("cost", c.cost);
}

template <class Fn>
void VisitMembers(PickaxeDefinition& p, Fn&& f) {
    f("paxe", p.pickaxe);
    f("bcost", p.blockCost);
    f("droptier", p.dropTier);
    f("bdmg", p.baseDamage);
    f("cchance", p.critChance);
}

template <class Fn>
void VisitMembers(ItemCostGameBalance& c, Fn&& f) {
    f("blockCost", c.blockCost);
    f("costInt", c.costInt);
}

template <class Fn>
void VisitMembers(MythicalBalanceStruct& m, Fn&& f) {
    f("BlockCostType", m.BlockCostType);
    f("BlockCost", m.BlockCost);
    f("PPSPercentPrestige", m.PPSPercentPrestige);
}

template <class Fn>
void VisitMembers(EnabledAnalyticsPlatforms& a, Fn&& f) {
    f("fbook", a.facebookEnabled);
    f("engAn", a.engineAnalyticsEnabled);
    f("fbase", a.firebaseEnabled);
    f("amp", a.amplitudeEnabled);
    f("ko", a.kochavaEnabled);
    f("apluv", a.applovinEnabled);
}

template <class Fn>
void VisitMembers(GameBalance& g, Fn&& f) {
    f("GameBalanceVersionString", g.GameBalanceVersionString);
    f("GameBalanceMinorVersionNumber", g.GameBalanceMinorVersionNumber);
    f("seed", g.gameBalanceHash);
    f("PickaxeDef", g.PickaxeDef);
    f("BiomeDef", g.BiomeDef);
    f("BiomeCost", g.BiomeCost);
    f("adBrew", g.AdBoostRewardSeconds);
    f("adBmax", g.AdBoostMaxLevel);
    f("adRMn", g.RunicMachineReward);
    f("adRMe", g.RunicMachineRewardElite);
    f("adRMl", g.RunicMachineWatchLimit);
    f("fPir", g.FriendPickaxeInviteReq);
    f("fPip", g.FriendInvitePickaxe);
    f("PFeRC", g.PickaxeFeatureRunicCost);
    f("pPcS", g.PrestigePicksCostSeconds);
    f("pPcP", g.PickaxePicksUpgradeCostScalar);
    f("bcNum", g.BiomeCostCurveNumerator);
    f("bcSca", g.BiomeCostCurveScalar);
    f("bcExp", g.BiomeCostCurveExponent);
    f("icNum", g.ItemCostCurveNumerator);
    f("icSca", g.ItemCostCurveScalar);
    f("icExp", g.ItemCostCurveExponent);
    f("stC", g.SkillTranscendScalar);
    f("stCc", g.SkillTranscendCostCap);
    f("spEs", g.EarlyScalar);
    f("spEe", g.EarlyExp);
    f("spEo", g.EarlyOffset);
    f("spMe", g.MidExp);
    f("spMo", g.MidOffset);
    f("spLe", g.LateExp);
    f("spLo", g.LateOffset);
    f("spEc", g.EarlyGameCrossover);
    f("spLc", g.LateGameCrossover);
    f("aPlat", g.AnalyticsPlatforms);
    f("fTiSc", g.FurnaceTimerScalar);
    f("fAdW", g.FurnaceAdBoostWeights);
    f("bossResR", g.BossRunicResetCost);
    f("bossBlReq", g.BossBlockRequirement);
    f("bossTimeBase", g.BossTimerBase);
    f("bossItemBaseCost", g.BossItemBaseCost);
    f("bossItemLevelIncreaseBase", g.BossItemLevelIncreaseBase);
    f("bossItemLevelIncreaseScaling", g.BossItemLevelInceraseScaling);
    f("bossItemPPS", g.BossItemPPSPerLevel);
    f("bossCarrotResetCost", g.bossCarrotResetCost);
    f("bossRotDefault", g.BossRotationDefault);
    f("sBossKCnt", g.SeasonalBossKillQuest);
    f("sBossRew", g.SeasonalBossQuestReward);
    f("ChestDef", g.ChestDef);
    f("pSyncPCh", g.pickSyncBlocksPerChest);
    f("pSinkBLft", g.pickSinkBlocksLeft);
    f("pSinkFrRfl", g.pickSinkFreeRefills);
    f("pSinkRflTm", g.pickSinkRefillTime);
    f("cMultVal", g.ChestMultValue);
    f("gLgChCost", g.GoldPremiumChestCost);
    f("dLgChCost", g.DiamondPremiumChestCost);
    f("SMLgChCost", g.SuperMagicalPremiumChestCost);
    f("PmpkLgChCost", g.PumpkinPremiumChestCost);
    f("HrvstLgChCost", g.HarvestPremiumChestCost);
    f("WntrLgChCost", g.WinterPremiumChestCost);
    f("EstrLgChCost", g.EasterPremiumChestCost);
    f("BrusLgChCost", g.BossRushPremiumChestCost);
    f("MLPLgChCost", g.MLPartyPremiumChestCost);
    f("HeartLargePremiumChestCost", g.HeartLargePremiumChestCost);
    f("pCntOpenStr", g.tutPickCountOpenStore);
    f("pCntBuyBlock", g.tutPickCountBuyBlock);
    f("blksReq4Chst", g.tutBlocksRequiredForChest);
    f("blks4boss", g.tutBlocksRequiredForBoss);
    f("ChMemOP", g.ChestMemoryOrganicPickaxe);
    f("ChMemIP", g.ChestMemoryIAPPickaxe);
    f("chDisCt", g.chestDiscoveryBlockCounter);
    f("chIw", g.ironChestWeight);
    f("chSw", g.silverChestWeight);
    f("chGw", g.goldChestWeight);
    f("chDw", g.diamondChestWeight);
    f("chSMw", g.supmagChestWeight);
    f("chSeaRepP", g.spookyChestReplaceChance);
    f("chSeaRepH", g.harvestChestReplaceChance);
    f("chSeaRepW", g.winterChestReplaceChance);
    f("chSeaRepE", g.easterChestReplaceChance);
    f("ppkvcd", g.papaKlausVisitCooldown);
    f("bossrushcd", g.bossRushCooldown);
    f("bossrushcdloss", g.bossRushCooldownLoss);
    f("bossrushcdinc", g.bossRushCooldownIncrease);
    f("bossrushrncost", g.bossRushRunicCost);
    f("bossrushtimeinc", g.bossRushTimeIncrease);
    f("fChRcy", g.FreeRunicCycle);
    f("bkprodmax", g.MaxBackgroundProductionSeconds);
    f("owoverride", g.offerwallOverride);
    f("mobInt", g.mobRollInterval);
    f("mobR", g.mobRollChance);
    f("chMobR", g.chestMobChance);
    f("discB", g.discBlockProgressReq);
    f("discR", g.discPassiveReset);
    f("rC_xs", g.RunicCount_XSmall);
    f("rC_s", g.RunicCount_Small);
    f("rC_m", g.RunicCount_Med);
    f("rC_l", g.RunicCount_Large);
    f("rC_xl", g.RunicCount_XLarge);
    f("rC_xxl", g.RunicCount_XXLarge);
    f("rC_fg", g.RunicCount_Free);
    f("eChCost", g.enderChestCost);
    f("aSlotCost", g.abilitySlotEnderCost);
    f("artSlotCost", g.artifactSlotEnderCost);
    f("treeTranCost", g.skillTreeTranscendEnderCost);
    f("ePickCost", g.eyeEnderPickaxeEnderCost);
    f("sMsum", g.mobSummonCost);
    f("sCDr", g.cooldownRefreshCost);
    f("sSRe", g.skillTreeResetCost);
    f("aScR", g.ArtifactSlotRunicCost);
    f("artDweight", g.DefaultArtifactSkillWeight);
    f("ArtifactSkillWeight", g.ArtifactSkillWeight);
    f("aUpSc", g.ArtifactUpgradeScalar);
    f("aUpExp", g.ArtifactUpgradeExp);
    f("aUpOff", g.ArtifactUpgradeOffset);
    f("aUpCap", g.ArtifactUpgradeCap);
    f("aRollSc", g.ArtifactRerollScalar);
    f("aRollExp", g.ArtifactRerollExp);
    f("aRollOff", g.ArtifactRerollOffset);
    f("aRollCap", g.ArtifactRerollCap);
    f("aTraSc", g.ArtifactTrashScalar);
    f("aTraExp", g.ArtifactTrashExp);
    f("aTraOff", g.ArtifactTrashOffset);
    f("aTraCap", g.ArtifactTrashCap);
    f("subRncDrip", g.SubscriptionRunicDrip);
    f("subRncCap", g.SubscriptionRunicCap);
    f("autoPkTime", g.AutoPickTime);
    f("frankPieBossWaveTimer", g.frankPieWaveTime);
    f("harvestPickaxeMobsToSummon", g.harvestPickaxesMobsToSummon);
    f("tSelectRCost", g.teamSelectRunicCost);
    f("tResetRCost", g.teamResetRunicCost);
    f("tResetACost", g.teamResetAdCost);
    f("goldCoinsPotCost", g.goldCoinsPotCost);
    f("potTotalCoinsRequirement", g.potTotalCoinsRequirement);
    f("luckyBiomeSeconds", g.luckyBiomeSeconds);
    f("teamItemCostToContribute", g.teamItemCostToContribute);
    f("mythicItemBalance", g.mythicItemBalance);
    f("CTASuspendMap", g.CTASuspendMap);
    f("CTARunicRewards", g.CTARunicRewards);
    f("mEnderPearlsFP", g.maxEnderPearlsEarnedFromPickaxe);
    f("mEnderChestsFP", g.maxEnderChestsEarnedFromPickaxe);
}

namespace {

// The record must be complete enough to play on: every biome can draw a block and every pickaxe
// has its blueprint, each filed under its own key.
void CheckComplete(const GameBalance& g) {
    for (Biomes biome : engine::EnumValues<Biomes>()) {
        const std::string path = "BiomeDef." + std::string(engine::EnumName(biome));
        auto it = g.BiomeDef.find(biome);
        if (it == g.BiomeDef.end()) Fail(path, "biome missing");
        int64_t total = 0;
        for (const auto& [index, block] : it->second) {
            if (block.BlockType != index) Fail(path, "block filed under another kind");
            if (block.BlockBaseWeight < 0) Fail(path, "negative weight");
            total += block.BlockBaseWeight;
        }
        if (total <= 0 || total > INT32_MAX) Fail(path, "total weight must be positive");
    }
    for (Pickaxe p : engine::EnumValues<Pickaxe>()) {
        const std::string path = "PickaxeDef." + std::string(engine::EnumName(p));
        auto it = g.PickaxeDef.find(p);
        if (it == g.PickaxeDef.end()) Fail(path, "pickaxe missing");
        if (it->second.pickaxe != p) Fail(path, "blueprint filed under another pickaxe");
    }
    // A signed copy with values play cannot stand is refused as a whole, like a malformed one.
    if (std::string problem = g.RangeProblem(); !problem.empty()) throw std::runtime_error(problem);
}

// The first value of each table outside what play can stand, as "path: reason"; empty when none.
std::string PickaxeDefProblem(const GameBalance& g) {
    for (const auto& [p, b] : g.PickaxeDef) {
        const std::string path = "PickaxeDef." + std::string(engine::EnumName(p));
        if (!(b.baseDamage >= 0)) return path + ": base damage below 0";
        // Every pickaxe's damage below its top level is scaled by this one's.
        if (p == PickaxeReference::pickaxeStrTopRank && !(b.baseDamage > 0)) return path + ": the reference damage must be above 0";
        if (b.blockCost < 0) return path + ": block price below 0";
        if (!(b.critChance >= 0 && b.critChance <= 100)) return path + ": critical chance outside 0 to 100";
    }
    return "";
}

std::string BiomeCostProblem(const GameBalance& g) {
    for (const auto& [biome, cost] : g.BiomeCost)
        if (cost.cost <= 0) return "BiomeCost." + std::string(engine::EnumName(biome)) + ": price must be above 0";
    return "";
}

std::string BlockHealthProblem(const GameBalance& g) {
    for (const auto& [biome, table] : g.BiomeDef)
        for (const auto& [index, block] : table)
            if (!(block.BlockBaseHealth > 0 && block.BlockBaseHealth <= GameBalance::kMaxBlockHealth))
                return "BiomeDef." + std::string(engine::EnumName(biome)) + "." + std::string(engine::EnumName(index)) +
                       ": block health must be above 0 and at most 1e15";
    return "";
}

// A negative or endless rate would take picks per second below zero or past every number.
std::string BossItemRateProblem(const GameBalance& g) {
    for (const auto& [item, rate] : g.BossItemPPSPerLevel)
        if (!(std::isfinite(rate) && rate >= 0))
            return "BossItemPPSPerLevel." + std::string(engine::EnumName(item)) + ": rate must be a number not below 0";
    return "";
}

// A cost below 0 would pay the player for buying; a weight below 0 would corrupt a draw's total.
std::string CostProblem(const GameBalance& g) {
    struct Cost {
        const char* name;
        int32_t GameBalance::*member;
    };
    static constexpr Cost kCosts[] = {
        {"PickaxeFeatureRunicCost", &GameBalance::PickaxeFeatureRunicCost},
        {"BossRunicResetCost", &GameBalance::BossRunicResetCost},
        {"BossItemBaseCost", &GameBalance::BossItemBaseCost},
        {"bossCarrotResetCost", &GameBalance::bossCarrotResetCost},
        {"GoldPremiumChestCost", &GameBalance::GoldPremiumChestCost},
        {"DiamondPremiumChestCost", &GameBalance::DiamondPremiumChestCost},
        {"SuperMagicalPremiumChestCost", &GameBalance::SuperMagicalPremiumChestCost},
        {"PumpkinPremiumChestCost", &GameBalance::PumpkinPremiumChestCost},
        {"HarvestPremiumChestCost", &GameBalance::HarvestPremiumChestCost},
        {"WinterPremiumChestCost", &GameBalance::WinterPremiumChestCost},
        {"EasterPremiumChestCost", &GameBalance::EasterPremiumChestCost},
        {"BossRushPremiumChestCost", &GameBalance::BossRushPremiumChestCost},
        {"MLPartyPremiumChestCost", &GameBalance::MLPartyPremiumChestCost},
        {"HeartLargePremiumChestCost", &GameBalance::HeartLargePremiumChestCost},
        {"bossRushRunicCost", &GameBalance::bossRushRunicCost},
        {"enderChestCost", &GameBalance::enderChestCost},
        {"abilitySlotEnderCost", &GameBalance::abilitySlotEnderCost},
        {"artifactSlotEnderCost", &GameBalance::artifactSlotEnderCost},
        {"skillTreeTranscendEnderCost", &GameBalance::skillTreeTranscendEnderCost},
        {"eyeEnderPickaxeEnderCost", &GameBalance::eyeEnderPickaxeEnderCost},
        {"mobSummonCost", &GameBalance::mobSummonCost},
        {"cooldownRefreshCost", &GameBalance::cooldownRefreshCost},
        {"skillTreeResetCost", &GameBalance::skillTreeResetCost},
        {"ArtifactSlotRunicCost", &GameBalance::ArtifactSlotRunicCost},
        {"teamSelectRunicCost", &GameBalance::teamSelectRunicCost},
        {"teamResetRunicCost", &GameBalance::teamResetRunicCost},
        {"teamResetAdCost", &GameBalance::teamResetAdCost},
        {"goldCoinsPotCost", &GameBalance::goldCoinsPotCost},
    };
    for (const Cost& c : kCosts)
        if (g.*c.member < 0) return std::string(c.name) + ": cost below 0";
    for (const auto& [event, cost] : g.teamItemCostToContribute)
        if (cost.costInt < 0) return "teamItemCostToContribute." + std::string(engine::EnumName(event)) + ": cost below 0";
    for (const auto& [item, balance] : g.mythicItemBalance)
        if (balance.BlockCost < 0) return "mythicItemBalance." + std::string(engine::EnumName(item)) + ": cost below 0";
    return "";
}

// The chests the discovery hands out are drawn by these weights: none may be below 0, and they
// cannot all be 0, or no chest could ever be drawn.
std::string ChestWeightProblem(const GameBalance& g) {
    const int32_t weights[] = {g.ironChestWeight, g.silverChestWeight, g.goldChestWeight, g.diamondChestWeight,
                               g.supmagChestWeight};
    int64_t total = 0;
    for (int32_t w : weights) {
        if (w < 0) return "chest weights: a weight below 0";
        total += w;
    }
    return total > 0 ? "" : "chest weights: all 0, so no chest can be drawn";
}

// A drop record's ranges: each minimum at most its maximum, and no weight below 0, or a roll
// draws from an empty or reversed range.
std::string DropRecordProblem(const ChestDropData& r, const std::string& path) {
    struct Range {
        const char* name;
        int32_t ChestDropData::*min;
        int32_t ChestDropData::*max;
    };
    static constexpr Range kRanges[] = {
        {"droptier", &ChestDropData::DROP_TIER_MIN, &ChestDropData::DROP_TIER_MAX},
        {"bdrop", &ChestDropData::BLOCK_DROP_MIN, &ChestDropData::BLOCK_DROP_MAX},
        {"c", &ChestDropData::BLOCK_COMMON_MIN, &ChestDropData::BLOCK_COMMON_MAX},
        {"r", &ChestDropData::BLOCK_RARE_MIN, &ChestDropData::BLOCK_RARE_MAX},
        {"cf", &ChestDropData::BLOCK_FUTURE_COMMON_MIN, &ChestDropData::BLOCK_FUTURE_COMMON_MAX},
        {"rf", &ChestDropData::BLOCK_FUTURE_RARE_MIN, &ChestDropData::BLOCK_FUTURE_RARE_MAX},
        {"spec", &ChestDropData::SPECIFIC_BLOCK_MIN, &ChestDropData::SPECIFIC_BLOCK_MAX},
        {"seas", &ChestDropData::SEASONAL_GEAR_MIN, &ChestDropData::SEASONAL_GEAR_MAX},
        {"seasEg", &ChestDropData::SEASONAL_EGG_MIN, &ChestDropData::SEASONAL_EGG_MAX},
        {"artPow", &ChestDropData::ARTIFACT_POWER_MIN, &ChestDropData::ARTIFACT_POWER_MAX},
        {"abilnum", &ChestDropData::ABILITY_NUM_MIN, &ChestDropData::ABILITY_NUM_MAX},
        {"abil", &ChestDropData::ABILITY_MIN, &ChestDropData::ABILITY_MAX},
        {"skpts", &ChestDropData::SKILL_POINTS_MIN, &ChestDropData::SKILL_POINTS_MAX},
        {"eprl", &ChestDropData::ENDER_PEARLS_MIN, &ChestDropData::ENDER_PEARLS_MAX},
    };
    for (const Range& range : kRanges)
        if (r.*range.min > r.*range.max) return path + "." + range.name + "min: above its maximum";
    for (int32_t w : {r.T1_ABILITY_WEIGHT, r.T2_ABILITY_WEIGHT, r.T3_ABILITY_WEIGHT, r.T4_ABILITY_WEIGHT})
        if (w < 0) return path + ": an ability tier weight below 0";
    for (size_t i = 0; i < r.SPECIFIC_BLOCK_DATA.size(); ++i) {
        const ChestBlockDrops& row = r.SPECIFIC_BLOCK_DATA[i];
        const std::string at = path + ".specData[" + std::to_string(i) + "]";
        if (row.weight < 0) return at + ": weight below 0";
        if (row.dropNumberMin > row.dropNumberMax) return at + ".cbDrMin: above its maximum";
    }
    for (size_t i = 0; i < r.SEASONAL_GEAR_DATA.size(); ++i) {
        const ChestSeasonalGearDropData& row = r.SEASONAL_GEAR_DATA[i];
        const std::string at = path + ".seasData[" + std::to_string(i) + "]";
        if (row.weight < 0) return at + ": weight below 0";
        if (row.minDrop > row.maxDrop) return at + ".cSDmin: above its maximum";
    }
    return "";
}

std::string ChestDropProblem(const GameBalance& g) {
    std::string problem;
    auto check = [&problem](const std::string& path, const ChestDropData& r) {
        if (problem.empty()) problem = DropRecordProblem(r, path);
    };
    VisitMembers(const_cast<ChestEnumsDropData&>(g.ChestDef.chestDropDataDefinitions),
                 [&](const codec::Field& field, const ChestDropData& r) { check("ChestDef." + std::string(field.name), r); });
    VisitMembers(const_cast<SnomonDropData&>(g.ChestDef.snomonDropData),
                 [&](const codec::Field& field, const ChestDropData& r) { check("ChestDef." + std::string(field.name), r); });
    for (const auto& [kind, r] : g.ChestDef.ChestDropsBySize)
        check("ChestDef.ChestDropsBySize." + std::string(engine::EnumName(kind)), r);
    return problem;
}

} // namespace

std::string GameBalance::SerializeGameBalanceToString(const GameBalance& record) { return codec::Encode(record).dump(); }

std::shared_ptr<GameBalance> GameBalance::DeserializeGameBalance(const std::string& text, std::string& error) {
    error.clear();
    try {
        const Json document = Json::parse(text);
        if (document.is_null()) {
            error = "GB was null";
            return nullptr;
        }
        auto record = std::make_shared<GameBalance>();
        codec::Decode(document, *record, "GameBalance", codec::ReadPolicy{});
        CheckComplete(*record);
        return record;
    } catch (const std::exception& e) {  // parse errors, type errors and codec errors alike
        error = e.what();
        return nullptr;
    }
}

std::string GameBalance::DigestSalt() {
    return engine::PlayerPrefs::GetString(kDigestSaltSetting, kDefaultDigestSalt);
}

namespace {

// The text the digest is taken over: the record as written, its own digest member empty. In the
// canonical form every object's keys are in sorted order, as a JSON writer that sorts them (the
// backend's) passes the document on, so a copy keeps its digest however its tables were ordered
// on the way; in the written form they are in the record's own order, which caches and copies
// signed by earlier builds carry.
std::string DigestText(const GameBalance& g, bool canonical) {
    Json document = codec::Encode(g);
    document["seed"] = "";
    const std::string text = canonical ? nlohmann::json(document).dump() : document.dump();
    return SecurityController::Base64Encode(text + GameBalance::DigestSalt());
}

} // namespace

std::string GameBalance::GenerateSalt() const { return DigestText(*this, true); }

std::string GameBalance::ComputeHash() const { return SecurityController::SHAEncrypt(GenerateSalt()); }

bool GameBalance::IsValid() {
    if (gameBalanceHash.empty()) return false;
    return ComputeHash() == gameBalanceHash ||
           SecurityController::SHAEncrypt(DigestText(*this, false)) == gameBalanceHash;
}

void GameBalance::SetHashAndVersion() { gameBalanceHash = ComputeHash(); }

bool GameBalance::checkPickaxeDefValidator() const { return PickaxeDefProblem(*this).empty(); }
bool GameBalance::checkBiomeCostValidator() const { return BiomeCostProblem(*this).empty(); }

std::string GameBalance::RangeProblem() const {
    for (auto check : {PickaxeDefProblem, BiomeCostProblem, BlockHealthProblem, BossItemRateProblem, CostProblem,
                       ChestWeightProblem, ChestDropProblem})
        if (std::string problem = check(*this); !problem.empty()) return problem;
    return "";
}

bool GameBalance::IsGameBalanceValidator() const { return checkPickaxeDefValidator() && checkBiomeCostValidator(); }
