/*
 * Runs a fight in which moles rise from a field of spawn locations and tapping them hurts the
 * boss. Activation starts a timer and sets out the mounds; the tick callback summons batches of
 * moles. A mole takes its location out of AvailableSpawnLocations and gives it back when it is
 * tapped or times out, so that list is what keeps two moles apart. A tap reaches the boss through
 * the mole's success event and lowers its health there. BuildBoleMoleFight wires all of this, and
 * both endings of the fight stop the timer and remove mounds and moles.
 */
#include "bosses/BoleMoleBossScript.h"

#include <algorithm>

#include "bosses/BossHealthHelper.h"
#include "bosses/BossArt.h"
#include "bosses/BossTemplateParts.h"
#include "bosses/EditorEventUtility.h"
#include "core/AudioManager.h"
#include "core/TimerController.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/physics/Collider.h"
#include "ui/GUIextensions.h"
#include "ui/OnMouseDownHelper.h"

using namespace engine;

// ---- the mole ----

void MoleChildScript::OnSuccessDelay(float delay) {
    if (HasBeenCalled) return;  // one tap per mole: a second press must not hurt the boss again
    HasBeenCalled = true;
    StartCoroutine(SuccessRoutine(delay));
}

Routine MoleChildScript::SuccessRoutine(float delay) {
    OnSuccessEvent.Invoke(IsPriorityChild);
    co_await WaitForSeconds{delay};
    OnSuccess();
}

void MoleChildScript::OnSuccess() {
    HasBeenCalled = true;
    // The location goes back before the mole is destroyed, since the mole is what remembers which
    // one it took.
    if (BoleMoleBossScript* boss = BoleMoleBossScriptInstance.get()) boss->DeSpawnTransform(parentTransform);
    HasBeenCalled = false;
    Object::Destroy(gameObject());
}

void MoleChildScript::OnFail() {
    // Stops a timeout on a mole already tapped and, as the flag stays set during the event, a
    // listener that calls back in.
    if (HasBeenCalled) return;
    HasBeenCalled = true;
    if (BoleMoleBossScript* boss = BoleMoleBossScriptInstance.get()) boss->DeSpawnTransform(parentTransform);
    OnFailEvent.Invoke(IsPriorityChild);
    HasBeenCalled = false;
    Object::Destroy(gameObject());
}

// ---- the boss ----

namespace {
constexpr float kLandscapeFieldOfView = 35;
const TimerController::Action TickOf(BoleMoleBossScript* boss) { return {boss, &BoleMoleBossScript::OnTick}; }
} // namespace

void BoleMoleBossScript::Start() {
    if (GUIextensions::IsLandscape) {
        for (auto& cam : SceneCameras)
            if (Camera* c = cam.get()) c->fieldOfView = kLandscapeFieldOfView;
        // Landscape opens the whole field; otherwise only the first CountLimit locations are used.
        CountLimit = static_cast<int32_t>(DefinedSpawnLocations.size());
    }
    // A negative CountLimit must become 0 before the cast, which would turn it into a huge number.
    // With 9 locations, 12 gives 9 and -1 gives 0.
    const size_t limit = std::min(DefinedSpawnLocations.size(), static_cast<size_t>(std::max(0, CountLimit)));
    AvailableSpawnLocations.assign(DefinedSpawnLocations.begin(), DefinedSpawnLocations.begin() + static_cast<ptrdiff_t>(limit));
}

void BoleMoleBossScript::StartGamePlayLoop() {
    TimerController::AddStartTimer(BoleTimerName, 1.0f, 0.5f, true, TickOf(this));
    SpawnMounds();
}

void BoleMoleBossScript::SpawnMounds() {
    if (MoundSpawnExplosion) AudioManager::Play(MoundSpawnExplosion, 0.0f);
    if (GameObject* particles = MoundParticleSystemGameObject.get()) particles->SetActive(true);
    if (!MoundPrefabToSpawn) return;
    const size_t limit = std::min(DefinedSpawnLocations.size(), static_cast<size_t>(std::max(0, CountLimit)));
    for (size_t i = 0; i < limit; ++i) {
        const Transform* location = DefinedSpawnLocations[i].get();
        if (!location) continue;
        GameObject* mound = Object::Instantiate(*MoundPrefabToSpawn, transform());
        CurrentMounds.emplace_back(mound);
        // Our field is seen from the front: its rows lie along y, so the mound keeps the
        // location's height, lowered by its own offset, where a field seen from above keeps y.
        Transform* t = mound->transform();
        const Vector3 at = location->position();
        // The local height must be read before the position is set. With an offset of -0.35, a
        // location at height -0.8 puts the mound at -1.15.
        t->set_position({at.x - 0.001f, at.y + t->localPosition.y, at.z + 0.001f});
    }
}

void BoleMoleBossScript::DeSpawnMounds() {
    for (auto& mound : CurrentMounds)
        if (GameObject* m = mound.get()) Object::Destroy(m);
}

void BoleMoleBossScript::SummonRandomMoleInASpawnLocation() { SummonBatch(Random::value(), Random::value()); }

void BoleMoleBossScript::SummonBatch(float m, float p) {
    int32_t n = 1;
    if (m < ChanceOfSpawningMultiple) {
        // The upper bound is excluded, as the index roll in SummonMole also relies on: with
        // MaxSpawnInstances 5 the roll is 1 to 3 and the batch 2 to 4.
        n = Random::Range(1, MaxSpawnInstances - 1) + 1;
        if (n < 1) return;
    }
    for (int32_t i = 0; i < n; ++i) {
        // With a chance of 0.2 and p at 0.1 the first mole is special; p then becomes 0.2, which
        // is not below 0.2, so the rest are normal.
        if (p < ChanceOfSpawningSpecialInARound) {
            SummonMole(true);
            p = ChanceOfSpawningSpecialInARound;  // only the first of a batch can be special
        } else {
            SummonMole(false);
        }
    }
}

void BoleMoleBossScript::SummonMole(bool special) {
    // Locations destroyed meanwhile are dropped first, so the index below picks a live one.
    std::erase_if(AvailableSpawnLocations, [](const Handle<Transform>& t) { return !t; });
    // A full field ends the call quietly: a batch of 4 with 2 free locations brings up 2 moles.
    if (AvailableSpawnLocations.empty()) return;
    const std::shared_ptr<Template>& tmpl = special ? SpecialMoleToSpawn : NormalMoleToSpawn;
    // Tested before a location is taken, or a missing template would use one up for good.
    if (!tmpl) return;
    const auto i = static_cast<size_t>(Random::Range(0, static_cast<int32_t>(AvailableSpawnLocations.size())));
    Handle<Transform> location = AvailableSpawnLocations[i];
    AvailableSpawnLocations.erase(AvailableSpawnLocations.begin() + static_cast<ptrdiff_t>(i));
    GameObject* mole = Object::Instantiate(*tmpl, location.get());
    mole->transform()->set_position(location->position());
    ActiveChildMoles.emplace_back(mole);
    if (auto* child = mole->GetComponent<MoleChildScript>()) {
        // Set only after the template is built, so the mole's own listeners must look the boss up
        // when they run. Without it and parentTransform the location could not be given back.
        child->BoleMoleBossScriptInstance = this;
        child->OnSuccessEvent.AddListener({this, &BoleMoleBossScript::RegisterSuccessfulHit});
        child->parentTransform = location;
    }
}

void BoleMoleBossScript::RegisterSuccessfulHit(bool isSpecialMole) {
    if (BossHealthHelper* health = BossHealthHelperInstance.get())
        health->DecrementBossHealth(isSpecialMole ? DamageFromSpecial : DamageFromNormal);
}

void BoleMoleBossScript::DeSpawnTransform(Handle<Transform> transformToDeSpawn) {
    if (transformToDeSpawn) AvailableSpawnLocations.push_back(transformToDeSpawn);
}

void BoleMoleBossScript::StopGameplay() {
    DeSpawnMounds();
    TimerController::Stop(BoleTimerName);
    // These moles go without OnSuccess or OnFail, so they raise neither event and return no
    // location.
    for (auto& mole : ActiveChildMoles)
        if (GameObject* m = mole.get()) Object::Destroy(m);
}

// StopGameplay stops the timer but leaves the tick subscribed; this also covers a boss destroyed
// in mid-fight.
void BoleMoleBossScript::OnDestroy() {
    // The timer's name outlives the fight: stop it and take this boss's tick off it.
    TimerController::StopAndUnsubscribe(BoleTimerName, TickOf(this));
}

// ---- template ----

namespace {

constexpr float kMoleLife = 1.4f;     // seconds a mole stays up untapped
constexpr float kTappedDelay = 0.25f;  // a tapped mole shows its hit before it goes
constexpr float kColumns[] = {-1.5f, 0, 1.5f};
constexpr float kRows[] = {-1.6f, -0.8f, 0};  // below the boss, over the field

// Leaves the mole's location when nobody tapped it in time.
class MoleTimeout : public Component {
public:
    float seconds = kMoleLife;
    void Start() override {
        Handle<MoleChildScript> mole(GetComponent<MoleChildScript>());
        StartCoroutine(CoroutineAfter(seconds, mole));
    }

protected:
    bool WantsUpdate() const override { return false; }

private:
    // Static and given a handle, so nothing of this component is touched after the wait.
    static Routine CoroutineAfter(float s, Handle<MoleChildScript> mole) {
        co_await WaitForSeconds{s};
        if (MoleChildScript* m = mole.get()) m->OnFail();
    }
};

std::shared_ptr<Template> MoleTemplate(bool special) {
    auto tmpl = std::make_shared<Template>();
    tmpl->build = [special](Transform* parent) {
        const char* name = special ? "SpecialMole" : "Mole";
        GameObject* mole = BossPiece(parent, name, {0, 0, -0.6f}, {0.7f, 0.7f, 0.2f}, BossArt::PartPath("BoleMole", name), true);
        auto* child = mole->AddComponent<MoleChildScript>();
        child->IsPriorityChild = special;
        child->OnFailEvent.AddPersistentListener(child, "RegisterFailedHit", [child](bool isSpecial) {
            if (BoleMoleBossScript* boss = child->BoleMoleBossScriptInstance.get()) boss->RegisterFailedHit(isSpecial);
        });
        auto* tap = mole->AddComponent<OnMouseDownHelper>();
        tap->CallbackHit.AddPersistentListener(child, "OnSuccessDelay", [child] { child->OnSuccessDelay(kTappedDelay); });
        Handle<GameObject> self(mole);
        // The squash lasts exactly as long as the delay before removal, so it ends as the mole
        // goes.
        child->OnSuccessEvent.AddPersistentListener(mole, "Squash", [self](bool) {
            if (GameObject* m = self.get()) Tween::Scale(m, {1.2f, 0.3f, 1}, kTappedDelay);
        });
        mole->AddComponent<MoleTimeout>();
        // Starts at a fifth of its height, which the tween below raises to full size.
        mole->transform()->localScale = {1, 0.2f, 1};
        Tween::Scale(mole, {1, 1, 1}, 0.15f);  // pops up
        return mole;
    };
    return tmpl;
}

std::shared_ptr<Template> MoundTemplate() {
    auto tmpl = std::make_shared<Template>();
    tmpl->build = [](Transform* parent) {
        return BossPiece(parent, "Mound", {0, -0.35f, -0.3f}, {1.0f, 0.25f, 0.1f}, BossArt::PartPath("BoleMole", "Mound"), false);
    };
    return tmpl;
}

} // namespace

void BuildBoleMoleFight(const BossTemplateParts& parts, BoleMoleBossScript* mole) {
    Transform* root = parts.root->transform();
    // The boss watches from above its field, below its HUD.
    parts.body->transform()->localPosition = {0, 1.0f, 0};
    parts.body->transform()->localScale = {0.6f, 0.6f, 1};
    // Only the moles hurt it.
    EditorEventUtility::RemoveAllPersistentListeners(parts.bodyTap->CallbackHit);
    // Rows form the outer loop, so the order is lowest row first, left to right: a CountLimit of 6
    // leaves out the row at height 0.
    for (float y : kRows)
        for (float x : kColumns) {
            GameObject* location = GameObject::Create("SpawnLocation", root);
            location->transform()->localPosition = {x, y, 0};
            mole->DefinedSpawnLocations.emplace_back(location->transform());
        }
    mole->MoundPrefabToSpawn = MoundTemplate();
    mole->NormalMoleToSpawn = MoleTemplate(false);
    mole->SpecialMoleToSpawn = MoleTemplate(true);
    mole->BossHealthHelperInstance = parts.health;

    mole->onBossActivate.AddPersistentListener(mole, &BoleMoleBossScript::StartGamePlayLoop, "StartGamePlayLoop");
    mole->OnTickCallback.AddPersistentListener(mole, &BoleMoleBossScript::SummonRandomMoleInASpawnLocation,
                                               "SummonRandomMoleInASpawnLocation");
    mole->onBossSuccess.AddPersistentListener(mole, &BoleMoleBossScript::StopGameplay, "StopGameplay");
    mole->onBossFailure.AddPersistentListener(mole, &BoleMoleBossScript::StopGameplay, "StopGameplay");
}
