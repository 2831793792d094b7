/*
 * Supplies the taps of a headless run from one kept object with two coroutines. Start subscribes
 * to the chest event and launches the tutorial loop, which goes on for as long as the component
 * lives. The chest event launches the other loop, which ends when no opening is on screen;
 * m_tapping keeps it from running twice. OnDestroy withdraws the subscription, so the event cannot
 * call a player that is gone.
 */
#include "debug/HeadlessPlayer.h"

#include <string>

#include "chests/ChestAnimationNew.h"
#include "chests/ChestController.h"
#include "chests/ChestDrops.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "tutorials/FTETutorialBase.h"
#include "tutorials/UITutorialManager.h"

using namespace engine;

namespace {
ChestAnimationNew* OpeningOnScreen() {
    ChestController* chests = ChestController::instance();
    GameObject* go = chests ? chests->ChestOpenInstance.get() : nullptr;
    return go ? go->GetComponent<ChestAnimationNew>() : nullptr;
}
} // namespace

void HeadlessPlayer::Install() {
    if (s_instance) return;
    GameObject* go = GameObject::Create("HeadlessPlayer");
    Object::DontDestroyOnLoad(go);
    s_instance = go->AddComponent<HeadlessPlayer>();
}

void HeadlessPlayer::Start() {
    // Removing first keeps a single subscription even if one is already there.
    ChestController::OnChestOpenEvent.Remove(Action(this, &HeadlessPlayer::OnChestOpen));
    ChestController::OnChestOpenEvent.Add(Action(this, &HeadlessPlayer::OnChestOpen));
    // An opening made before this player started is tapped as well.
    OnChestOpen();
    StartCoroutine(TapTutorials());
}

void HeadlessPlayer::OnDestroy() {
    ChestController::OnChestOpenEvent.Remove(Action(this, &HeadlessPlayer::OnChestOpen));
    if (s_instance.get() == this) s_instance = nullptr;
}

void HeadlessPlayer::OnChestOpen() {
    // One run of taps serves the chained openings too: each takes the place of the last.
    if (!m_tapping && OpeningOnScreen()) StartCoroutine(TapThroughOpenings());
}

Routine HeadlessPlayer::TapThroughOpenings() {
    m_tapping = true;
    while (OpeningOnScreen()) {
        co_await WaitForSecondsRealtime{kTapSeconds};
        // Looked up again, because the scene seen before the wait may have closed or been
        // replaced.
        ChestAnimationNew* scene = OpeningOnScreen();
        if (!scene) break;
        // Logged before the tap, while the finished scene still has its drops.
        if (scene->DropFinished() && scene->m_drops)
            Debug::Log("Headless player: tapped through the " + std::string(EnumName(scene->m_drops->size)) + " chest, " +
                       std::to_string(scene->m_dropIndex) + " cards");
        scene->OpenChest();
    }
    m_tapping = false;
}

Routine HeadlessPlayer::TapTutorials() {
    std::string tapping;
    for (;;) {
        co_await WaitForSecondsRealtime{kTapSeconds};
        GameObject* shown = UITutorialManager::CurrentTutorial();
        auto* tutorial = shown ? shown->GetComponent<FTETutorialBase>() : nullptr;
        if (!tutorial) continue;
        // Logs a tutorial once, not at every tap.
        if (shown->name() != tapping) {
            tapping = shown->name();
            Debug::Log("Headless player: taps along with the tutorial " + tapping);
        }
        tutorial->FollowAlong();
    }
}
