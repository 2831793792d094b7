// The block step of a chest roll: how many stacks, which blocks (specific rows, future, rare,
// common), their quantities and the shown order, and the mythical fragment after them. The block
// array is made at its full length and filled from the front, so its unfilled entries hold Dirt
// and the generators never offer Dirt while the chest fills.
//
// Sections: block lists, generators, the step.
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "abilities/SkillController.h"
#include "chests/ChestController.h"
#include "chests/ChestDrops.h"
#include "chests/ChestRollDraws.h"
#include "core/Common.h"
#include "engine/Enum.h"
#include "engine/LegacyArithmetic.h"
#include "events/EventController.h"
#include "mining/BiomeController.h"
#include "mining/BlockCatalog.h"
#include "progression/PrestigeController.h"
#include "state/GameBalance.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataEvents.h"

using chest_roll::Chance;
using chest_roll::NextDouble;
using chest_roll::Range;

namespace {

int32_t Top() { return engine::EnumToInt(BiomeController::TopBiomeUnlocked()); }

// The list must not be empty, which the callers test first. Range leaves out its upper bound, so a
// list of 3 gives positions 0 to 2.
BlockIndex Uniform(const std::vector<BlockIndex>& list) {
    return list[static_cast<size_t>(Range(0, static_cast<int32_t>(list.size())))];
}

} // namespace

// ---- block lists ----

void ChestDrops::UpdateBlockLists() {
    BiomeCommonBlockDict.clear();
    BiomeRareBlockDict.clear();
    // Each biome gets an entry, even one that ends up with no blocks.
    for (Biomes b : engine::EnumValues<Biomes>()) {
        BiomeCommonBlockDict[b];
        BiomeRareBlockDict[b];
    }
    // Blocks are appended in catalogue order. That order is part of the result: the generators
    // draw a position, so another order would give other blocks for the same seed.
    for (const auto& [index, data] : BlockCatalog::BlockDataDict()) {
        if (!data || !data->DropsInChest) continue;
        // A seasonal block is listed only while its season is the active one, so the lists go
        // stale when the season changes and have to be rebuilt.
        if (data->IsSeasonal && !data->InSeason(EventController::ACTIVE_SEASON)) continue;
        (data->isRareBlock ? BiomeRareBlockDict : BiomeCommonBlockDict)[data->BiomeAffinity].push_back(index);
    }
}

// Works on the shared balance record, so its block lists are replaced as a side effect; the
// results of the last roll stay untouched.
std::vector<BlockIndex> ChestDrops::RareBlocks_UpToBiome(Biomes biome) {
    ChestDrops& drops = GameBalance::gameBalance->ChestDef;
    drops.UpdateBlockLists();
    return drops.RareBlocks_UpTo(biome);
}

namespace {

using BlockLists = std::map<Biomes, std::vector<BlockIndex>>;

// Returns a copy, which lets the generators erase from it without damaging the dictionary. A biome
// without an entry counts as empty.
std::vector<BlockIndex> From(const BlockLists& lists, Biomes b) {
    auto it = lists.find(b);
    return it == lists.end() ? std::vector<BlockIndex>{} : it->second;
}

// The lists of biomes 0 to b, joined in biome order.
std::vector<BlockIndex> UpTo(const BlockLists& lists, Biomes b) {
    std::vector<BlockIndex> all;
    // The bound is included: for the biome numbered 2 the lists of 0, 1 and 2 are joined.
    for (int32_t i = 0; i <= engine::EnumToInt(b); ++i) {
        const std::vector<BlockIndex> part = From(lists, static_cast<Biomes>(i));
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

} // namespace

std::vector<BlockIndex> ChestDrops::CommonBlocks_From(Biomes b) const { return From(BiomeCommonBlockDict, b); }
std::vector<BlockIndex> ChestDrops::RareBlocks_From(Biomes b) const { return From(BiomeRareBlockDict, b); }
std::vector<BlockIndex> ChestDrops::CommonBlocks_UpTo(Biomes b) const { return UpTo(BiomeCommonBlockDict, b); }
std::vector<BlockIndex> ChestDrops::RareBlocks_UpTo(Biomes b) const { return UpTo(BiomeRareBlockDict, b); }

// Takes out what the chest already holds, so a generator does not offer the same block twice.
void ChestDrops::RemoveIneligibleBlocks(std::vector<BlockIndex>& list) const {
    for (BlockIndex given : generatedBlocks)
        if (auto it = std::find(list.begin(), list.end(), given); it != list.end()) list.erase(it);
}

// ---- generators ----

BlockIndex ChestDrops::GenCommonBlock() {
    const int32_t top = Top();
    // With top 4, four rolls in five take biome 4 and the rest draw from biomes 0 to 2, since
    // Range leaves out its upper bound. Below top 2 the alternative is biome 0, with no further
    // draw.
    int32_t b = Chance(0.8) ? top : (top >= 2 ? Range(0, top - 1) : 0);
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::vector<BlockIndex> list = CommonBlocks_From(static_cast<Biomes>(b));
        RemoveIneligibleBlocks(list);
        if (!list.empty()) return Uniform(list);
        // An exhausted biome passes the search to the one below, and biome 0 passes it to biome 1.
        // Starting at 4 the tries are 4, 3, 2; starting at 1 they are 1, 0, 1.
        b = b < 1 ? b + 1 : b - 1;
    }
    // Dirt tells the caller that no try found a block. GenFutureRareBlock tests for it.
    return BlockIndex::Dirt;
}

BlockIndex ChestDrops::GenRareBlock(std::optional<Biomes> bound) {
    // A future biome bounds the draw by itself: its rare blocks and those of every biome before
    // it, the top biome's included.
    std::vector<BlockIndex> list = RareBlocks_UpTo(bound.value_or(static_cast<Biomes>(Top())));
    RemoveIneligibleBlocks(list);
    return list.empty() ? GenCommonBlock() : Uniform(list);
}

// Draws a biome past the top one, with nearer biomes more likely. The weights start as a pair that
// sums to 1, and each further biome scales them by c and adds 1 - c, which keeps the sum at 1.
int32_t ChestDrops::GenFutureBiome() const {
    const int32_t top = Top();
    const auto n = static_cast<int32_t>(GameData::biomesUnlocked.size());
    const int32_t remaining = n - 1 - top;
    // With one locked biome left, or none, the answer is the last biome and no random number is
    // used. If none is locked, that is the top biome itself.
    if (remaining < 2) return n - 1;
    const bool silver = size == ChestSize::silver;
    std::vector<double> w = silver ? std::vector<double>{0.5, 0.5} : std::vector<double>{0.9, 0.1};
    const double c = silver ? 0.6 : 0.9;
    for (int32_t i = 0; i < remaining - 2; ++i) {
        for (double& v : w) v *= c;
        w.push_back(1 - c);
    }
    // Sorting gives the largest weight to the nearest biome. For a silver chest with 4 biomes
    // left, the weights go from 0.5, 0.5 to 0.3, 0.3, 0.4 and then 0.18, 0.18, 0.24, 0.4; sorted,
    // the next biome gets 0.4 and the one after it 0.24.
    std::sort(w.begin(), w.end(), std::greater<>());
    const double r = NextDouble();
    double sum = 0;
    // The last weight is not tested: whatever remains, rounding error included, falls through to
    // the last biome.
    for (size_t i = 0; i + 1 < w.size(); ++i) {
        sum += w[i];
        if (r < sum) return top + 1 + static_cast<int32_t>(i);
    }
    return n - 1;
}

// The fallbacks run one way, from future rare to future common to rare to common, so a chest that
// has used up its blocks ends at Dirt instead of looping.
BlockIndex ChestDrops::GenFutureRareBlock() {
    const int32_t b = GenFutureBiome();
    if (b <= 2) {
        std::vector<BlockIndex> list = RareBlocks_UpTo(Biomes::Cave);
        // Iron joins the candidates only on this low-biome path; it is removed again below if the
        // chest already holds it.
        list.push_back(BlockIndex::Iron);
        RemoveIneligibleBlocks(list);
        return list.empty() ? GenFutureCommonBlock() : Uniform(list);
    }
    const BlockIndex rare = GenRareBlock(static_cast<Biomes>(b));
    // Dirt means that the rare list and its common fallback were both exhausted. The next attempt
    // draws a new future biome.
    return rare == BlockIndex::Dirt ? GenFutureCommonBlock() : rare;
}

BlockIndex ChestDrops::GenFutureCommonBlock() {
    std::vector<BlockIndex> list = CommonBlocks_From(static_cast<Biomes>(GenFutureBiome()));
    RemoveIneligibleBlocks(list);
    // The rare fallback has no bound here, so it covers biomes up to the top one only.
    return list.empty() ? GenRareBlock() : Uniform(list);
}

void ChestDrops::GenBlockQuantities() {
    const ChestDropData& r = GetDropData();
    const int32_t top = Top();
    // The stat is a percentage: 25 gives a multiplier of 1.25, and a drawn 7 becomes 8.75, floored
    // to 8.
    const double m = IsFree() ? 1.0 + chest_roll::BonusStat(*this, Stat::ChestBlockQuantities) / 100.0 : 1.0;
    blockQuantity.assign(generatedBlocks.size(), 0);
    for (size_t i = 0; i < generatedBlocks.size(); ++i) {
        const BlockData* data = BlockCatalog::GetBlockData(generatedBlocks[i]);
        // A block without catalogue data counts as not future. The biome is compared with the top
        // one now, so a block from a future generator that fell back to an open biome gets the
        // ordinary range.
        const bool future = data && engine::EnumToInt(data->BiomeAffinity) > top;
        const bool rare = BlockCatalog::IsBlockRare(generatedBlocks[i]);
        // The maximum is passed as it is, so it lies outside the range: 5 and 8 give 5, 6 or 7.
        const int32_t drawn = future ? (rare ? Range(r.BLOCK_FUTURE_RARE_MIN, r.BLOCK_FUTURE_RARE_MAX)
                                             : Range(r.BLOCK_FUTURE_COMMON_MIN, r.BLOCK_FUTURE_COMMON_MAX))
                                     : (rare ? Range(r.BLOCK_RARE_MIN, r.BLOCK_RARE_MAX) : Range(r.BLOCK_COMMON_MIN, r.BLOCK_COMMON_MAX));
        blockQuantity[i] = engine::legacy::TruncToInt32(std::floor(m * drawn));
    }
}

// Swaps each place with itself or a later one, moving block and quantity together so they stay
// paired. With 5 stacks at i = 1, a draw of 0.6 gives 0.6 * 4 = 2.4, so k is 2 and places 1 and 3
// change. One number is drawn per stack, even when nothing moves.
void ChestDrops::ShuffleBlockArray() {
    const size_t length = generatedBlocks.size();
    for (size_t i = 0; i < length; ++i) {
        // Truncation of the scaled double picks the partner, as the order was always drawn.
        const auto k = static_cast<size_t>(engine::legacy::TruncToInt64(NextDouble() * static_cast<double>(length - i)));
        if (k == 0 || i + k >= length) continue;
        std::swap(generatedBlocks[i], generatedBlocks[i + k]);
        std::swap(blockQuantity[i], blockQuantity[i + k]);
    }
}

// ---- the step ----

void ChestDrops::rollBlocks() {
    const ChestDropData& r = GetDropData();
    // The added 1 makes BLOCK_DROP_MAX itself a possible count, and the same holds for the
    // specific count below.
    int32_t n = Range(r.BLOCK_DROP_MIN, r.BLOCK_DROP_MAX + 1);
    // The bonus enlarges a chest that already gives blocks; it never adds blocks to one that
    // rolled none. Its fraction is cut off, so 1.9 adds 1.
    if (const double extra = chest_roll::BonusStat(*this, Stat::ChestNumOfBlockDrops); n >= 1 && extra > 0)
        n += engine::legacy::TruncToInt32(extra);
    const int32_t s = Range(r.SPECIFIC_BLOCK_MIN, r.SPECIFIC_BLOCK_MAX + 1);
    const auto total = static_cast<size_t>(std::max(0, n + s));
    generatedBlocks.assign(total, BlockIndex::Dirt);
    size_t pos = 0;
    // This writes without a bounds check, so each use must first make sure that pos is below
    // total.
    auto put = [&](BlockIndex block) { generatedBlocks[pos++] = block; };

    const std::vector<ChestBlockDrops>& rows = r.SPECIFIC_BLOCK_DATA;
    // Without rows the places counted by s stay open, and the steps below fill them.
    if (!rows.empty() && s > 0) {
        if (r.SPECIFIC_BLOCKS_GIVE_ALL) {
            // Only the first k rows take part and the shuffle just orders them: with 5 rows and s
            // = 3, rows 0 to 2 are placed.
            const size_t k = std::min({static_cast<size_t>(s), rows.size(), total});
            std::vector<size_t> order(k);
            std::iota(order.begin(), order.end(), size_t{0});
            Brelvox::Common::Shuffle(order);
            for (size_t i = 0; i < k; ++i) put(static_cast<BlockIndex>(rows[order[i]].blockIndex));
        } else {
            for (int32_t i = 0; i < s && pos < total; ++i) {
                // Rows are drawn with replacement, so one row can come up twice; the merge further
                // down turns that into one stack.
                const ChestBlockDrops* row = chest_roll::DrawRow(rows, [](const ChestBlockDrops&) { return true; });
                if (!row) break;  // only rows of negative weight
                auto block = static_cast<BlockIndex>(row->blockIndex);
                // The two candies take turns, so a chest never repeats the last one given.
                if (block == BlockIndex::SpookyCandyC && GameData::lastSpookyCandyInChest == BlockIndex::SpookyCandyC)
                    block = BlockIndex::SpookyCandyB;
                else if (block == BlockIndex::SpookyCandyB && GameData::lastSpookyCandyInChest == BlockIndex::SpookyCandyB)
                    block = BlockIndex::SpookyCandyC;
                // Kept in GameData, so the turn carries over between openings as well as between
                // two candies in one chest.
                if (block == BlockIndex::SpookyCandyB || block == BlockIndex::SpookyCandyC) GameData::lastSpookyCandyInChest = block;
                put(block);
            }
        }
    }

    // With 6 places, 2 specific blocks and BLOCK_FUTURE_RARE_NUM 3, one future rare block is
    // placed. The future-common count further down is instead added to the current position.
    if (r.BLOCK_FUTURE_COMMON_NUM > 0 || r.BLOCK_FUTURE_RARE_NUM > 0) {
        // The future-rare count bounds the position, so specific blocks already placed count
        // against it.
        while (static_cast<int64_t>(pos) < std::min<int64_t>(static_cast<int64_t>(total), r.BLOCK_FUTURE_RARE_NUM))
            put(GenFutureRareBlock());
        // A full chest stops before Chance is called, so the remaining rolls use no random
        // numbers.
        for (int32_t i = 0; i < r.BLOCK_FUTURE_RARE_ROLL_NUM; ++i)
            if (pos < total && Chance(r.FUTURE_RARE_CHANCE)) put(GenFutureRareBlock());
        const size_t end = std::min(pos + static_cast<size_t>(std::max(0, r.BLOCK_FUTURE_COMMON_NUM)), total);
        while (pos < end) put(GenFutureCommonBlock());
        for (int32_t i = 0; i < r.BLOCK_FUTURE_COMMON_ROLL_NUM; ++i)
            if (pos < total && Chance(r.FUTURE_COMMON_CHANCE)) put(GenFutureCommonBlock());
    }

    const int32_t guarantee = IsFree() && SkillController::IsSkillUnlocked(SkillType::ChestRareGuarantee) ? 1 : 0;
    const size_t rareEnd = std::min(pos + static_cast<size_t>(std::max(0, guarantee + r.BLOCK_RARE_NUM)), total);
    while (pos < rareEnd) put(GenRareBlock());
    const double p = r.REMAINING_RARE + chest_roll::BonusStat(*this, Stat::ChestRareBlockFind) / 100.0;
    for (int32_t i = 0; i < r.BLOCK_RARE_ROLL_NUM; ++i)
        if (pos < total && Chance(p)) put(GenRareBlock());
    while (pos < total) put(GenCommonBlock());

    // A block drawn twice (a specific row, or the common fallback) is one stack.
    std::vector<BlockIndex> once;
    // The first occurrence is kept, which leaves the specific blocks at the front for the quantity
    // step below.
    for (BlockIndex b : generatedBlocks)
        if (std::find(once.begin(), once.end(), b) == once.end()) once.push_back(b);
    generatedBlocks = std::move(once);
    // Must follow the merge, so that each remaining stack gets exactly one quantity.
    GenBlockQuantities();

    // Specific blocks are found by position, so this has to run before the shuffle. After a merge
    // the first s places can include other blocks; those without a row keep the quantity they
    // have. A row's range replaces the general quantity, free-chest multiplier included.
    for (size_t j = 0; j < static_cast<size_t>(std::max(0, s)) && j < generatedBlocks.size(); ++j) {
        auto row = std::find_if(rows.begin(), rows.end(), [&](const ChestBlockDrops& d) {
            return d.blockIndex == engine::EnumToInt(generatedBlocks[j]);
        });
        if (row != rows.end()) blockQuantity[j] = Range(row->dropNumberMin, row->dropNumberMax);
    }
    ShuffleBlockArray();
}

// Appends after the shuffle done by rollBlocks, so the fragment stays behind the other stacks when
// it runs second.
void ChestDrops::rollMythicalBlocks() {
    static constexpr BlockIndex kFragments[] = {BlockIndex::FragmentsOfChaos, BlockIndex::FragmentsOfFire,
                                                BlockIndex::FragmentsOfFrost, BlockIndex::FragmentsOfIron,
                                                BlockIndex::FragmentsOfPearls};
    static constexpr BlockIndex kPremium[] = {BlockIndex::TearsOfFrost, BlockIndex::BlowsOfFire, BlockIndex::StrengthOfIron,
                                              BlockIndex::FableOfPearls, BlockIndex::EmeraldsOfChaos};
    const ChestDropData& r = GetDropData();
    // The chance is drawn before the count and the prestige level are tested, so a failed test
    // still uses up a random number. Reordering the conditions would change what follows for the
    // same seed. A chance of 0 draws nothing.
    if (!(r.MTH_BLOCK_CHANCE > 0 && Chance(r.MTH_BLOCK_CHANCE) && r.MTH_BLOCK_COUNT >= 1 && PrestigeController::Level >= 1))
        return;
    const BlockIndex* candidates = ChestController::IsIAPChest(size) ? kPremium : kFragments;
    // The 5 is the length of both arrays and has to change with them.
    generatedBlocks.push_back(candidates[Range(0, 5)]);
    // Pushed along with the block to keep both lists the same length; the free-chest multiplier
    // does not apply to this count.
    blockQuantity.push_back(r.MTH_BLOCK_COUNT);
}
