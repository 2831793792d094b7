/*
 * Turns the backend's ids into a list of distinct segments once, in InitSegments, so that
 * IsPlayerInSegment only has to search that list. segmentsInit_ separates a player in no segment
 * from one whose ids have not been given.
 */
#include "backend/SegmentController.h"

#include <algorithm>

const std::map<SegmentEnum, std::vector<std::string>> SegmentController::SegmentIDs = {
    {SegmentEnum::NonSpender, {"5D0A1C11", "5D0A1C15"}},
    {SegmentEnum::LowSpender, {"5D0A1C12", "5D0A1C16"}},
    {SegmentEnum::HighSpender, {"5D0A1C13"}},
    {SegmentEnum::VeryHighSpender, {"5D0A1C14"}},
    {SegmentEnum::SpenderWithNoRecentSpend, {"5D0A1C17"}},
};

// Replaces what an earlier call left. An empty list still counts as an answer: afterwards the
// status is False, no longer SegmentsNotInitalized.
void SegmentController::InitSegments(const std::vector<std::string>& ids) {
    currentSegmentIDs_ = ids;
    currentSegments_.clear();
    // Ids outside the table are skipped here but kept in currentSegmentIDs_, and two ids of
    // LowSpender add it once.
    for (const std::string& id : ids) {
        const auto segment = SegmentFromID(id);
        if (segment && std::find(currentSegments_.begin(), currentSegments_.end(), *segment) == currentSegments_.end())
            currentSegments_.push_back(*segment);
    }
    segmentsInit_ = true;
}

std::optional<SegmentEnum> SegmentController::SegmentFromID(const std::string& id) {
    // The map walks its entries in the enumeration's order.
    for (const auto& [segment, ids] : SegmentIDs) {
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) return segment;
    }
    return std::nullopt;
}

SegmentStatus SegmentController::IsPlayerInSegment(SegmentEnum segment) {
    if (!segmentsInit_) return SegmentStatus::SegmentsNotInitalized;
    const bool in = std::find(currentSegments_.begin(), currentSegments_.end(), segment) != currentSegments_.end();
    return in ? SegmentStatus::True : SegmentStatus::False;
}

void SegmentController::ResetForTests() {
    segmentsInit_ = false;
    currentSegmentIDs_.clear();
    currentSegments_.clear();
}
