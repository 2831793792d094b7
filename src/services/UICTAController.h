#pragma once
// The call-to-action prompts. Not built yet: their saved state is kept and given back to the save.
#include <string>
#include <vector>

#include "services/ConditionalCTAData.h"

class UICTAController {
public:
    static std::vector<ConditionalCTAData> Serialize() { return saved_; }
    static void Deserialize(const std::vector<ConditionalCTAData>& prompts) { saved_ = prompts; }
    // The save digest's share: each prompt's kind followed by "True" or "False" for completed.
    static std::string GetHashString(const std::vector<ConditionalCTAData>& prompts);
    // A new game: every prompt in its first state.
    static void ResetData() { saved_.clear(); }
    static void ResetForTests() { ResetData(); }

private:
    static inline std::vector<ConditionalCTAData> saved_{};
};
