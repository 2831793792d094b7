// Stand-in income of gear and biome items until the gear catalogue with its tier tables exists:
// every item earns a fixed amount per level, so income and the idle reference grow with levels
// the way the real tables do.
#include <array>

#include "core/StandInCalls.h"
#include "engine/Enum.h"
#include "engine/LegacyArithmetic.h"
#include "items/PPSBiomeItems.h"
#include "items/PPSGear.h"

namespace {
// Picks per second per level of each gear item, by item value.
constexpr std::array<float, 8> kGearRatePerLevel = {1.0f, 2.0f, 3.0f, 4.0f, 2.0f, 4.0f, 6.0f, 8.0f};
constexpr int32_t kBiomeItemStrength = 5;
} // namespace

float PPSGear::GetPPSrateForItem(PPSEquipment item, int32_t level) {
    TW_STAND_IN("PPSGear.GetPPSrateForItem");
    const auto i = engine::EnumIndexOf(item);
    if (level < 1 || i < 0) return 0.0f;
    return static_cast<float>(level) * kGearRatePerLevel[static_cast<size_t>(i)];
}

const std::vector<int32_t>& PPSGear::biomeMaps() {
    TW_STAND_IN("PPSGear.biomeMaps");
    // Two more reference levels per regular biome.
    static const std::vector<int32_t> levels = [] {
        std::vector<int32_t> v;
        for (int32_t b = 0; b < 13; ++b) v.push_back(2 + 2 * b);
        return v;
    }();
    return levels;
}

int32_t PPSBiomeItems::GetPPSrateForItem(BiomeItem /*item*/, int32_t level) {
    TW_STAND_IN("PPSBiomeItems.GetPPSrateForItem");
    // Widened so that a damaged level cannot overflow.
    const int64_t rate = static_cast<int64_t>(level) * kBiomeItemStrength;
    return engine::legacy::SaturateToInt32(rate);
}
