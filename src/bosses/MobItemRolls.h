#pragma once
// The special rewards of particular mobs, carried by their end effects and run once when the
// effect starts: a chest into a free slot (CreepChestMobItemRoll), the festive egg
// (CreepBunnyMobItemRoll), a burst of broken blocks that grows with the iron machine
// (ArmorCreepExplode) and a critical-hit buff (OcelotActivated).
#include <cstdint>
#include <string>

#include "engine/Object.h"

class CreepChestMobItemRoll : public engine::Component {
public:
    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }
};

class CreepBunnyMobItemRoll : public engine::Component {
public:
    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }
};

class ArmorCreepExplode : public engine::Component {
public:
    int32_t AdditionalBlockScalar = 1;
    std::string ArmorCreepTag;

    // The blocks one burst breaks: max(L + 6 S, S L) for iron machine level L and scalar S.
    static int32_t BlocksToBreak(int32_t ironMachineLevel, int32_t scalar);
    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }
};

class OcelotActivated : public engine::Component {
public:
    static constexpr float kBuffSeconds = 15;
    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }
};
