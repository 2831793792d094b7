#pragma once
// The seasonal badges. Until they exist, starting them up is only noted.
class SeasonalBadgeController {
public:
    static void Init();
};
