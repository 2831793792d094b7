/*
 * Runs the bunny fight, a shell game in which the player has to tap the real bunny among
 * look-alikes. BuildRabbitFight assembles the bunny and hooks StartLaughterBossPhase to the boss's
 * activation; Update then turns presses into CorrectBunnyHit or IncorrectBunnyHit.
 * CurrentBunnyState decides what a hit does, and coroutines carry the fight from the opening
 * through the shuffles to EndBossPhase. A bunny's root holds its slot and tag while the child
 * below it pops up and drops. RegisterRabbitTemplates has to come before BuildRabbitFight, which
 * loads the fake and the hit flash by the same paths.
 */
#include "bosses/RabbitBossScript.h"

// Sections: layout and opening, pointer, hits, phases, death, fake bunny, template.

#include <cmath>
#include <string>

#include "bosses/BossArt.h"
#include "bosses/BossScript.h"
#include "bosses/BossTemplateParts.h"
#include "bosses/EditorEventUtility.h"
#include "core/AudioManager.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/CameraShaker.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "fx/FadeGUI.h"
#include "fx/HologramEffect.h"
#include "fx/MasterLightScript.h"
#include "mining/TapClickArea.h"
#include "progression/RecordsController.h"
#include "ui/OnMouseDownHelper.h"

using namespace engine;

namespace {
engine::Quaternion Euler(engine::Vector3 degrees) { return engine::Quaternion::Euler(degrees.x, degrees.y, degrees.z); }
constexpr float kTapInterval = 0.1f;  // a press this soon after the last accepted one is dropped
constexpr float kPopSeconds = 0.75f;
// Shorter than one frame at 60 frames a second (about 16.7 ms), so the tint is a brief blink.
constexpr float kHitTintSeconds = 0.005f;
constexpr float kHitEffectSeconds = 1.0f;
constexpr int32_t kChallengeWins = 2;  // more wins than this dress the fakes
constexpr float kBunnyDepth = -0.5f;   // in front of the field
} // namespace

// ---- layout and opening ----

Transform* RabbitBossScript::BunnyRoot() const { return transform()->parent(); }

// Works out the three slots and the death position from the tap area and the screen. Start calls
// it before the bunnies are dealt, as SpawnAllFakeBunnies and RollBunniesIn index its lists by
// slot.
void RabbitBossScript::CalculateScreenPositionsToSpawn() {
    const CameraView view = BossCameraReference ? BossCameraReference->View() : CameraView::MainOrDefault();
    // The tap area is kept in screen pixels (origin top-left); its corners are taken where the
    // bunnies stand, on their plane in front of the camera.
    const Rect area = TapClickArea::rectTransform();
    // The conversion needs the depth from the camera: with a camera at z -10, the bunnies' plane
    // at -0.5 is 9.5 away.
    const float distance = std::fabs(kBunnyDepth - view.position.z);
    const float screenH = static_cast<float>(Screen::height);
    auto world = [&view, distance](float x, float y) { return view.ScreenToWorldPoint({x, y, distance}); };
    // The area counts y down from the top and the conversion counts it up from the bottom, hence
    // the subtraction: on a screen 1000 pixels high, an area bottom at 900 becomes 100.
    const Vector3 bottomLeft = world(area.x, screenH - area.yMax());
    const Vector3 topLeft = world(area.x, screenH - area.y);
    const Vector3 topRight = world(area.xMax(), screenH - area.y);
    const Vector3 bottomRight = world(area.xMax(), screenH - area.yMax());
    const float yb = bottomLeft.y, yt = topLeft.y;
    // With the area's bottom at world y -4 and its top at 4, a is 4 + 2 = 6 and h is 3. The
    // bunnies then stand at -4 + 3 = -1, and the death position lies at -4 + 6 = 2.
    const float a = std::fabs(yb) + 0.5f * std::fabs(yt);
    const float h = 0.5f * a;
    const float w = static_cast<float>(Screen::width);
    const float xl = world(0.1f * w, 0).x, xr = world(0.9f * w, screenH).x, xc = world(0.5f * w, 0.5f * screenH).x;
    // Left, right, centre; the rotations below go by the same index.
    BunnySpawnPositions = {{xl, yb + h, bottomLeft.z}, {xr, yb + h, topRight.z}, {xc, yb + h, bottomLeft.z}};
    // A turn of -30 degrees tips the left bunny's up axis to about (0.5, 0.87), so it pops up
    // leaning in from the edge. The right one mirrors it.
    BunnySpawnRotations = {{0, 0, -30}, {0, 0, 30}, {0, 0, 0}};
    CenterOfScreen = {bottomLeft.x + 0.5f * std::fabs(bottomLeft.x - bottomRight.x), yb + a, -1};
}

void RabbitBossScript::Start() {
    CalculateScreenPositionsToSpawn();
    if (AudioSource* channel = AudioManager::GetInterruptableAudioSource()) {
        InterruptableAudioSource = channel;
        if (bossScript && !bossScript->DisableBackgroundMusic) channel->set_clip(BunnyMusicIdle);
    }
    ChildrenSpriteRenderers.clear();
    m_baseColors.clear();
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>(true)) {
        ChildrenSpriteRenderers.emplace_back(r);
        // Pushed together with its renderer, so index i means the same piece in both lists;
        // FlashColorSprite relies on that.
        m_baseColors.push_back(r->color);
    }
}

void RabbitBossScript::StartLaughterBossPhase() {
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->FadeLightIntensity(1, 0, false);
    PlayMusic();
    // The fakes draw from this same list through a static call, so items left from an earlier
    // fight have to go first.
    CosmeticItemsFree.clear();
    if (!CosmeticItemGroups.empty()) {
        // One group serves the whole fight. If it is Hats and the bunny draws Crown, TopHat and
        // Beanie are left for the fakes.
        const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int32_t>(CosmeticItemGroups.size())));
        if (GameObject* group = CosmeticItemGroups[pick].get())
            for (Transform* item : group->GetComponentsInChildren<Transform>(true))
                if (item != group->transform()) CosmeticItemsFree.emplace_back(item);
    }
    if (Transform* worn = GetAvailableCosmeticItem()) worn->gameObject()->SetActive(true);
    PlayState(LaughterAnimatorState);
    // The root has to be in place first, because MoveBunnyY takes the bunny's world x and z as
    // they are and changes y alone.
    if (Transform* root = BunnyRoot()) root->set_position(BunnyInitialSpawnLocation);
    StartCoroutine(MoveBunnyY(endSceneFloatY, 0, nullptr));
}

void RabbitBossScript::SetCollisionState(bool state) {
    if (Collider2D* c = BunnyCollider.get()) c->set_enabled(state);
}

// Slides the bunny's own object, not its root, to a world height, overshooting a little before it
// settles. The optional callback is how the opening hit chains into StartBossPhase.
Routine RabbitBossScript::MoveBunnyY(float yDestination, float delay, std::function<void()> OnComplete) {
    if (delay > 0) co_await WaitForSeconds{delay};
    // Read after the wait, so a change of x or z during it is kept.
    Vector3 to = transform()->position();
    to.y = yDestination;
    // A move still running on this object would pull against the new one.
    Tween::Cancel(gameObject());
    auto& move = Tween::Move(gameObject(), to, kPopSeconds).setEase(Ease::OutBack);
    if (OnComplete) move.setOnComplete(std::move(OnComplete));
}

// The comparison is strict: 2 recorded wins leave the fakes bare-headed, 3 dress them.
bool RabbitBossScript::ChallengeModeEnabled() { return RecordsController::GetIntRecord(Record::BunnyBossWins) > kChallengeWins; }

// Draws a random item and takes it off the list, so no item is handed out twice. Null means none
// are left, and both callers then leave the head as it is.
Transform* RabbitBossScript::GetAvailableCosmeticItem() {
    // Items destroyed since the list was filled are dropped here, so the random index lands on a
    // live one.
    std::erase_if(CosmeticItemsFree, [](const Handle<Transform>& t) { return !t; });
    if (CosmeticItemsFree.empty()) return nullptr;
    const auto i = static_cast<size_t>(Random::Range(0, static_cast<int32_t>(CosmeticItemsFree.size())));
    Transform* item = CosmeticItemsFree[i].get();
    CosmeticItemsFree.erase(CosmeticItemsFree.begin() + static_cast<ptrdiff_t>(i));
    return item;
}

// ---- pointer ----

void RabbitBossScript::Update() {
    // The flag lets one press act once, however long the button is held; it clears on release.
    if (Input::GetMouseButton(0) && !registerHitInProgress) {
        registerHitInProgress = true;
        // A dropped press does not move lastTouchTime. After one accepted at 2.00 s, a press at
        // 2.08 is dropped and one at 2.15 counts, as it is measured from 2.00. A press that hits
        // nothing does move the mark.
        if (Time::time - lastTouchTime > kTapInterval) {
            const CameraView view = BossCameraReference ? BossCameraReference->View() : CameraView::MainOrDefault();
            const Vector3 mouse = Input::mousePosition();
            const float distance = std::fabs(transform()->position().z - view.position.z);
            const Vector3 world = view.ScreenToWorldPoint({mouse.x, mouse.y, distance});
            // With no direction, the ray tests just the point under the pointer.
            const RaycastHit2D hit = Physics2D::Raycast({world.x, world.y}, {0, 0});
            if (hit) {
                // The collider sits on the bunny's child object and the tag on its root, so the
                // parent is compared: "Bunny" for the real one, "FakeBunny" for a decoy.
                const Transform* parent = hit.collider->transform()->parent();
                const std::string* tag = parent ? &parent->gameObject()->tag : nullptr;
                if (tag && BunnyRoot() && *tag == BunnyRoot()->gameObject()->tag) CorrectBunnyHit(hit);
                else if (tag && *tag == FakeBunnyTag) StartCoroutine(IncorrectBunnyHit(hit.collider));
            }
            lastTouchTime = Time::time;
        }
    }
    if (!Input::GetMouseButton(0)) registerHitInProgress = false;
}

// ---- hits ----

void RabbitBossScript::CorrectBunnyHit(const RaycastHit2D& hit) {
    // A hit on the real bunny silences the music in whatever state; StartBossPhase and
    // ContinueBossPhase start it again.
    StopMusic();
    switch (CurrentBunnyState) {
    case BunnyState::Initial:
        SpawnHitEffect(hit.point.x, hit.point.y);
        PlayRandomState(BunnyHitStates);
        // Off until StartBossPhase turns it back on, so a second tap cannot queue another drop
        // while the state is still Initial.
        SetCollisionState(false);
        // One second passes, then 0.75 s of sinking to y -5, then StartBossPhase, which makes the
        // bunny tappable 0.5 s later: 2.25 s in all from the tap. The callback holds a handle
        // because the bunny may be gone when it runs.
        StartCoroutine(MoveBunnyY(-5, 1, [self = Handle<RabbitBossScript>(this)] {
            if (RabbitBossScript* bunny = self.get()) bunny->StartCoroutine(bunny->StartBossPhase());
        }));
        break;
    case BunnyState::Active: {
        // Both counters rise together, but phaseHitsTaken starts over at each shuffle. With 6 hits
        // to a phase and 16 to win, the shuffles fall on hits 6 and 12, and hit 16 is the fourth
        // of the third phase.
        ++hitsTaken;
        ++phaseHitsTaken;
        if (BossScript* boss = bossScript.get()) {
            boss->CurrentBossHealth -= 1;
            boss->_DebugTakeDamage();
        }
        // The first hit settles the choice, so the decoys leave and the rest of the phase is
        // played on the real bunny alone.
        if (phaseHitsTaken == 1) {
            AudioManager::Play(BunnyChooseSuccess);
            HideFakeBunnies(nullptr);
        }
        // The sixth hit of a phase always shuffles, even when it is the sixteenth.
        if (phaseHitsTaken >= kHitsPerPhase) {
            PlayRandomState(BunnyHitStates);
            StartCoroutine(ContinueBossPhase(true));
            // Back to zero, so the next phase's first hit hides the fakes again.
            phaseHitsTaken = 0;
            return;
        }
        // The end goes by this script's own count, not by CurrentBossHealth.
        if (hitsTaken >= kHitsToKill) {
            StartCoroutine(EndBossPhase());
            return;
        }
        StartCoroutine(RegisterHitColorForSeconds(Color::Red(), kHitTintSeconds));
        PlayRandomState(BunnyStates);
        if (!BunnyAudioHit.empty())
            AudioManager::Play(BunnyAudioHit[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(BunnyAudioHit.size())))]);
        break;
    }
    // After a wrong pick the real bunny blocks taps: neither counter moves until ContinueBossPhase
    // sets the state back to Active.
    case BunnyState::IncorrectBunnyHit:
        StartCoroutine(RegisterHitColorForSeconds(Color::Black(), kHitTintSeconds));
        PlayState(BunnyBlockedHitAnimatorState);
        AudioManager::Play(BunnyFailedHit);
        break;
    case BunnyState::Death: break;
    }
}

// Reveals the tapped fake and, if the round was still open, sends all the bunnies down for a new
// shuffle.
Routine RabbitBossScript::IncorrectBunnyHit(Handle<Collider2D> hit) {
    if (Collider2D* c = hit.get())
        if (auto* fake = c->gameObject()->GetComponent<FakeBunnyScript>()) fake->FadeOut();
    AudioManager::Play(BunnyChooseError);
    StopMusic();
    // A second wrong tap in the same round still fades and sounds, but stops here, so it does not
    // start a second shuffle over the first.
    if (CurrentBunnyState != BunnyState::Active) co_return;
    CurrentBunnyState = BunnyState::IncorrectBunnyHit;
    // As long as the hologram's fade. ContinueBossPhase calls Drop, which cancels tweens on the
    // same object the fade runs on.
    co_await WaitForSeconds{1.0f};
    StartCoroutine(ContinueBossPhase(false));
    // At 1.5 s after the tap the fade is over, so no late update undoes the reset. The bunnies
    // come up again at 2.5 s, with the holograms already off.
    co_await WaitForSeconds{0.5f};
    // Filled at the first wrong pick and kept, since the same fakes serve all the phases.
    if (FakeBunnyScripts.empty()) InitBunnyScripts();
    for (auto& fake : FakeBunnyScripts)
        if (FakeBunnyScript* f = fake.get()) f->ResetFade();
}

void RabbitBossScript::SpawnHitEffect(float x, float y) {
    if (!HitEffect) return;
    // Hung under the boss and not the bunny, so the flash does not sink along with it.
    GameObject* effect = Object::Instantiate(*HitEffect, bossScript ? bossScript->transform() : nullptr);
    if (!effect) return;
    effect->transform()->set_position({x, y, 0});
    effect->transform()->set_rotation(Quaternion::Identity());
    Object::Destroy(effect, kHitEffectSeconds);
}

// A tint over each piece's own colour, as a sprite's colour multiplies its picture: white is none.
void RabbitBossScript::FlashColorSprite(Color color) {
    for (size_t i = 0; i < ChildrenSpriteRenderers.size() && i < m_baseColors.size(); ++i)
        if (Renderer* renderer = ChildrenSpriteRenderers[i].get()) {
            // Working from the stored colour keeps overlapping flashes from piling up. A base of
            // (0.8, 0.5, 0.2) under pure red gives (0.8, 0, 0) however often it is applied, and
            // white brings the base back.
            const Color base = m_baseColors[i];
            renderer->color = {base.r * color.r, base.g * color.g, base.b * color.b, base.a * color.a};
        }
}

Routine RabbitBossScript::RegisterHitColorForSeconds(Color color, float seconds) {
    FlashColorSprite(color);
    co_await WaitForSeconds{seconds};
    FlashColorSprite(Color::White());
}

// ---- phases ----

Routine RabbitBossScript::StartBossPhase() {
    PlayState(IdleAnimatorState);
    PlayMusic();
    // Has to come before the roll, which deals slots to the fakes this adds to the list.
    SpawnAllFakeBunnies();
    RollBunniesIn();
    // The real bunny can be hit from 0.5 s into its 0.75 s rise, once both the state and the
    // collider are set.
    co_await WaitForSeconds{0.5f};
    CurrentBunnyState = BunnyState::Active;
    SetCollisionState(true);
}

// Makes one fake fewer than there are slots, as the real bunny takes the last. Without a template
// the fight goes on with the real bunny alone.
void RabbitBossScript::SpawnAllFakeBunnies() {
    if (!FakeBunnyGameObject) return;
    for (int32_t i = 0; i < kSlots - 1; ++i) {
        const auto slot = static_cast<size_t>(i);
        GameObject* fake = Object::Instantiate(*FakeBunnyGameObject, bossScript ? bossScript->transform() : nullptr);
        if (!fake || fake->transform()->childCount() == 0) continue;
        fake->transform()->set_position(BunnySpawnPositions[slot]);
        fake->transform()->set_rotation(Euler(BunnySpawnRotations[slot]));
        // Child 0 is the tappable bunny; the root carries the tag and the slot. Both lists grow
        // together, with an empty handle where no collider is found, so HideFakeBunnies can pair
        // them by index.
        Transform* child = fake->transform()->GetChild(0);
        BunnySpawnedTransforms.emplace_back(child);
        FakeBunnyColliders.emplace_back(child->GetComponent<Collider2D>());
    }
}

namespace {
// Pops a bunny up from a unit below its place.
void PopUp(Transform* t) {
    // Resetting the local height also wipes out the depth MoveBunnyY left after the opening.
    // Because it is local to a tilted root, the bunny rises along its lean.
    t->localPosition = {t->localPosition.x, -1, t->localPosition.z};
    Tween::Cancel(t->gameObject());
    Tween::MoveLocal(t->gameObject(), {t->localPosition.x, 0, t->localPosition.z}, kPopSeconds);
}
// Sinks a bunny to a unit below its slot from wherever it is, so it can also cut a rise short.
void Drop(Transform* t) {
    Tween::Cancel(t->gameObject());
    Tween::MoveLocal(t->gameObject(), {t->localPosition.x, -1, t->localPosition.z}, kPopSeconds);
}
} // namespace

// Gives the real bunny a random slot and fills the others with fakes in list order. If realSlot is
// 1, the first fake gets slot 0 and the second gets slot 2.
void RabbitBossScript::RollBunniesIn() {
    const int32_t realSlot = Random::Range(0, kSlots);
    // A copy, because dealing erases entries and the next round needs the full list.
    std::vector<Handle<Transform>> fakes = BunnySpawnedTransforms;
    for (int32_t i = 0; i < kSlots; ++i) {
        const auto slot = static_cast<size_t>(i);
        Transform* used = nullptr;
        Transform* place = nullptr;
        if (i == realSlot) {
            place = BunnyRoot();
            used = transform();
        } else {
            if (fakes.empty()) continue;
            used = fakes.front().get();
            fakes.erase(fakes.begin());
            // A destroyed fake still uses up its turn, and that slot stays empty for the round.
            if (!used) continue;
            // HideFakeBunnies turned these colliders off at the last phase's first hit.
            if (auto* c = used->GetComponent<Collider2D>()) c->set_enabled(true);
            place = used->parent();
        }
        if (place) {
            place->set_position(BunnySpawnPositions[slot]);
            place->set_rotation(Euler(BunnySpawnRotations[slot]));
        }
        PopUp(used);
    }
}

// Sinks the fakes and makes them untappable; a null exception spares none. The collider goes off
// before the exception is compared, so a spared fake stays up but takes no taps.
void RabbitBossScript::HideFakeBunnies(const GameObject* exception) {
    for (size_t i = 0; i < BunnySpawnedTransforms.size(); ++i) {
        Transform* t = BunnySpawnedTransforms[i].get();
        Transform* parent = t ? t->parent() : nullptr;
        if (!parent || parent->gameObject()->tag != FakeBunnyTag) continue;
        if (i < FakeBunnyColliders.size())
            if (Collider2D* c = FakeBunnyColliders[i].get()) c->set_enabled(false);
        if (parent->gameObject() != exception) Drop(t);
    }
}

// Clears the field and deals a new round after two waits of 0.75 s. After a wrong pick the real
// bunny sinks together with the fakes. After a phase's last hit it stays up through the first
// wait, which leaves room for its 0.3 s hit move, and sinks during the second.
Routine RabbitBossScript::ContinueBossPhase(bool lastHitPassed) {
    SetCollisionState(false);
    for (auto& fake : BunnySpawnedTransforms)
        if (Transform* t = fake.get()) Drop(t);
    if (!lastHitPassed) Drop(transform());
    co_await WaitForSeconds{kPopSeconds};
    // The collider is still off here, so the real bunny cannot be hit until the second wait is
    // over.
    CurrentBunnyState = BunnyState::Active;
    if (lastHitPassed) Drop(transform());
    co_await WaitForSeconds{kPopSeconds};
    PlayState(IdleAnimatorState);
    SetCollisionState(true);
    RollBunniesIn();
    PlayMusic();
}

// A fake without the script adds an empty handle, which IncorrectBunnyHit skips.
void RabbitBossScript::InitBunnyScripts() {
    for (auto& t : BunnySpawnedTransforms)
        if (Transform* fake = t.get()) FakeBunnyScripts.emplace_back(fake->GetComponent<FakeBunnyScript>());
}

// ---- death ----

Routine RabbitBossScript::EndBossPhase() {
    // Set first, so further taps on the bunny fall into the Death case and change no count.
    CurrentBunnyState = BunnyState::Death;
    // The sixteenth hit has won: the win is the player's now, and the clock stops, so neither a
    // kill nor running out during the death loses it.
    if (BossScript* boss = bossScript.get()) {
        boss->PauseTimer();
        boss->RecordWinNow();
    }
    PlayState(DeathState);
    // The root travels and not the bunny's own object, so this leaves a tween on the bunny alone.
    if (Transform* root = BunnyRoot()) Tween::Move(root->gameObject(), CenterOfScreen, 2.0f);
    if (Animator* head = headAnimator.get()) head->Play(CosmeticItemsAnimatorStates);
    if (Renderer* face = BunnyHeadRenderer.get()) face->sprite = BunnyDeathFace;
    AudioManager::Play(BunnyEndCharge);
    if (CameraShaker* shaker = CamShakeInstance.get()) shaker->ShakeOnce(3, 16.29f, 4.5f, 4.5f, {0.4f, 0.15f, 0}, {0, 0, 0});
    // Counted from the last hit, the glow shows at 1 s, the explosion sounds at 4 s and the fight
    // closes at 4.1 s.
    co_await WaitForSeconds{1.0f};
    if (GameObject* burst = BunnyEndParticleEffect.get()) burst->SetActive(true);
    co_await WaitForSeconds{3.0f};
    AudioManager::Play(BunnyEndExplosion);
    FadeGUI::FadeIn(0.1f, Color::White());
    // Equal to the fade-in, so the bunny and the fakes are taken away behind full white.
    // Everything after this wait runs in one step.
    co_await WaitForSeconds{0.1f};
    FadeGUI::FadeOut(1.0f);
    if (GameObject* burst = BunnyEndParticleEffect.get()) burst->SetActive(false);
    if (Transform* root = BunnyRoot()) root->gameObject()->SetActive(false);
    // The fakes hang under the boss, so hiding the bunny's root does not remove them. The list
    // holds their children, hence the step up to the parent.
    for (auto& t : BunnySpawnedTransforms)
        if (Transform* fake = t.get(); fake && fake->parent()) Object::Destroy(fake->parent()->gameObject());
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->FadeLightIntensity(0, 1, false);
    if (BossScript* boss = bossScript.get()) boss->EndBossSuccess();
}

// Also covers a fight that ends before EndBossPhase has run: the borrowed music channel goes back,
// the fakes are removed, and the light and the screen fade are undone. Fakes that are already gone
// give null and are passed over.
void RabbitBossScript::OnDestroy() {
    if (AudioSource* channel = InterruptableAudioSource.get()) AudioManager::ReturnInterruptableAudioSource(channel);
    InterruptableAudioSource = {};
    for (auto& t : BunnySpawnedTransforms)
        if (Transform* fake = t.get(); fake && fake->parent()) Object::Destroy(fake->parent()->gameObject());
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->FadeLightIntensity(0, 1, false);
    FadeGUI::FadeOut(1.0f);
}

// A state the animator does not know is passed over silently, so the names set in BuildRabbitFight
// have to match those in AddMoves.
void RabbitBossScript::PlayState(const std::string& state) {
    if (Animator* a = animator.get(); a && a->HasState(state)) a->Play(state);
}

// The upper bound of the range is left out, so the index stays valid; an empty list plays nothing.
void RabbitBossScript::PlayRandomState(const std::vector<std::string>& states) {
    if (!states.empty()) PlayState(states[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(states.size())))]);
}

void RabbitBossScript::StopMusic() {
    if (AudioSource* channel = InterruptableAudioSource.get()) channel->Stop();
}

void RabbitBossScript::PlayMusic() {
    if (AudioSource* channel = InterruptableAudioSource.get()) channel->Play();
}

// ---- fake bunny ----

void FakeBunnyScript::Start() {
    thisHologramEffect.clear();
    for (HologramEffect* effect : gameObject()->GetComponentsInChildren<HologramEffect>(true)) thisHologramEffect.emplace_back(effect);
    if (Animator* a = thisAnimator.get(); a && a->HasState(IdleAnimationName)) a->Play(IdleAnimationName);
    // The holograms have to be collected before this, as it walks that list.
    SetAllHolograms(false);
    SetUpCosmeticItemsBasedOnDifficulty();
}

void FakeBunnyScript::SetAllHolograms(bool status) {
    for (auto& effect : thisHologramEffect)
        if (HologramEffect* e = effect.get()) e->set_enabled(status);
}

// Dresses the fake once challenge mode is on. Until then the fakes stay bare-headed, and the item
// the real bunny wears tells it apart.
void FakeBunnyScript::SetUpCosmeticItemsBasedOnDifficulty() {
    if (!RabbitBossScript::ChallengeModeEnabled()) return;
    // The drawn item belongs to the real bunny and serves as a name here: the fake looks up its
    // own hidden piece of that name and shows it.
    Transform* item = RabbitBossScript::GetAvailableCosmeticItem();
    if (!item) return;
    for (Transform* t : gameObject()->GetComponentsInChildren<Transform>(true))
        if (t->gameObject()->name() == item->gameObject()->name()) {
            t->gameObject()->SetActive(true);
            return;
        }
}

// Raises the hologram from clear to full over one second. The effects are all enabled, but the
// first alone is faded. A fake already at full is left as it is.
void FakeBunnyScript::FadeOut() {
    SetAllHolograms(true);
    HologramEffect* first = thisHologramEffect.empty() ? nullptr : thisHologramEffect.front().get();
    if (!first || first->alpha() >= 1) return;
    // The tween may outlive the effect, so the update goes through a handle.
    Handle<HologramEffect> effect(first);
    Tween::Value(gameObject(), 0.0f, 1.0f, 1.0f).setOnUpdate([effect](float a) {
        if (HologramEffect* e = effect.get()) e->set_alpha(a);
    });
}

// The alpha has to return to 0, or FadeOut would take the next pick for one already shown.
void FakeBunnyScript::ResetFade() {
    if (HologramEffect* first = thisHologramEffect.empty() ? nullptr : thisHologramEffect.front().get()) first->set_alpha(0);
    SetAllHolograms(false);
}

// ---- template ----

namespace {

constexpr const char* kFakePath = "Bosses/FakeBunny";
constexpr const char* kHitEffectPath = "Bosses/BunnyHitEffect";
constexpr const char* kBunnyTag = "Bunny";
constexpr const char* kFakeTag = "FakeBunny";
constexpr Vector3 kOpeningPlace{0, 4.5f, kBunnyDepth};
constexpr float kBunnyScale = 0.8f;

// Head items by kind: the real bunny wears one, each fake another of the same kind (each is its
// picture's name).
struct HeadItem {
    const char* name;
    Vector3 size;
};
struct HeadItemGroup {
    const char* name;
    HeadItem items[3];
};
// Item names do double duty, as picture names and as the key by which a fake finds its copy, so
// they have to differ across groups too. Three to a group is enough for the real bunny and two
// fakes.
constexpr HeadItemGroup kHeadItems[] = {
    {"Hats", {{"TopHat", {0.7f, 0.5f, 1}}, {"Crown", {0.7f, 0.35f, 1}}, {"Beanie", {0.75f, 0.3f, 1}}}},
    {"Flowers", {{"Daisy", {0.35f, 0.35f, 1}}, {"Rose", {0.35f, 0.35f, 1}}, {"Violet", {0.35f, 0.35f, 1}}}},
};

// A piece of the bunny: its picture over a unit square scaled to its size.
GameObject* Piece(Transform* parent, const std::string& name, Vector3 at, Vector3 size, const char* picture) {
    GameObject* piece = GameObject::Create(name, parent);
    piece->transform()->localPosition = at;
    piece->transform()->localScale = size;
    piece->AddComponent<MeshRenderer>()->sprite = BossArt::PartPath("Bunny", picture);
    return piece;
}

// A squash, a wobble or a spin of the bunny's shape, back at rest at its end.
void AddMoves(Animator* animator, Transform* shape) {
    Handle<Transform> t(shape);
    // Here n is the progress through the state, and the sine makes the squash peak halfway: at
    // 0.12 the shape is 1.12 wide and 0.88 high at n = 0.5, and 1 by 1 at the end. A negative
    // squash stretches it upward, 0.8 by 1.2 for -0.2. Whole turns finish upright: 3 turns are
    // 1080 degrees.
    auto move = [t](const char* name, float seconds, float squash, float turns) {
        // A timed state hands over to IdleClip; one of zero seconds, such as BunnyDeath1, names no
        // successor.
        return Animator::State{name, seconds, seconds > 0 ? "IdleClip" : "", [t, squash, turns](float n) {
                                   Transform* s = t.get();
                                   if (!s) return;
                                   const float wave = std::sin(n * Mathf::PI);
                                   s->localScale = {1 + squash * wave, 1 - squash * wave, 1};
                                   s->localRotation = Quaternion::Euler(0, 0, turns * 360.0f * n);
                               }};
    };
    // Restores both scale and rotation, so a move cut short by another state leaves no squash or
    // tilt behind.
    animator->AddState({"IdleClip", 0, "", [t](float) {
                            if (Transform* s = t.get()) {
                                s->localScale = {1, 1, 1};
                                s->localRotation = Quaternion::Identity();
                            }
                        }});
    animator->AddState(move("Laughter", 1.2f, 0.12f, 0));
    animator->AddState(move("BunnyHit1", 0.3f, 0.25f, 0));
    animator->AddState(move("BunnyHit2", 0.3f, -0.2f, 0));
    animator->AddState(move("BunnyHurt1", 0.2f, 0.1f, 0));
    animator->AddState(move("BunnyHurt2", 0.2f, -0.1f, 0));
    animator->AddState(move("BunnyFailedHit", 0.3f, 0.05f, 0));
    animator->AddState(move("BunnyDeath1", 0, 0.15f, 3));
}

// The bunny's look, the same for the real one and the fakes: body, head, ears and every head item
// (hidden). The shape is the object that takes taps.
GameObject* BuildBunnyShape(Transform* parent, Renderer** head, std::vector<GameObject*>* groups) {
    GameObject* bunny = GameObject::Create("Bunny", parent);
    bunny->transform()->localScale = {kBunnyScale, kBunnyScale, 1};  // the side slots lie near the screen's edges
    // The box is on the bunny, outside the animated shape, so a squash does not change what can be
    // tapped. Scaled by 0.8 it covers 1.04 by 1.6 units.
    bunny->AddComponent<BoxCollider2D>()->size = {1.3f, 2.0f};
    GameObject* shape = GameObject::Create("Shape", bunny->transform());
    Piece(shape->transform(), "Body", {0, -0.35f, 0}, {1.2f, 1.2f, 1}, "Body");
    // Small steps in negative z stack the pieces toward the camera: head -0.01, nose -0.02, head
    // items -0.03.
    GameObject* headPiece = Piece(shape->transform(), "Head", {0, 0.5f, -0.01f}, {0.85f, 0.75f, 1}, "Head");
    Piece(shape->transform(), "EarLeft", {-0.25f, 1.05f, 0}, {0.26f, 0.6f, 1}, "Ear");
    Piece(shape->transform(), "EarRight", {0.25f, 1.05f, 0}, {0.26f, 0.6f, 1}, "Ear");
    Piece(shape->transform(), "Nose", {0, 0.45f, -0.02f}, {0.16f, 0.12f, 1}, "Nose");
    // Both out-pointers may be null, as they are for the fakes.
    if (head) *head = headPiece->GetComponent<MeshRenderer>();
    GameObject* items = GameObject::Create("HeadItems", shape->transform());
    for (const HeadItemGroup& g : kHeadItems) {
        GameObject* group = GameObject::Create(g.name, items->transform());
        for (const HeadItem& item : g.items) Piece(group->transform(), item.name, {0, 0.95f, -0.03f}, item.size, item.name)->SetActive(false);
        if (groups) groups->push_back(group);
    }
    AddMoves(bunny->AddComponent<Animator>(), shape->transform());
    return bunny;
}

GameObject* BuildFakeBunny(Transform* parent) {
    GameObject* root = GameObject::Create("FakeBunny", parent);
    // Update and HideFakeBunnies know a fake by this tag on its root.
    root->tag = kFakeTag;
    // Built first, so that it is child 0, the one SpawnAllFakeBunnies fetches.
    GameObject* bunny = BuildBunnyShape(root->transform(), nullptr, nullptr);
    auto* fake = bunny->AddComponent<FakeBunnyScript>();
    fake->thisAnimator = bunny->GetComponent<Animator>();
    // Shown over the fake once it is picked: a see-through blue copy of its outline.
    GameObject* hologram = Piece(bunny->transform(), "Hologram", {0, 0.2f, -0.1f}, {1.4f, 2.1f, 1}, "Hologram");
    // Alpha 0 keeps the copy unseen until FadeOut raises it.
    hologram->GetComponent<MeshRenderer>()->color = {0.35f, 0.85f, 1, 0};
    hologram->AddComponent<HologramEffect>();
    return root;
}

GameObject* BuildHitEffect(Transform* parent) {
    GameObject* flash = GameObject::Create("BunnyHitEffect", parent);
    flash->transform()->localScale = {0.5f, 0.5f, 1};
    auto* look = flash->AddComponent<MeshRenderer>();
    look->sprite = BossArt::kBurst;
    look->color = {1, 0.95f, 0.6f, 0.9f};
    // Grows from 0.5 to 1.2 in a quarter of a second, then holds until the one-second limit in
    // SpawnHitEffect removes it.
    Tween::Scale(flash, {1.2f, 1.2f, 1}, 0.25f);
    return flash;
}

} // namespace

void RegisterRabbitTemplates() {
    Resources::RegisterTemplate(kFakePath, BuildFakeBunny);
    Resources::RegisterTemplate(kHitEffectPath, BuildHitEffect);
}

RabbitBossScript* BuildRabbitFight(const BossTemplateParts& parts) {
    Transform* root = parts.root->transform();
    // The bunny is its own shape and takes its own taps; the plain shape is set aside.
    EditorEventUtility::RemoveAllPersistentListeners(parts.bodyTap->CallbackHit);
    parts.body->SetActive(false);

    GameObject* bunnyRoot = GameObject::Create("BunnyRoot", root);
    bunnyRoot->tag = kBunnyTag;
    Renderer* head = nullptr;
    std::vector<GameObject*> groups;
    GameObject* bunny = BuildBunnyShape(bunnyRoot->transform(), &head, &groups);
    auto* rabbit = bunny->AddComponent<RabbitBossScript>();
    rabbit->bossScript = parts.script;
    rabbit->animator = bunny->GetComponent<Animator>();
    // Found by the names BuildBunnyShape gives, so the two have to change together.
    GameObject* headItems = bunny->transform()->Find("Shape")->Find("HeadItems")->gameObject();
    // A second animator on the holder of all the head items, so whichever one is worn falls
    // without a move of its own.
    auto* fall = headItems->AddComponent<Animator>();
    Handle<Transform> items(headItems->transform());
    fall->AddState({"Worn", 0, "", [](float) {}});
    // Even speed sideways and the square of n downward make a falling arc: (0.2, -0.375) at
    // halfway, (0.4, -1.5) at the end.
    fall->AddState({"HeadItemsFallOff", 1.0f, "", [items](float n) {
                        if (Transform* t = items.get()) t->localPosition = {0.4f * n, -1.5f * n * n, 0};
                    }});
    rabbit->headAnimator = fall;
    rabbit->BunnyHeadRenderer = head;
    rabbit->BunnyDeathFace = BossArt::PartPath("Bunny", "DeathFace");
    for (GameObject* g : groups) rabbit->CosmeticItemGroups.emplace_back(g);
    rabbit->BunnyCollider = bunny->GetComponent<BoxCollider2D>();
    rabbit->FakeBunnyGameObject = Resources::Load<Template>(kFakePath);
    // Has to equal the tag BuildFakeBunny sets, or taps on fakes would count as misses.
    rabbit->FakeBunnyTag = kFakeTag;
    rabbit->HitEffect = Resources::Load<Template>(kHitEffectPath);
    rabbit->BunnyStates = {"BunnyHurt1", "BunnyHurt2"};
    rabbit->BunnyHitStates = {"BunnyHit1", "BunnyHit2"};
    for (const char* clip : {"BunnyHit1", "BunnyHit2", "BunnyHit3"}) rabbit->BunnyAudioHit.push_back(AudioClip::Placeholder(clip));
    rabbit->BunnyChooseSuccess = AudioClip::Placeholder("BunnyChooseSuccess");
    rabbit->BunnyChooseError = AudioClip::Placeholder("BunnyChooseError");
    rabbit->BunnyEndCharge = AudioClip::Placeholder("BunnyEndCharge");
    rabbit->BunnyEndExplosion = AudioClip::Placeholder("BunnyEndExplosion");
    rabbit->BunnyFailedHit = AudioClip::Placeholder("BunnyFailedHit");
    rabbit->BunnyMusicIdle = AudioClip::Placeholder("BunnyMusicIdle");
    // A child of the bunny, so it travels to the death position with it; EndBossPhase switches it
    // on and off.
    GameObject* burst = GameObject::Create("EndGlow", bunny->transform());
    burst->transform()->localPosition = {0, 0.2f, -0.2f};
    burst->transform()->localScale = {2.4f, 2.8f, 1};
    auto* glow = burst->AddComponent<MeshRenderer>();
    glow->sprite = BossArt::kGlow;
    glow->color = {1, 0.9f, 0.4f, 0.6f};
    burst->SetActive(false);
    rabbit->BunnyEndParticleEffect = burst;
    rabbit->BunnyInitialSpawnLocation = kOpeningPlace;
    rabbit->BossCameraReference = Camera::main();
    rabbit->CamShakeInstance = CameraShaker::Instance();

    // The opening runs with the fight, before the first tap; the bunny takes no taps once it ends.
    parts.script->onBossActivate.AddPersistentListener(rabbit, &RabbitBossScript::StartLaughterBossPhase, "StartLaughterBossPhase");
    for (auto* end : {&parts.script->onBossSuccess, &parts.script->onBossFailure})
        end->AddPersistentListener(rabbit, "SetCollisionState", [rabbit] { rabbit->SetCollisionState(false); });
    return rabbit;
}
