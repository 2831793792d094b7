/*
 * Holds the fixed data of the seasonal gear and the rare keys and answers questions about it:
 * strengths, prices, pictures, what chests may drop, and the purchase of a treasure. Treasure data
 * sits in one table with a row per enum value, from which the price map and the chest blacklist
 * are derived. Season set-up fills the two available lists, and the chest candidate methods then
 * filter those against the levels and flags in GameData. Prices and key records are made on first
 * use. Pictures are kept after a synchronous load, while the asynchronous methods only start a
 * load and store nothing here.
 */
#include "items/SeasonalGear.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Enum.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "events/SpecialEvent.h"
#include "items/RunicDust.h"
#include "items/RunicPurchasedParticleSystem.h"
#include "mining/BlockIndex.h"
#include "services/Analytics.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"

namespace {

using Sound = ResourceManager::AudioLabel;
using SI = SeasonalItem;
using ST = SeasonalTreasure;

// Serves both as the runic awarded and as the crystal count of the shower; 50 is under the
// shower's cap of 500, so one crystal falls per runic.
constexpr int32_t kRunicTreasureReward = 50;

// Picks per second per level, by item value.
constexpr std::array<int32_t, engine::EnumCount<SeasonalItem>()> kItemStrengths = {10, 5, 4, 3, 5, 6, 10};

// One row of the table below, found by the treasure's index, so the rows must stand in enum order.
// A value added at the end of the enum without a row still compiles: the array is filled up with a
// zeroed row, meaning no share, no price and no chest blacklisting.
struct TreasureEntry {
    double share;          // of the base picks per second
    int32_t price;         // 0 with hasPrice false: never sold
    // What the price is paid in. Rows without a price carry Dirt here, which Costs() does not
    // read.
    BlockIndex block;
    bool discount;         // the price follows the store discount
    // Decides alone whether Costs() makes an entry; the price itself is not tested.
    bool hasPrice;
    bool chestBlacklisted; // chests never drop it
};
// By treasure value.
constexpr std::array<TreasureEntry, engine::EnumCount<SeasonalTreasure>()> kTreasures = {{
    {0.03, 12, BlockIndex::PieSlicePumpkin, true, true, false},  // PumpkinPie
    {0.05, 8000, BlockIndex::Snow, true, true, true},  // SnowGolem
    {0.1, 0, BlockIndex::Dirt, false, false, false},  // SantaHat
    {0, 0, BlockIndex::Dirt, false, false, true},  // MagicCrumbs
    {0.05, 1000, BlockIndex::SpookyCandy, false, true, true},  // CandyCorn
    {0.05, 10, BlockIndex::LuckyCharm, true, true, true},  // LuckyAmulet
    {0.05, 350, BlockIndex::Carrot, true, true, true},  // CarrotCake
    {0.1, 0, BlockIndex::Dirt, false, false, true},  // BunnyEars
    {0.025, 50, BlockIndex::SpookyCandyC, false, true, true},  // Gravestone
    {0.075, 200, BlockIndex::SpookyCandyB, false, true, true},  // SkullCandle
    {0.1, 100, BlockIndex::SpookyCandyFinal, false, true, true},  // WitchHat
    {0.05, 25, BlockIndex::Frankenpie, true, true, true},  // FrankenpieMonster
    {0.03, 25, BlockIndex::PieSlicePecan, true, true, true},  // PecanPie
    {0.03, 25, BlockIndex::PieSliceCherry, true, true, true},  // CherryPie
    {0.03, 25, BlockIndex::PieSlicePeach, true, true, true},  // PeachPie
    {0.05, 500, BlockIndex::Leaf, true, true, true},  // LeafPile
    {0.08, 25, BlockIndex::HarvestFeast, true, true, true},  // Cornucopia
    {0.15, 125, BlockIndex::HarvestFeast, true, true, true},  // GreaterCornucopia
    {0.2, 1000, BlockIndex::WinterJoy, true, true, true},  // HolidayTree
    {0.1, 1000, BlockIndex::PapaKlawzBadge, true, true, true},  // PapaKlawzSuperBadge
    {0.1, 75, BlockIndex::SnoMonPiece, true, true, true},  // SnoMonStatue
    {0.025, 100, BlockIndex::StockingStuffers, true, true, true},  // StuffedStocking
    {0.08, 1000, BlockIndex::Twigs, true, true, true},  // Wreath
    {0.03, 100, BlockIndex::WinterCandy, true, true, true},  // CandyCane
    {0.07, 750, BlockIndex::Carrot, true, true, true},  // EggBasket
    {0, 100, BlockIndex::ChampionOfTimeTrophy, true, true, true},  // BossRushRunic
    {0.08, 300, BlockIndex::PartyHorn, true, true, false},  // Airhorn
    {0.1, 250, BlockIndex::PinataStick, true, true, false},  // Pinata
    {0.15, 50, BlockIndex::Present, true, true, false},  // BirthdayCake
    {0.12, 175, BlockIndex::Balloon, true, true, false},  // PartyHat
    {0, 125, BlockIndex::Present, true, true, false},  // MLPartyRunic
    {0.2, 500, BlockIndex::SpookyCandyFinal, false, true, true},  // SpookyGiftOfGoblins
    {0.05, 0, BlockIndex::Dirt, false, false, true},  // SnoMonUltronPPSItem
    {0.03, 125, BlockIndex::GoldenEnchantArrow, true, true, true},  // HeartCandy
    {0.15, 500, BlockIndex::GoldenEnchantArrow, true, true, true},  // PileOfCandy
    {0.1, 25, BlockIndex::LuckyCharm, true, true, true},  // LuckyHorseShoe
    {0.25, 150, BlockIndex::LuckyCharm, true, true, true},  // LuckyGoldenHorseShoe
}};

// Null for a value outside the enum, so a caller given an arbitrary value must test the result.
// Loops over EnumValues dereference it directly.
const TreasureEntry* TreasureOf(SeasonalTreasure t) {
    const auto i = engine::EnumIndexOf(t);
    return i < 0 ? nullptr : &kTreasures[static_cast<size_t>(i)];
}

// One shared price per priced treasure, made on first use. Kept for the whole run (never freed),
// since a price that follows the discount unsubscribes from the stats when destroyed.
std::map<SeasonalTreasure, ItemCost>* g_costs = nullptr;
// Makes an ItemCost for the 33 of 37 treasures that have a price. Entries of a map do not move, so
// a reference to a price stays good until ResetForTests deletes the map. Creation takes no lock
// and relies on the main-thread rule.
std::map<SeasonalTreasure, ItemCost>& Costs() {
    if (!g_costs) {
        g_costs = new std::map<SeasonalTreasure, ItemCost>();
        for (ST t : engine::EnumValues<SeasonalTreasure>()) {
            const TreasureEntry& e = *TreasureOf(t);
            if (e.hasPrice) g_costs->emplace(t, ItemCost(e.block, e.price, e.discount));
        }
    }
    return *g_costs;
}

// Serves items and treasures alike, since both keep their pictures in one folder under the enum
// name: CandyCorn is looked for at Textures/Items/Seasonal/CandyCorn.
template <class Cache, class Key>
std::shared_ptr<engine::Sprite> CachedPicture(Cache& cache, Key key) {
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    // A missing picture is kept too, so it is looked for once.
    auto sprite = engine::Resources::Load<engine::Sprite>(std::string(SeasonalGear::seasonImgPath) + std::string(engine::EnumName(key)));
    cache.emplace(key, sprite);
    return sprite;
}

// Null means there is nothing to wait for, because the picture was already looked for. The request
// is not entered in the cache, so the picture counts as uncached until GetItemImg or
// GetTreasureImg is called.
template <class Cache, class Key>
std::shared_ptr<engine::ResourceRequest> PictureAsync(const Cache& cache, Key key, const char* folder) {
    if (cache.contains(key)) return nullptr;
    return engine::Resources::LoadAsync(std::string(folder) + std::string(engine::EnumName(key)));
}

template <class T>
bool Contains(const std::vector<T>& list, T value) { return std::find(list.begin(), list.end(), value) != list.end(); }

} // namespace

// ---- season lists ----

const std::vector<SeasonalItem> SeasonalGear::SeasonHarvest_Items = {SI::CookedTurkey, SI::Turkey, SI::Pumpkin};
const std::vector<SeasonalItem> SeasonalGear::SeasonWinter_Items = {SI::Snowflake, SI::Ornament, SI::Reindeer};
const std::vector<SeasonalItem> SeasonalGear::SeasonEaster_Items = {SI::RabbitsFoot};
const std::vector<SeasonalItem> SeasonalGear::SeasonalItem_unstackables = {SI::CookedTurkey};
// Snowflake is in the winter list all the same; ChestItemCandidates takes it out, which leaves
// Ornament and Reindeer.
const std::vector<SeasonalItem> SeasonalGear::SeasonalItem_ChestBlacklist = {SI::Snowflake, SI::RabbitsFoot};
const std::vector<SeasonalTreasure> SeasonalGear::SeasonHarvest_Treasures = {
    ST::PumpkinPie, ST::LeafPile, ST::FrankenpieMonster, ST::PecanPie, ST::PeachPie, ST::CherryPie, ST::Cornucopia, ST::GreaterCornucopia};
const std::vector<SeasonalTreasure> SeasonalGear::SeasonHalloween_Treasures = {
    ST::Gravestone, ST::CandyCorn, ST::SkullCandle, ST::WitchHat, ST::SpookyGiftOfGoblins};
const std::vector<SeasonalTreasure> SeasonalGear::SeasonWinter_Treasures = {
    ST::SnowGolem, ST::CandyCane, ST::SantaHat, ST::PapaKlawzSuperBadge, ST::StuffedStocking,
    ST::Wreath, ST::SnoMonStatue, ST::HolidayTree, ST::SnoMonUltronPPSItem};
const std::vector<SeasonalTreasure> SeasonalGear::SeasonHeart_Treasures = {ST::HeartCandy, ST::PileOfCandy};
// This list and the Easter, boss rush and party ones below are not read by
// populateSeasonalItemAvailability, so they have no effect on what chests offer.
const std::vector<SeasonalTreasure> SeasonalGear::SeasonLucky_Treasures = {ST::LuckyAmulet, ST::LuckyGoldenHorseShoe, ST::LuckyHorseShoe};
const std::vector<SeasonalTreasure> SeasonalGear::SeasonEaster_Treasures = {ST::BunnyEars, ST::CarrotCake, ST::EggBasket};
const std::vector<SeasonalTreasure> SeasonalGear::SeasonalBossRush_Treasures = {ST::BossRushRunic};
const std::vector<SeasonalTreasure> SeasonalGear::SeasonalParty_Treasures = {
    ST::Airhorn, ST::Pinata, ST::BirthdayCake, ST::PartyHat, ST::MLPartyRunic};
// Written by hand, so it has to be kept in step with the table: these four are exactly the rows
// whose hasPrice is false. MagicCrumbs is in none of the season lists above.
const std::vector<SeasonalTreasure> SeasonalGear::skipList = {ST::SantaHat, ST::MagicCrumbs, ST::BunnyEars, ST::SnoMonUltronPPSItem};
// Derived from the table during static initialization, which works because kTreasures is a
// compile-time constant and needs no set-up of its own. It comes to 30 treasures; the seven left
// out are PumpkinPie, SantaHat and the five party ones.
const std::vector<SeasonalTreasure> SeasonalGear::SeasonalTreasure_ChestBlacklist = [] {
    std::vector<SeasonalTreasure> list;
    for (ST t : engine::EnumValues<SeasonalTreasure>())
        if (TreasureOf(t)->chestBlacklisted) list.push_back(t);
    return list;
}();

// ---- availability ----

void SeasonalGear::populateSeasonalItemAvailability(SpecialEvent season) {
    // Both start empty, and a season that sets only one leaves the other so: Halloween and Heart
    // offer treasures but no items. Both lists are published below in every case, so gear of the
    // previous season does not linger.
    std::vector<SeasonalItem> items;
    std::vector<SeasonalTreasure> treasures;
    switch (season) {
    case SpecialEvent::Harvest:
        items = SeasonHarvest_Items;
        treasures = SeasonHarvest_Treasures;
        break;
    case SpecialEvent::Winter:
    case SpecialEvent::NewYear:
        items = SeasonWinter_Items;
        treasures = SeasonWinter_Treasures;
        break;
    case SpecialEvent::Halloween: treasures = SeasonHalloween_Treasures; break;
    case SpecialEvent::Heart: treasures = SeasonHeart_Treasures; break;
    default: break;  // the other events give chests no seasonal gear
    }
    SeasonalItem_availableList = std::make_shared<const std::vector<SeasonalItem>>(std::move(items));
    SeasonalTreasure_availableList = std::make_shared<const std::vector<SeasonalTreasure>>(std::move(treasures));
}

// Keeps the order of the season list. With CookedTurkey at level 1 the harvest season gives Turkey
// and Pumpkin; at level 0 it gives all three. The result can be empty, as at Halloween, so the
// chest roll must allow for that.
std::vector<SeasonalItem> SeasonalGear::ChestItemCandidates() {
    std::vector<SeasonalItem> out;
    for (SeasonalItem item : *SeasonalItem_availableList) {
        const auto i = static_cast<size_t>(engine::EnumToInt(item));
        // The bounds test comes first, so an item past the end of a shorter level list counts as
        // not held. A negative value becomes a huge size_t and fails the same test.
        const bool held = i < GameData::seasonalItemLevels.size() && GameData::seasonalItemLevels[i] > 0;
        if (held && Contains(SeasonalItem_unstackables, item)) continue;
        if (Contains(SeasonalItem_ChestBlacklist, item)) continue;
        out.push_back(item);
    }
    return out;
}

// The blacklist leaves little: of the harvest treasures only PumpkinPie can come out, and of the
// winter ones only SantaHat, each until it is owned. Halloween and Heart give an empty list.
std::vector<SeasonalTreasure> SeasonalGear::ChestTreasureCandidates() {
    std::vector<SeasonalTreasure> out;
    for (SeasonalTreasure t : *SeasonalTreasure_availableList) {
        const auto i = static_cast<size_t>(engine::EnumToInt(t));
        const bool owned = i < GameData::seasonalTreasures.size() && GameData::seasonalTreasures[i];
        if (!owned && !Contains(SeasonalTreasure_ChestBlacklist, t)) out.push_back(t);
    }
    return out;
}

// ---- strengths and prices ----

int32_t SeasonalGear::GetSeasonalItemStrength(SeasonalItem item) {
    const auto i = engine::EnumIndexOf(item);
    return i < 0 ? 0 : kItemStrengths[static_cast<size_t>(i)];
}

double SeasonalGear::GetSeasonalTreasureStrength(SeasonalTreasure item) {
    const TreasureEntry* e = TreasureOf(item);
    return e ? e->share : 0.0;
}

bool SeasonalGear::HasTreasureCost(SeasonalTreasure item) { return Costs().contains(item); }

ItemCost& SeasonalGear::GetTreasureCost(SeasonalTreasure item) {
    auto& costs = Costs();
    auto it = costs.find(item);
    if (it != costs.end()) return it->second;
    // Asked for a treasure that is never sold: a price nobody can meet, so nothing is given away.
    static ItemCost* never = new ItemCost(BlockIndex::Dirt, std::numeric_limits<int32_t>::max(), false);
    return *never;
}

// Payment comes first, and a refusal returns before anything is awarded, flagged or logged.
// WitchHat, for example, takes 100 SpookyCandyFinal and then counts as owned with its share of
// 0.1.
bool SeasonalGear::AttemptTreasurePurchase(SeasonalTreasure seasonItemID) {
    if (!GameData::AttemptToSpendCurrency(GetTreasureCost(seasonItemID), "SeasonalTreasure")) {
        AudioManager::Play(Sound::InsufficientFunds);
        return false;
    }
    // Both have a share of 0 in the table, so what the buyer gains is the runic. They then go on
    // through the common steps, so they are flagged and logged too, and ChestItemSpecial is played
    // after IAPBuy.
    if (seasonItemID == ST::MLPartyRunic || seasonItemID == ST::BossRushRunic) {
        RunicDust::Award(kRunicTreasureReward, RunicDust::RunicRewardOrigins::BossRushEvent);
        AudioManager::Play(Sound::IAPBuy);
        RunicPurchasedParticleSystem::ShowerOrPulse(kRunicTreasureReward);
    }
    const auto i = static_cast<size_t>(engine::EnumToInt(seasonItemID));
    // The flag has to be set before updatePPS, so that the recount finds the treasure owned.
    if (i < GameData::seasonalTreasures.size()) GameData::seasonalTreasures[i] = true;
    AudioManager::Play(Sound::ChestItemSpecial);
    GameData::updatePPS();
    Analytics::LogEvent(TunnelwightAnalyticsEvent::ItemEvent, {{"content", std::string("SeasonalItem")},
                                                               {"type", std::string(engine::EnumName(seasonItemID))}});
    return true;
}

// ---- pictures ----

std::shared_ptr<engine::Sprite> SeasonalGear::GetItemImg(SeasonalItem item) { return CachedPicture(itemImgCache, item); }
std::shared_ptr<engine::Sprite> SeasonalGear::GetTreasureImg(SeasonalTreasure item) { return CachedPicture(treasureImgCache, item); }
std::string SeasonalGear::TreasureImgPath(SeasonalTreasure item) {
    return std::string(seasonImgPath) + std::string(engine::EnumName(item));
}
// Also true after a load that found nothing, since empty results are cached: it tells that the
// picture was looked for, not that there is one.
bool SeasonalGear::IsIconCached(SeasonalItem item) { return itemImgCache.contains(item); }
bool SeasonalGear::IsTreasureIconCached(SeasonalTreasure item) { return treasureImgCache.contains(item); }
std::shared_ptr<engine::ResourceRequest> SeasonalGear::GetItemImageAsync(SeasonalItem item) {
    return PictureAsync(itemImgCache, item, seasonImgPath);
}
std::shared_ptr<engine::ResourceRequest> SeasonalGear::GetTreasureImgAsync(SeasonalTreasure item) {
    return PictureAsync(treasureImgCache, item, seasonImgPath);
}

// Deletes the price map, so a reference from GetTreasureCost must not be kept across this call.
// Sprites handed out earlier live on through their shared pointers.
void SeasonalGear::ResetForTests() {
    SeasonalItem_availableList = std::make_shared<const std::vector<SeasonalItem>>();
    SeasonalTreasure_availableList = std::make_shared<const std::vector<SeasonalTreasure>>();
    itemImgCache.clear();
    treasureImgCache.clear();
    delete g_costs;  // rebuilt on the next use, following the stats in force then
    g_costs = nullptr;
}

// ---- rare keys ----

namespace {
// Built on the first call and kept for the whole run. A key needs an entry here to have a price
// and a picture; without one, Data returns null and GetKeyIcon gives nothing.
std::map<RareKey, RareKeyItems::RareKeyData>& KeyData() {
    static auto* data = [] {
        auto* d = new std::map<RareKey, RareKeyItems::RareKeyData>();
        d->emplace(RareKey::Asteroid, RareKeyItems::RareKeyData{RareKey::Asteroid, ItemCost(BlockIndex::Asteroidshard, 750, false), nullptr});
        return d;
    }();
    return *data;
}
std::string KeyPath(RareKey key) { return std::string(RareKeyItems::rareKeyImgPath) + std::string(engine::EnumName(key)); }
} // namespace

// Points at the stored record itself, which is how GetKeyIcon can keep the loaded picture in it.
// Records are never removed, so the pointer stays valid.
RareKeyItems::RareKeyData* RareKeyItems::Data(RareKey key) {
    auto& data = KeyData();
    auto it = data.find(key);
    return it == data.end() ? nullptr : &it->second;
}

std::shared_ptr<engine::Sprite> RareKeyItems::GetKeyIcon(RareKey rKey) {
    RareKeyData* d = Data(rKey);
    if (!d) return nullptr;
    if (!d->icon) d->icon = engine::Resources::Load<engine::Sprite>(KeyPath(rKey));
    return d->icon;
}

// Unlike the seasonal checks, this is true only when a sprite is really there.
bool RareKeyItems::IsIconCached(RareKey key) {
    const RareKeyData* d = Data(key);
    return d && d->icon;
}

// Only starts the load; the record's icon stays empty until GetKeyIcon is called.
std::shared_ptr<engine::ResourceRequest> RareKeyItems::GetKeyIconAsync(RareKey key) {
    if (IsIconCached(key)) return nullptr;
    return engine::Resources::LoadAsync(KeyPath(key));
}

void RareKeyItems::ResetForTests() {
    // Only the pictures are dropped. The records and their prices stay, so pointers from Data
    // survive the reset.
    for (auto& [key, d] : KeyData()) d.icon = nullptr;
}
