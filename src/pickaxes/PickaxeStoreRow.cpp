/*
 * Decides whether one pickaxe is on offer and fills in the texts and price shown for it. The
 * constructor runs UpdateItem at once, and each later call judges the offer again from the blocks
 * held, the unlocked biomes and the running season. An offered row goes on to UpdateCostProgress
 * for its price text; a skipped one returns early and keeps whatever texts and price it had
 * before.
 */
#include "pickaxes/PickaxeStoreRow.h"

#include "core/Localizer.h"
#include "events/EventController.h"
#include "items/RunicDust.h"
#include "mining/BiomeController.h"
#include "mining/BlockData.h"
#include "mining/BlockLevelManager.h"
#include "pickaxes/PickaxeController.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataInventory.h"
#include "ui/GUIUtil.h"

namespace {
int32_t InventoryCount(BlockIndex b) {
    const auto i = static_cast<size_t>(b);
    return i < GameData::activeBlockInventory.size() ? GameData::activeBlockInventory[i] : 0;
}
bool Unlocked(Biomes b) {
    const auto i = static_cast<size_t>(b);
    return i < GameData::biomesUnlocked.size() && GameData::biomesUnlocked[i];
}
} // namespace

PickaxeStoreRow::PickaxeStoreRow(Pickaxe p) : pick(p) { UpdateItem(); }

int32_t PickaxeStoreRow::HeldForPrice(const ItemCost& cost) {
    return cost.currencyBlock == BlockIndex::Runic ? RunicDust::UIinteger() : GameData::GetBlockCount(cost.currencyBlock);
}

void PickaxeStoreRow::UpdateItem() {
    using PC = PickaxeController;
    skipped = false;
    const BlockIndex b = PC::GetPurchaseBlock(pick);
    const int32_t n = InventoryCount(b);
    const Biomes a = PC::GetBiomeAffinity(pick);
    // The biome numbered one lower also counts as reached: affinity 3 accepts biome 3 or 2, while
    // affinity 0 has no predecessor and tests itself twice.
    const int before = static_cast<int>(a) > 0 ? static_cast<int>(a) - 1 : 0;
    const bool reached = Unlocked(a) || Unlocked(static_cast<Biomes>(before));
    const SpecialEvent season = EventController::ACTIVE_SEASON;

    // Holding a single block of the price keeps a seasonal pickaxe on offer out of season, unless
    // the runic rule below skips it.
    isSeasonalSkip = PC::isSeasonal(pick) && season != PC::GetSeason(pick) && n < 1;
    // A runic price is asked only in the pickaxe's own season, or, without one, while no season runs.
    if (b == BlockIndex::Runic && season != PC::GetSeason(pick)) isSeasonalSkip = true;
    const bool available = BiomeController::IsBiomeSpecialNonCannon(a) ? n >= 1 : reached;

    // A runic price bypasses the biome test, because no biome has to be reached to hold it.
    if ((b != BlockIndex::Runic && !available) || PC::IsUnlocked(pick) || (PC::IsBossPickaxe(pick) && n < 1) ||
        isSeasonalSkip) {
        skipped = true;
        return;
    }
    // Vanity pickaxes borrow their stats, so their strings are fetched at each refresh. A skipped
    // row never gets here, so firstLoad stays true until the first offer.
    if (firstLoad || PC::isVanity(pick)) PC::GetStrAndCritStrings(pick, strRank, critStr);
    if (firstLoad) {
        firstLoad = false;
        labelTerm = Localizer::GetTermKey(pick).value_or("");
        powIcon = PC::PowIconPath(pick, false);
    }
    // Taken afresh each time: an event rebuilds the catalogue with other prices and currencies.
    const int32_t amount = PC::GetBlockCost(pick);
    if (!iCost || iCost->currencyBlock != b || iCost->baseCost != amount) {
        iCost.emplace(b, amount, true);
        costLabelSuffix.clear();
        const auto& data = BlockLevelManager::BlockDataDict();
        const auto it = data.find(b);
        currencyCostTex = it != data.end() && it->second ? it->second->Icon : std::string();
    }
    UpdateCostProgress();
}

void PickaxeStoreRow::UpdateCostProgress() {
    // A row that has never been offered has no price yet.
    if (!iCost) return;
    // Follows the discount the price follows; the text is remade whenever the amount changed.
    const std::string text = iCost->cost > 9999 ? GUIUtil::SuffixifyFloat(static_cast<float>(iCost->cost))
                                                : std::to_string(iCost->cost);
    if (costLabelSuffix != text) costLabelSuffix = text;
}

bool PickaxeStoreRow::IsAffordable() const { return !iCost || HeldForPrice(*iCost) >= iCost->cost; }
