/*
 * Builds the tutorial finger in code and drives its clips. The clips hold no keyframes: a clip's
 * sample callback calls Pose with the clip time, and an event at its end calls AnimationCompleted,
 * which starts the next queued clip. ActivateWithAnimation ties the steps together, and resets
 * before it queues because Reset empties the queue. Movement is split in two: SetFingerPosition
 * moves the root onto the target, while Pose offsets the picture inside that root. The click
 * catcher works apart from the clips, and Reset leaves it as it is.
 */
#include "tutorials/UIFTEFinger.h"

#include <memory>

#include "engine/Animation.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tutorials/TutorialArt.h"

using namespace engine;

namespace {

// Build turns each row into an AnimationClip. Pose divides by the same lengths, written there as
// literals, so a new length has to be entered in both places.
struct Clip {
    FingerAnimation animation;
    float seconds;
    WrapMode wrap;
};
// The tap goes on until something else plays; the others play once and hand over to the queue.
constexpr Clip kClips[] = {{FingerAnimation::Tap, 0.8f, WrapMode::Loop},
                           {FingerAnimation::SlideInFromBelow, 0.5f, WrapMode::Once},
                           {FingerAnimation::FadeIn, 0.4f, WrapMode::Once}};
constexpr float kSlideDistance = 140;
constexpr float kTapPress = 7;  // how far the fingertip dips on a tap

// Smoothstep: 0 at 0, 0.5 at 0.5, 1 at 1, flat at both ends. Outside 0 to 1 it runs away (2 gives
// -4), so the argument is clamped or chosen by branch first.
float Smooth(float t) { return t * t * (3 - 2 * t); }
float Clamp01(float t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }

} // namespace

// ---- clips and queue ----

void UIFTEFinger::Pose(FingerAnimation animation, float time) {
    Image* finger = FingerImg.get();
    if (!finger) return;
    RectTransform* r = RectOf(finger->gameObject());
    Vector2 offset{0, 0};
    float scale = 1, alpha = 1, blink = 0;
    switch (animation) {
    case FingerAnimation::Tap: {
        // Down over the first third, back up over the second, still for the rest.
        const float t = time / 0.8f;
        // At 0.2 s t is 0.25 and the press is Smooth(0.75), about 0.84; at 0.4 s it is 1 -
        // Smooth(0.5) = 0.5. From about 0.53 s it rests at 0, the value the clip starts with, so
        // the loop has no jump.
        const float press = t < 1.0f / 3 ? Smooth(t * 3) : (t < 2.0f / 3 ? 1 - Smooth(t * 3 - 1) : 0);
        offset = {press * kTapPress * 0.5f, -press * kTapPress};
        scale = 1 - 0.08f * press;
        blink = press;
        break;
    }
    case FingerAnimation::SlideInFromBelow: {
        const float t = Smooth(Clamp01(time / 0.5f));
        // At 0.25 s t is 0.5: the finger stands 70 below its place and is half opaque.
        offset = {0, -kSlideDistance * (1 - t)};
        alpha = t;
        break;
    }
    case FingerAnimation::FadeIn:
        alpha = Smooth(Clamp01(time / 0.4f));
        break;
    }
    // Offset, scale and alpha are written for each clip, even those it leaves at rest, so nothing
    // of the clip before lingers.
    r->anchoredPosition = offset;
    r->localScale = {scale, scale, 1};
    finger->color.a = alpha;
    if (Image* b = BlinkImg.get()) b->color.a = UseBlink ? blink : 0;
}

void UIFTEFinger::PlayFingerAnimation(FingerAnimation animation) {
    // The names have to stay those Build gave to the clips; AniStrings is read there once and here
    // at each play.
    auto it = AniStrings.find(animation);
    if (it == AniStrings.end() || !legacyAnimation) return;
    legacyAnimation->Play(it->second);
}

void UIFTEFinger::QueueFingerAnimation(FingerAnimation animation) { AnimationQueue.push_back(animation); }

void UIFTEFinger::AnimationCompleted(FingerAnimation) {
    if (AnimationQueue.empty()) return;
    // The order comes from the queue alone, not from the clip that ended. With an empty queue the
    // finger keeps its last pose.
    const FingerAnimation next = AnimationQueue.front();
    AnimationQueue.pop_front();
    PlayFingerAnimation(next);
}

// ---- placing and showing ----

void UIFTEFinger::Reset() {
    AnimationQueue.clear();
    if (BlinkImg) BlinkImg->gameObject()->SetActive(UseBlink);
    // AwakeWithAlpha is read nowhere else, so a change to it shows at the next reset.
    if (rootCG) rootCG->alpha = AwakeWithAlpha ? 1.0f : 0.0f;
    if (legacyAnimation) legacyAnimation->Stop();
    if (FingerImg) {
        // A quick fade still under way would go on pulling the colour to clear after it is set to
        // white, so it is cancelled first.
        Tween::Cancel(FingerImg->gameObject());
        FingerImg->color = Color::White();
        RectTransform* r = RectOf(FingerImg->gameObject());
        r->anchoredPosition = {0, 0};
        r->localScale = Vector3::One();
    }
    if (BlinkImg) BlinkImg->color.a = 0;
}

void UIFTEFinger::SetFingerPosition(Vector2 anchored) {
    if (RootTransform) RootTransform->anchoredPosition = anchored;
}

void UIFTEFinger::ActivateWithAnimation(Vector2 anchored, FingerAnimation animation) {
    // Activation comes first because a first one runs Awake, whose Reset would otherwise stop the
    // clip and empty the queue set below.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    Reset();
    SetFingerPosition(anchored);
    PlayFingerAnimation(animation);
    // With FadeIn, for example, the clip ends after 0.4 s, its event takes this Tap from the queue
    // and the finger taps on.
    QueueFingerAnimation(FingerAnimation::Tap);
}

void UIFTEFinger::QuickFadeFinger() {
    if (FingerImg) Tween::ColorTo(FingerImg->gameObject(), {1, 1, 1, 0}, kQuickFadeSeconds);
}

Vector2 UIFTEFinger::DropHalfSize(Vector2 point) const {
    // The y axis points up, so moving down subtracts: a picture of 100 by 80 turns (10, 10) into
    // (60, -30). Without a picture the point comes back unchanged.
    const Vector2 size = FingerImg ? RectOf(FingerImg->gameObject())->sizeDelta : Vector2{0, 0};
    return {point.x + 0.5f * size.x, point.y - 0.5f * size.y};
}

Vector2 UIFTEFinger::DropThreeQuarterSize(Vector2 point) const {
    const Vector2 size = FingerImg ? RectOf(FingerImg->gameObject())->sizeDelta : Vector2{0, 0};
    return {point.x + 0.75f * size.x, point.y - 0.75f * size.y};
}

// ---- click catcher ----

void UIFTEFinger::SetupClickBlocker(Action action) {
    if (action) ClickBlockerCallback = std::move(action);
    if (ClickBlockerRoot) ClickBlockerRoot->SetActive(true);
    // The catcher lies under this group, which Build leaves closed to input; switching on the
    // object alone would catch no taps.
    if (rootCG) {
        rootCG->blocksRaycasts = true;
        rootCG->interactable = true;
    }
}

void UIFTEFinger::DisableClickBlocker() {
    // Dropping the action here keeps a later SetupClickBlocker with an empty action from reviving
    // an old one.
    ClickBlockerCallback = {};
    if (rootCG) {
        rootCG->blocksRaycasts = false;
        rootCG->interactable = false;
    }
    if (ClickBlockerRoot) ClickBlockerRoot->SetActive(false);
}

void UIFTEFinger::OnClickBlockerClick() {
    if (ClickBlockerCallback) ClickBlockerCallback();
}

void UIFTEFinger::Awake() { Reset(); }

// ---- the template ----

GameObject* UIFTEFinger::Build(Transform* parent) {
    GameObject* go = CreateUIObject("FTEFinger", parent);
    // Assembled while inactive and switched on at the end, so that the Reset run by Awake finds
    // its handles set.
    go->SetActive(false);
    RectOf(go)->StretchToParent();
    auto* finger = go->AddComponent<UIFTEFinger>();
    finger->rootCG = go->AddComponent<CanvasGroup>();
    // Taps go through the finger unless its catcher is up.
    finger->rootCG->blocksRaycasts = false;
    finger->rootCG->interactable = false;

    GameObject* blocker = CreateUIObject("ClickBlocker", go->transform());
    RectOf(blocker)->StretchToParent();
    // Clear but still an image, since the button needs a graphic to be hit.
    blocker->AddComponent<Image>()->color = Color::Clear();
    blocker->AddComponent<Button>()->onClick.Add(Action(finger, &UIFTEFinger::OnClickBlockerClick));
    blocker->SetActive(false);
    finger->ClickBlockerRoot = blocker;

    // The root is a point: the fingertip and the blink's middle sit on it.
    GameObject* root = CreateUIObject("Root", go->transform());
    RectTransform* rr = RectOf(root);
    rr->sizeDelta = {0, 0};
    finger->RootTransform = rr;
    auto image = [root](const char* name, const char* sprite, Vector2 size, Vector2 pivot) {
        GameObject* o = CreateUIObject(name, root->transform());
        RectTransform* r = RectOf(o);
        r->sizeDelta = size;
        r->pivot = pivot;
        auto* img = o->AddComponent<Image>();
        img->sprite = sprite;
        // Keeps the pictures from taking taps meant for the catcher behind them.
        img->raycastTarget = false;
        return img;
    };
    finger->BlinkImg = image("Blink", TutorialArt::kBlink, {56, 56}, {0.5f, 0.5f});
    finger->FingerImg = image("Finger", TutorialArt::kFinger, TutorialArt::kFingerSize, TutorialArt::kFingerTip);
    // A sibling of the finger picture, not its child, so Pose does not move it.
    finger->OverlayImg = image("Overlay", "", TutorialArt::kFingerSize, TutorialArt::kFingerTip);
    finger->OverlayImg->color = Color::Clear();

    auto* player = go->AddComponent<Animation>();
    player->playAutomatically = false;
    for (const Clip& c : kClips) {
        auto clip = std::make_shared<AnimationClip>();
        clip->length = c.seconds;
        clip->wrapMode = c.wrap;
        const FingerAnimation a = c.animation;
        clip->sample = [a](GameObject* owner, float time) {
            if (auto* f = owner->GetComponent<UIFTEFinger>()) f->Pose(a, time);
        };
        // The event tests a handle, not a raw pointer, so it does nothing once the finger is
        // destroyed.
        Handle<UIFTEFinger> self = finger;
        clip->AddEvent({c.seconds, "", [self, a] {
                            if (self) self->AnimationCompleted(a);
                        }});
        // at() throws for a missing key: a new row in kClips needs its name in AniStrings too.
        player->AddClip(clip, finger->AniStrings.at(a));
    }
    finger->legacyAnimation = player;
    go->SetActive(true);
    return go;
}

void UIFTEFinger::RegisterTemplate() { Resources::RegisterTemplate(kTemplatePath, Build); }
