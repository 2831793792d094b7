/*
 * Turns one activation into a set of independent snowball tweens, each aimed at its own mob.
 * Activation picks the mobs and reads the level's stats once, then Throw builds a ball and chooses
 * between chasing the mob and flying a fixed curve. Both flights end in endMobCallback, which pays
 * the reward and removes the ball. Mob and ball can vanish in mid-flight, so the closures hold
 * handles and test them before use.
 */
#include "abilities/SnowballAbility.h"

#include <algorithm>
#include <memory>
#include <string>

#include "abilities/AbilityTables.h"
#include "abilities/SnowballObject.h"
#include "bosses/MobGameObject.h"
#include "core/AudioManager.h"
#include "engine/LegacyArithmetic.h"
#include "engine/AnimationCurve.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "progression/Achievements.h"
#include "progression/RecordsController.h"
#include "engine/Renderer.h"

using namespace ability_tables;
using engine::Vector3;

SnowballAbility::SnowballAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::Snowball, ::Rarity::Rare, 15);
    FillLevelTable({{AbilityStatType::AdditionalMobHit, Steps(20, 1, 1)},
                    {AbilityStatType::AdditionalMobBlock, Join<float>({{1}, Steps(19, 5, 5)})}},
                   Join({kCards15, Repeat(24000, 5)}));
    BaseDuration = 0.25f;
}

bool SnowballAbility::ActivateAbility() {
    const std::vector<engine::GameObject*> mobs = MobGameObject::MobsOnScreen();
    if (mobs.empty()) {
        RaiseFailureEvent("ABILITY/ABILITY_NO_MOBS_ACTIVE");
        return false;
    }
    // The base activation has to succeed before the first ball is made; a refusal there throws
    // nothing.
    if (!Ability::ActivateAbility()) return false;
    const int32_t hits = engine::legacy::TruncToInt32(GetAbilityStatTypeValue(AbilityStatType::AdditionalMobHit));
    const int32_t bonus = engine::legacy::TruncToInt32(GetAbilityStatTypeValue(AbilityStatType::AdditionalMobBlock));
    // Five hits with three mobs on screen give three throws. The lower bound keeps a negative
    // count from becoming a huge size_t.
    const size_t n = static_cast<size_t>(std::clamp<int32_t>(hits, 0, static_cast<int32_t>(mobs.size())));
    for (size_t i = 0; i < n; ++i) Throw(mobs[i], engine::Random::value() * kMaxDelay, bonus);
    return true;
}

namespace {
// The curve starts at p0 and ends at p3, and is only pulled towards p1 and p2. At t = 0.5 the
// weights are 1/8, 3/8, 3/8 and 1/8.
Vector3 CubicBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}
// Not clamped: a t outside 0 to 1 goes beyond the end points.
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
} // namespace

void SnowballAbility::Throw(engine::GameObject* mobObject, float delay, int32_t bonus) {
    auto tmpl = engine::Resources::Load<engine::Template>(kTemplatePath);
    engine::GameObject* ball = tmpl ? engine::GameObject::Instantiate(*tmpl) : nullptr;
    auto* snowball = ball ? ball->GetComponent<SnowballObject>() : nullptr;
    if (!snowball) {
        engine::Debug::LogError(std::string("Snowball: no template ") + kTemplatePath);
        return;
    }
    if (snowball->snowBallThrow) AudioManager::Play(snowball->snowBallThrow, 0.0f);
    engine::Handle<MobGameObject> mob = mobObject->GetComponent<MobGameObject>();
    const Vector3 target = mobObject->transform()->position();
    const Vector3 from = ball->transform()->position();
    // The fixed path starts at the target's mirrored x, at the ball's own height. For a target at
    // x = 2 it runs from -2, pulled towards 0.5, to 2.
    const Vector3 p0{-target.x, from.y, from.z};
    const Vector3 p1{std::abs(target.x) - 1.5f, target.y + 0.25f, target.z};
    const engine::AnimationCurve curve = snowball->animationCurve;
    engine::Handle<engine::GameObject> self = ball;
    engine::Handle<SnowballObject> ballScript = snowball;
    // Shared by both flights. If the ball itself is gone, nothing is paid and no sound plays.
    auto finish = [self, mob, ballScript, bonus] {
        if (self) endMobCallback(self.get(), mob, ballScript.get(), bonus);
    };
    // A mob without its component or data takes the fixed path too, since there is nothing to
    // chase or no animation type to go by.
    const bool moves = mob && mob->MobDataToUse && mob->MobDataToUse->MobAnimation != MobData::MobAnimationType::FromSides;
    // The update closure needs the tween's id, which exists only once the tween is built. The
    // closure and this function therefore share one int, filled in after the chain.
    if (moves) {
        auto id = std::make_shared<int>(-1);
        *id = engine::Tween::Value(ball, 0.0f, 1.0f, kChaseSeconds)
                  .setDelay(delay)
                  .setOnUpdate([self, mob, from, curve, id, finish](float t) {
                      if (!self) return;
                      if (!mob) {
                          // The mob left or died: the snowball lands at once and pays nothing.
                          // The cancel frees this closure, so only copies are used after it.
                          const auto land = finish;
                          engine::Tween::Cancel(*id);
                          land();
                          return;
                      }
                      // The end point is read again at each update while the start stays fixed, so
                      // the ball closes in on the mob wherever it has moved.
                      self->transform()->set_position(Lerp(from, mob->transform()->position(), curve.Evaluate(t)));
                  })
                  .setOnComplete(finish)
                  .id();
    } else {
        // This path ignores what the mob does meanwhile. If the mob disappears, the ball still
        // flies to the end and then pays nothing.
        engine::Tween::Value(ball, 0.0f, 1.0f, kPathSeconds)
            .setDelay(delay)
            .setOnUpdate([self, p0, p1, target, curve](float t) {
                if (self) self->transform()->set_position(CubicBezier(p0, p1, p1, target, curve.Evaluate(t)));
            })
            .setOnComplete(finish);
    }
}

void SnowballAbility::endMobCallback(engine::GameObject* SnowBallInstance, engine::Handle<MobGameObject> mobGameObject,
                                     SnowballObject* snowballObject, int32_t bonusAdder) {
    if (snowballObject && snowballObject->snowBallHit) AudioManager::Play(snowballObject->snowBallHit, 0.0f);
    if (auto* sprite = SnowBallInstance->GetComponent<engine::Renderer>()) sprite->set_enabled(false);
    if (snowballObject) snowballObject->hit = true;
    // With the mob gone, only the sound and the clean-up remain: no award and no record.
    if (MobGameObject* mob = mobGameObject.get()) {
        const Vector3 at = mob->transform()->position();
        mob->EndMobAndAward({at.x, at.y}, bonusAdder);
        RecordsController::IncrementRecord(Record::SnowballMobHit);
        // The record was raised just above, so the eleventh hit is the first to pass this test.
        if (RecordsController::GetIntRecord(Record::SnowballMobHit) > 10)
            Achievements::GetAchievement(Achievements::AcIds::SnowBallCreeps, true);
    }
    // Nothing else removes a spent snowball: it goes with its hit.
    engine::Object::Destroy(SnowBallInstance);
}
