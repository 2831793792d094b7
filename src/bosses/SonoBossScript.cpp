/*
 * Judges a tap by where a turning needle points and sets up the next try. CheckIfNeedleMatches
 * tests the needle's point against the zone and raises OnRecordMatch or OnRecordFail; the
 * listeners added in BuildSonoFight do the rest. A hit moves the zone and sends the needle back
 * faster, while a miss stops it and starts it again after a short wait. The spin itself lives in
 * the RotateOverTime component, lastSpin remembers it across a stop, and hasFailed records that
 * the fight has had a miss.
 */
#include "bosses/SonoBossScript.h"

#include "bosses/BossHealthHelper.h"
#include "bosses/BossArt.h"
#include "bosses/BossTemplateParts.h"
#include "bosses/EditorEventUtility.h"
#include "bosses/UIBossInstruction.h"
#include "core/CoroutineUtility.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Tween.h"
#include "engine/physics/Collider.h"
#include "fx/OverTimeMovers.h"
#include "progression/Achievements.h"
#include "progression/RecordsController.h"
#include "ui/OnMouseDownHelper.h"

using namespace engine;

float SonoBossScript::NeedleSpin() const {
    const RotateOverTime* r = NeedleRotateOverTime.get();
    return r ? r->rotatePerSecond.z : 0.0f;
}

void SonoBossScript::SetNeedleSpin(float z) {
    if (RotateOverTime* r = NeedleRotateOverTime.get()) r->rotatePerSecond = {0, 0, z};
}

void SonoBossScript::CheckIfNeedleMatches() {
    const BoxCollider* zone = NeedleCollider.get();
    const Transform* needle = SonoNeedle.get();
    if (zone && needle && zone->bounds().Contains(needle->position())) {
        ++hitStreak;
        OnRecordMatch.Invoke();
        // The streak is raised before it is added: with a base of 1, hits in a row take 2, 3, 4,
        // and the first after a miss takes 2 again. OnRecordMatch has already moved the zone and
        // turned the needle when this hit ends the fight.
        if (BossHealthHelper* health = HealthHelperInstance.get()) health->DecrementBossHealth(BaseHealthToHitFor + hitStreak);
        return;
    }
    hitStreak = 0;
    if (!hasFailed) {
        OnFirstFail.Invoke();
        hasFailed = true;
    }
    OnRecordFail.Invoke();
}

// Base speed, against the direction held before the stop: with a base of 90, a lastSpin of 135
// gives -90, while -135 or 0 gives 90.
void SonoBossScript::ResetNeedleSpin() { SetNeedleSpin(BaseRecordSpeed * (lastSpin > 0 ? -1.0f : 1.0f)); }

void SonoBossScript::StopNeedleSpin() {
    // Must be read before the spin is zeroed, as ResetNeedleSpin takes its direction from it.
    lastSpin = NeedleSpin();
    SetNeedleSpin(0);
}

// Turns the needle round and speeds it up: 90 with a multiplier of 1.1 becomes -99, then 108.9.
void SonoBossScript::IncrementNeedleSpin() { SetNeedleSpin(-(NeedleSpin() * SpeedMultiplier)); }

void SonoBossScript::MoveTargetToNewPosition() {
    Transform* holder = SonoRecordHolder.get();
    const RotateOverTime* spin = NeedleRotateOverTime.get();
    if (!holder || !spin) return;
    // The zone goes to the side the needle is coming from, since a hit reverses it next: spin 90,
    // needle at 30 and d of 80 put the holder at -50. A standing needle gets the positive side.
    const float side = NeedleSpin() > 0 ? -1.0f : 1.0f;
    const float d = MinZAngleOffset + Random::value() * (MaxZAngleOffset - MinZAngleOffset);
    const Vector3 needle = spin->transform()->rotation().EulerAngles();
    holder->set_rotation(Quaternion::Euler(0, needle.y, side * d + needle.z));
}

void SonoBossScript::CheckForFirstTime() {
    // Tests wins, not meetings, so the event fires at each check until a win is recorded.
    if (RecordsController::GetIntRecord(Record::BossSonoWins) == 0) OnFirstTimeSeeingBoss.Invoke();
}

void SonoBossScript::CheckForSonoAchievement() {
    if (!hasFailed) Achievements::GetAchievement(Achievements::AcIds::SonoOneShot, false);
}

// ---- template ----

namespace {
constexpr float kArm = 0.8f;  // the needle's length, and the holder's distance from the spindle
constexpr Color kHolderMissTint{1, 0.3f, 0.3f, 1};
constexpr float kRetryDelay = 0.6f;  // a miss leaves the needle standing before the next try
} // namespace

void BuildSonoFight(const BossTemplateParts& parts, SonoBossScript* sono) {
    Transform* root = parts.root->transform();
    // The record under the needle; drawn only, so taps reach the box (the boss's shape).
    BossPiece(root, "Record", {0, 0, -0.2f}, {1.8f, 1.8f, 0.1f}, BossArt::PartPath("Sono", "Record"), false);

    // The pivot lies on the spindle's axis and the holder hangs kArm out from it, so turning the
    // pivot alone carries the zone round the record.
    GameObject* holderPivot = GameObject::Create("RecordHolder", root);
    holderPivot->transform()->localPosition = {0, 0, -0.3f};
    // The hit zone: deep enough to hold the needle's point, which turns in front of it; taps
    // never meet it.
    GameObject* holder = BossPiece(holderPivot->transform(), "Holder", {0, kArm, 0}, {0.45f, 0.45f, 1}, BossArt::PartPath("Sono", "Holder"), true);
    holder->layer = 2;  // ignored by the tap ray
    GameObject* needlePivot = GameObject::Create("Needle", root);
    needlePivot->transform()->localPosition = {0, 0, -0.4f};
    BossPiece(needlePivot->transform(), "Arm", {0, kArm * 0.5f, 0}, {0.2f, kArm, 0.1f}, BossArt::PartPath("Sono", "NeedleArm"), false);
    // The point has the holder's radius and lies at depth -0.4, within the holder's -0.8 to 0.2,
    // so the angle alone decides a hit.
    GameObject* tip = BossPiece(needlePivot->transform(), "Point", {0, kArm, 0}, {0.2f, 0.2f, 0.1f}, BossArt::PartPath("Sono", "NeedlePoint"), false);
    BossPiece(root, "Spindle", {0, 0, -0.5f}, {0.3f, 0.3f, 0.1f}, BossArt::PartPath("Sono", "Spindle"), false);

    sono->SonoRecordHolder = holderPivot->transform();
    sono->SonoNeedle = tip->transform();
    sono->NeedleCollider = holder->GetComponent<BoxCollider>();
    sono->NeedleRotateOverTime = needlePivot->AddComponent<RotateOverTime>();
    sono->HealthHelperInstance = parts.health;

    // A tap anywhere on the box is judged by the needle, not a plain hit.
    EditorEventUtility::RemoveAllPersistentListeners(parts.bodyTap->CallbackHit);
    parts.bodyTap->CallbackHit.AddPersistentListener(sono, &SonoBossScript::OnPlayerTapNeedle, "OnPlayerTapNeedle");

    sono->onBossActivate.AddPersistentListener(sono, &SonoBossScript::CheckForFirstTime, "CheckForFirstTime");
    sono->onBossActivate.AddPersistentListener(sono, &SonoBossScript::MoveTargetToNewPosition, "MoveTargetToNewPosition");
    sono->onBossActivate.AddPersistentListener(sono, &SonoBossScript::StartNeedleSpin, "StartNeedleSpin");
    // Must come before IncrementNeedleSpin: the zone is placed by the old direction, and after the
    // flip it would land behind the needle.
    sono->OnRecordMatch.AddPersistentListener(sono, &SonoBossScript::MoveTargetToNewPosition, "MoveTargetToNewPosition");
    sono->OnRecordMatch.AddPersistentListener(sono, &SonoBossScript::IncrementNeedleSpin, "IncrementNeedleSpin");
    sono->OnRecordFail.AddPersistentListener(sono, &SonoBossScript::StopNeedleSpin, "StopNeedleSpin");
    // The routine runs on the boss, so it ends with it.
    sono->OnRecordFail.AddPersistentListener(sono, "Retry", [sono] {
        sono->StartCoroutine(CoroutineUtility::SimpleTimer(kRetryDelay, [sono] {
            // With no health left the needle must not start again after the fight's end has
            // stopped it.
            if (sono->CurrentBossHealth <= 0) return;
            sono->MoveTargetToNewPosition();
            sono->StartNeedleSpin();
        }));
    });
    auto* holderLook = holder->GetComponent<MeshRenderer>();
    // The tint stays through further misses until the next hit sets white again.
    sono->OnRecordFail.AddPersistentListener(holder, "Flash", [holderLook] {
        holderLook->color = kHolderMissTint;
    });
    sono->OnRecordMatch.AddPersistentListener(holder, "Flash", [holderLook] { holderLook->color = Color::White(); });
    // A miss says how to time the tap; the next hit takes the plain words back. Met for the first
    // time, the fight draws the eye to what it asks.
    if (UIBossInstruction* line = parts.instruction) {
        sono->OnFirstTimeSeeingBoss.AddPersistentListener(line, "Pulse", [line] { line->Pulse(); });
        sono->OnRecordFail.AddPersistentListener(line, "SayMissed", [line, sono] {
            if (!sono->Success) line->Show(UIBossInstruction::PhaseTerm(BossType::Sono, "MISS"));
        });
        sono->OnRecordMatch.AddPersistentListener(line, "SayHow", [line, sono] {
            if (!sono->Success) line->Show(UIBossInstruction::TermFor(BossType::Sono));
        });
    }
    sono->onBossSuccess.AddPersistentListener(sono, &SonoBossScript::CheckForSonoAchievement, "CheckForSonoAchievement");
    sono->onBossSuccess.AddPersistentListener(sono, &SonoBossScript::StopNeedleSpin, "StopNeedleSpin");
    sono->onBossFailure.AddPersistentListener(sono, &SonoBossScript::StopNeedleSpin, "StopNeedleSpin");
}
