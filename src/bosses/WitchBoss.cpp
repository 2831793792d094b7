/*
 * Runs the witch's fight as a loop: a random sequence of lights to repeat, a window in which hits
 * land, then a flight to an unlocked biome. StartBoss binds the targets, and StartMatchingPhase
 * draws the sequence that OnTargetTapped checks. A wrong tap, the window's end or a full count of
 * hits leads to StartEscapePhase, and OnBiomePortalTapped brings her back to matching. The phase
 * methods hold the rules and raise events; BuildWitchFight hangs the look, the portal and the
 * instruction line on those events. m_hiddenPhase and m_isVulnerable decide which taps count.
 */
#include "bosses/WitchBoss.h"

// Sections: targets, portal, fight, flight, template.

#include <string>

#include "bosses/BossArt.h"
#include "bosses/BossTemplateParts.h"
#include "bosses/EditorEventUtility.h"
#include "bosses/UIBossInstruction.h"
#include "bosses/UIBossTimer.h"
#include "core/AudioManager.h"
#include "core/CoroutineUtility.h"
#include "core/Localizer.h"
#include "engine/Audio.h"
#include "engine/Material.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/ChatBoxController.h"
#include "fx/OverTimeMovers.h"
#include "mining/Biome.h"
#include "mining/BiomeController.h"
#include "mining/BlockLevelManager.h"
#include "mining/BlockScriptableObject.h"
#include "progression/RecordsController.h"
#include "state/GameBalance.h"
#include "state/GameDataBiomes.h"
#include "ui/OnMouseDownHelper.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"

using namespace engine;

namespace {
constexpr float kPulseSeconds = 0.75f;      // between two lights of a sequence
constexpr float kVulnerableSeconds = 5.0f;  // open to hits after a correct sequence
constexpr float kIntroToMatching = 2.0f;
constexpr float kCoolingSeconds = 2.0f;  // after the fifth hit, before she flees
constexpr float kFleeSeconds = 2.0f;     // the clock stands still while she vanishes
constexpr float kChatDelay = 1.0f;
constexpr float kReturnToMatching = 1.5f;
constexpr float kTargetAlpha = 0.3f;  // unlit
constexpr float kTimerTopMatching = 1.0f, kTimerTopHunting = 0.95f, kTimerMoveSeconds = 0.5f;
constexpr float kPortalSeconds = 1.0f;
constexpr float kHardArenaWins = 3;  // more wins than this turn the arena
} // namespace

// ---- targets ----

void WitchBossMatchTarget::OnTap() {
    if (!clickable) return;
    WitchBoss* witch = parentScript.get();
    if (!witch) return;
    // The witch changes phase inside this call, so after the last correct tap the vulnerable phase
    // has already begun when OnCorrectTap is raised.
    if (witch->OnTargetTapped(targetId)) {
        OnCorrectTap.Invoke();
        Pulse();
    } else {
        OnIncorrectTap.Invoke();
    }
}

// An id outside the colour table gives white, so a target without a colour can still be seen.
Color WitchBossMatchTarget::GetColorForId() const {
    if (targetId >= 0 && static_cast<size_t>(targetId) < colorByIndex.size()) return colorByIndex[static_cast<size_t>(targetId)];
    return Color::White();
}

void WitchBossMatchTarget::AssignColor(Color color) {
    // The colour's own alpha is dropped: a target rests at 0.3, and LightUp fades back to that
    // same value.
    if (Renderer* r = meshRenderer.get()) r->color = {color.r, color.g, color.b, kTargetAlpha};
}

void WitchBossMatchTarget::UpdateView() {
    AssignColor(GetColorForId());
    // 0 below, 1 left, 2 above, 3 right of the witch.
    const float s = targetId == 0 || targetId == 1 ? -1.0f : 1.0f;
    // Odd ids lie on the x axis and even ones on the y axis, 2 units out: id 1 gives (-2, 0, 0)
    // and id 2 gives (0, 2, 0). An id of 4 would land on the same spot as 2.
    transform()->localPosition = targetId % 2 == 1 ? Vector3{2 * s, 0, 0} : Vector3{0, 2 * s, 0};
}

// Null for an id without a cue, which PlayCueForId passes over in silence.
std::shared_ptr<AudioClip> WitchBossMatchTarget::GetAudioCueForId() const {
    if (targetId >= 0 && static_cast<size_t>(targetId) < sfxByIndex.size()) return sfxByIndex[static_cast<size_t>(targetId)];
    return nullptr;
}

void WitchBossMatchTarget::PlayCueForId() const {
    if (auto clip = GetAudioCueForId()) AudioManager::Play(clip);
}

// ---- portal ----

void WitchBossBiomeTarget::OnTap() {
    if (!isClickable) return;
    if (WitchBoss* witch = parentScript.get()) witch->OnBiomePortalTapped(targetBiome);
}

namespace {
// A hidden portal takes no taps, so what lies under it gets them.
void FadePortal(CanvasGroup* group, bool shown, float delay) {
    if (!group) return;
    // Raycasts switch at once, ahead of the delay and the fade, so a portal on its way out stops
    // catching taps straight away.
    group->blocksRaycasts = shown;
    const float scale = shown ? 1.0f : 0.01f;
    Tween::Alpha(group->gameObject(), shown ? 1.0f : 0.0f, kPortalSeconds).setEase(Ease::OutCirc).setDelay(delay);
    Tween::Scale(group->gameObject(), {scale, scale, 1}, kPortalSeconds)
        .setEase(shown ? Ease::OutElastic : Ease::InElastic)
        .setDelay(delay);
}
} // namespace

void WitchBossBiomeTarget::ShowWithDelay(float delay) { FadePortal(fadeGroup.get(), true, delay); }
void WitchBossBiomeTarget::HideWithDelay(float delay) { FadePortal(fadeGroup.get(), false, delay); }
void WitchBossBiomeTarget::Show() { ShowWithDelay(0); }
void WitchBossBiomeTarget::Hide() { HideWithDelay(0); }

// ---- fight ----

void WitchBoss::StartBoss(std::shared_ptr<BossData> bData, float timerOverride) {
    BossScript::StartBoss(std::move(bData), timerOverride);
    m_isVulnerable = false;
    for (size_t i = 0; i < matchTargets.size(); ++i) {
        WitchBossMatchTarget* target = matchTargets[i].get();
        if (!target) continue;
        target->parentScript = this;
        // The id is the target's place in the list, and StartMatchingPhase draws from that same
        // range. It must be set before UpdateView, which takes colour and position from it, and
        // before the target goes into the dictionary.
        target->targetId = static_cast<int32_t>(i);
        target->UpdateView();
        m_targetDict[target->targetId] = target;
    }
    Listen(true);
    SetupWallsForCurrentBiome();
    CheckForHardDifficulty();
}

void WitchBoss::EndBossFailure() {
    // Set before the base ends the fight, so a matching phase still waiting on a timer finds it
    // and does not start.
    m_fightLost = true;
    SetTargetsClickable(false);
    BossScript::EndBossFailure();
}

// Removing before adding keeps one subscription each, even when StartBoss runs again. Biome
// changes are followed even when there is no screen manager.
void WitchBoss::Listen(bool on) {
    const Delegate<void(const std::string&, bool)> screens(this, &WitchBoss::OnScreenChange);
    const Delegate<void()> biomes(this, &WitchBoss::OnBiomeChange);
    UIScreenManager* manager = UIScreenManager::Instance.get();
    if (manager) manager->OnScreenChange.Remove(screens);
    BiomeController::BiomeChange.Remove(biomes);
    if (!on) return;
    if (manager) manager->OnScreenChange.Add(screens);
    BiomeController::BiomeChange.Add(biomes);
}

void WitchBoss::StopListeningForBiomeChange() { Listen(false); }
void WitchBoss::OnDestroy() { StopListeningForBiomeChange(); }

void WitchBoss::CheckForHardDifficulty() {
    // With 3 recorded wins the arena stands still; with 4 it turns.
    if (RotateOverTime* arena = rotateOverTimeInstance.get())
        arena->set_enabled(RecordsController::GetIntRecord(Record::BossWitchWins) > kHardArenaWins);
}

void WitchBoss::OnIntroFinish() {
    OnIntroEvent.Invoke();
    StartCoroutine(CoroutineUtility::SimpleTimer(kIntroToMatching, [this] {
        StartMatchingPhase();
        ShowBossTimer();
    }));
}

void WitchBoss::StartMatchingPhase() {
    // A lost fight is cleaned up soon; a late phase must not leave the menus blocked after it.
    if (m_fightLost || Success) return;
    // The block taken here lasts through matching and the vulnerable window, until
    // DelayedStartEscapePhase releases it.
    if (UIScreenManager* m = UIScreenManager::Instance.get()) m->RegisterClickBlockSource(kClickBlockSource);
    OnEnterMatchingPhase.Invoke();
    for (auto& handle : matchTargets) {
        WitchBossMatchTarget* target = handle.get();
        if (!target) continue;
        if (GameObject* shown = target->visibleRoot.get()) shown->SetActive(true);
        target->OnShow();
    }
    m_targetOrder.clear();
    const int32_t count = static_cast<int32_t>(matchTargets.size());
    // Each full set of hits makes the sequence one longer: a start length of 3 in phase 2 gives 5
    // draws. Draws are independent, so the same target can come twice in a row. Without targets
    // nothing is drawn.
    for (int32_t i = 0; i < sequenceStartLength + m_phase && count > 0; ++i) m_targetOrder.push_back(Random::Range(0, count));
    StartCoroutine(ShowPattern());
    // The next tap is checked against the first entry of the new sequence.
    m_tapIndex = 0;
}

Routine WitchBoss::ShowPattern() {
    // The coroutine walks its own copy, since m_targetOrder may be refilled while it waits between
    // lights.
    const std::vector<int32_t> order = m_targetOrder;
    for (int32_t id : order) {
        // An id whose target is gone still takes its beat, so the rhythm holds. Four entries take
        // 4 x 0.75 = 3 s.
        auto it = m_targetDict.find(id);
        if (WitchBossMatchTarget* target = it == m_targetDict.end() ? nullptr : it->second.get()) {
            target->Pulse();
            target->PlayCueForId();
        }
        co_await WaitForSeconds{kPulseSeconds};
    }
    // The last light has had its full beat by now, so the answer starts after the whole pattern.
    SetTargetsClickable(true);
}

void WitchBoss::SetTargetsClickable(bool clickable) {
    for (auto& handle : matchTargets)
        if (WitchBossMatchTarget* target = handle.get()) target->clickable = clickable;
}

// For the order 2, 0, 2 the first two correct taps move the index to 2, and the third makes it 3,
// the length of the sequence, which opens the vulnerable window. A wrong id sends her fleeing at
// once, with no second try at the same sequence.
bool WitchBoss::OnTargetTapped(int32_t tapId) {
    const size_t at = static_cast<size_t>(m_tapIndex);
    // The range tests come first because they guard the lookup; a tap past the end of the sequence
    // counts as wrong.
    if (m_tapIndex < 0 || at >= m_targetOrder.size() || m_targetOrder[at] != tapId) {
        OnIncorrectHit.Invoke();
        StartEscapePhase();
        return false;
    }
    ++m_tapIndex;
    if (static_cast<size_t>(m_tapIndex) == m_targetOrder.size()) StartVulnerablePhase();
    return true;
}

void WitchBoss::StartVulnerablePhase() {
    // Further taps on the lights would run past the finished sequence, count as wrong and start
    // the flight.
    SetTargetsClickable(false);
    m_isVulnerable = true;
    OnEnterVulnerablePhase.Invoke();
    StopVulnerableTimer();
    m_vulnerableExitRoutine = StartCoroutine(VulnerableExit());
    // Hits count per window, while boss health carries over from one window to the next.
    m_numHitsThisPhase = 0;
}

Routine WitchBoss::VulnerableExit() {
    co_await WaitForSeconds{kVulnerableSeconds};
    // Cleared before the flight starts, because StartEscapePhase calls StopVulnerableTimer, which
    // would otherwise stop the very coroutine that is running.
    m_vulnerableExitRoutine = 0;
    StartEscapePhase();
}

void WitchBoss::StopVulnerableTimer() {
    // Zero stands for no timer running, so calling this twice does no harm.
    if (m_vulnerableExitRoutine) StopCoroutine(m_vulnerableExitRoutine);
    m_vulnerableExitRoutine = 0;
}

void WitchBoss::OnWitchTapped() {
    if (!m_isVulnerable) {
        OnInvulnerableHit.Invoke();
        return;
    }
    // The killing hit leaves m_isVulnerable set, so this flag is what keeps later taps from ending
    // the fight again.
    if (m_hasDefeated) return;
    ++m_numHitsThisPhase;
    --CurrentBossHealth;
    onBossHit.Invoke();
    // Raised after the health has dropped, so listeners that read it get the new value.
    RaiseOnBossHealthDamageEvent();
    if (CurrentBossHealth < 1) {
        // The killing hit wins even when it is also the fifth.
        m_hasDefeated = true;
        // Otherwise the window's end would send her fleeing after she has been beaten.
        StopVulnerableTimer();
        EndBossSuccess();
        return;
    }
    // The window closes to hits at once, though she stays for the cooling time before she flees.
    if (m_numHitsThisPhase >= kHitsPerPhase) {
        OnEndVulnerablePhase.Invoke();
        m_isVulnerable = false;
        // The 5 s timer runs on: whichever comes first starts the flight, the other finds it begun.
        StartCoroutine(CoroutineUtility::SimpleTimer(kCoolingSeconds, [this] { StartEscapePhase(); }));
        // Raised for a full set of hits alone; after a wrong tap or a window that ran out, the
        // next sequence keeps its length.
        ++m_phase;
    }
}

// ---- flight ----

std::string WitchBoss::ChatKeyFor(Biomes biome) const {
    return std::string(IsSpookyVersion ? "SpookyWitch" : "Witch") + std::string(EnumName(biome));
}

void WitchBoss::StartEscapePhase() {
    // A wrong tap, the window's end and the cooling delay can each ask for a flight; the first one
    // wins until she is back.
    if (m_hiddenPhase) return;
    OnEnterEscapePhase.Invoke();
    // From here until OnBiomePortalTapped clears it, portal taps and biome changes can bring her
    // back.
    m_hiddenPhase = true;
    m_isVulnerable = false;
    StopVulnerableTimer();
    StartCoroutine(DelayedStartEscapePhase());
}

// Hides the lights and picks the biome, then waits 2 s with the clock paused before OnEscapePhase.
// After one more second she either comes back by herself or sends the chat line for her new biome.
// The biome is settled before OnEscapePhase because its listeners read TargetBiome().
Routine WitchBoss::DelayedStartEscapePhase() {
    for (auto& handle : matchTargets)
        if (WitchBossMatchTarget* target = handle.get())
            if (GameObject* shown = target->visibleRoot.get()) shown->SetActive(false);
    const Biomes current = BiomeController::CurrentBiome().getBiomeType();
    std::vector<Biomes> candidates;
    for (Biomes b : EnumValues<Biomes>()) {
        const auto i = static_cast<size_t>(EnumToInt(b));
        // A biome without an entry in the unlock list counts as locked.
        if (i < GameData::biomesUnlocked.size() && GameData::biomesUnlocked[i]) candidates.push_back(b);
    }
    // No biome at all counts as the current one alone: she comes back by herself.
    m_targetBiome = current;
    if (!candidates.empty()) {
        const int32_t n = static_cast<int32_t>(candidates.size());
        // Draws again while the pick is the current biome. The test on n ends the loop when just
        // one biome is unlocked: if that is the current one, a single draw leaves her target
        // there.
        do {
            m_targetBiome = candidates[static_cast<size_t>(Random::Range(0, n))];
        } while (m_targetBiome == current && n > 1);
    }
    PauseTimer();
    co_await WaitForSeconds{kFleeSeconds};

    OnEscapePhase.Invoke();
    ResumeTimer();
    TweenTimerToPosition(false);
    // The player may need the menus to travel after her, so the block is released once she has
    // vanished.
    if (UIScreenManager* m = UIScreenManager::Instance.get()) m->UnregisterClickBlockSource(kClickBlockSource);
    co_await WaitForSeconds{kChatDelay};

    // When she went nowhere she answers her own portal, about 3 s after the flight began (2 s + 1
    // s); matching follows 1.5 s later.
    if (m_targetBiome == current) OnBiomePortalTapped(current);
    else ChatBoxController::PlayChat(ChatKeyFor(m_targetBiome));
}

// The portal, a biome change and her return by herself all come through here. The test ignores a
// biome where she is not hiding, and clearing the flag below makes a second call for the same
// flight do nothing.
void WitchBoss::OnBiomePortalTapped(Biomes targetBiome) {
    if (!m_hiddenPhase || targetBiome != m_targetBiome) return;
    // OnScreenChange may have hidden the clock while the player was on another screen.
    if (UIBossTimer* widget = m_timerInstance.get())
        if (CanvasGroup* group = widget->fadeGroup.get()) group->alpha = 1;
    // The current biome may have changed since the walls were last set.
    SetupWallsForCurrentBiome();
    TweenTimerToPosition(true);
    OnReenterMatchingPhase.Invoke();
    m_hiddenPhase = false;
    // The fight may end during this wait; StartMatchingPhase checks for that itself.
    StartCoroutine(CoroutineUtility::SimpleTimer(kReturnToMatching, [this] { StartMatchingPhase(); }));
}

// Reaching her biome by any route finds her. Changes to other biomes, or while she is not hiding,
// are turned away by the test in OnBiomePortalTapped.
void WitchBoss::OnBiomeChange() { OnBiomePortalTapped(BiomeController::CurrentBiome().getBiomeType()); }

void WitchBoss::OnScreenChange(const std::string& screenName, bool) {
    UIBossTimer* widget = m_timerInstance.get();
    CanvasGroup* group = widget ? widget->fadeGroup.get() : nullptr;
    // Only the alpha changes, so the widget stays active while it is out of sight.
    if (group) group->alpha = screenName == ScreenNames::Main ? 1.0f : 0.0f;
}

void WitchBoss::TweenTimerToPosition(bool matchMakingPhase) {
    GameObject* panel = timerInstance.get();
    RectTransform* rect = panel ? RectOf(panel) : nullptr;
    if (!rect) return;
    Handle<RectTransform> r(rect);
    // Starts from where the panel stands now, so a move that cuts into another does not jump. The
    // handle lets the update pass once the panel is gone.
    Tween::Value(panel, rect->anchorMax.y, matchMakingPhase ? kTimerTopMatching : kTimerTopHunting, kTimerMoveSeconds)
        .setOnUpdate([r](float y) {
            if (RectTransform* t = r.get()) t->anchorMax.y = y;
        });
}

// Takes the first block of the current biome that has a wall material. If the biome has no table
// or no such block, the walls keep the look they had.
void WitchBoss::SetupWallsForCurrentBiome() {
    const auto& biomes = GameBalance::gameBalance->BiomeDef;
    auto table = biomes.find(BiomeController::CurrentBiome().getBiomeType());
    if (table == biomes.end()) return;
    const BlockMaterial* wall = nullptr;
    // Declared outside the loop because wall points into this resource's list; the resource has to
    // stay alive until the material is copied.
    std::shared_ptr<BlockScriptableObject> resource;
    for (const auto& [block, row] : table->second) {
        resource = BlockLevelManager::GetBlockResource(block);
        if (resource && !resource->BlockWallMaterial.empty()) {
            wall = &resource->BlockWallMaterial.front();
            break;
        }
    }
    if (!wall) return;
    // The tiling of 4 goes on a copy, which leaves the block's own material untouched; the walls
    // all share that one copy.
    auto copy = std::make_shared<Material>();
    copy->name = wall->name;
    copy->mainTexture = wall->texture;
    copy->color = wall->color;
    copy->SetFloat("_MainTexScaleX", 4);
    copy->SetFloat("_MainTexScaleY", 4);
    for (auto& handle : wallRenderers)
        if (Renderer* r = handle.get()) {
            r->sharedMaterial = copy;
            r->color = wall->color;
        }
}

// ---- template ----

namespace {

// Indexed by target id, so the first colour belongs to the light below her. The table needs one
// entry for each of the kTargets lights, or the rest turn white.
constexpr Color kTargetColors[] = {{0.95f, 0.25f, 0.25f, 1}, {0.3f, 0.85f, 0.35f, 1}, {0.3f, 0.5f, 0.95f, 1}, {0.95f, 0.85f, 0.25f, 1}};
constexpr int kTargets = 4;
constexpr float kIntroSeconds = 1.0f;
constexpr Color kOpenColor{1, 0.55f, 0.95f, 1};  // her look while hits land
constexpr Vector3 kArenaCentre{0, -0.4f, 0};
constexpr float kArenaScale = 0.75f;
struct WallPlace {
    const char* name;
    Vector3 at, size;
    bool floor;
};
constexpr WallPlace kWalls[] = {
    {"WallLeft", {-2.75f, 0, 0.3f}, {0.4f, 4.8f, 0.1f}, false},
    {"WallRight", {2.75f, 0, 0.3f}, {0.4f, 4.8f, 0.1f}, false},
    {"Floor", {0, -2.75f, 0.3f}, {5.9f, 0.35f, 0.1f}, true},
};

// Renderer and collider switch together, so she cannot be tapped while unseen; the object itself
// stays active.
void ShowWitch(GameObject* body, bool shown) {
    body->GetComponent<MeshRenderer>()->set_enabled(shown);
    body->GetComponent<BoxCollider>()->set_enabled(shown);
}

// Lights the target for a moment, from full colour back to unlit.
void LightUp(WitchBossMatchTarget* target) {
    Renderer* r = target->meshRenderer.get();
    GameObject* shown = target->visibleRoot.get();
    if (!r || !shown) return;
    Handle<Renderer> look(r);
    // A target may be lit again before its 0.6 s fade is over, and two fades would fight over the
    // alpha. In a shown sequence the beat is 0.75 s, so a repeated light rests 0.15 s between
    // flashes.
    Tween::Cancel(shown);
    Tween::Value(shown, 1.0f, kTargetAlpha, 0.6f).setOnUpdate([look](float a) {
        if (Renderer* l = look.get()) l->color.a = a;
    });
}

void BuildPortal(Transform* ui, WitchBoss* witch) {
    GameObject* portal = ScreenTemplates::ButtonWithLabel(ui, "BiomePortal", "", 0, 0, 240, 64);
    ScreenTemplates::Place(portal, {0.5f, 0}, {0, 300}, {240, 64});
    portal->GetComponent<Image>()->color = {0.45f, 0.2f, 0.6f, 0.9f};
    auto* group = portal->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    // The portal starts in the same state that FadePortal leaves when hiding it, so its first
    // showing grows from there.
    portal->transform()->localScale = {0.01f, 0.01f, 1};
    auto* target = portal->AddComponent<WitchBossBiomeTarget>();
    target->parentScript = witch;
    target->fadeGroup = group;
    target->portalImage = portal->GetComponent<Image>();
    Text* label = portal->GetComponentInChildren<Text>();
    portal->GetComponent<Button>()->onClick.Add({target, &WitchBossBiomeTarget::OnTap});
    // The portal leads where she fled; the player may also go there by the biome menu.
    witch->OnEscapePhase.AddPersistentListener(target, "ShowPortal", [witch, target, label] {
        // When she stays in the current biome she returns by herself, and no portal is offered.
        if (witch->TargetBiome() == BiomeController::CurrentBiome().getBiomeType()) return;
        target->targetBiome = witch->TargetBiome();
        target->isClickable = true;
        if (label) label->text = Localizer::GetLocalString(witch->TargetBiome());
        target->Show();
    });
    witch->OnReenterMatchingPhase.AddPersistentListener(target, "HidePortal", [target] {
        target->isClickable = false;
        target->Hide();
    });
}

} // namespace

// Turns the shared boss parts into the witch's arena and connects her phases to what the player
// sees. The targets must be in the list before StartBoss runs, since it numbers them from there.
void BuildWitchFight(const BossTemplateParts& parts, WitchBoss* witch) {
    Transform* root = parts.root->transform();
    GameObject* body = parts.body;
    // Her clock starts once the intro is over and the first sequence plays.
    for (int i = 0; i < witch->onBossActivate.GetPersistentEventCount(); ++i)
        if (witch->onBossActivate.GetPersistentMethodName(i) == "ShowBossTimer")
            witch->onBossActivate.SetPersistentListenerState(i, CallState::Off);
    // A tap on her counts only while she is open to it.
    EditorEventUtility::RemoveAllPersistentListeners(parts.bodyTap->CallbackHit);
    parts.bodyTap->CallbackHit.AddPersistentListener(witch, &WitchBoss::OnWitchTapped, "OnWitchTapped");

    for (const WallPlace& w : kWalls) {
        // Stone in the colour of the biome's wall (SetupWallsForCurrentBiome tints it).
        GameObject* wall = BossPiece(root, w.name, w.at, w.size, BossArt::PartPath("Witch", w.floor ? "Floor" : "Wall"), false);
        wall->GetComponent<MeshRenderer>()->color = {0.6f, 0.56f, 0.56f, 1};
        witch->wallRenderers.emplace_back(wall->GetComponent<MeshRenderer>());
    }
    // She and her targets stand low and close, clear of her clock above them.
    body->transform()->localPosition = kArenaCentre;
    body->GetComponent<BoxCollider>()->size = {1.3f, 1.7f, 1};
    GameObject* arena = GameObject::Create("Arena", root);
    arena->transform()->localPosition = kArenaCentre;
    // The targets hang under the arena, so their 2-unit offsets shrink to 1.5 and a turning arena
    // carries them round.
    arena->transform()->localScale = {kArenaScale, kArenaScale, 1};
    auto* turn = arena->AddComponent<RotateOverTime>();
    turn->rotatePerSecond = {0, 0, 20};
    // Off until CheckForHardDifficulty decides from the recorded wins.
    turn->set_enabled(false);
    witch->rotateOverTimeInstance = turn;
    for (int i = 0; i < kTargets; ++i) {
        GameObject* holder = GameObject::Create("Target" + std::to_string(i), arena->transform());
        auto* target = holder->AddComponent<WitchBossMatchTarget>();
        GameObject* shown = BossPiece(holder->transform(), "Light", {0, 0, -0.2f}, {0.9f, 0.9f, 0.2f}, BossArt::PartPath("Witch", "Target"), true);
        // The light stays hidden until a matching phase shows it; its holder remains active and
        // keeps the target script.
        shown->SetActive(false);
        shown->AddComponent<OnMouseDownHelper>()->CallbackHit.AddPersistentListener(target, &WitchBossMatchTarget::OnTap, "OnTap");
        target->visibleRoot = shown;
        target->meshRenderer = shown->GetComponent<MeshRenderer>();
        target->colorByIndex.assign(std::begin(kTargetColors), std::end(kTargetColors));
        for (int s = 0; s < kTargets; ++s) target->sfxByIndex.push_back(AudioClip::Placeholder("WitchTarget" + std::to_string(s)));
        target->PulseCallback.AddPersistentListener(target, "Light", [target] { LightUp(target); });
        // The order here fixes the ids: Target0 becomes id 0, the light below her.
        witch->matchTargets.emplace_back(target);
    }
    BuildPortal(parts.ui, witch);

    // The intro: she grows into place, then the first sequence follows.
    witch->onBossActivate.AddPersistentListener(witch, "Intro", [witch, body] {
        // The growth takes 1 s and OnIntroFinish waits 2 s more, so the first sequence and the
        // clock come 3 s after activation.
        body->transform()->localScale = {0.4f, 0.4f, 1};
        Tween::Scale(body, {1, 1, 1}, kIntroSeconds).setEase(Ease::OutBack);
        witch->StartCoroutine(CoroutineUtility::SimpleTimer(kIntroSeconds, [witch] { witch->OnIntroFinish(); }));
    });
    auto* look = body->GetComponent<MeshRenderer>();
    // Read before any phase can tint her, so closing the window restores her own colour.
    const Color plain = look->color;
    witch->OnEnterVulnerablePhase.AddPersistentListener(witch, "Open", [look] { look->color = kOpenColor; });
    // Two events close the look because a window can end by a full set of hits or straight in a
    // flight; after a full set both come, and the second changes nothing.
    for (auto* closed : {&witch->OnEndVulnerablePhase, &witch->OnEnterEscapePhase})
        closed->AddPersistentListener(witch, "Closed", [look, plain] { look->color = plain; });
    // While she is away the field is hers no longer: taps reach the HUD's menus under the boss's
    // canvas (her portal stays on top).
    Handle<GameObject> shape(body);
    Handle<GameObject> catcher(parts.tapCatcher);
    // The handles let a late event pass quietly once the body or the catcher has been destroyed.
    auto away = [shape, catcher](bool gone) {
        if (GameObject* b = shape.get()) ShowWitch(b, !gone);
        if (GameObject* c = catcher.get()) c->GetComponent<Image>()->raycastTarget = !gone;
    };
    witch->OnEscapePhase.AddPersistentListener(witch, "Vanish", [away] { away(true); });
    // The line says what each phase asks: the lights' order, her while she is open, her way out.
    if (UIBossInstruction* line = parts.instruction) {
        const BossType self = BossType::Witch;
        for (auto* matching : {&witch->OnEnterMatchingPhase, &witch->OnReenterMatchingPhase})
            matching->AddPersistentListener(line, "SayMatch", [line, self] { line->Show(UIBossInstruction::TermFor(self)); });
        witch->OnEnterVulnerablePhase.AddPersistentListener(line, "SayOpen",
                                                            [line, self] { line->Show(UIBossInstruction::PhaseTerm(self, "OPEN")); });
        witch->OnEnterEscapePhase.AddPersistentListener(line, "SayAway",
                                                        [line, self] { line->Show(UIBossInstruction::PhaseTerm(self, "AWAY")); });
        // Her portal shows only when she went to another biome; alone, she comes back by herself.
        witch->OnEscapePhase.AddPersistentListener(line, "SayFollow", [line, self, witch] {
            if (witch->TargetBiome() != BiomeController::CurrentBiome().getBiomeType())
                line->Show(UIBossInstruction::PhaseTerm(self, "FOLLOW"));
        });
    }
    witch->OnReenterMatchingPhase.AddPersistentListener(witch, "Return", [away] { away(false); });
    auto shake = [shape](Vector3 to) {
        GameObject* b = shape.get();
        // A shake is skipped while another scale tween runs, since it would take a half-changed
        // size as the one to return to. Out and back takes 0.12 s.
        if (b && !Tween::IsTweening(b)) Tween::Scale(b, to, 0.06f).setLoopPingPong(1);
    };
    witch->onBossHit.AddPersistentListener(witch, "Shake", [shake] { shake({0.9f, 0.9f, 1}); });
    witch->OnInvulnerableHit.AddPersistentListener(witch, "Shrug", [shake] { shake({1.05f, 0.97f, 1}); });
    witch->onBossSuccess.AddPersistentListener(witch, "StopGame", [witch] { witch->SetTargetsClickable(false); });
}
