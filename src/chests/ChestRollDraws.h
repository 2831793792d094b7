#pragma once
// The draws of a chest roll, shared by its steps: integer ranges from the engine's generator,
// chance tests and doubles from the game's shared generator. Both are seeded with the run, so a
// roll repeats under one seed. Included only by the roll's own units.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/ResourceManager.h"
#include "engine/Random.h"
#include "state/Stat.h"

class ChestDrops;

namespace chest_roll {

// A uniform integer from a to b - 1; a when b <= a.
inline int32_t Range(int32_t a, int32_t b) { return engine::Random::Range(a, b); }
inline bool Chance(double p) { return ResourceManager::RollForChance(p); }
inline double NextDouble() { return ResourceManager::rand.NextDouble(); }

// The player's chest stat for a roll in the bonus set; 0 for every other roll.
double BonusStat(const ChestDrops& roll, Stat stat);

// A row draw of the drop records: x = Range(0, sum + 1), the first row whose running weight
// total reaches x. The records were balanced for this, a row of weight 0 in front included.
template <typename Row, typename Accept>
const Row* DrawRow(const std::vector<Row>& rows, Accept accept) {
    int64_t sum = 0;
    for (const Row& r : rows) sum += r.weight;
    const int32_t x = Range(0, static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max() - 1)) + 1);
    int64_t running = 0;
    for (const Row& r : rows) {
        running += r.weight;
        if (running >= x && accept(r)) return &r;
    }
    return nullptr;
}

} // namespace chest_roll
