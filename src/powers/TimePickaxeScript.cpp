/*
 * Slows the whole game and fades it to grey during the power, then glides both back.
 * CheckForSlowMo starts SetSlowMo in either direction, and its tween moves the time scale and the
 * sound's pitch together. Both are global, so slowed_ marks when they may be off normal and
 * OnDestroy must restore them. TimePickaxeClockIconScript animates the clock shown at activation,
 * in real time so that the slowdown does not drag it out.
 */
#include "powers/TimePickaxeScript.h"

#include "core/AudioManager.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "fx/CameraEffect.h"
#include "pickaxes/PickaxePowerController.h"
#include "powers/PowerShape.h"

using PPC = PickaxePowerController;

namespace {
constexpr float kIconScale = 7.0f, kIconSeconds = 3.0f, kHandTurn = 10000.0f, kIconTurn = 100.0f;
constexpr float kIconShownSeconds = 2.5f, kIconFadeSeconds = 1.0f;
} // namespace

void TimePickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &TimePickaxeScript::CheckForSlowMo));
}

void TimePickaxeScript::OnDestroy() {
    // Unsubscribed before the early return below, so this happens whether or not the game is
    // slowed.
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &TimePickaxeScript::CheckForSlowMo));
    // Its glides die with it: a game left in slow motion, or grey, would stay so.
    if (!slowed_) return;
    SetTimeScale(1.0f);
    // Fades from the strength reached so far, not from full grey, so being removed halfway through
    // a glide causes no jump.
    if (CameraEffect* camera = CameraEffect::Instance.get(); camera && camera->GrayScaleOn())
        camera->FadeGrayScale(camera->GrayScaleStrength(), 0.0f, kGlideSeconds, true);
}

void TimePickaxeScript::SetTimeScale(float scale) {
    engine::Time::timeScale = scale;
    AudioManager::set_GlobalPitchSetting(scale);
}

void TimePickaxeScript::CheckForSlowMo(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        // Only the slowdown waits for kSlowDelay; the clock icon appears at once.
        StartCoroutine(SetSlowMo(true, kSlowDelay));
        if (auto icon = engine::Resources::Load<engine::Template>(kClockIconPath)) engine::Object::Instantiate(*icon);
    } else if (state == PPC::PowerState::End) {
        StartCoroutine(SetSlowMo(false, 0.0f));
    }
}

engine::Routine TimePickaxeScript::SetSlowMo(bool shouldEnable, float delay) {
    // A wait of 0 still lasts one frame.
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    else co_await engine::NextFrame{};
    CameraEffect* camera = CameraEffect::Instance.get();
    // The same glide serves both ways with its ends swapped: with TimeScaleToUse at 0.5 it runs
    // from 1 to 0.5 at Active and from 0.5 to 1 at End.
    const float from = shouldEnable ? 1.0f : TimeScaleToUse, to = shouldEnable ? TimeScaleToUse : 1.0f;
    if (camera) camera->FadeGrayScale(shouldEnable ? 0.0f : kGray, shouldEnable ? kGray : 0.0f, kGlideSeconds, !shouldEnable);
    // Raised before the glide begins, so that destruction partway through still restores the time
    // scale.
    slowed_ = true;
    engine::Handle<TimePickaxeScript> self(this);
    // Ignores the time scale because the glide itself changes it; otherwise it would slow down
    // along with the game.
    engine::Tween::Value(gameObject(), from, to, kGlideSeconds)
        .setIgnoreTimeScale(true)
        .setOnUpdate([](float v) { SetTimeScale(v); })
        .setOnComplete([self, shouldEnable] {
            // Lowered only when the way back has finished. Reaching slow motion leaves it raised,
            // since the game is then still slowed.
            if (self && !shouldEnable) self->slowed_ = false;
        });
}

void TimePickaxeClockIconScript::Start() {
    engine::GameObject* icon = gameObject();
    // Starts from nothing, so the bounce below grows the clock into view.
    icon->transform()->localScale = {0, 0, 0};
    engine::Tween::Scale(icon, {kIconScale, kIconScale, 0}, kIconSeconds).setEase(engine::Ease::InOutBounce).setIgnoreTimeScale(true);
    // The hand is optional. It turns 10000 degrees in 3 seconds, almost 28 full turns, while the
    // clock itself turns 100.
    if (ClockHandToTurn)
        engine::Tween::Value(icon, 0.0f, kHandTurn, kIconSeconds).setIgnoreTimeScale(true).setOnUpdate([hand = ClockHandToTurn](float z) {
            if (hand) hand->localRotation = engine::Quaternion::Euler(0, 0, z);
        });
    engine::Tween::RotateZ(icon, kIconTurn, kIconSeconds).setIgnoreTimeScale(true);
    std::vector<engine::Handle<PowerShape>> shapes;
    // Kept as handles and tested on each step, as a shape may be gone before the fade reaches it.
    for (PowerShape* s : icon->GetComponentsInChildren<PowerShape>(true)) shapes.emplace_back(s);
    // Begins at 2.5 s and ends at 3.5 s, so it overlaps the last half second of the growth. It
    // writes alpha directly, so each shape fades from 1 whatever its own alpha was.
    engine::Tween::Value(icon, 1.0f, 0.0f, kIconFadeSeconds)
        .setDelay(kIconShownSeconds)
        .setIgnoreTimeScale(true)
        .setOnUpdate([shapes](float a) {
            for (const auto& s : shapes)
                if (s) s->color.a = a;
        });
}
