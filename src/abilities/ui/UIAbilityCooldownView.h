#pragma once
// The in-use and cooldown indicator of one ability, on the HUD's slot buttons and the equip
// menu's: a circle that empties while the ability is in use and one that fills while it cools
// down, with the seconds left. The ability ticks once a second; between ticks the circles glide
// to the next second's value over one second, so nothing here recomputes the model per frame.
//
// Main thread. It listens to its target's state changes while it is enabled (from
// SetTargetAbility on); the abilities outlive every view.
#include <cstdint>

#include "abilities/Ability.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Routine;
class Text;
} // namespace engine

class UIAbilityCooldownView : public engine::Component {
public:
    static constexpr float c_tickTime = 1.0f;  // the circles reach each second's value in one tick

    // ---- given with the template ----
    engine::Handle<engine::GameObject> inUseRoot, cooldownRoot;
    engine::Handle<engine::Image> durationCircleIndicator, cooldownCircleIndicator;  // radial fills 0..1
    engine::Handle<engine::Text> durationText;
    engine::Handle<engine::Text> cooldownText;          // below a minute
    engine::Handle<engine::Text> cooldownTextBigDigit;  // a minute and more

    Ability* targetAbility = nullptr;

    // Stops listening to the old target, listens to the new one and shows its state.
    void SetTargetAbility(Ability* ability);
    // Redraws for a state; forced, the circle starts from the ability's value now.
    void UpdateView(Ability::AbilityState state, bool forceSet);
    void CheckChangedState(Ability::AbilityState oldState, Ability::AbilityState newState);

    // The cooldown circle k ticks on (0 without a target), filling as the cooldown runs out.
    float CooldownFill(int32_t k) const;
    // The in-use circle k ticks on, emptying as the in-use time runs out; 0 without a target or
    // for an ability without an in-use time of its own.
    float InUseFill(int32_t k) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine CooldownRoutine();
    engine::Routine InUseRoutine(bool fromCurrentValue);
    void StopRoutines();
    void Listen(bool add);
    // lerp(from, to, seconds since `since`), the share held to 0..1.
    static float Glide(float from, float to, float since);

    float m_targetTickValueCD = 0, m_lastTickValueCD = 0, m_lastTickTimeCD = 0;
    float m_targetTickValueDur = 0, m_lastTickValueDur = 0, m_lastTickTimeDur = 0;
    uint64_t CooldownCoroutine = 0, InUseCoroutine = 0;
    Ability* listened_ = nullptr;
};
