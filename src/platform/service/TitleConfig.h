#pragma once
// What the title's operators set up: title data, the catalogue and the news, loaded from the seed
// folder (data/backend/) into the store when the service starts, and the player segments and
// shared statistic accounts that title data defines. A malformed seed file is refused whole with
// the file and the place of the fault; what the store held stays.
#include <cstdint>
#include <string>
#include <vector>

namespace platform::service {

class Store;
class StoreTx;

void SeedTitle(Store& store, const std::string& folder, int64_t nowMs);

struct Segment {
    std::string id;
    std::string name;
};
// The segments of title data "Segments" whose rules the player meets, in their order there.
std::vector<Segment> PlayerSegments(StoreTx& tx, const std::string& playerId);

// Title data "SharedStatAccounts": accounts of the title itself (team totals and the like) whose
// statistics players may add to. Nobody can log in to them.
std::vector<std::string> SharedStatAccounts(StoreTx& tx);

} // namespace platform::service
