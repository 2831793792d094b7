#pragma once
// What the shared boss template hands to a boss's own template builder: the boss object, its
// shape with the tap helper, the behaviour, its health, its canvas's column and catcher, and the
// line that says what to do. A builder adds its pieces and rewires what its fight does
// differently (the shape's tap hits the boss until it is silenced); a fight with phases has the
// line say what each phase asks.
#include <string>

#include "engine/Math.h"

class BossScript;
class BossHealthHelper;
class OnMouseDownHelper;
class UIBossInstruction;
namespace engine {
class GameObject;
class Transform;
}

struct BossTemplateParts {
    engine::GameObject* root = nullptr;
    engine::GameObject* body = nullptr;
    OnMouseDownHelper* bodyTap = nullptr;
    BossScript* script = nullptr;
    BossHealthHelper* health = nullptr;
    engine::Transform* ui = nullptr;  // the layer over the field (the boss's UIParent)
    engine::GameObject* tapCatcher = nullptr;  // the canvas's screen-wide catcher (BossTapArea)
    UIBossInstruction* instruction = nullptr;
};

// A piece of a boss's scene at a local position: its picture (a path of BossArt) over its box, or
// a box in a colour (a clear one for an unseen tap area). With `tappable` it has a collider, so taps
// find it (and its renderer draws over the collider's box); without, it is only drawn, its
// transform scaled to the size, and taps pass through to what lies under it.
engine::GameObject* BossPiece(engine::Transform* parent, const char* name, engine::Vector3 localPosition,
                              engine::Vector3 size, engine::Color color, bool tappable);
engine::GameObject* BossPiece(engine::Transform* parent, const char* name, engine::Vector3 localPosition,
                              engine::Vector3 size, const std::string& picture, bool tappable);
