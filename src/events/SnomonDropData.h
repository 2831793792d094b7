#pragma once
// The snowman builder's drops. Not built yet: only whether its ad reward may be watched, which the
// one-second tick and the time away open once the snowman's visit countdown has run out.
class SnomonDropData {
public:
    static inline bool canWatchSnowAd = false;
};
