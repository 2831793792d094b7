/*
 * Sorts chest kinds into five groups, each held as a 64-bit mask in which a kind's enum number is
 * its bit position. The masks are built from lists of kinds at compile time, and each public test
 * hands one of them to the same bit lookup. Nothing changes at run time, so an answer depends on
 * the kind alone.
 */
#include "chests/ChestKinds.h"

#include <cstdint>
#include <initializer_list>

#include "engine/Enum.h"

namespace {

// Kinds free (2) and pumpkin_free (14) give 4 + 16384 = 16388; a repeated kind changes nothing.
constexpr uint64_t KindMask(std::initializer_list<ChestSize> kinds) {
    uint64_t m = 0;
    for (ChestSize k : kinds) m |= uint64_t{1} << engine::EnumToInt(k);
    return m;
}

using Kind = ChestSize;
constexpr uint64_t kFree = KindMask({Kind::free, Kind::pumpkin_free, Kind::harvest_free, Kind::winter_free,
                                     Kind::easter_free, Kind::bossrush_free, Kind::mlparty_free, Kind::heart_free,
                                     Kind::lucky_free});
constexpr uint64_t kPremium = KindMask(
    {Kind::gold_premium, Kind::supermagical_premium, Kind::diamond_premium, Kind::pumpkin_premium,
     Kind::harvest_premium, Kind::winter_premium, Kind::easterlarge, Kind::bossrush_premium, Kind::mlparty_premium,
     Kind::pickaxechest, Kind::heartlarge, Kind::heartlargeprize, Kind::luckylarge, Kind::luckyxlarge});
constexpr uint64_t kDiscovery = KindMask(
    {Kind::iron, Kind::silver, Kind::diamond, Kind::supermagical, Kind::gold, Kind::pumpkin, Kind::harvest_small,
     Kind::winter_small, Kind::eastersmall, Kind::bossrush, Kind::mlparty, Kind::heartsmall, Kind::luckysmall});
constexpr uint64_t kSpecial =
    KindMask({Kind::ender, Kind::tutorial, Kind::bvxcode, Kind::preabilitytutorial, Kind::picksink});
// Holds riptidelucky, number 51, whose bit would not fit a 32-bit mask.
constexpr uint64_t kBoss = KindMask({Kind::meatloaf, Kind::riptide, Kind::gorg, Kind::adalae, Kind::bole, Kind::qpid,
                                     Kind::bunny, Kind::radiv, Kind::paper, Kind::chronos, Kind::sono,
                                     Kind::spookywitch, Kind::frankpie, Kind::qpidheart, Kind::riptidelucky});

// The range test must come first, since shifting a 64-bit value by a negative count or by 64 or
// more is undefined.
bool InKinds(uint64_t set, ChestSize size) {
    const auto v = engine::EnumToInt(size);
    return v >= 0 && v < 64 && (set >> v) & 1u;
}

} // namespace

bool ChestKinds::IsFreeChest(ChestSize size) { return InKinds(kFree, size); }
bool ChestKinds::IsIAPChest(ChestSize size) { return InKinds(kPremium, size); }
bool ChestKinds::IsDiscoveryChest(ChestSize size) { return InKinds(kDiscovery, size); }
bool ChestKinds::IsSpecialChest(ChestSize size) { return InKinds(kSpecial, size); }
bool ChestKinds::IsBossChest(ChestSize size) { return InKinds(kBoss, size); }
