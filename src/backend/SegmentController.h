#pragma once
// The player's backend segments (the backend groups players by spending), as far as offers that
// price themselves by segment ask: whether the player is in one, from a built-in table of the
// backend title's segment ids. The ids are saved with the player, so the answer is known at the
// next start before the backend answers; before any ids are given the answer is "not known".
// Main thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Enum.h"

#define TW_SEGMENT_ENUM_MEMBERS(X) \
    X(NonSpender, 0) X(LowSpender, 1) X(HighSpender, 2) X(VeryHighSpender, 3) X(SpenderWithNoRecentSpend, 4)
TW_ENUM(SegmentEnum, int32_t, TW_SEGMENT_ENUM_MEMBERS)

#define TW_SEGMENT_STATUS_MEMBERS(X) X(SegmentsNotInitalized, 0) X(False, 1) X(True, 2)
TW_ENUM(SegmentStatus, int32_t, TW_SEGMENT_STATUS_MEMBERS)

class SegmentController {
public:
    // The backend title's segments that stand for each entry (data/backend/title-data.json
    // "Segments" sets them up), as the backend writes ids.
    static const std::map<SegmentEnum, std::vector<std::string>> SegmentIDs;

    static void InitSegments(const std::vector<std::string>& ids);
    static std::optional<SegmentEnum> SegmentFromID(const std::string& id);
    static std::vector<std::string> GetAllSegmentIDs() { return currentSegmentIDs_; }
    static SegmentStatus IsPlayerInSegment(SegmentEnum segment);
    static bool SegmentsInitalized() { return segmentsInit_; }
    static void ResetForTests();

private:
    static inline bool segmentsInit_ = false;
    static inline std::vector<std::string> currentSegmentIDs_{};
    static inline std::vector<SegmentEnum> currentSegments_{};
};
