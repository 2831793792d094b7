#pragma once
// The timed buffs. Not built yet: the saved buffs are kept and given back to the save.
#include <string>
#include <vector>

#include "abilities/StatusEffectData.h"

class StatusEffectController {
public:
    static std::vector<StatusEffectData> Serialize() { return saved_; }
    static void Deserialize(const std::vector<StatusEffectData>& effects) { saved_ = effects; }
    // The save digest's share: each buff's remaining seconds and value as float texts and its
    // source's name.
    static std::string GetHashString(const std::vector<StatusEffectData>& effects);
    static void ResetForTests() { saved_.clear(); }

private:
    static inline std::vector<StatusEffectData> saved_{};
};
