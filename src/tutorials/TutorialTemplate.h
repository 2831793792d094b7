#pragma once
// Pieces the tutorial templates are built from: the root stretched over the tutorial layer, a
// dimming shade, texts and pictures that fade as canvas groups (hidden at first, never catching
// taps), a finger picture of the tutorial's own with its press, and the full-screen tap area on
// top. Also the small easing the finger clips use.
#include <string>

#include "engine/Delegate.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Animation;
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
} // namespace engine

class UIFTEFinger;

namespace tutorial_template {

engine::GameObject* Root(engine::Transform* parent, const std::string& name);
// A canvas group on the object, at alpha 0 and letting taps through.
engine::CanvasGroup* Hidden(engine::GameObject* go);
// A full-screen colour under a canvas group at alpha 0.
engine::GameObject* Shade(engine::Transform* parent, const std::string& name, engine::Color color);
// A piece of the template that stands over the mining field as a caption does: centred on the
// field's band, no wider than it was built, making way for the HUD's strips and the block's label,
// and not drawn while an open menu or popup shows under it.
void OverTheField(engine::GameObject* piece);
// A text by localisation term at a place of the root (its middle), hidden; over the field.
engine::CanvasGroup* Caption(engine::Transform* parent, const std::string& name, const std::string& term, int fontSize,
                          engine::Vector2 at, int lines = 1);
engine::CanvasGroup* Picture(engine::Transform* parent, const std::string& name, const std::string& sprite,
                             engine::Vector2 at, engine::Vector2 size);

struct FingerGroup {
    engine::CanvasGroup* group = nullptr;      // stretched over the root, hidden
    engine::RectTransform* picture = nullptr;  // the hand, its fingertip on the pivot
};
FingerGroup Finger(engine::Transform* parent, const std::string& name);
// The hand at a point, pressed down by a share (0..1) and at an alpha.
void Press(engine::RectTransform& hand, engine::Vector2 at, float press, float alpha);

// The shared pointing finger, hidden until it is first pointed.
UIFTEFinger* SharedFinger(engine::Transform* parent);

// The tutorial's own pointing hand: the rectangle moved onto the target, its hidden canvas group,
// and the player that loops its tap ("FTE2_2ActionFingerTapLoop").
struct Pointer {
    engine::RectTransform* loc = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Animation* animator = nullptr;
};
Pointer ActionPointer(engine::Transform* parent);
// A clip of the player that makes the target pop (grow and shrink back).
void AddPopClip(engine::Animation& player, const std::string& name, engine::Handle<engine::CanvasGroup> target);

// Over everything else of the template: every tap there runs the action. Above the menu bar only,
// the bar's unlocked buttons stay the player's.
enum class TapReach { WholeScreen, AboveMenuBar };
engine::GameObject* TapArea(engine::Transform* parent, engine::Action onTap, TapReach reach = TapReach::WholeScreen);

// A press that goes down over the first third of t in 0..1 and up over the second; 0 outside.
float TapPress(float t);
// Smooth 0..1 of a clamped share.
float Ease01(float t);
inline engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float t) { return a + (b - a) * t; }

} // namespace tutorial_template
