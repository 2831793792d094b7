#pragma once
// The player's backend segments. Not built yet: the saved segment ids are kept and given back.
#include <string>
#include <vector>

class SegmentController {
public:
    static std::vector<std::string> GetAllSegmentIDs() { return ids_; }
    static void InitSegments(const std::vector<std::string>& ids) { ids_ = ids; }
    static void ResetForTests() { ids_.clear(); }

private:
    static inline std::vector<std::string> ids_{};
};
