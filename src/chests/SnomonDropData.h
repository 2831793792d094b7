#pragma once
// The snow monster's drops. Not built yet: only whether its ad reward may be watched (not saved).
class SnomonDropData {
public:
    static inline bool canWatchSnowAd = false;
};
