/*
 * Walks one ordered list against the saved flags to decide which tutorial comes next, and answers
 * which features are open. The component claims the single instance in Awake; then Start, or the
 * main scene's start event if that scene is not yet running, creates the first unfinished tutorial
 * through the kCreators table. Completion goes through MarkTutorialComplete, which writes the flag
 * before raising the event.
 */
#include "tutorials/TutorialController.h"

#include "core/SceneController.h"
#include "mining/BiomeController.h"
#include "progression/PrestigeController.h"
#include "state/GameDataTutorials.h"
#include "tutorials/FTETutorial_1.h"
#include "tutorials/FTETutorial_10.h"
#include "tutorials/FTETutorial_11.h"
#include "tutorials/FTETutorial_12.h"
#include "tutorials/FTETutorial_2.h"
#include "tutorials/FTETutorial_3.h"
#include "tutorials/FTETutorial_4.h"
#include "tutorials/FTETutorial_5.h"
#include "tutorials/FTETutorial_6.h"
#include "tutorials/FTETutorial_7.h"
#include "tutorials/FTETutorial_8.h"
#include "tutorials/FTETutorial_9.h"

engine::SingleInstance<TutorialController> TutorialController::_instance;

// The order is this list's, not the enum's: FTE11_fire is number 18 but comes third. Reordering
// here leaves the saved flags valid, since those are indexed by the enum.
const std::vector<TutorialType> TutorialController::FTElist{
    TutorialType::FTE1_swing,      TutorialType::FTE2_buy,        TutorialType::FTE11_fire,
    TutorialType::FTE5_ability,    TutorialType::FTE10_boss,      TutorialType::FTE6_pickstore,
    TutorialType::FTE7_cheststore, TutorialType::FTE3_skill,      TutorialType::FTE8_explorebiomes,
    TutorialType::FTE12_furancePointer, TutorialType::FTE4_questchest, TutorialType::FTE9_runicgift};

namespace {

// How each tutorial of the order is created.
struct Creator {
    TutorialType type;
    void (*create)();
};
// Every type in FTElist needs an entry here. Without one CreateTutorial does nothing, yet
// CheckAndCreateIncompleteTutBefore still answers true.
constexpr Creator kCreators[] = {
    {TutorialType::FTE1_swing, [] { FTETutorial_1::CreateTutorial(); }},
    {TutorialType::FTE2_buy, [] { FTETutorial_2::CreateTutorial(true); }},
    {TutorialType::FTE11_fire, [] { FTETutorial_11::CreateTutorial(true); }},
    {TutorialType::FTE5_ability, [] { FTETutorial_5::CreateTutorial(true); }},
    {TutorialType::FTE10_boss, [] { FTETutorial_10::CreateTutorial(true); }},
    {TutorialType::FTE6_pickstore, [] { FTETutorial_6::CreateTutorial(true); }},
    {TutorialType::FTE7_cheststore, [] { FTETutorial_7::CreateTutorial(true); }},
    {TutorialType::FTE3_skill, [] { FTETutorial_3::CreateTutorial(true); }},
    {TutorialType::FTE8_explorebiomes, [] { FTETutorial_8::CreateTutorial(true); }},
    {TutorialType::FTE12_furancePointer, [] { FTETutorial_12::CreateTutorial(true); }},
    {TutorialType::FTE4_questchest, [] { FTETutorial_4::CreateTutorial(true); }},
    {TutorialType::FTE9_runicgift, [] { FTETutorial_9::CreateTutorial(true); }},
};

// Either condition is enough: at prestige level 1 this holds even with the top biome at 0.
bool PastTheFirstBiome() {
    return static_cast<int32_t>(BiomeController::TopBiomeUnlocked()) > 0 || PrestigeController::Level > 0;
}

// The tutorials ahead of `tutorial` in the order, all completed (the first unfinished one decides).
bool AllBeforeCompleted(TutorialType tutorial) {
    // The given tutorial's own flag is not read. FTE3_skill stands eighth, so the seven before it
    // decide; a type outside the list needs the whole list completed.
    for (TutorialType t : TutorialController::FTElist) {
        if (t == tutorial) return true;
        if (TutorialController::IsTutorialEnabled(t)) return false;
    }
    return true;
}

} // namespace

bool TutorialController::IsTutorialEnabled(TutorialType tutorial) { return !SavedAsComplete(tutorial); }

bool TutorialController::SavedAsComplete(TutorialType tutorial) {
    const auto i = static_cast<size_t>(engine::EnumIndexOf(tutorial));
    // An index past the end counts as not completed, so a short flag vector is valid: with 17
    // entries, FTE11_fire at index 18 is still enabled.
    return i < GameData::tutorialsCompleted.size() && GameData::tutorialsCompleted[i];
}

void TutorialController::MarkTutorialComplete(TutorialType tutorial) {
    const auto i = static_cast<size_t>(engine::EnumIndexOf(tutorial));
    // Grows just far enough and fills the gap with false: marking index 18 in a vector of 17 gives
    // 19 entries, with 17 still unset.
    if (i >= GameData::tutorialsCompleted.size()) GameData::tutorialsCompleted.resize(i + 1, false);
    GameData::tutorialsCompleted[i] = true;
    OnTutorialStateChange.Invoke();
}

// The flag is not checked here, so a completed tutorial can be asked for again; callers that want
// unfinished ones test first.
void TutorialController::CreateTutorial(TutorialType tutorial) {
    for (const Creator& c : kCreators)
        if (c.type == tutorial) c.create();
}

bool TutorialController::CheckAndCreateIncompleteTutBefore(TutorialType tutorial) {
    for (TutorialType t : FTElist) {
        if (t == tutorial) return false;
        if (IsTutorialEnabled(t)) {
            CreateTutorial(t);
            // True means creation was asked for; whether the tutorial really appeared is not
            // reported.
            return true;
        }
    }
    return false;
}

void TutorialController::CheckForIncompleteFTE() {
    for (TutorialType t : FTElist) {
        if (!IsTutorialEnabled(t)) continue;
        CreateTutorial(t);
        return;
    }
}

bool TutorialController::IsFTEComplete() {
    for (TutorialType t : FTElist)
        if (IsTutorialEnabled(t)) return false;
    return true;
}

void TutorialController::_DebugMarkFTEComplete() {
    for (TutorialType t : FTElist) MarkTutorialComplete(t);
}

// ---- feature gates ----

bool TutorialController::SkillTreeEnabled() { return PastTheFirstBiome() || AllBeforeCompleted(TutorialType::FTE3_skill); }

// The boss tutorial's own flag plays no part, so the gate is already open while that tutorial is
// still to be completed.
bool TutorialController::BossEnabled() { return PastTheFirstBiome() || AllBeforeCompleted(TutorialType::FTE10_boss); }

bool TutorialController::ShouldShowPPSBoost() { return PastTheFirstBiome(); }

bool TutorialController::ShouldOpenNormalChests() { return PastTheFirstBiome(); }

bool TutorialController::FurnaceEnabled() { return PastTheFirstBiome(); }

bool TutorialController::HoldForBossTutorial(std::function<void()> fight) {
    // Once the tutorial is up, the fight it starts must pass through here, or it would be held
    // again. On false the caller goes on with the fight itself.
    if (!IsTutorialEnabled(TutorialType::FTE10_boss) || FTETutorial_10::IsShown()) return false;
    return FTETutorial_10::CreateWithFight(std::move(fight));
}

bool TutorialController::ChestDiscoveryEnabled() {
    // Stricter than the gates above: with only the second biome unlocked and no prestige, the
    // furnace is open but this is still false.
    return static_cast<int32_t>(BiomeController::TopBiomeUnlocked()) >= static_cast<int32_t>(Biomes::Snow) ||
           PrestigeController::Level > 0;
}

// ---- the scene component ----

void TutorialController::Awake() {
    // A later duplicate removes its whole game object, not just the component.
    if (!_instance.ClaimFirst(this)) engine::Object::Destroy(gameObject());
}

void TutorialController::Start() {
    // A component that lost the claim must stop here, or the first tutorial could be created
    // twice.
    if (_instance.get() != this) return;
    if (SceneController::IsMainScene()) {
        CheckForIncompleteFTE();
        return;
    }
    const engine::Action handler(this, &TutorialController::OnMainSceneStart);
    // Removing before adding keeps a single subscription however often this runs.
    SceneController::OnMainSceneStart.Remove(handler);
    SceneController::OnMainSceneStart.Add(handler);
}

void TutorialController::OnMainSceneStart() {
    // Unsubscribes first, so later starts of the scene do not reach this component again. The
    // fresh Action matches the added one by object and method.
    SceneController::OnMainSceneStart.Remove(engine::Action(this, &TutorialController::OnMainSceneStart));
    CheckForIncompleteFTE();
}

void TutorialController::OnDestroy() {
    // The handler refers to this component, so it must leave the static event before the component
    // is gone, also when the main scene never started.
    SceneController::OnMainSceneStart.Remove(engine::Action(this, &TutorialController::OnMainSceneStart));
    _instance.Release(this);
}
