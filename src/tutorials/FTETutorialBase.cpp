/*
 * Runs the shared mechanics of the first-time tutorials: fades, a finger or hand that stays on a
 * control, screen and tab lookup, delayed steps and the block-break subscription. Pointing and
 * placing work alike: a finder is stored once, then KeepPointing or KeepPlacing, called every
 * frame, asks it again for the target and moves the pointer only when the position differs. The
 * two keep separate state, so a finger and a hand can be active together. Delays run as coroutines
 * on the tutorial's object, while HandOver uses the game root. Most lookups accept a missing
 * manager, screen or target and then do nothing or return null.
 */
#include "tutorials/FTETutorialBase.h"

#include <string>
#include <utility>

#include "chests/ChestController.h"
#include "chests/ChestSize.h"
#include "core/GameLogic.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "mining/BiomeController.h"
#include "mining/BlockLevelManager.h"
#include "progression/PrestigeController.h"
#include "state/GameDataPicks.h"
#include "tutorials/TutorialController.h"
#include "tutorials/UIFTEFinger.h"
#include "tutorials/UITutorialManager.h"
#include "ui/GUIextensions.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/UIUtility.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

void FTETutorialBase::KillTutorial() { Object::Destroy(gameObject()); }

void FTETutorialBase::TapHit() { GameData::touchPick(); }

// The order matters: a menu the tutorial waits on is closed before any tap is tried. Without a
// screen manager the menu step is skipped and the choice falls to the overlay or the mining tap.
void FTETutorialBase::FollowAlong() {
    if (UIScreenManager* screens = Screens(); screens && WaitsForTheMenusToClose())
        screens->BackToRoot();
    else if (TakesTaps())
        ScreenClick();
    else
        TapHit();
}

// The tracker is reset even when its tween has already ended, so a second call does nothing.
void FTETutorialBase::CancelTween(int& tracker) {
    if (tracker >= 0 && Tween::IsTweening(tracker)) Tween::Cancel(tracker);
    tracker = -1;
}

// Cancelling comes before the null check, so a null group still ends the recorded fade and leaves
// the tracker at -1.
void FTETutorialBase::AlphaTweenCanvas(CanvasGroup* group, float alpha, float seconds, int& tracker, float delay) {
    CancelTween(tracker);
    if (!group) return;
    tracker = Tween::Alpha(group->gameObject(), alpha, seconds).setDelay(delay).id();
}

// The tween's id is dropped on return, so this fade neither cancels an earlier one nor can be
// cancelled through a tracker later.
void FTETutorialBase::AlphaTweenCanvas(CanvasGroup* group, float alpha, float seconds, float delay) {
    int none = -1;
    AlphaTweenCanvas(group, alpha, seconds, none, delay);
}

bool FTETutorialBase::Visible(const CanvasGroup* group) { return group && group->alpha > 0; }

UIHUDController* FTETutorialBase::Hud() { return UIHUDController::Instance.get(); }

// With the target's point at (100, 50), a pointer of 80 by 40 and shares 0.5 and -1, the result is
// (140, 10).
Vector2 FTETutorialBase::PointAt(const RectTransform& target, const RectTransform& pointer, float fx, float fy) {
    const Vector2 at = BrelvoxNew::UIUtility::SwitchToRectTransform(target, pointer);
    return {at.x + fx * pointer.sizeDelta.x, at.y + fy * pointer.sizeDelta.y};
}

// Flips y to a bottom-left origin, then turns the distance from the rectangle's pivot into local
// units and adds it to the present anchored position. With a screen height of 1000, a point at y
// 200 becomes 800; a pivot at 500 and a scale of 2 give an offset of 150. An axis with zero scale
// gets no offset, which avoids dividing by zero.
Vector2 FTETutorialBase::ScreenToAnchored(Vector2 screenTopLeft, const RectTransform& rect) {
    const Vector2 origin = rect.WorldPivot(), scale = rect.WorldScale();
    const float sy = static_cast<float>(Screen::height) - screenTopLeft.y;
    const Vector2 local{scale.x != 0 ? (screenTopLeft.x - origin.x) / scale.x : 0.0f,
                        scale.y != 0 ? (sy - origin.y) / scale.y : 0.0f};
    return rect.anchoredPosition + local;
}

bool FTETutorialBase::Show(const char* templateName, bool force) {
    UITutorialManager* manager = UITutorialManager::Instance();
    return manager && manager->ShowTutorial(templateName, force);
}

void FTETutorialBase::RegisterTemplate(const char* templateName, GameObject* (*build)(Transform*)) {
    Resources::RegisterTemplate(std::string(UITutorialManager::kTemplateFolder) + templateName, build);
}

GameObject* FTETutorialBase::CurrentTutorialObject() { return UITutorialManager::CurrentTutorial(); }

UIScreenManager* FTETutorialBase::Screens() { return UIScreenManager::Instance.get(); }

// The screen must be shown before it is looked up, and the tab chosen before the layout is
// rebuilt. A screen without tabs is still shown and laid out, but null is returned.
UITabbedWindow* FTETutorialBase::ShowScreenOnTab(const std::string& screen, int32_t tab) {
    UIScreenManager* screens = Screens();
    if (!screens) return nullptr;
    screens->Show(screen);
    UIScreenManager::UIScreen* shown = screens->LoadedScreen(screen);
    auto* tabs = shown ? shown->GetComponent<UITabbedWindow>() : nullptr;
    if (tabs) tabs->ShowTabIndex(tab);
    // A tab fills its lists when first shown and lays them out in the next pass: laid out now,
    // the finger can point at what the tab shows in this frame, not at where it was made.
    if (shown) LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(shown->gameObject()));
    return tabs;
}

GameObject* FTETutorialBase::TabPanel(const std::string& screen, int32_t tab) {
    UIScreenManager* screens = Screens();
    UIScreenManager::UIScreen* loaded = screens ? screens->LoadedScreen(screen) : nullptr;
    auto* tabs = loaded ? loaded->GetComponent<UITabbedWindow>() : nullptr;
    if (!tabs || tab < 0 || tab >= tabs->TabCount()) return nullptr;
    return tabs->tabChildren[static_cast<size_t>(tab)].get();
}

// The alpha is set to exactly 0 or 1, so a partial value from a fade on the same group does not
// survive a call.
void FTETutorialBase::HideBehindScreens(CanvasGroup* rootCG) {
    if (!rootCG || !Screens()) return;
    const float alpha = MenuInFront() ? 0.0f : 1.0f;
    if (rootCG->alpha != alpha) rootCG->alpha = alpha;
}

void FTETutorialBase::HideFinger(UIFTEFinger* finger) {
    if (finger) finger->gameObject()->SetActive(false);
}

// The finger's root is its tip: it goes on the target's middle.
void FTETutorialBase::FollowWithFinger(UIFTEFinger* f, const RectTransform* target, FingerAnimation animation) {
    if (!f || !f->RootTransform) return;
    if (!target) {
        if (f->gameObject()->activeSelf()) HideFinger(f);
        return;
    }
    const Vector2 at = ScreenToAnchored(target->ScreenRectTopLeft().center(), *f->RootTransform);
    // Activation happens only from the hidden state, so the entry animation is not restarted every
    // frame.
    if (!f->gameObject()->activeSelf()) f->ActivateWithAnimation(at, animation);
    else if (f->RootTransform->anchoredPosition != at) f->SetFingerPosition(at);
}

void FTETutorialBase::PointAt(UIFTEFinger* finger, FindTarget find, FingerAnimation animation) {
    // Hiding the finger first makes KeepPointing take the activation path, so the animation plays
    // even when the finger moves straight from one target to another.
    StopPointing(finger);
    pointedAt_ = std::move(find);
    pointAnimation_ = animation;
    KeepPointing(finger, true);
}

void FTETutorialBase::PointAt(UIFTEFinger* finger, RectTransform* target, FingerAnimation animation) {
    if (!target) {
        StopPointing(finger);
        return;
    }
    PointAt(finger, [held = Handle<RectTransform>(target)] { return held.get(); }, animation);
}

void FTETutorialBase::KeepPointing(UIFTEFinger* finger, bool shown) {
    if (!pointedAt_) return;
    // While not shown, the finder is not called, but it is kept, so pointing resumes when shown is
    // true again.
    RectTransform* target = shown ? pointedAt_() : nullptr;
    FollowWithFinger(finger, target && target->gameObject()->activeInHierarchy() ? target : nullptr, pointAnimation_);
}

void FTETutorialBase::StopPointing(UIFTEFinger* finger) {
    pointedAt_ = nullptr;
    HideFinger(finger);
}

void FTETutorialBase::PlacePointer(RectTransform* pointer, FindTarget find, Vector2 share, std::optional<Vector2> landscapeShare) {
    placed_ = pointer;
    placedOn_ = std::move(find);
    placeShare_ = share;
    landscapeShare_ = landscapeShare;
    KeepPlacing();
}

// A null target leaves the earlier placement in force, unlike PointAt, which stops pointing. A
// valid one also clears any earlier landscape share.
void FTETutorialBase::PlacePointer(RectTransform* pointer, RectTransform* target, Vector2 share) {
    if (!target) return;
    PlacePointer(pointer, [held = Handle<RectTransform>(target)] { return held.get(); }, share);
}

void FTETutorialBase::KeepPlacing() {
    RectTransform* pointer = placed_.get();
    RectTransform* target = pointer && placedOn_ ? placedOn_() : nullptr;
    if (!target || !target->gameObject()->activeInHierarchy()) return;
    const Vector2 share = Landscape() && landscapeShare_ ? *landscapeShare_ : placeShare_;
    const Vector2 at = PointAt(*target, *pointer, share.x, share.y);
    if (pointer->anchoredPosition != at) pointer->anchoredPosition = at;
}

// In landscape, a front screen that is not modal does not count; in portrait, any active non-root
// screen does. A front screen that cannot be looked up counts as in front.
bool FTETutorialBase::MenuInFront() {
    UIScreenManager* screens = Screens();
    if (!screens || !screens->HasActiveNonRootScreen()) return false;
    const UIScreenManager::UIScreen* front = screens->LoadedScreen(screens->GetActiveScreenName());
    return !(Landscape() && front && !front->IsModal());
}

bool FTETutorialBase::Landscape() { return GUIextensions::IsLandscape; }

int32_t FTETutorialBase::TopBiomeIndex() { return static_cast<int32_t>(BiomeController::TopBiomeUnlocked()); }

bool FTETutorialBase::Prestiged() { return PrestigeController::Level > 0; }

void FTETutorialBase::OpenTutorialChest() { ChestController::OpenOrQueueChest(ChestSize::tutorial); }

void FTETutorialBase::ActionAfterDelay(std::function<void()> action, float seconds) {
    StartCoroutine(Delay(std::move(action), seconds));
}

// The action is taken by value because the coroutine outlives its caller; a reference could dangle
// after the wait.
Routine FTETutorialBase::Delay(std::function<void()> action, float seconds) {
    co_await WaitForSeconds{seconds};
    action();
}

void FTETutorialBase::HandOver(TutorialType next, float seconds) {
    GameLogic* root = GameLogic::Instance();
    if (seconds <= 0 || !root) {
        TutorialController::CreateTutorial(next);
        return;
    }
    // Only the tutorial type is captured, not this object, since the tutorial may be gone when the
    // delay ends.
    root->StartCoroutineWithDelay([next] { TutorialController::CreateTutorial(next); }, seconds);
}

void FTETutorialBase::WatchBlockBreaks(bool watch) {
    BlockLevelManager* blocks = BlockLevelManager::Instance.get();
    if (!blocks) return;
    const Delegate<void(BlockIndex)> handler(this, &FTETutorialBase::BlockBreakEvent);
    // Removing before adding keeps a repeated watch call from subscribing twice, which would
    // report each broken block twice.
    blocks->OnBlockBreak.Remove(handler);
    if (watch) blocks->OnBlockBreak.Add(handler);
    watchingBreaks_ = watch;
}

// A derived class that overrides this must call it too, or its handler stays subscribed after the
// object is gone.
void FTETutorialBase::OnDestroy() {
    if (watchingBreaks_) WatchBlockBreaks(false);
}
