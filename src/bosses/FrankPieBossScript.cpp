#include "bosses/FrankPieBossScript.h"

#include "bosses/BossHealthHelper.h"
#include "bosses/BossArt.h"
#include "bosses/BossTemplateParts.h"
#include "bosses/EditorEventUtility.h"
#include "bosses/UIBossInstruction.h"
#include "core/CoroutineUtility.h"
#include "core/TimerController.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/RecordsController.h"
#include "state/GameBalance.h"
#include "ui/OnMouseDownHelper.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

namespace {
const TimerController::Action TickOfFrankPieBossScript(FrankPieBossScript* boss) { return {boss, &FrankPieBossScript::timerUpdate}; }
} // namespace

// The fight may hide its pies before the component's first frame, so the first of the two starts it.
void FrankPieBossScript::Start() { TakeInitialPlaces(); }

void FrankPieBossScript::TakeInitialPlaces() {
    if (m_started) return;
    m_started = true;
    InitialListOfTransformsToPlacePies = ListOfLocationsToPlacePies;
}

void FrankPieBossScript::HidePies() {
    TakeInitialPlaces();
    for (auto& pieHandle : ListOfPieInstances) {
        if (ListOfLocationsToPlacePies.empty()) continue;
        const auto i = static_cast<size_t>(Random::Range(0, static_cast<int32_t>(ListOfLocationsToPlacePies.size())));
        Transform* place = ListOfLocationsToPlacePies[i].get();
        Transform* pie = pieHandle.get();
        if (!place || !pie) continue;
        pie->gameObject()->SetActive(true);
        pie->SetParent(place);
        pie->localPosition = {0, 0, 0};
        ListOfLocationsToPlacePies.erase(ListOfLocationsToPlacePies.begin() + static_cast<ptrdiff_t>(i));
    }
    ListOfLocationsToPlacePies = InitialListOfTransformsToPlacePies;
    StartWaveTimer();
}

void FrankPieBossScript::StartWaveTimer() {
    if (RecordsController::GetIntRecord(Record::BossFrankPieWins) < 1) {
        OnTutorialEnable.Invoke();
        CurrentWaveTimer = timeForFirstTutorial;
    } else {
        CurrentWaveTimer = GameBalance::gameBalance->frankPieWaveTime + 1;
    }
    TimerController::AddStartTimer(kTimerName, 0.0f, 1.0f, true, TickOfFrankPieBossScript(this));
}

void FrankPieBossScript::PauseWaveTimer() { TimerController::Stop(kTimerName); }

void FrankPieBossScript::IncrementPieFound() {
    --PiesToFindThisWave;
    if (PiesToFindThisWave <= 0) OnBossShouldShow.Invoke();
}

void FrankPieBossScript::timerUpdate() {
    CurrentWaveTimer -= 1;
    if (Text* label = WaveCountdownTimer.get()) label->text = text::FormatFloat(CurrentWaveTimer);
    if (CurrentWaveTimer <= 0) OnTimerWaveUp.Invoke();
}

void FrankPieBossScript::OnDestroy() {
    // "frank" outlives the fight: stop it and take this boss's tick off it.
    TimerController::StopAndUnsubscribe(kTimerName, TickOfFrankPieBossScript(this));
}

// ---- template ----

namespace {

constexpr float kShowSeconds = 4.0f;  // the boss stands to be hit once its pies are found
struct Place {
    float x, y;
};
// A little low on the field, so the top row stays clear of the line under the boss's bars.
constexpr Place kHidingPlaces[] = {{-1.5f, 0.65f}, {0, 0.65f}, {1.5f, 0.65f}, {-1.5f, -1.15f}, {0, -1.15f}, {1.5f, -1.15f}};
constexpr int kPies = 3;

// The boss is shown in front of its hiding places (and can be hit), or hidden while the player
// looks for its pies.
void ShowBoss(GameObject* body, bool shown) {
    body->transform()->localPosition.z = shown ? -1.0f : 0.0f;
    body->GetComponent<MeshRenderer>()->set_enabled(shown);
    body->GetComponent<BoxCollider>()->set_enabled(shown);
}

bool IsPie(const FrankPieBossScript* frank, const Transform* t) {
    for (const auto& pie : frank->ListOfPieInstances)
        if (pie.get() == t) return true;
    return false;
}

// A tap on a hiding place that holds a pie finds it: the pie pops up and is put away.
void OpenHidingPlace(FrankPieBossScript* frank, Transform* place) {
    for (int i = 0; i < place->childCount(); ++i) {
        GameObject* pie = place->GetChild(i)->gameObject();
        if (!IsPie(frank, pie->transform()) || !pie->activeSelf() || Tween::IsTweening(pie)) continue;
        Handle<GameObject> found(pie);
        Tween::MoveLocal(pie, {0, 0.9f, 0}, 0.3f).setOnComplete([found] {
            if (GameObject* p = found.get()) p->SetActive(false);
        });
        frank->IncrementPieFound();
        return;
    }
    Tween::Scale(place->gameObject(), {1.1f, 0.9f, 1}, 0.08f).setLoopPingPong(1);  // empty
}

} // namespace

void BuildFrankPieFight(const BossTemplateParts& parts, FrankPieBossScript* frank) {
    Transform* root = parts.root->transform();
    GameObject* body = parts.body;
    ShowBoss(body, false);
    for (const Place& at : kHidingPlaces) {
        GameObject* place = BossPiece(root, "HidingPlace", {at.x, at.y, -0.6f}, {1.2f, 0.9f, 0.2f}, BossArt::PartPath("FrankPie", "HidingPlace"), true);
        Transform* t = place->transform();
        // The lid is drawn in front of the pie that hides here.
        BossPiece(t, "Lid", {0, 0, -0.3f}, {1.2f, 0.9f, 0.1f}, BossArt::PartPath("FrankPie", "Lid"), false);
        place->AddComponent<OnMouseDownHelper>()->CallbackHit.AddPersistentListener(
            frank, "OpenHidingPlace", [frank, t] { OpenHidingPlace(frank, t); });
        frank->ListOfLocationsToPlacePies.emplace_back(t);
    }
    for (int i = 0; i < kPies; ++i) {
        // Drawn only, so a tap on it reaches its hiding place.
        GameObject* pie = BossPiece(root, "Pie", {}, {0.7f, 0.45f, 0.1f}, BossArt::PartPath("FrankPie", "Pie"), false);
        pie->SetActive(false);
        frank->ListOfPieInstances.emplace_back(pie->transform());
    }
    GameObject* label = ScreenTemplates::Label(parts.ui, "WaveCountdown", "", 64);
    RectTransform* lr = RectOf(label);
    lr->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    lr->sizeDelta = {200, 80};
    lr->anchoredPosition = {0, -260};
    frank->WaveCountdownTimer = label->GetComponent<Text>();

    frank->onBossActivate.AddPersistentListener(frank, &FrankPieBossScript::StartHideWave, "StartHideWave");
    frank->onBossActivate.AddPersistentListener(frank, &FrankPieBossScript::HidePies, "HidePies");
    // Found: the boss comes out to be hit for a while, then hides its pies again.
    Handle<GameObject> shape(body);
    frank->OnBossShouldShow.AddPersistentListener(frank, &FrankPieBossScript::PauseWaveTimer, "PauseWaveTimer");
    // The line follows him: the pies to find while he hides, him to tap while he is out.
    Handle<UIBossInstruction> line(parts.instruction);
    frank->OnBossShouldShow.AddPersistentListener(frank, "Show", [frank, shape, line] {
        if (GameObject* b = shape.get()) ShowBoss(b, true);
        if (line) line->Show(UIBossInstruction::PhaseTerm(BossType::FrankPie, "OUT"));
        frank->StartCoroutine(CoroutineUtility::SimpleTimer(kShowSeconds, [frank, shape, line] {
            if (frank->Success || frank->CurrentBossHealth <= 0) return;
            if (GameObject* b = shape.get()) ShowBoss(b, false);
            if (line) line->Show(UIBossInstruction::TermFor(BossType::FrankPie));
            frank->StartHideWave();
            frank->HidePies();
        }));
    });
    // Too slow: the pies move to new places and the count starts again.
    frank->OnTimerWaveUp.AddPersistentListener(frank, &FrankPieBossScript::PauseWaveTimer, "PauseWaveTimer");
    frank->OnTimerWaveUp.AddPersistentListener(frank, &FrankPieBossScript::StartHideWave, "StartHideWave");
    frank->OnTimerWaveUp.AddPersistentListener(frank, &FrankPieBossScript::HidePies, "HidePies");
    // The first fight shows where pies hide.
    frank->OnTutorialEnable.AddPersistentListener(frank, "PointAtHidingPlaces", [frank] {
        for (auto& place : frank->InitialListOfTransformsToPlacePies)
            if (Transform* t = place.get(); t && !Tween::IsTweening(t->gameObject()))
                Tween::Scale(t->gameObject(), {1.15f, 1.15f, 1}, 0.3f).setLoopPingPong(1);
    });
    frank->onBossSuccess.AddPersistentListener(frank, &FrankPieBossScript::PauseWaveTimer, "PauseWaveTimer");
    frank->onBossFailure.AddPersistentListener(frank, &FrankPieBossScript::PauseWaveTimer, "PauseWaveTimer");
}
