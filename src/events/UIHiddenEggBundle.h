#pragma once
// An egg hidden on a screen during the Easter event, at its place EggLocEnum: shown (and gently
// rocking when asked) while that place's egg is still to be found; a tap collects it, opens a
// festive egg bundle and hides it again. An egg once shown stays until tapped, even after the
// event ended. UIEggEventStatus is the Easter info's widget: the hunt's count, its own egg, and a
// fresh hunt when a run's info was not seen yet. Main thread.
#include <string>

#include "engine/Object.h"
#include "engine/Tween.h"
#include "state/Struts.h"

namespace engine {
class LocalizationParamsManager;
class RectTransform;
} // namespace engine

class UIHiddenEggBundle : public engine::Component {
public:
    engine::Handle<engine::GameObject> EggRoot;  // its own object when not set
    engine::Handle<engine::RectTransform> EggImageRect;
    Struts::EasterEggUILocations EggLocEnum = Struts::EasterEggUILocations::UpdatePopup;
    bool ShouldReturnToRoot = true;
    bool AnimatePingPong = false;
    float AnimateRotateAmount = 12;
    float AnimateTime = 2;
    engine::Ease AnimateTweenEasing = engine::Ease::OutElastic;  // the punch of the rocking

    void CheckToEnableEgg();
    void EggClicked();
    // The egg of another place on the same screen (a screen reused for other things): shown only
    // while that place's egg is still to be found.
    void MoveTo(Struts::EasterEggUILocations place);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // An egg object under the parent: the behaviour, its tappable egg picture (the egg root).
    static UIHiddenEggBundle* Create(engine::Transform* parent, const std::string& name, Struts::EasterEggUILocations place,
                                     engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size);

protected:
    bool WantsUpdate() const override { return false; }
};

class UIEggEventStatus : public engine::Component {
public:
    engine::Handle<engine::GameObject> EggInfoStartRoot, EggInfoInProgressRoot;
    engine::Handle<engine::LocalizationParamsManager> EggInfoInProgressParams;
    engine::Handle<engine::RectTransform> EggBundleRect;

    void Start() override;
    void CollectEgg();

protected:
    bool WantsUpdate() const override { return false; }
};
