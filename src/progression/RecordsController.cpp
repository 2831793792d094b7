/*
 * Stores the lifetime records in two maps, one for doubles and one for integers, with
 * IsDoubleRecord choosing between them. The setters and adders end in Changed, which feeds the
 * analytics sink and then the listeners, so both see the value already stored. Saving reads every
 * record in a fixed order. Restoring and clearing write the maps directly and stay silent, so a
 * display that follows the event does not hear of them.
 */
#include "progression/RecordsController.h"

#include <algorithm>

#include "engine/Enum.h"
#include "engine/LegacyArithmetic.h"
#include "engine/text/Format.h"

namespace {

// The order every walk over the records takes.
std::vector<Record> WalkingOrder() {
    std::vector<Record> order;
    for (Record r : engine::EnumValues<Record>()) order.push_back(r);
    auto at = [&](Record r) { return order.begin() + engine::EnumIndexOf(r); };
    // The tail becomes 60, 62, 61, 63; the enum itself keeps its numeric order.
    std::iter_swap(at(Record::AbilitiesActivated), at(Record::BossWins));
    return order;
}

// The backend keeps these records as statistics with leaderboards, under these names.
struct Leaderboard {
    Record record;
    const char* statistic;
};
// A record absent from this table has no statistic, BossRushElapsedTimeBest and the Mob wins among
// them. The strings are the backend's keys and must match it letter for letter.
constexpr Leaderboard kLeaderboards[] = {
    {Record::BunnyBossWins, "totalBunnyBossKills"},     {Record::BossMeatloafWins, "totalMeatloafBossKills"},
    {Record::BossRiptideWins, "totalRiptideBossKills"}, {Record::BossWitchWins, "totalWitchBossKills"},
    {Record::BossQPIDWins, "totalQPIDBossKills"},       {Record::BossMoleWins, "totalMoleBossKills"},
    {Record::BossGorgWins, "totalGorgBossKills"},       {Record::BossRadivWins, "totalRadivBossKills"},
    {Record::BossPaperWins, "totalPaperBossKills"},     {Record::BossChronosWins, "totalChronosBossKills"},
    {Record::BossSonoWins, "totalSonoBossKills"},       {Record::BossFrankPieWins, "totalFrankPieKills"},
    {Record::BossRushElapsedTime, "bossRushElapsedTime"},
};

// The records the analytics services keep as user properties, under the records' names.
constexpr Record kUserPropertyRecords[] = {Record::AdViews, Record::OfferwallCompletions, Record::IAPsPurchasedValid,
                                           Record::Prestiges, Record::LifetimeSecondsPlayed};

} // namespace

std::string RecordsController::GetLeaderboardForRecord(Record r) {
    for (const Leaderboard& l : kLeaderboards)
        if (l.record == r) return l.statistic;
    return {};
}

// A range test on the numbers: 5 (LifetimeBlocksBroken) is a double, 6 (PickaxePowerUses) an
// integer.
bool RecordsController::IsDoubleRecord(Record r) {
    const auto v = engine::EnumToInt(r);
    return v >= engine::EnumToInt(Record::LifetimePicks) && v <= engine::EnumToInt(Record::LifetimeBlocksBroken);
}

int32_t RecordsController::GetIntRecord(Record r) {
    // Using find rather than [] keeps a read from adding an entry; a missing one counts as 0.
    auto it = intRecords_.find(r);
    return it == intRecords_.end() ? 0 : it->second;
}

double RecordsController::GetDoubleRecord(Record r) {
    auto it = doubleRecords_.find(r);
    return it == doubleRecords_.end() ? 0.0 : it->second;
}

// Every change ends here, stored or not: a call of the wrong kind stores nothing, but its
// listeners still hear of the record.
void RecordsController::Changed(Record r) {
    if (UserPropertySink)
        for (Record stat : kUserPropertyRecords)
            if (stat == r) UserPropertySink(std::string(engine::EnumName(r)), GetRecordAsString(r));
    // Listeners run inside the setter's call, so one that sets a record itself re-enters here.
    OnRecordChange.Invoke(r);
}

void RecordsController::SetRecord(Record r, int32_t value) {
    if (!IsDoubleRecord(r)) intRecords_[r] = value;
    Changed(r);
}

void RecordsController::SetRecord(Record r, double value) {
    if (IsDoubleRecord(r)) doubleRecords_[r] = value;
    Changed(r);
}

void RecordsController::SetRecord(Record r, const std::string& /*value: no record holds a text*/) { Changed(r); }

void RecordsController::IncrementRecord(Record r) {
    if (IsDoubleRecord(r)) {
        doubleRecords_[r] += 1.0;
    } else {
        // Saves keep the counter as a 32-bit int: it wraps rather than overflows.
        intRecords_[r] = engine::legacy::WrappingAdd(GetIntRecord(r), 1);
    }
    Changed(r);
}

// The argument's type picks the overload: AddToRecord(Record::LifetimeBlocks, 5) takes the integer
// one below and stores nothing, while 5.0 is added.
void RecordsController::AddToRecord(Record r, double value) {
    if (IsDoubleRecord(r)) doubleRecords_[r] += value;
    Changed(r);
}

void RecordsController::AddToRecord(Record r, int32_t value) {
    // Summed in 64 bits so the clamp sees the true total: 2147483640 + 100 becomes 2147483647,
    // unlike IncrementRecord, which wraps.
    if (!IsDoubleRecord(r))
        intRecords_[r] = engine::legacy::SaturateToInt32(static_cast<int64_t>(GetIntRecord(r)) + value);
    Changed(r);
}

// Every record has a value of its kind from the start (0 until it changes), so no record reads "".
std::string RecordsController::GetRecordAsString(Record r) {
    if (IsDoubleRecord(r)) return engine::text::FormatDouble(GetDoubleRecord(r));
    return std::to_string(GetIntRecord(r));
}

// Listeners and the sink stay attached and are told nothing.
void RecordsController::ResetFreshData() {
    intRecords_.clear();
    doubleRecords_.clear();
}

void RecordsController::FillSerializedLists(std::vector<RecordIntData>& ints, std::vector<RecordDoubleData>& doubles,
                                            std::vector<RecordStringData>& texts) {
    static const std::vector<Record> kOrder = WalkingOrder();
    ints.clear();
    doubles.clear();
    texts.clear();
    // Untouched records are written too, as 0, so the lists hold 60 integers and 6 doubles; texts
    // stays empty.
    for (Record r : kOrder) {
        if (IsDoubleRecord(r)) doubles.push_back({r, GetDoubleRecord(r)});
        else ints.push_back({r, GetIntRecord(r)});
    }
}

std::string RecordsController::GenerateSerializedString(const std::vector<RecordIntData>& ints,
                                                        const std::vector<RecordDoubleData>& doubles,
                                                        const std::vector<RecordStringData>& texts) {
    // The result depends on the order of the entries: integers 3 and 12 give "312", the other way
    // round "123". WalkingOrder therefore shapes this string too.
    std::string out;
    for (const auto& e : ints) out += std::to_string(e.rDat);
    for (const auto& e : doubles) out += engine::text::FormatDouble(e.rDat);
    for (const auto& e : texts) out += e.rDat;
    return out;
}

void RecordsController::DeserializeData(const std::vector<RecordIntData>& ints,
                                        const std::vector<RecordDoubleData>& doubles,
                                        const std::vector<RecordStringData>& /*texts: no record holds a text*/) {
    // An entry of the wrong kind is dropped. The maps are not emptied first, so a record missing
    // from the lists keeps its present value.
    for (const auto& e : ints)
        if (!IsDoubleRecord(e.rEnum)) intRecords_[e.rEnum] = e.rDat;
    for (const auto& e : doubles)
        if (IsDoubleRecord(e.rEnum)) doubleRecords_[e.rEnum] = e.rDat;
}
