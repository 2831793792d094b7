#pragma once
// One ability button of the equip menu's ability tab, in the slot row or in the list: the icon,
// card progress (held / needed, amber until enough, then green), the lock, coming-soon and new
// marks, the cooldown view, and five looks (wobble, still, disabled, replace, force-normal) that
// it raises as trigger events for its template to play. A tap goes to its tab.
#include <array>
#include <string>

#include "engine/Delegate.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class Ability;
class UIAbilityCooldownView;
class UIAbilityTab;

class UIAbilityButtonv3 : public engine::Component {
public:
    using Trigger = engine::Event<const engine::BaseEventData&>;
    static constexpr engine::Color s_readyColor{0, 1, 0, 1};
    static constexpr engine::Color s_notreadyColor{0.95686275f, 0.6862745f, 0.09411765f, 1};
    static constexpr const char* c_wobbleAnimName = "Wobble";
    static constexpr const char* c_normalAnimName = "UISitStill";
    // Taps on locked buttons since the last lock popup, over all buttons.
    static inline int32_t s_errorCount = 0;

    // ---- given with the template ----
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> upgradeAmountText;
    engine::Handle<engine::GameObject> fillRoot;
    engine::Handle<engine::Image> fillbarImage;
    engine::Handle<engine::GameObject> lockRoot, comingSoonRoot;
    engine::Handle<engine::Image> disableColor;
    std::array<engine::Handle<engine::GameObject>, 1> newMessageRoot{};
    std::string emptySpriteIcon;
    engine::Handle<UIAbilityCooldownView> cooldownView;
    Trigger OnButtonReplaceTrigger, OnDisableTrigger, OnNormalizeTrigger, OnWobbleTrigger, OnForceNormalState;

    engine::Handle<UIAbilityTab> parentTab;

    Ability* targetAbility() const { return m_targetAbility; }
    void set_targetAbility(Ability* ability);

    void OnButtonClick();
    void OnErrorClick();
    void OnActivate();
    void UpdateView();
    void DelayUpdateView(float seconds);
    void SwapForAbility(Ability* ability);
    void SetWobbleState();
    void SetNormalState();
    void SetDisabledState();
    void SetStartState();
    void InvokeTrigger(const Trigger& trigger);

    // The placeholder template: a square with the marks and looks that tweens play.
    static UIAbilityButtonv3* Build(engine::Transform* parent);

protected:
    bool WantsUpdate() const override { return false; }

private:
    bool ActiveAndEnabled() const;
    Ability* m_targetAbility = nullptr;
};
