#pragma once
// The motion the progression's small modals share (the trophy win and the goal complete): they are
// created invisible, slide up into place while fading in one second after they open, pulse their
// main text, and slide down and fade out by themselves. Main thread; the tweens belong to the
// modal's objects and end with them.
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class AudioClip;
class CanvasGroup;
class RectTransform;
class Text;
} // namespace engine

namespace ModalSlide {

inline constexpr float kOpenWait = 1.0f;     // from opening to the slide-in
inline constexpr float kMoveSeconds = 0.5f;  // slides and fades
inline constexpr float kDismissDelay = 5.0f; // from the slide-in to the slide-out
inline constexpr float kRemoveAfter = 1.0f;  // from the slide-out to the removal
inline constexpr float kPulseSeconds = 0.2f;

// In landscape the modal stands in the left part of the screen, clear of the side menus.
void PlaceForLandscape(engine::RectTransform* rect);
// From 0.15 of its height below its place back up (ease-out-back), fading in.
void SlideIn(engine::CanvasGroup* group, engine::RectTransform* rect);
// Down by 0.1 of its height (ease-out-sine), fading out.
void SlideOut(engine::CanvasGroup* group, engine::RectTransform* rect);
// The text 1.2 times its size and yellow with the sound, back after a moment.
engine::Routine Pulse(engine::Handle<engine::Text> text, std::shared_ptr<engine::AudioClip> sound);

} // namespace ModalSlide
