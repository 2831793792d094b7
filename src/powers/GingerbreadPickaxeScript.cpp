/*
 * Counts taps on gingerbread figures and sets off the explosion when there are enough. Each figure
 * looks for a press on its own screen rectangle, accepts one per power, and reports it through
 * CallbackToPickaxeScript; RegisterGingerbreadHit does the counting. Passing the total breaks
 * blocks and zeroes the power's remaining time. The End event then fades the figures and makes
 * them ready to be tapped again.
 */
#include "powers/GingerbreadPickaxeScript.h"

#include "core/AudioManager.h"
#include "engine/Animation.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "pickaxes/PickaxePowerController.h"
#include "powers/PowerPartsKit.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/EventSystem.h"
#include "mining/BlockLevelManager.h"
#include "powers/PowerParticles.h"
#include "powers/PowerShape.h"

using PPC = PickaxePowerController;

// ---- the count ----
void GingerbreadPickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &GingerbreadPickaxeScript::CheckPickaxePower));
}

void GingerbreadPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &GingerbreadPickaxeScript::CheckPickaxePower));
}

void GingerbreadPickaxeScript::CheckPickaxePower(PPC::PowerState state) {
    if (state != PPC::PowerState::Active) return;
    // Taps left over from a power that fell short of the total don't carry into the next.
    CurrentGingerbreadCount = 0;
    if (GingerbreadAnimation) GingerbreadAnimation->Play();
}

void GingerbreadPickaxeScript::RegisterGingerbreadHit() {
    // The total itself is not enough: with 6, the first six taps return here and the seventh goes
    // on to the explosion.
    if (++CurrentGingerbreadCount <= GingerbreadTotalCount) return;
    if (ExplosionPrefab)
        if (engine::GameObject* boom = engine::Object::Instantiate(*ExplosionPrefab)) engine::Object::Destroy(boom, kExplosionSeconds);
    AudioManager::Play(ExplodeGingerbread);
    BlockLevelManager::BreakBlocks(kBlocksBroken, 0.0f, false, "", false);
    if (SnowFallEffect) SnowFallEffect->Play();
    // Only the remaining time is cleared, and the controller ends the power itself, so listeners
    // still get their End event. Outside an active power the duration is left alone.
    if (PPC::CurrentPowerState() == PPC::PowerState::Active) PPC::CurrentDuration = 0;
}

// ---- a figure ----
void GingerBreadPickaxeMiniMob::Start() {
    // A renderer set beforehand wins; otherwise the shape on the same object is used. Without
    // either, the figure can't be pressed.
    if (!thisRenderer) thisRenderer = gameObject()->GetComponent<PowerShape>();
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &GingerBreadPickaxeMiniMob::CheckPowerState));
}

void GingerBreadPickaxeMiniMob::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &GingerBreadPickaxeMiniMob::CheckPowerState));
}

void GingerBreadPickaxeMiniMob::Update() {
    if (!engine::Input::GetMouseButtonDown(0) || !thisRenderer) return;
    const engine::Vector3 m = engine::Input::mousePosition();
    // The mouse's y runs up from the bottom and the rectangle's down from the top, hence the flip:
    // on a screen 1080 high, a press at y 200 is tested at 880.
    if (thisRenderer->ScreenRect().Contains({m.x, static_cast<float>(engine::Screen::height) - m.y})) OnPressed();
}

void GingerBreadPickaxeMiniMob::CheckPowerState(PPC::PowerState state) {
    if (state != PPC::PowerState::End) return;
    // This reaches every listening figure, tapped or not; one that has already faded starts from
    // its present alpha and doesn't reappear.
    FadeOut();
    clicks = 0;
}

void GingerBreadPickaxeMiniMob::OnPressed() {
    // A press is ignored while a UI object is selected, and also after the first accepted one,
    // until End sets clicks back to zero.
    if (engine::EventSystem::currentSelectedGameObject() != nullptr || clicks >= 1) return;
    ++clicks;
    StartCoroutine(flashColor());
    ShakeTransform();
    CallbackToPickaxeScript.Invoke();
    AudioManager::Play(gingerbreadDeath);
}

engine::Routine GingerBreadPickaxeMiniMob::flashColor() {
    // Only the colour channels change; alpha is carried over here and after the flash, so a fade
    // in progress isn't undone.
    if (thisRenderer) thisRenderer->color = {1, 0, 0, thisRenderer->color.a};
    co_await engine::WaitForSeconds{kFlashSeconds};
    if (thisRenderer) thisRenderer->color = {1, 1, 1, thisRenderer->color.a};
}

void GingerBreadPickaxeMiniMob::ShakeTransform() { StartCoroutine(shake()); }

engine::Routine GingerBreadPickaxeMiniMob::shake() {
    const engine::Vector3 p = transform()->localPosition;
    for (float t = 0; t < kShakeSeconds; t += engine::Time::deltaTime) {
        const engine::Vector2 a = PowerPartsKit::InsideUnitCircle(), b = PowerPartsKit::InsideUnitCircle();
        // Each offset is taken from the saved position p, not from the previous frame, so the
        // figure can't drift. Neither axis moves more than 0.03.
        transform()->localPosition = p + engine::Vector3{a.x * kShake, b.y * kShake, 0};
        co_await engine::NextFrame{};
    }
    // The exact rest position goes back before the fade, or the last random offset would stay.
    transform()->localPosition = p;
    FadeOut();
}

void GingerBreadPickaxeMiniMob::FadeOut() {
    // The tween's callbacks hold handles and test them, because the shape or the object may be
    // gone before the fade finishes.
    engine::Handle<PowerShape> shape = thisRenderer;
    engine::Handle<engine::GameObject> self(gameObject());
    const float from = shape ? shape->color.a : 1.0f;
    engine::Tween::Value(gameObject(), from, 0.0f, kFadeSeconds)
        .setOnUpdate([shape](float a) {
            if (shape) shape->color.a = a;
        })
        .setOnComplete([self] {
            if (self) self->SetActive(false);
        });
}
