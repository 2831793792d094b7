/*
 * Keeps a biome's block list and draws from it by weight. InitBlockData turns the balance table
 * into shared live records and sums their weights; getNextLevel draws against that sum and puts
 * the result in currentBlock, which the hit, clean-up and audio methods then work on. The list and
 * its totals must come from the same rebuild, since a draw ranges over the stored total but walks
 * the rows' own weights. CopyDrawTable hands the same rows and total to a worker, whose walk
 * follows the same rule.
 */
#include "mining/Biome.h"

#include "core/RandomSources.h"
#include "core/ResourceManager.h"
#include "engine/Audio.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "state/GameBalance.h"
#include "state/StatController.h"

namespace {

// Each row owns a stretch of r as long as its weight. With weights 5, 0, 3, r = 4 gives index 0,
// while r = 5 leaves 0 after the first row, passes the zero-weight row because 0 < 0 fails, and
// gives index 2. An r of 8 runs off the end and gives -1.
template <class WeightOf>
int32_t Walk(size_t count, int32_t r, WeightOf weightOf) {
    for (size_t i = 0; i < count; ++i) {
        const int32_t weight = weightOf(i);
        if (r < weight) return static_cast<int32_t>(i);
        r -= weight;
    }
    return -1;
}

// The empty list has to return first, as there would be no index to pick.
std::string UniformPick(const std::vector<std::string>& clips) {
    if (clips.empty()) return {};
    return clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(clips.size())))];
}

} // namespace

int32_t BiomeDrawTable::IndexFor(int32_t r) const {
    return Walk(rows.size(), r, [this](size_t i) { return rows[i].second; });
}

// Records are matched by kind and updated in place, so a currentBlock held across a rebuild still
// points at the record in the new list. Only the base values are copied here; InitBlockData
// refreshes the rest.
BlockRef Biome::RecordFor(const Block& row) {
    BlockRef record;
    for (const BlockRef& r : records_)
        if (r->BlockType == row.BlockType) record = r;
    if (!record) {
        record = std::make_shared<Block>();
        record->BlockType = row.BlockType;
        records_.push_back(record);
    }
    record->BlockBaseHealth = row.BlockBaseHealth;
    record->BlockBaseWeight = row.BlockBaseWeight;
    record->BlockBaseLuckWeight = row.BlockBaseLuckWeight;
    return record;
}

// The totals are cleared with the list because the loop adds to them. A biome without a table ends
// with an empty list and zero totals.
void Biome::InitBlockData() {
    currentBlocks.clear();
    CurrentTotalBlockWeight = 0;
    CurrentBaseBlockWeight = 0;
    const auto& tables = GameBalance::gameBalance->BiomeDef;
    auto table = tables.find(biomeLocation);
    const float luck = StatController::CalculatedStats[Stat::Luck];
    double health = 0.0;
    if (table != tables.end()) {
        for (auto& [index, row] : table->second) {
            BlockRef record = RecordFor(row);
            record->BlockCurrentWeight = record->WeightForLuck(luck);
            record->UpdateStats();
            health += record->BlockBaseHealth;
            // Balance documents keep weights as 32-bit ints; their sums wrap as older builds' did.
            CurrentTotalBlockWeight = engine::legacy::WrappingAdd(CurrentTotalBlockWeight, record->BlockCurrentWeight);
            CurrentBaseBlockWeight = engine::legacy::WrappingAdd(CurrentBaseBlockWeight, record->BlockBaseWeight);
            currentBlocks.push_back(std::move(record));
        }
    }
    // A plain mean over the rows, ignoring weights: healths 10 and 30 average 20 however rarely
    // either is drawn.
    AverageBlockHealth = currentBlocks.empty() ? 0.0 : health / static_cast<double>(currentBlocks.size());
    // A rebuild fills an empty front but never replaces the block already there.
    if (!currentBlock && !currentBlocks.empty()) currentBlock = currentBlocks.front();
}

int32_t Biome::IndexForDraw(int32_t r) const {
    return Walk(currentBlocks.size(), r, [this](size_t i) { return currentBlocks[i]->BlockCurrentWeight; });
}

BlockRef Biome::getNextLevel() {
    // The balance refuses a table that cannot draw; one that gets here anyway (a table emptied
    // at run time) keeps the block in front rather than drawing from nothing.
    if (currentBlocks.empty()) {
        engine::Debug::LogError("Biome " + std::string(engine::EnumName(biomeLocation)) + ": no block to draw");
        return currentBlock;
    }
    // A stored total of 0 or less draws r = 0: the first row of positive weight, if any.
    const int32_t r = ResourceManager::rand.Next(CurrentTotalBlockWeight);
    const int32_t index = IndexForDraw(r);
    if (index >= 0) currentBlock = currentBlocks[static_cast<size_t>(index)];
    else if (CurrentTotalBlockWeight <= 0)
        engine::Debug::LogError("Biome " + std::string(engine::EnumName(biomeLocation)) + ": no block has weight");
    return currentBlock;
}

// Health is not clamped, so it can drop below zero. A passive hit leaves hasPlayerInteracted as it
// was, but every hit overwrites the tag.
void Biome::hitCurrentBlockHealth(double hit, bool isPassiveHit, const std::string& blockTag) {
    if (!currentBlock) return;
    currentBlock->BlockCurrentHealth -= hit;
    if (!isPassiveHit) currentBlock->hasPlayerInteracted = true;
    currentBlock->blockTag = blockTag;
}

// Records are reused by later draws, so damage left here would still be on the block when its kind
// comes up again. The tag stays until ResetBlockTag.
void Biome::CleanUpBlock() {
    if (!currentBlock) return;
    currentBlock->BlockCurrentHealth = currentBlock->BlockBaseHealth;
    currentBlock->hasPlayerInteracted = false;
}

void Biome::ResetBlockTag() {
    if (currentBlock) currentBlock->blockTag.clear();
}

std::string Biome::getBlockDigAudio() const { return currentBlock ? UniformPick(currentBlock->BlockDigAudio) : ""; }
std::string Biome::getBlockBreakAudio() const { return currentBlock ? UniformPick(currentBlock->BlockBreakAudio) : ""; }

// The clips are loaded on the first call and kept for later ones.
std::shared_ptr<engine::AudioClip> Biome::getBlockPickUpAudio() {
    if (currentBlockPickUpAudio.empty())
        for (const char* path : kPickUpAudioPaths)
            currentBlockPickUpAudio.push_back(engine::Resources::Load<engine::AudioClip>(path));
    return currentBlockPickUpAudio[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int32_t>(currentBlockPickUpAudio.size())))];
}

// Base weights of 30 and 70 give 0.3 and 0.7. The sum is built here if no rebuild has stored one
// yet.
float Biome::GetBlockBaseRarityForBiome(BlockIndex index) {
    const auto& tables = GameBalance::gameBalance->BiomeDef;
    auto table = tables.find(biomeLocation);
    if (table == tables.end()) return 0.0f;
    auto row = table->second.find(index);
    if (row == table->second.end()) return 0.0f;
    if (CurrentBaseBlockWeight == 0)
        for (const auto& [kind, block] : table->second)
            CurrentBaseBlockWeight = engine::legacy::WrappingAdd(CurrentBaseBlockWeight, block.BlockBaseWeight);
    // A table of base weight 0 has no base chance to give.
    if (CurrentBaseBlockWeight == 0) return 0.0f;
    return static_cast<float>(row->second.BlockBaseWeight) / static_cast<float>(CurrentBaseBlockWeight);
}

// Rows keep the order of currentBlocks, which lets BackgroundBlocks pair them with its health list
// by index.
BiomeDrawTable Biome::CopyDrawTable() const {
    BiomeDrawTable copy;
    copy.total = CurrentTotalBlockWeight;
    copy.seed = RandomSources::WorkerSeed();
    copy.rows.reserve(currentBlocks.size());
    for (const BlockRef& b : currentBlocks) copy.rows.emplace_back(b->BlockType, b->BlockCurrentWeight);
    return copy;
}
