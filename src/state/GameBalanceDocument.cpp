// The written form of a balance record, its digest and its checks. One writer serves the digest,
// the cache file and whatever produces the server's copies: the digest covers the re-written
// text, not the received one, so the writer's output is part of the format.
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

#include "engine/PlayerPrefs.h"
#include "state/GameBalance.h"

namespace {

using Json = nlohmann::ordered_json;

// A document that cannot become a record. The message names where it went wrong.
struct BalanceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& path, const std::string& what) { throw BalanceError(path + ": " + what); }

// ---- The members each nested record writes, in declaration order ----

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
void VisitMembers(PickaxeController::PickaxeBlueprint& p, Fn&& f) {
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

template <class T>
concept Record = requires(T& t) { VisitMembers(t, [](const char*, auto&) {}); };

// ---- Writing ----

// Floats are written in their own shortest form (0.1, not 0.10000000149011612), carried as the
// double of that text so that the JSON writer prints it the same way.
double FloatForWriting(float v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

template <class T>
Json Encode(const T& v);

template <class E>
std::string KeyName(E key) {
    const auto name = engine::EnumName(key);
    return name.empty() ? std::to_string(static_cast<int64_t>(engine::EnumToInt(key))) : std::string(name);
}

template <class T>
Json Encode(const T& v) {
    if constexpr (std::is_same_v<T, float>) {
        return Json(FloatForWriting(v));
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<int64_t>(engine::EnumToInt(v)));
    } else if constexpr (std::is_same_v<T, ChestDrops>) {
        return Json::parse(v.tablesJson);
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        VisitMembers(const_cast<T&>(v), [&](const char* key, const auto& member) { object[key] = Encode(member); });
        return object;
    } else if constexpr (requires { v.begin()->first; }) {  // OrderedMap keyed by an enumeration
        Json object = Json::object();
        for (const auto& [key, value] : v) object[KeyName(key)] = Encode(value);
        return object;
    } else if constexpr (requires { v.begin(); v.size(); } && !std::is_same_v<T, std::string>) {
        Json array = Json::array();
        for (const auto& item : v) array.push_back(Encode(item));
        return array;
    } else {
        return Json(v);
    }
}

// ---- Reading ----

int64_t ReadInteger(const Json& j, const std::string& path, int64_t lo, int64_t hi) {
    int64_t value = 0;
    if (j.is_number_unsigned()) {
        const auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(hi)) Fail(path, "number out of range");
        value = static_cast<int64_t>(u);
    } else if (j.is_number_integer()) {
        value = j.get<int64_t>();
    } else {
        Fail(path, "expected a whole number");
    }
    if (value < lo || value > hi) Fail(path, "number out of range");
    return value;
}

double ReadFinite(const Json& j, const std::string& path) {
    if (!j.is_number()) Fail(path, "expected a number");
    const double d = j.get<double>();
    if (!std::isfinite(d)) Fail(path, "number is not finite");
    return d;
}

template <class T>
void Decode(const Json& j, T& out, const std::string& path);

template <class E>
E ReadKey(const std::string& key, const std::string& path) {
    if (auto parsed = engine::EnumParse<E>(key)) return *parsed;
    Fail(path, "unknown key \"" + key + "\"");
}

template <class T>
void Decode(const Json& j, T& out, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Fail(path, "expected true or false");
        out = j.get<bool>();
    } else if constexpr (std::is_same_v<T, int32_t>) {
        out = static_cast<int32_t>(ReadInteger(j, path, INT32_MIN, INT32_MAX));
    } else if constexpr (std::is_same_v<T, double>) {
        out = ReadFinite(j, path);
    } else if constexpr (std::is_same_v<T, float>) {
        const float f = static_cast<float>(ReadFinite(j, path));
        if (!std::isfinite(f)) Fail(path, "number is not finite");
        out = f;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_null()) out.clear();
        else if (j.is_string()) out = j.get<std::string>();
        else Fail(path, "expected a text");
    } else if constexpr (std::is_enum_v<T>) {
        const auto n = ReadInteger(j, path, INT32_MIN, INT32_MAX);
        auto member = engine::EnumFromInt<T>(n);
        if (!member) Fail(path, "unknown " + std::string(engine::EnumTypeName<T>()) + " " + std::to_string(n));
        out = *member;
    } else if constexpr (std::is_same_v<T, ChestDrops>) {
        if (!j.is_object()) Fail(path, "expected an object");
        out.tablesJson = j.dump();
    } else if constexpr (Record<T>) {
        if (!j.is_object()) Fail(path, "expected an object");
        VisitMembers(out, [&](const char* key, auto& member) {
            if (auto it = j.find(key); it != j.end()) Decode(*it, member, path + "." + key);
        });
    } else if constexpr (requires { out.begin()->first; }) {
        using K = std::remove_cvref_t<decltype(out.begin()->first)>;
        using V = std::remove_cvref_t<decltype(out.begin()->second)>;
        if (!j.is_object()) Fail(path, "expected an object");
        T table;  // a table from the document replaces the default whole
        for (const auto& [key, value] : j.items()) {
            const K k = ReadKey<K>(key, path);
            V v = [&] {
                if constexpr (std::is_same_v<V, PickaxeController::PickaxeBlueprint>) return V(Pickaxe::Wood);
                else return V{};
            }();
            Decode(value, v, path + "." + key);
            table[k] = std::move(v);
        }
        out = std::move(table);
    } else {
        using Item = typename T::value_type;
        if (!j.is_array()) Fail(path, "expected a list");
        T list;
        for (std::size_t i = 0; i < j.size(); ++i) {
            Item item{};
            Decode(j[i], item, path + "[" + std::to_string(i) + "]");
            list.push_back(item);
        }
        out = std::move(list);
    }
}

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
}

std::string Base64(const std::string& bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string Sha256Hex(const std::string& text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * SHA256_DIGEST_LENGTH);
    for (unsigned char b : digest) {
        hex.push_back(kHex[b >> 4]);
        hex.push_back(kHex[b & 0xF]);
    }
    return hex;
}

} // namespace

std::string GameBalance::SerializeGameBalanceToString(const GameBalance& record) { return Encode(record).dump(); }

std::shared_ptr<GameBalance> GameBalance::DeserializeGameBalance(const std::string& text, std::string& error) {
    error.clear();
    try {
        const Json document = Json::parse(text);
        if (document.is_null()) {
            error = "GB was null";
            return nullptr;
        }
        auto record = std::make_shared<GameBalance>();
        Decode(document, *record, "GameBalance");
        CheckComplete(*record);
        return record;
    } catch (const std::exception& e) {  // parse errors, type errors and BalanceError alike
        error = e.what();
        return nullptr;
    }
}

std::string GameBalance::DigestSalt() {
    return engine::PlayerPrefs::GetString(kDigestSaltSetting, kDefaultDigestSalt);
}

std::string GameBalance::GenerateSalt() const {
    // The digest is taken over the record with its own digest member empty.
    Json document = Encode(*this);
    document["seed"] = "";
    return Base64(document.dump() + DigestSalt());
}

std::string GameBalance::ComputeHash() const { return Sha256Hex(GenerateSalt()); }

bool GameBalance::IsValid() {
    if (gameBalanceHash.empty()) return false;
    return ComputeHash() == gameBalanceHash;
}

void GameBalance::SetHashAndVersion() { gameBalanceHash = ComputeHash(); }

bool GameBalance::checkPickaxeDefValidator() const {
    for (const auto& [p, b] : PickaxeDef)
        if (b.baseDamage < 0 || b.blockCost < 0 || b.critChance < 0 || b.critChance > 100) return false;
    return true;
}

bool GameBalance::checkBiomeCostValidator() const {
    for (const auto& [biome, cost] : BiomeCost)
        if (cost.cost <= 0) return false;
    return true;
}

bool GameBalance::IsGameBalanceValidator() const { return checkPickaxeDefValidator() && checkBiomeCostValidator(); }
