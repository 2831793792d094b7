#pragma once
// The block inventory screen's tab. Not built yet: which biome groups the player left open (saved).
#include <vector>

class UIBlockInventoryTab {
public:
    static inline std::vector<bool> biomeTabExpanded{};
    static void ResetForTests() { biomeTabExpanded.clear(); }
};
