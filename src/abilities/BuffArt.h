#pragma once
// The placeholder pictures of the buffs and the ad boost, at the paths their records name:
//   UI/StatusEffects/<source>   a round badge showing what the buff comes from (the sun, the
//                               moon, a trophy, a television...), in its family's colour
//   UI/Boost/Level<n>           the boost badge of level n: its digit, a notch per level, grey
//                               for no boost and warmer up to level 5
// Any other path under the folders stays absent.
class BuffArt {
public:
    static constexpr const char* kStatusFolder = "UI/StatusEffects/";
    static constexpr const char* kBoostFolder = "UI/Boost/";
    static void Register();
};
