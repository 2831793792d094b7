/*
 * Drives the potato from its intro to its explosion. Update turns clicks on the potato into
 * OnTapped, which adds tap power, raises the tap level and grows the picture; the last level
 * starts ChangeToBaked. Both the bake and the normal course of the animation end in
 * PlayEndAnimation and AnimationCompleteEvent, which spawns the prepped potato and destroys this
 * object. The duty to release the screens' click block passes to the prepped potato once
 * explosionSpawned_ is set.
 */
#include "abilities/ExpandingObject.h"

#include <algorithm>

#include "abilities/AbilityArt.h"
#include "abilities/AbilityController.h"
#include "abilities/ExpandingExplosionAbility.h"
#include "abilities/PotatoPrepped.h"
#include "core/AudioManager.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/physics/Physics.h"
#include "mining/BiomeController.h"
#include "progression/Achievements.h"

using engine::Vector3;

namespace {
// A uniform point in the unit disc.
engine::Vector2 InsideUnitCircle() {
    // Draws points in the square from -1 to 1 until one falls inside the circle. (0.8, 0.8) gives
    // 1.28 and is thrown away, (0.6, 0.6) gives 0.72 and is kept. About 79 percent of the draws
    // pass, so the loop is short.
    for (;;) {
        const float x = engine::Random::value() * 2 - 1, y = engine::Random::value() * 2 - 1;
        if (x * x + y * y <= 1) return {x, y};
    }
}
ExpandingExplosionAbility* ThePotatoAbility() {
    return AbilityController::GetAbility<ExpandingExplosionAbility>(AbilityType::Potato);
}
} // namespace

void ExpandingObject::ShowPicture(const std::string& name) {
    picture = name;
    // The warmth gathered by earlier taps is dropped here, so the baked picture starts from white
    // again.
    DefaultColor = engine::Color::White();  // the picture in its own colours; taps warm it
    if (potatoRenderer) {
        potatoRenderer->sprite = AbilityArt::ObjectPath(name);
        potatoRenderer->color = DefaultColor;
    }
}

void ExpandingObject::Start() {
    for (engine::GameObject* parent : {parentObject.get(), backgroundParentObject.get()}) {
        if (!parent) continue;
        Vector3 p = parent->transform()->localPosition;
        parent->transform()->localPosition = {parentXPosition, p.y, p.z};
    }
    // In these two biomes the object is a bed, and ChangeToBaked later leaves that picture in
    // place.
    const Biomes biome = BiomeController::CurrentBiome().getBiomeType();
    if (biome == Biomes::Nether || biome == Biomes::TheEnd) {
        shouldBeABed = true;
        ShowPicture(Bed);
        Achievements::GetAchievement(Achievements::AcIds::ExplodeABed, true);
    } else {
        ShowPicture(picture);
    }
    PotatoAbilityReference = ThePotatoAbility();
    engine::GameObject* node = potatoNode ? potatoNode.get() : gameObject();
    startPosition_ = node->transform()->localPosition;
    const float shakeSeconds = PotatoAbilityReference ? PotatoAbilityReference->Duration : 1.0f;
    engine::Handle<engine::GameObject> shaken = node;
    const Vector3 start = startPosition_;
    // The tween's own value is ignored; it only serves as a callback for each frame of the shake.
    // Each offset is taken from the fixed start position, so the potato trembles without drifting.
    idleShakeTween = engine::Tween::Value(node, 0.0f, 1.0f, shakeSeconds)
                         .setOnUpdate([shaken, start](float) {
                             if (!shaken) return;
                             const engine::Vector2 a = InsideUnitCircle(), b = InsideUnitCircle();
                             shaken->transform()->localPosition = start + Vector3{a.x * kIdleShake, b.y * kIdleShake, 0};
                         })
                         .id();
    InterruptableSource = AudioManager::GetInterruptableAudioSource();
    if (InterruptableSource && TransitionChargeUp) {
        InterruptableSource->set_clip(TransitionChargeUp);
        InterruptableSource->Play();
    }
    if (AnimationIntro) AnimationIntro->Play(kIntroClip);
}

void ExpandingObject::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    const Vector3 m = engine::Input::mousePosition();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(engine::CameraView::MainOrDefault().ScreenPointToRay({m.x, m.y}), hit)) return;
    engine::GameObject* node = potatoNode ? potatoNode.get() : gameObject();
    // Only a ray that hits the potato's own transform counts, so another collider in front of it
    // blocks the tap.
    if (hit.transform() == node->transform()) OnTapped();
}

void ExpandingObject::OnDestroy() {
    if (InterruptableSource) AudioManager::ReturnInterruptableAudioSource(InterruptableSource.get());
    // Without its prepped potato nothing else would let the screens take taps again.
    if (!explosionSpawned_) ExpandingExplosionAbility::ReleaseScreens();
}

void ExpandingObject::OnTapped() {
    // Taps are dropped while a growth tween runs and for good once the last level is reached.
    if (!ClickingEnabled || mouseClicked || IsCurrentlyScaling) return;
    mouseClicked = true;
    StartCoroutine(FlashRed());
    if (!PotatoHitEffect.empty())
        AudioManager::Play(PotatoHitEffect[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(PotatoHitEffect.size())))],
                           0.0f);
    CurrentTapCount += TapPower;
    bool grown = false;
    // A threshold must be exceeded, not just met, and a strong tap can pass several at once. With
    // thresholds of 0, 5 and 10, a count going from 4 to 11 lifts level 0 to 1 and then to 2 in
    // one pass, with a single growth tween for the final level.
    for (int32_t i = 0; i < static_cast<int32_t>(PotatoLevelToTapsRequired.size()); ++i) {
        if (CurrentTapCount > PotatoLevelToTapsRequired[static_cast<size_t>(i)] && CurrentTapLevel < i) {
            CurrentTapLevel = i;
            grown = true;
        }
    }
    if (grown && !PotatoScaleLevels.empty()) {
        // The list of scales may be shorter than the list of tap thresholds; higher levels then
        // keep the last scale.
        currentScaleLevel = std::clamp(CurrentTapLevel, 0, static_cast<int32_t>(PotatoScaleLevels.size()) - 1);
        ScaleTo(PotatoScaleLevels[static_cast<size_t>(currentScaleLevel)]);
    }
    // The size is cast to a signed number before 1 is taken off, since an unsigned 0 would wrap to
    // a huge value.
    if (CurrentTapLevel >= static_cast<int32_t>(PotatoLevelToTapsRequired.size()) - 1) {
        ClickingEnabled = false;
        StartCoroutine(ChangeToBaked());
    }
    mouseClicked = false;
}

engine::Routine ExpandingObject::FlashRed() {
    if (potatoRenderer) potatoRenderer->color = DamageColor;
    co_await engine::NextFrame{};
    // Each tap leaves the resting colour a little redder: after 50 taps green and blue have gone
    // from 1 to 0.9.
    DefaultColor.g -= 0.002f;
    DefaultColor.b -= 0.002f;
    if (potatoRenderer) potatoRenderer->color = DefaultColor;
}

void ExpandingObject::ScaleTo(float percent) {
    if (IsCurrentlyScaling) return;
    engine::GameObject* node = potatoNode ? potatoNode.get() : gameObject();
    // percent is a fraction added to the default size, so 0.5 gives one and a half times the width
    // and height. Starting from DefaultScale and not from the present scale keeps successive
    // levels from multiplying.
    const Vector3 target{DefaultScale.x * (1 + percent), DefaultScale.y * (1 + percent), DefaultScale.z};
    if (BloopLevelUp) AudioManager::Play(BloopLevelUp, 0.0f);
    // Set before the tween starts and cleared when it completes; until then OnTapped takes no
    // taps.
    IsCurrentlyScaling = true;
    const int id = engine::Tween::Scale(node, target, kGrowSeconds)
                       .setEase(engine::Ease::OutElastic)
                       .setIgnoreTimeScale(true)
                       .setOnComplete([self = engine::Handle<ExpandingObject>(this)] {
                           if (self) self->IsCurrentlyScaling = false;
                       })
                       .id();
    LweenTweenAnimations.push_back(id);
}

void ExpandingObject::CancelCurrentAnimationTweens() {
    for (int id : LweenTweenAnimations) engine::Tween::Cancel(id);
    LweenTweenAnimations.clear();
    // Cleared by hand so that taps don't depend on a cancelled tween completing. The code below
    // then sets the size that the current level's tween was heading for.
    IsCurrentlyScaling = false;
    if (PotatoScaleLevels.empty()) return;
    const float percent = PotatoScaleLevels[static_cast<size_t>(std::clamp(currentScaleLevel, 0, static_cast<int32_t>(PotatoScaleLevels.size()) - 1))];
    engine::GameObject* node = potatoNode ? potatoNode.get() : gameObject();
    node->transform()->localScale = {DefaultScale.x * (1 + percent), DefaultScale.y * (1 + percent), DefaultScale.z};
}

engine::Routine ExpandingObject::ChangeToBaked() {
    engine::GameObject* node = potatoNode ? potatoNode.get() : gameObject();
    engine::Handle<engine::GameObject> shaken = node;
    // Unlike the idle shake this adds to the present position, so it works on top of whatever else
    // moves the potato.
    bakeShakeTween = engine::Tween::Value(node, 0.0f, 1.0f, 1.2f)
                         .setOnUpdate([shaken](float) {
                             if (!shaken) return;
                             const engine::Vector2 a = InsideUnitCircle(), b = InsideUnitCircle();
                             shaken->transform()->localPosition += Vector3{a.x * kBakeShake, b.y * kBakeShake, 0};
                         })
                         .id();
    co_await engine::WaitForSeconds{1.0f};
    if (PopSuccessBaked) AudioManager::Play(PopSuccessBaked, 0.0f);
    if (SizzleSteamBakedEffect) AudioManager::Play(SizzleSteamBakedEffect, 0.0f);
    Achievements::GetAchievement(Achievements::AcIds::BakedPotato, true);
    baked_ = true;
    if (!shouldBeABed) ShowPicture(BakedPotato);
    if (steamTemplate) {
        engine::GameObject* steam = engine::GameObject::Instantiate(*steamTemplate);
        steam->transform()->set_position(node->transform()->position());
        engine::Object::Destroy(steam, 2.0f);
    }
    // The baked picture stays for another second, so the end animation is asked for about 2 s
    // after the last tap.
    co_await engine::WaitForSeconds{1.0f};
    // A Duration of 5 becomes 1, while one of 2 or less is left as it is.
    if (PotatoAbilityReference && PotatoAbilityReference->Duration > 2) PotatoAbilityReference->Duration = 1;
    PlayEndAnimation();
}

void ExpandingObject::AnimationEnteredEvent() {
    if (!AnimationIntro) return;
    // With a Duration of 5 the speed becomes 1 / 4, which stretches a clip one second long to 4 s.
    // At 1 or below the division would give infinity or a negative speed, so the normal speed is
    // used.
    const float duration = PotatoAbilityReference ? PotatoAbilityReference->Duration : 2.0f;
    AnimationIntro->Play(MainAnimation);
    // The main clip fills the in-use time left but one second.
    if (engine::AnimationState* main = (*AnimationIntro)[MainAnimation]) main->speed = duration > 1 ? 1.0f / (duration - 1) : 1.0f;
}

void ExpandingObject::PlayEndAnimation() {
    // The bake and the main clip's end may both ask; the potato ends once.
    if (endPlayed_) return;
    endPlayed_ = true;
    // With no animation to play, the completion step is called directly, so the potato still
    // explodes.
    if (!AnimationIntro) {
        AnimationCompleteEvent();
        return;
    }
    if (engine::AnimationState* main = (*AnimationIntro)[MainAnimation]) main->speed = 1;
    AnimationIntro->Play(EndAnimation);
}

void ExpandingObject::AnimationCompleteEvent() {
    // This has to come before the Destroy below: it reads the potato's position and scale and sets
    // explosionSpawned_, which OnDestroy checks.
    SpawnExplosion();
    engine::Tween::Cancel(idleShakeTween);
    engine::Tween::Cancel(bakeShakeTween);
    if (InterruptableSource) InterruptableSource->Stop();
    if (AnimationIntro) AnimationIntro->Stop();
    // Destroying the outermost node, where one is set, takes the whole effect along and not just
    // this component's object.
    engine::Object::Destroy(mainParentNode ? mainParentNode.get() : gameObject());
}

void ExpandingObject::SpawnExplosion() {
    if (explosionSpawned_) return;
    if (potatoRenderer) potatoRenderer->set_enabled(false);
    engine::GameObject* node = potatoNode ? potatoNode.get() : gameObject();
    engine::GameObject* prepped = PreppedPotato ? engine::GameObject::Instantiate(*PreppedPotato) : nullptr;
    auto* script = prepped ? prepped->GetComponent<PotatoPrepped>() : nullptr;
    if (!script) return;  // the screens are released when this object goes
    // Set only once the prepped potato and its script exist, because from here on OnDestroy no
    // longer releases the screens.
    explosionSpawned_ = true;
    prepped->transform()->set_position(node->transform()->position());
    // Position, scale, picture and colour are copied so that the swap to the prepped potato
    // doesn't show.
    prepped->transform()->localScale = node->transform()->localScale;
    script->picture = picture;
    script->color = potatoRenderer ? potatoRenderer->color : DefaultColor;
    // The tap level reached picks the threshold, and a third of it is the number of blocks: a
    // threshold of 20 gives 6.67, cut to 6.
    const size_t level = static_cast<size_t>(std::clamp(CurrentTapLevel, 0, static_cast<int32_t>(PotatoLevelToTapsRequired.size()) - 1));
    // Whole blocks: the fraction is dropped.
    script->AmountOfBlocksToBreak = PotatoLevelToTapsRequired.empty() ? 0 : engine::legacy::TruncToInt32(PotatoLevelToTapsRequired[level] / 3.0f);
    // Activated last, so a template that is stored inactive wakes with its picture, colour and
    // block count already filled in.
    prepped->SetActive(true);
}
