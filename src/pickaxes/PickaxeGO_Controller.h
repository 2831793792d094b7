#pragma once
// The pickaxe in the mining field. So far only the constants of its shake input, which the root
// object sets per platform when it wakes.
class PickaxeGO_Controller {
public:
    static inline float AccelFilterValue = 0.1f;
    static inline float AccelImpactMin = 1.5f;
};
