#pragma once
// The skills' pictures in the placeholder art, "Textures/Skills/<SkillType>" (the icons the skill
// records name): what the skill works on in the pickaxes' pixel style, with a mark in its corner
// for what it does to it (an arrow: more of it; a plus: one more, or unlocked; a clover: a
// chance; a bolt: at once; a clock: sooner; a tag: cheaper; a chest: found in chests). Other
// paths under the folder stay absent.
#include <string>

#include "abilities/SkillType.h"

class SkillArt {
public:
    static constexpr const char* kFolder = "Textures/Skills/";
    static std::string PicturePath(SkillType skill);
    static void Register();
};
