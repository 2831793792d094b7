#pragma once
// The Qpid fight's colour game: the boss is tinted the colour of one of its mob kinds, mobs of
// those kinds come at a steady pace, and every kill of a mob of the boss's colour hurts it through
// its invulnerability and rolls a new colour, until the game's time runs out.
#include "bosses/MobType.h"

class QpidMatchMakerHelper {
public:
    // The kind whose kills count; class-wide, it keeps its last value between fights.
    static inline MobType CurrentRolledMob = MobType::CreepQPIDMatch1;
};
