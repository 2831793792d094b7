/*
 * Waits for the player to get far enough, then leads the finger to the runic store and on to a
 * free gift there. Update checks each frame what is in front and moves between pointing at the
 * HUD's runic count and pointing at the gift, going back if the store is closed. Follow places or
 * hides the finger, and ScreenClick grants the gift. The saved claim flag, apart from the state,
 * keeps the award to one.
 */
#include "tutorials/FTETutorial_9.h"

#include "backend/PFCloudSave.h"
#include "core/AudioManager.h"
#include "core/SceneController.h"
#include "engine/ui/RectTransform.h"
#include "items/RunicDust.h"
#include "items/RunicPurchasedParticleSystem.h"
#include "mining/Biomes.h"
#include "services/Analytics.h"
#include "state/GameBalance.h"
#include "state/GameDataTutorials.h"
#include "store/UIRunicStoreTab.h"
#include "tutorials/TutorialController.h"
#include "tutorials/TutorialTemplate.h"
#include "tutorials/UIFTEFinger.h"
#include "ui/ScreenNames.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

UIRunicStoreGift* FTETutorial_9::Gift() {
    UIRunicStoreTab* tab = UIRunicStoreTab::Instance();
    // Null while the runic tab does not exist, so callers have to test the result.
    return tab ? tab->FreeRunicButton.get() : nullptr;
}

bool FTETutorial_9::RunicTabShows() {
    UIScreenManager* screens = Screens();
    if (!screens || screens->GetActiveScreenName() != ScreenNames::StoreScreen) return false;
    UIScreenManager::UIScreen* store = screens->LoadedScreen(ScreenNames::StoreScreen);
    auto* tabs = store ? store->GetComponent<UITabbedWindow>() : nullptr;
    UIRunicStoreGift* gift = Gift();
    // activeInHierarchy is false when a parent is hidden, even if the gift itself is on, so a gift
    // inside a hidden tab does not count.
    return tabs && tabs->m_lastIndex == kRunicStoreTab && gift && gift->gameObject()->activeInHierarchy();
}

void FTETutorial_9::Follow(const RectTransform* target) {
    const bool gift = state == TutState::WaitForRunicPurchase;
    FollowWithFinger(finger.get(), target, gift ? FingerAnimation::FadeIn : FingerAnimation::SlideInFromBelow);
}

void FTETutorial_9::Update() {
    if (!SceneController::IsMainScene()) return;
    switch (state) {
    case TutState::Init:
        if (!TutorialController::IsTutorialEnabled(TutorialType::FTE9_runicgift)) {
            KillTutorial();
            return;
        }
        state = TutState::WaitForCave;
        break;
    case TutState::WaitForCave: {
        // Stays here until a biome beyond Snow is reached; a prestige passes whatever the current
        // biome.
        if (TopBiomeIndex() <= static_cast<int32_t>(Biomes::Snow) && !Prestiged()) break;
        // The store's tabs are made when the store first shows: the gift is revealed then, if not now.
        if (UIRunicStoreGift* gift = Gift()) gift->Show();
        state = TutState::WaitForRunicStoreOpen;
        [[fallthrough]];
    }
    case TutState::WaitForRunicStoreOpen: {
        UIScreenManager* screens = Screens();
        const std::string front = screens ? screens->GetActiveScreenName() : std::string();
        UIScreenManager::UIScreen* store = screens ? screens->LoadedScreen(ScreenNames::StoreScreen) : nullptr;
        auto* tabs = front == ScreenNames::StoreScreen && store ? store->GetComponent<UITabbedWindow>() : nullptr;
        if (UIRunicStoreGift* gift = Gift(); tabs && tabs->m_lastIndex == kRunicStoreTab && gift && !gift->gameObject()->activeSelf()) {
            // A store made after the pointing began: its gift shows now.
            gift->Show();
            // With the gift still unclaimed, the check below waits for the next frame; with the
            // claim made, it runs at once.
            if (!GameData::tutorialRunicClaimed) break;
        }
        if (RunicTabShows()) {
            // Hidden before the target changes from the HUD button to the gift, so that Follow
            // fades it in at the new place.
            HideFinger(finger.get());
            state = TutState::WaitForRunicPurchase;
            break;
        }
        // The runic count, while nothing lies over it: over the game, or the store, or a menu in
        // a landscape window's column beside the game. An upright menu may cover it, and a popup
        // has the screen to itself.
        UIHUDController* hud = Hud();
        const bool clear = !MenuInFront() || front == ScreenNames::StoreScreen;
        Follow(hud && clear ? hud->runicLoc.get() : nullptr);
        break;
    }
    case TutState::WaitForRunicPurchase: {
        // A claim made earlier, without the tutorial being marked complete, ends here with no
        // second award.
        if (GameData::tutorialRunicClaimed) {
            CompleteTutorial();
            break;
        }
        const bool shows = RunicTabShows();
        UIRunicStoreGift* gift = Gift();
        Follow(shows && gift ? RectOf(gift->gameObject()) : nullptr);
        // The full-screen tap area is on just while the gift shows; left on, it would catch taps
        // meant for other screens.
        if (screenBlocker && screenBlocker->activeSelf() != shows) screenBlocker->SetActive(shows);
        // The store closed without the gift taken: back to its button.
        UIScreenManager* screens = Screens();
        // A screen laid over the store leaves it in the stack, so the state holds and the finger
        // is merely hidden.
        if (!shows && screens && !screens->ScreenExistsInStack(ScreenNames::StoreScreen)) state = TutState::WaitForRunicStoreOpen;
        break;
    }
    default:
        break;
    }
}

void FTETutorial_9::ScreenClick() {
    if (state != TutState::WaitForRunicPurchase) return;
    // Set first, so that a second tap fails the test above and Update's switch does nothing.
    state = TutState::Wait;
    if (UIRunicStoreGift* gift = Gift()) gift->Hide();
    // Granted once, however often the tutorial comes back.
    if (!GameData::tutorialRunicClaimed) {
        GameData::tutorialRunicClaimed = true;
        RunicDust::Award(GameBalance::gameBalance->RunicCount_Free, RunicDust::RunicRewardOrigins::Tutorial);
        AudioManager::Play(ResourceManager::AudioLabel::IAPBuy);
        RunicPurchasedParticleSystem::ShowerOrPulse(kShowerCrystals);
        Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_RunicGift, {});
        // Comes after both the claim flag and the award, so the save can hold the two together.
        PFCloudSave::AttemptSaveWithoutDelay(false);
    }
    CompleteTutorial();
}

void FTETutorial_9::CompleteTutorial() {
    TutorialController::MarkTutorialComplete(TutorialType::FTE9_runicgift);
    KillTutorial();
}

// ---- the template ----

GameObject* FTETutorial_9::Build(Transform* parent) {
    using namespace tutorial_template;
    GameObject* root = Root(parent, kTemplateName);
    auto* tut = root->AddComponent<FTETutorial_9>();
    tut->parent = RectOf(root);
    // The action is bound to tut, so the component must be added first.
    tut->screenBlocker = TapArea(root->transform(), Action(tut, &FTETutorial_9::ScreenClick));
    tut->screenBlocker->SetActive(false);
    tut->finger = SharedFinger(root->transform());
    return root;
}
