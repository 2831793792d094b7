/*
 * Boils the event in play, the tutorial state and unclaimed badge rewards down to one active flag
 * for a target object. Static events of several controllers call CheckGate, which works the flag
 * out afresh on every call, so the order in which those events arrive does not matter. Derived
 * gates change the answer through OpenForSeason and ForcedOpen and widen the wiring through
 * Subscribe, which OnDestroy calls again to undo it.
 */
#include "events/UISeasonGate.h"

#include "events/EventController.h"
#include "events/SeasonalBadgeController.h"
#include "mining/BiomeController.h"
#include "tutorials/TutorialController.h"

void UISeasonGateBase::Awake() {
    if (!target) target = gameObject();
    SetupEventSubs();
}

void UISeasonGateBase::Start() { CheckGate(); }

void UISeasonGateBase::OnDestroy() { Subscribe(false); }

void UISeasonGateBase::SetupEventSubs() {
    Subscribe(true);
    CheckGate();
}

void UISeasonGateBase::Subscribe(bool add) {
    const engine::Action check(this, &UISeasonGateBase::CheckGate);
    for (engine::Event<>* e : {&EventController::OnSpecialEventUpdate, &TutorialController::OnTutorialStateChange,
                               &BiomeController::BiomeChange}) {
        // Removing first keeps one entry per event even if the public SetupEventSubs runs again;
        // with add false only the removal is left.
        e->Remove(check);
        if (add) e->Add(check);
    }
}

bool UISeasonGateBase::OpenForSeason() const {
    if (activeInAnySeason) return EventController::ACTIVE_SEASON != SpecialEvent::None;
    return activeDuringSeason == EventController::ACTIVE_SEASON;
}

void UISeasonGateBase::CheckGate() {
    bool open = OpenForSeason();
    if (checkFurance && !TutorialController::FurnaceEnabled()) {
        open = false;
        // The furnace opens with a biome: look again at the next switch.
        const engine::Action check(this, &UISeasonGateBase::CheckGate);
        BiomeController::BiomeChange.Remove(check);
        BiomeController::BiomeChange.Add(check);
    }
    // Comes after the furnace rule so that it can override it; the chest condition below still
    // applies.
    if (ForcedOpen()) open = true;
    const bool shown = open && TutorialController::ShouldOpenNormalChests();
    engine::GameObject* go = target.get();
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

bool UISeasonGate::OpenForSeason() const {
    if (UISeasonGateBase::OpenForSeason()) return true;
    // Without the None test, a gate with no second event would open whenever no event is running.
    return !activeInAnySeason && secondaryActiveSeason != SpecialEvent::None &&
           secondaryActiveSeason == EventController::ACTIVE_SEASON;
}

bool UIBadgeSeasonGate::ForcedOpen() const { return SeasonalBadgeController::HasUncollectedRewards(); }

void UIBadgeSeasonGate::Subscribe(bool add) {
    UISeasonGateBase::Subscribe(add);
    const engine::Action check(static_cast<UISeasonGateBase*>(this), &UISeasonGateBase::CheckGate);
    SeasonalBadgeController::OnEventBadgeCollect.Remove(check);
    if (add) SeasonalBadgeController::OnEventBadgeCollect.Add(check);
}
