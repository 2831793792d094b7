#pragma once
// The bosses' pictures in the placeholder art, painted as figures (engine/art/FigureArt.h) at about
// twenty pixels a world unit, so a boss has the pixels of the blocks and pickaxes beside it:
//   Textures/Bosses/<boss>             the boss itself, at the aspect of its shape
//   Textures/Bosses/Portraits/<boss>   the boss on a square, for the rush panel and the boss rows
//   Textures/Bosses/<boss>/<part>      the pieces its fight moves (the witch's targets and walls,
//                                      the bunny's body, head, ears and head items, Gorg's arms and
//                                      creeps, Radiv's food, Paper's cards and pencils, Qpid's
//                                      hearts, RipTide's drop, Sono's record and needle, the moles
//                                      and mounds, FrankPie's pies and hiding places)
//   Textures/Bosses/Burst              a white star that flashes and hits are tinted from
//   Textures/Bosses/Glow               a soft white glow (the pickaxes' halo), tinted likewise
// Any other path under the folder stays absent.
#include <string>
#include <vector>

#include "bosses/BossType.h"

class BossArt {
public:
    static constexpr const char* kFolder = "Textures/Bosses/";
    static constexpr const char* kBurst = "Textures/Bosses/Burst";
    static constexpr const char* kGlow = "Textures/Bosses/Glow";

    static std::string PicturePath(BossType boss);
    static std::string PortraitPath(BossType boss);
    // A piece of a boss's fight ("Sono", "Record").
    static std::string PartPath(const char* boss, const char* part);
    // Every path the painter answers, for tests that walk them.
    static std::vector<std::string> Paths();

    static void Register();
};
