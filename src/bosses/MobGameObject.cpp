/*
 * Runs one live mob from its entry to its reward or its escape. Start chooses the camera and the
 * look and opens the first wave; SummonWave moves the mob in and sets up its timeout. Update turns
 * a press into RegisterHit, which lowers the tap counts and leads to another wave or to
 * EndMobAndAward, while a timeout leads to Fail. The flags mobActive, mobFailed and ended_ keep
 * these paths from running into each other. Tweens and coroutines that outlive a call hold a
 * Handle and test it, since the mob may be destroyed while they wait.
 */
#include "bosses/MobGameObject.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bosses/BossControllerNew.h"
#include "bosses/MobControllerNew.h"
#include "bosses/QpidMatchMakerHelper.h"
#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Animation.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "fx/CameraController.h"
#include "mining/TapClickArea.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "progression/DiscoveryController.h"
#include "progression/RecordsController.h"
#include "state/GameDataSettings.h"
#include "ui/InputController.h"
#include "ui/UIHUDStrips.h"
#include "ui/UIScreenManager.h"
#include "ui/UITextInfoModal.h"

using namespace engine;

// ---- helpers ----

namespace {

constexpr float kEffectDepth = -2.5f;  // end effects show in front of the mob
constexpr float kShakeRadius = 0.03f;

float RangeF(float lo, float hi) { return lo + Random::value() * (hi - lo); }

Vector2 InsideUnitCircle() {
    const float angle = RangeF(0.0f, 6.2831853f);
    // The square root spreads the points evenly over the disc; without it they would crowd the
    // centre. A roll of 0.25 gives radius 0.5, and the circle of that radius holds a quarter of
    // the area.
    const float r = std::sqrt(Random::value());
    return {r * std::cos(angle), r * std::sin(angle)};
}

void PlayOne(const std::vector<MobData::Sound>& sounds) {
    if (sounds.empty()) return;
    // The upper bound of the roll is exclusive, so the list size is never used as an index. A name
    // that is no known label plays nothing.
    if (auto label = EnumParse<ResourceManager::AudioLabel>(sounds[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(sounds.size())))]))
        AudioManager::Play(*label);
}

void PlaySound(const MobData::Sound& sound) {
    if (sound.empty()) return;
    if (auto label = EnumParse<ResourceManager::AudioLabel>(sound)) AudioManager::Play(*label);
}

// Waves 2 and 3 share a text and wave 4 has its own; any other number, a fifth wave included, gets
// the opening text.
const char* CreepHint(int32_t wave) {
    if (wave == 2 || wave == 3) return "Keep Tapping!";
    if (wave == 4) return "Almost there!";
    return "Quick! Tap the Creep!";
}

} // namespace

// Only objects carrying the tag are returned. The pointers are raw, so use them at once rather
// than keeping them across frames.
std::vector<GameObject*> MobGameObject::MobsOnScreen() {
    std::vector<GameObject*> out;
    for (MobGameObject* mob : Object::FindObjectsOfType<MobGameObject>())
        if (mob->gameObject()->CompareTag(kTag)) out.push_back(mob->gameObject());
    return out;
}

void MobGameObject::ShowSprite(bool hit) {
    const MobData& d = *MobDataToUse;
    const size_t i = static_cast<size_t>(MobSpriteToUseIndex);
    // The index is held to the end of the list, so index 2 with two pictures shows the second. If
    // a hit is shown and there are no hit pictures, CurrentSprite stays as it was.
    if (hit && !d.MobHitTexture.empty()) CurrentSprite = d.MobHitTexture[std::min(i, d.MobHitTexture.size() - 1)];
    else if (!hit && !d.MobDefaultTexture.empty()) CurrentSprite = d.MobDefaultTexture[std::min(i, d.MobDefaultTexture.size() - 1)];
    Renderer* r = MobSpriteRenderer.get();
    if (!r) return;
    // A mob with a picture shows it (the hit picture is its flash); one without is its colours.
    if (!CurrentSprite.empty()) {
        r->sprite = CurrentSprite;
        r->color = {1, 1, 1, r->color.a};
    } else {
        r->color = hit ? d.HitColor : d.DefaultColor;
    }
}

void MobGameObject::SetAlpha(float a) {
    if (Renderer* r = MobSpriteRenderer.get()) r->color.a = a;
}

// ---- start and waves ----

void MobGameObject::Start() {
    const MobData& d = *MobDataToUse;
    Camera* cam = nullptr;
    if (d.IsABossMob) {
        cam = CameraController::GetCameraOfType(CameraController::CameraType::Mob);
        CameraController::SetCameraState(CameraController::CameraType::Mob, true);
    } else {
        cam = CameraController::GetCameraOfType(CameraController::CameraType::Main);
        CameraController::SetCameraState(CameraController::CameraType::Mob, false);
    }
    // SummonWave places the mob against the HUD through this camera, and Update later aims taps
    // through it, so it has to be chosen before the first wave.
    raycastCameraToUse = cam;
    CurrentTapHealth = d.TotalTapHealth;
    CurrentWaveHealth = d.TapHealthPerWave;
    // Rolled once, so the mob keeps the same look through all its waves.
    MobSpriteToUseIndex = Random::Range(0, static_cast<int32_t>(d.MobDefaultTexture.size()));
    ShowSprite(false);
    // Has to be set before SummonWave, which returns at once for an inactive mob.
    mobActive = true;
    SummonWave({0, 0}, false);
    if (GameData::vibrateCreepEnabled) InputController::Vibrate();
}

// The two unused parameters give it the shape of a WaveCallback, so WaveFadeAway can run it when a
// beaten wave has faded. The first check drops such a late call if the mob has ended meanwhile.
void MobGameObject::SummonWave(Vector2, bool) {
    if (!mobActive || !startPositionRanges || !endPositionRanges || !StartRotationAngles) return;
    const MobData& d = *MobDataToUse;
    // For a FlyBy mob this is the length of the flight; for a FromSides mob it is how long it
    // stands after entering. A Duration of 4 becomes 12 while the creep hints are shown.
    float duration = d.Duration;
    if (d.MobType == MobType::Creep && RecordsController::GetIntRecord(Record::MobCreepWins) <= kFirstCreepHintsUpTo) {
        UITextInfoModal::CreateModal(CreepHint(CurrentWaveNumber), false);
        duration = d.Duration * 3;  // a first creep gets time to be found
    }
    PlayOne(d.IntroEffect);
    ShowSprite(false);
    // WaveFadeAway switched the collider off at the end of the previous wave; left off, the new
    // wave could not be tapped.
    if (Collider2D* c = thisCollider.get()) c->set_enabled(true);

    // The clip does the moving, so this kind leaves before any position, tween or timeout is set.
    if (d.MobAnimation == MobData::MobAnimationType::DefinedAnimation) {
        if (Animation* anim = AnimationInstance.get(); anim && anim->GetClipCount() > 0) anim->Play();
        return;
    }
    const Vector3 s0 = (*startPositionRanges)[0], e0 = (*endPositionRanges)[0];
    // Half the height of the strip in which both heights are rolled, each on its own. A band y of
    // 5 or -5 with 30 percent gives 1.5, so both lie between -1.5 and 1.5.
    const float b = std::fabs(s0.y) * d.ScreenYRangePercent / 100.0f;
    Vector3 start{s0.x, RangeF(-b, b), s0.z};
    Vector3 end{e0.x, RangeF(-b, b), e0.z};
    int32_t side = Random::Range(0, 2);
    // Sideways the field is narrow on the left; mobs come from the right then.
    if (UIScreenManager::IsLandscape() && !BossControllerNew::BossActive) side = 1;
    // Side 1 enters from the end band and heads for the start band. The same number picks the
    // rotation below, so the swap and the index have to agree.
    if (side == 1) std::swap(start, end);
    // Done after the swap, because the side decides which way the mob is moved, and before the
    // position is stored, so the entry starts from the corrected place.
    if (d.MobAnimation == MobData::MobAnimationType::FromSides) start = ClearOfTheHUD(start);
    if (d.SpinSpeed > 0 || d.MobAnimation == MobData::MobAnimationType::FromSides)
        StartRotationCalculated = (*StartRotationAngles)[static_cast<size_t>(side)];
    Transform* t = transform();
    t->set_rotation(Quaternion::Euler(StartRotationCalculated.x, StartRotationCalculated.y, StartRotationCalculated.z));
    // Twice as far out as the standing place: with start.x at -3 the mob is put at -6 and a
    // FromSides mob slides in to -3. The outer point is remembered as the place it retreats to on
    // a timeout.
    t->set_position({2 * start.x, start.y, start.z});
    StartPositionedTweenedFrom = t->position();
    StartPositionCalculated = start;
    EndPositionCalculated = end;

    Handle<MobGameObject> self(this);
    if (moveTween_) Tween::Cancel(moveTween_);
    if (d.MobAnimation == MobData::MobAnimationType::FlyBy) {
        // The far end is doubled like the near one, so a flight between -3 and 3 really runs from
        // -6 to 6. EndPositionCalculated keeps the 3.
        end.x *= 2;
        moveTween_ = Tween::Move(gameObject(), end, duration).setOnComplete([self] {
            if (!self) return;
            if (self->FailCoroutineCheck) self->StopCoroutine(self->FailCoroutineCheck);
            // Reaching the far side counts as running out of time, so a wait of zero sends the mob
            // through the same routine as a real timeout.
            self->CheckIfNotTapped(0);
        }).id();
    } else {
        // A countdown left from the previous wave would end the new one early. The next is started
        // only when the mob has arrived, so the slide in does not use up its time.
        if (FailCoroutineCheck) StopCoroutine(FailCoroutineCheck);
        FailCoroutineCheck = 0;
        moveTween_ = Tween::Move(gameObject(), start, kEnterSeconds).setOnComplete([self, duration] {
            if (self) self->CheckIfNotTapped(duration);
        }).id();
    }
}

// Moves the standing place sideways until the mob's box clears the HUD strips, and returns it with
// y and z untouched. The work is done in screen pixels, because the strips are screen rectangles.
Vector3 MobGameObject::ClearOfTheHUD(Vector3 stand) const {
    const std::vector<Rect> strips = UIHUDStrips::Drawn();
    if (strips.empty()) return stand;
    const Camera* cam = raycastCameraToUse.get();
    const CameraView view = cam ? cam->View() : CameraView::MainOrDefault();
    const Vector2 size = MobDataToUse->Size;
    const Vector3 at = view.WorldToScreenPoint(stand);
    // Projecting a corner of the mob as well as its centre gives its half width and half height in
    // pixels at its own depth.
    const Vector3 corner = view.WorldToScreenPoint({stand.x + size.x / 2, stand.y + size.y / 2, stand.z});
    const float halfW = std::fabs(corner.x - at.x), halfH = std::fabs(corner.y - at.y), gap = 0.1f * halfW;
    // Projected heights count from the bottom and the box counts from the top. With H 1000, a
    // centre at 700 and a half height of 50, the box runs from 250 to 350.
    const float H = static_cast<float>(Screen::height);
    const Rect field = TapClickArea::rectTransform();
    const float middle = field.x + field.width / 2;
    const bool fromRight = at.x > middle;
    // Its box on the screen (top-left origin), a little wider than the mob, moved in from its
    // side past each strip it meets.
    Rect box{at.x - halfW - gap, H - at.y - halfH, 2 * (halfW + gap), 2 * halfH};
    // Clearing one strip can push the box into another, so the strips are gone through again until
    // a pass moves nothing. The limit of one pass more than there are strips ends the loop if two
    // strips push it to and fro.
    for (size_t round = 0, moved = 1; moved && round <= strips.size(); ++round) {
        moved = 0;
        for (const Rect& r : strips) {
            const Rect both = box.Intersection(r);
            // An overlap of half a pixel or less is ignored, so a box just laid against a strip
            // does not count as touching it through rounding.
            if (both.width <= 0.5f || both.height <= 0.5f) continue;
            // From the right, a strip starting at 900 puts a box 120 wide at 780, edge to edge.
            // From the left, a strip ending at 80 puts the box at 80.
            box.x = fromRight ? r.x - box.width : r.xMax();
            moved = 1;
        }
    }
    // Never past the field's middle: a strip across the whole field is not one at its edge.
    float x = box.x + box.width / 2;
    x = fromRight ? std::max(x, middle) : std::min(x, middle);
    // A shift this small returns the original point and avoids the rounding of a trip to the
    // screen and back.
    if (std::fabs(x - at.x) < 0.5f) return stand;
    return {view.ScreenToWorldPoint({x, at.y, at.z}).x, stand.y, stand.z};
}

// Keeps the id of the countdown so that SummonWave or the end of a flight can stop it.
void MobGameObject::CheckIfNotTapped(float seconds) { FailCoroutineCheck = StartCoroutine(TimeoutRoutine(seconds)); }

Routine MobGameObject::TimeoutRoutine(float seconds) {
    co_await WaitForSeconds{seconds};
    FailCoroutineCheck = 0;
    if (CurrentWaveHealth < 0) co_return;
    PlaySound(MobDataToUse->FailFadeOutEffect);
    WaveFadeAway(&MobGameObject::Fail, false, {0, 0}, false);
    // Set after the call, because WaveFadeAway does nothing for a failed mob; set earlier, Fail
    // would not be reached.
    mobFailed = true;
    mobActive = false;
}

// ---- taps ----

bool MobGameObject::IsPointerOverUIObject(Vector2 screenPoint) {
    // The field's own catchers lie under everything; only real buttons and panels stop a tap.
    for (Graphic* g : Canvas::RaycastAll(screenPoint)) {
        const std::string n = g->gameObject()->name();
        if (n != "TapArea" && n != "ClickBlocker") return true;
    }
    return false;
}

void MobGameObject::Update() {
    const MobData& d = *MobDataToUse;
    if (d.MobAnimation == MobData::MobAnimationType::FlyBy && d.SpinSpeed > 0) {
        Transform* t = transform();
        t->localRotation = t->localRotation * Quaternion::Euler(0, 0, d.SpinSpeed * Time::deltaTime);
    }
    // One press gives at most one hit: the flag stays up while the button is held and falls at the
    // bottom of Update once it is released.
    if (Input::GetMouseButton(0) && !registerHitInProgress) {
        registerHitInProgress = true;
        const Vector3 mouse = Input::mousePosition();
        const Vector2 screen{mouse.x, mouse.y};
        // A press on the interface is used up without a hit and leaves lastTouchTime alone. While
        // there is a current boss, the interface does not block taps.
        if (IsPointerOverUIObject(screen) && !(BossControllerNew::Instance && BossControllerNew::Instance->GetCurrentBoss())) return;
        // Presses that follow too quickly are dropped. A press that misses the mob also restarts
        // the interval, because the time is stored after the ray whatever it met.
        if (Time::time - lastTouchTime > kTapInterval) {
            Camera* cam = raycastCameraToUse.get();
            if (PickaxeController::ActivePickaxe == Pickaxe::Retro &&
                PickaxePowerController::CurrentPowerState() == PickaxePowerController::PowerState::Active)
                cam = CameraController::GetCameraOfType(CameraController::CameraType::Mob);
            const CameraView view = cam ? cam->View() : CameraView::MainOrDefault();
            // The depth from the camera to the mob puts the screen point on the mob's own plane: a
            // camera at z -10 and a mob at 0 give 10.
            const float distance = std::fabs(transform()->position().z - view.position.z);
            const Vector3 world = view.ScreenToWorldPoint({screen.x, screen.y, distance});
            // A ray without direction tests the single point under the finger. Each mob compares
            // the collider it meets with its own object, so a tap counts only for the mob it met.
            const RaycastHit2D hit = Physics2D::Raycast({world.x, world.y}, {0, 0});
            if (hit && hit.collider->gameObject() == gameObject()) RegisterHit(hit.point);
            lastTouchTime = Time::time;
        }
    }
    if (!Input::GetMouseButton(0)) registerHitInProgress = false;
}

void MobGameObject::RegisterHit(Vector2 p) {
    if (ended_) return;
    const MobData& d = *MobDataToUse;
    RegisterHitColorForSeconds();
    PlayHitAnim();
    if (d.MobAnimation == MobData::MobAnimationType::FromSides) ShakeTransform();
    PlayOne(d.HitEffects);
    // Only FromSides mobs are fought in waves; for the others just the total goes down. With a
    // total of 6 and 3 per wave, the third tap brings a new wave and the sixth ends the mob.
    if (d.MobAnimation == MobData::MobAnimationType::FromSides) --CurrentWaveHealth;
    --CurrentTapHealth;
    const bool weak = PickaxesWeakAgainst &&
                      std::find(PickaxesWeakAgainst->begin(), PickaxesWeakAgainst->end(), PickaxeController::ActivePickaxe) !=
                          PickaxesWeakAgainst->end();
    // A pickaxe the mob is weak against kills it in one tap, whatever health is left.
    if (weak) CurrentTapHealth = 0;
    if (weak || CurrentTapHealth < 1) EndMobAndAward(p, 0);
    if (d.MobAnimation == MobData::MobAnimationType::FromSides && CurrentWaveHealth <= 0) {
        CurrentWaveHealth = d.TapHealthPerWave;
        // SummonWave runs when the fade is over, so the wave number raised just below is the one
        // its hint uses. If this tap also killed the mob, mobActive is already false and no new
        // wave comes.
        WaveFadeAway(&MobGameObject::SummonWave, true, p, false);
        ++CurrentWaveNumber;
    }
}

void MobGameObject::RegisterHitColorForSeconds() {
    ShowSprite(true);
    // The handle is passed as a parameter, not captured: the coroutine keeps its own copy of a
    // parameter, while captures would vanish with the temporary lambda at the first wait.
    StartCoroutine([](Handle<MobGameObject> self) -> Routine {
        co_await WaitForSeconds{kHitTintSeconds};
        if (self) self->ShowSprite(false);
    }(Handle<MobGameObject>(this)));
}

void MobGameObject::PlayHitAnim() {
    Animator* animator = AnimatorInstance.get();
    if (!animator) return;
    animator->SetBool("HitAnim", true);
    StartCoroutine([](Handle<Animator> a) -> Routine {
        co_await WaitForSeconds{1.0f};
        if (a) a->SetBool("HitAnim", false);
    }(Handle<Animator>(animator)));
}

// Each frame's offset is counted from the position held when the shake began, so the jitter does
// not add up into a drift.
void MobGameObject::ShakeTransform() {
    StartCoroutine([](Handle<MobGameObject> self, Vector3 from) -> Routine {
        for (float left = kShakeSeconds; left > 0 && self; left -= Time::deltaTime) {
            const Vector2 o = InsideUnitCircle() * kShakeRadius;
            self->transform()->localPosition = {from.x + o.x, from.y + o.y, from.z};
            co_await NextFrame{};
        }
    }(Handle<MobGameObject>(this), transform()->localPosition));
}

// ---- fades and ends ----

void MobGameObject::WaveFadeAway(WaveCallback callback, bool defeatedTheWave, Vector2 lastHit, bool shouldSpawnEndEffect) {
    // A failed mob is already leaving, and a second call would start another ending over the
    // first.
    if (mobFailed) return;
    // A mob on its way out takes no more taps; SummonWave switches the collider on again for the
    // next wave.
    if (Collider2D* c = thisCollider.get()) c->set_enabled(false);
    const MobData& d = *MobDataToUse;
    Handle<MobGameObject> self(this);
    // The flag says whether the end of the fade runs the callback. On a beaten wave the sinking
    // move runs it, and letting the fade do so too would summon two waves.
    auto fadeThen = [this, self](bool call, WaveCallback cb, Vector2 p) {
        Tween::Value(gameObject(), 1.0f, 0.0f, kFadeSeconds).setOnUpdate([self](float a) {
            if (self) self->SetAlpha(a);
        }).setOnComplete([self, call, cb, p] {
            if (self && call) (self.get()->*cb)(p, false);
        });
    };
    // The entry or flight is stopped first, so that two moves do not pull at the same object.
    if (moveTween_) Tween::Cancel(moveTween_);
    moveTween_ = 0;
    if (defeatedTheWave) {
        PlaySound(d.DeathEffect);
        const Vector3 at = transform()->position();
        moveTween_ = Tween::Move(gameObject(), {at.x, at.y - 1, 0}, kFadeSeconds).setOnComplete([self, callback, lastHit] {
            if (self) (self.get()->*callback)(lastHit, false);
        }).id();
        fadeThen(false, callback, lastHit);
        return;
    }
    switch (d.MobAnimation) {
    case MobData::MobAnimationType::FlyBy:
        if (shouldSpawnEndEffect) {
            // A shot-down flyer gets its effect now and its callback at once, without a fade. The
            // false passed on keeps EndMob from spawning the effect again.
            SpawnEffect(lastHit);
            SetAlpha(0);
            (this->*callback)(lastHit, false);
        } else {
            fadeThen(true, callback, lastHit);
        }
        break;
    case MobData::MobAnimationType::FromSides:
        // An untapped mob backs out to the point it came from and fails only once it is there.
        moveTween_ = Tween::Move(gameObject(), StartPositionedTweenedFrom, kFadeSeconds).setOnComplete([self, callback, lastHit] {
            if (self) (self.get()->*callback)(lastHit, false);
        }).id();
        break;
    case MobData::MobAnimationType::DefinedAnimation: break;  // its clip ends it
    }
}

void MobGameObject::EndMobAndAward(Vector2 locationOfHit, int32_t additionalDrop) {
    // A second kill in the same frame (a tap and a snowball) would pay the mob twice.
    if (ended_) return;
    ended_ = true;
    const MobData& d = *MobDataToUse;
    if (d.ShouldAwardCurrency) {
        int32_t total = 0;
        for (const BlockIndexQuantityMap& e : d.BlockTypeAward)
            if (!e.ShouldAlwaysDrop) total += e.Weight;
        // Picks at most one weighted entry; entries that always drop are outside the total and are
        // paid besides. Weights 5, 3 and 2 total 10, and a roll of 6 passes the first, leaves 1,
        // and takes the second because 1 is below 3.
        int32_t r = ResourceManager::rand.Next(0, total);
        bool picked = false;
        for (const BlockIndexQuantityMap& e : d.BlockTypeAward) {
            if (!e.ShouldAlwaysDrop) {
                if (picked) continue;
                if (r >= e.Weight) {
                    r -= e.Weight;
                    continue;
                }
                picked = true;
            }
            if (e.SkipSnowballDropAdder) additionalDrop = 0;
            // The upper bound is exclusive, so Min 2 and Max 5 give 2 to 4 before the extra drop
            // is added.
            const int32_t q = Random::Range(e.NumberRange.Min, e.NumberRange.Max) + additionalDrop;
            // The animation shows the amount this returns, which need not be the amount asked for.
            const int32_t paid = MobControllerNew::AwardBlocksFromMob(e.BlockIndexToUse, q, e.SkipMobDropAdder);
            MobControllerNew::BlockDropAnimation(e.BlockIndexToUse, paid, locationOfHit);
        }
    }
    // A FlyBy mob reaches EndMob through WaveFadeAway, which has already shown the effect; the
    // other kinds go there directly and have EndMob show it.
    if (d.MobAnimation == MobData::MobAnimationType::FlyBy) {
        WaveFadeAway(&MobGameObject::EndMob, false, locationOfHit, true);
        PlaySound(d.EndExplosionEffect);
    } else {
        EndMob(locationOfHit, true);
    }
    MobControllerNew::UpdateMobTrackers(d.MobType);
}

void MobGameObject::EndMob(Vector2 locationOfHit, bool shouldSpawnEffect) {
    // Stops a SummonWave that is still waiting for a fade to finish.
    mobActive = false;
    const MobData& d = *MobDataToUse;
    if (shouldSpawnEffect) {
        // A boss that is not the currently rolled mob ends without an effect; ordinary mobs pass
        // this test whatever was rolled.
        if (!(d.IsABossMob && d.MobType != QpidMatchMakerHelper::CurrentRolledMob)) {
            SpawnEffect(locationOfHit);
            if (d.MobType == MobType::Discovery) DiscoveryController::OnPlayerDiscovery();
        }
    }
    CleanUp();
}

void MobGameObject::SpawnEffect(Vector2 p) {
    const MobData& d = *MobDataToUse;
    if (!d.EndEffect.empty())
        if (const auto effect = Resources::Load<Template>(d.EndEffect)) {
            GameObject* fx = Object::Instantiate(*effect, nullptr);
            // Without SpawnEndEffectAtHit the effect keeps the position and rotation its template
            // gives it.
            if (fx && d.SpawnEndEffectAtHit) {
                fx->transform()->set_position({p.x, p.y, kEffectDepth});
                fx->transform()->set_rotation(Quaternion::Identity());
            }
        }
    PlaySound(d.EndExplosionEffect);
}

// Runs as the callback of the retreat or fade, so the mob has left the field before it is reported
// and destroyed.
void MobGameObject::Fail(Vector2, bool) {
    PlaySound(MobDataToUse->FailEffect);
    MobControllerNew::MobFailed(MobDataToUse->MobType);
    CleanUp();
}

void MobGameObject::CleanUp() {
    if (!IsAlive()) return;
    // Taken off the kind's list before Destroy, while its handle can still be matched by address.
    if (MobDataToUse) MobDataToUse->CleanUpMob(gameObject());
    Object::Destroy(gameObject());
}
