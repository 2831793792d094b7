#pragma once
// The cached worth of one hit. The hit values themselves are not built yet; the stats already
// tell it when a damage stat changes.
class Damage {
public:
    static void UpdateCurrentStats() {}
};
