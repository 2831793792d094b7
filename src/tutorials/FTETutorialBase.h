#pragma once
// What every first-time tutorial shares: the tap on its full-screen overlay (ScreenClick, which a
// headless run's player presses too), timed steps that run on the tutorial's own object and end
// with it, fades of its canvas groups that cancel the group's running fade first, the mining tap,
// the HUD's lock bits and the pointer placed on a control. Main thread.
#include <functional>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "mining/BlockIndex.h"
#include "tutorials/TutorialType.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Transform;
} // namespace engine
class UIFTEFinger;
class UIHUDController;
class UIScreenManager;
class UITabbedWindow;
enum class FingerAnimation : int32_t;

class FTETutorialBase : public engine::Component {
public:
    // The template's full-screen tap area.
    virtual void ScreenClick() {}
    // Whether its overlay catches taps now; when it does not, taps reach the mining field.
    virtual bool TakesTaps() const { return true; }
    // The tutorial goes on once the player has closed the menus open now.
    virtual bool WaitsForTheMenusToClose() const { return false; }
    // One tap of a player going along with the tutorial (a headless run's player): closes the
    // menus it waits to see closed, else taps its overlay when that takes taps, else digs.
    virtual void FollowAlong();
    // Destroys the tutorial's object.
    virtual void KillTutorial();
    // Each broken block of the mining field, while the tutorial watches them.
    virtual void BlockBreakEvent(BlockIndex) {}

    void OnDestroy() override;

    // One mining tap, as a tap on the block.
    static void TapHit();
    // Cancels the fade recorded in the tracker when it still runs, fades the group and records the
    // new fade (the tracker is -1 for none).
    static void AlphaTweenCanvas(engine::CanvasGroup* group, float alpha, float seconds, int& tracker, float delay = 0);
    static void AlphaTweenCanvas(engine::CanvasGroup* group, float alpha, float seconds, float delay = 0);
    static void CancelTween(int& tracker);
    static bool Visible(const engine::CanvasGroup* group);
    static UIHUDController* Hud();
    // Where the pointer's anchored position puts it on the target's pivot, moved by a share of
    // the pointer's own size.
    static engine::Vector2 PointAt(const engine::RectTransform& target, const engine::RectTransform& pointer, float fx,
                                   float fy);
    // A point of the screen (pixels, top-left origin) as the rectangle's anchored position.
    static engine::Vector2 ScreenToAnchored(engine::Vector2 screenTopLeft, const engine::RectTransform& rect);
    // Shows the template of that name on the tutorial layer; false without a layer, or when
    // another tutorial is shown and the show is not forced.
    static bool Show(const char* templateName, bool force);
    // The tutorial of that class shown on the layer now, or none.
    template <class T>
    static T* ShownAs() {
        engine::GameObject* shown = CurrentTutorialObject();
        return shown ? shown->GetComponent<T>() : nullptr;
    }
    static engine::GameObject* CurrentTutorialObject();
    // Registers a tutorial's template under the tutorial layer's folder.
    static void RegisterTemplate(const char* templateName, engine::GameObject* (*build)(engine::Transform*));

    static UIScreenManager* Screens();
    // Shows the screen and, when it is a tabbed screen, the tab; the tabbed window or none.
    static UITabbedWindow* ShowScreenOnTab(const std::string& screen, int32_t tab);
    // The tab panel at that index of a loaded tabbed screen, or none.
    static engine::GameObject* TabPanel(const std::string& screen, int32_t tab);
    template <class T>
    static T* TabComponent(const std::string& screen, int32_t tab) {
        engine::GameObject* panel = TabPanel(screen, tab);
        return panel ? panel->GetComponentInChildren<T>(true) : nullptr;
    }
    // The overlay hides behind a menu or popup in front of the game (MenuInFront: not behind a
    // landscape window's menus in their column) and comes back when it is gone, whichever way the
    // window has turned since the tutorial began.
    static void HideBehindScreens(engine::CanvasGroup* rootCG);

    static void HideFinger(UIFTEFinger* finger);
    // Called every frame while pointing: the finger stays on the target's middle (a list lays
    // itself out after its screen shows, a window turns), coming in with the animation when it
    // was hidden; without a target it goes, with the tap catcher it carries.
    static void FollowWithFinger(UIFTEFinger* finger, const engine::RectTransform* target, FingerAnimation animation);
    // An open menu or popup stands in front of the game (a landscape window's menus in their
    // column beside it do not): a finger on the HUD would lie over it, and a tap catcher take its
    // taps.
    static bool MenuInFront();

    static bool Landscape();
    // The unlock chain's top biome by number (0 for the first biome), and whether the player prestiged.
    static int32_t TopBiomeIndex();
    static bool Prestiged();
    // Opens a tutorial chest at once (the opening scene shows what it gives).
    static void OpenTutorialChest();

    // Creates the next tutorial of the order after that many seconds (at once for none) through
    // the game root, so that it comes after this tutorial is gone.
    static void HandOver(TutorialType next, float seconds);

protected:
    void WatchBlockBreaks(bool watch);

    // The finger on a target that it keeps to as the target moves (a strip pushed down by a
    // fight's box, a list laid out late, a window turned): PointAt shows it there, KeepPointing
    // (every frame) keeps it on the target while `shown` and the target shows, and hidden, with
    // the tap catcher it carries, while not, and StopPointing puts it away. A control held once
    // per orientation's layout is pointed at through a way to find it: it is found anew every
    // frame, so after a turn the finger goes to the same control in the layout shown.
    using FindTarget = std::function<engine::RectTransform*()>;
    void PointAt(UIFTEFinger* finger, FindTarget find, FingerAnimation animation);
    void PointAt(UIFTEFinger* finger, engine::RectTransform* target, FingerAnimation animation);
    void KeepPointing(UIFTEFinger* finger, bool shown);
    void StopPointing(UIFTEFinger* finger);
    bool Pointing() const { return static_cast<bool>(pointedAt_); }
    // The template's own hand (placed by its pivot, shown by its group's fades) kept on a control
    // as PointAt(target, pointer, share) places it: PlacePointer puts it there and KeepPlacing
    // (every frame) keeps it there as the control moves (a window turned), at the landscape share
    // in a landscape window where one is given; while the control does not show, the hand stays
    // where it last stood.
    void PlacePointer(engine::RectTransform* pointer, FindTarget find, engine::Vector2 share,
                      std::optional<engine::Vector2> landscapeShare = std::nullopt);
    void PlacePointer(engine::RectTransform* pointer, engine::RectTransform* target, engine::Vector2 share);
    void KeepPlacing();

    // Runs the action after that many seconds of game time, unless a step to check was given and
    // the tutorial has left it by then.
    void ActionAfterDelay(std::function<void()> action, float seconds);
    template <class Step>
    void AfterDelayIn(const Step& field, std::optional<Step> check, float seconds, std::function<void()> action) {
        ActionAfterDelay(
            [&field, check, action = std::move(action)] {
                if (!check || field == *check) action();
            },
            seconds);
    }
    template <class Step>
    void AdvanceAfterDelay(Step& field, Step to, float seconds, std::optional<Step> check) {
        AfterDelayIn<Step>(field, check, seconds, [&field, to] { field = to; });
    }

private:
    engine::Routine Delay(std::function<void()> action, float seconds);
    bool watchingBreaks_ = false;
    FindTarget pointedAt_;
    engine::Handle<engine::RectTransform> placed_;
    FindTarget placedOn_;
    engine::Vector2 placeShare_{};
    std::optional<engine::Vector2> landscapeShare_;
    FingerAnimation pointAnimation_{};
};
