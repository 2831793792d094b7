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
#include "ui/UIUtility.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

UIRunicStoreGift* FTETutorial_9::Gift() {
    UIRunicStoreTab* tab = UIRunicStoreTab::Instance();
    return tab ? tab->FreeRunicButton.get() : nullptr;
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
        if (TopBiomeIndex() <= static_cast<int32_t>(Biomes::Snow) && !Prestiged()) break;
        // The store's tabs are made when the store first shows: the gift is revealed then, if not now.
        if (UIRunicStoreGift* gift = Gift()) gift->Show();
        if (UIHUDController* hud = Hud()) PointFinger(finger.get(), hud->runicLoc.get(), FingerAnimation::SlideInFromBelow);
        state = TutState::WaitForRunicStoreOpen;
        break;
    }
    case TutState::WaitForRunicStoreOpen: {
        UIScreenManager* screens = Screens();
        if (!screens || screens->GetActiveScreenName() != ScreenNames::StoreScreen) break;
        UIScreenManager::UIScreen* store = screens->LoadedScreen(ScreenNames::StoreScreen);
        auto* tabs = store ? store->GetComponent<UITabbedWindow>() : nullptr;
        UIRunicStoreGift* gift = Gift();
        if (!tabs || tabs->m_lastIndex != kRunicStoreTab || !gift || !finger || !finger->RootTransform) break;
        if (!gift->gameObject()->activeSelf()) {
            // A store made after the pointing began: its gift shows now, the finger follows it
            // once it has its place.
            gift->Show();
            if (!GameData::tutorialRunicClaimed) break;
        }
        const Vector2 at = BrelvoxNew::UIUtility::SwitchToRectTransform(*RectOf(gift->gameObject()), *finger->RootTransform);
        finger->ActivateWithAnimation(finger->DropHalfSize(at), FingerAnimation::FadeIn);
        if (screenBlocker) screenBlocker->SetActive(true);
        state = TutState::WaitForRunicPurchase;
        break;
    }
    case TutState::WaitForRunicPurchase:
        if (GameData::tutorialRunicClaimed) CompleteTutorial();
        break;
    default:
        break;
    }
}

void FTETutorial_9::ScreenClick() {
    if (state != TutState::WaitForRunicPurchase) return;
    state = TutState::Wait;
    if (UIRunicStoreGift* gift = Gift()) gift->Hide();
    // Granted once, however often the tutorial comes back.
    if (!GameData::tutorialRunicClaimed) {
        GameData::tutorialRunicClaimed = true;
        RunicDust::Award(GameBalance::gameBalance->RunicCount_Free, RunicDust::RunicRewardOrigins::Tutorial);
        AudioManager::Play(ResourceManager::AudioLabel::IAPBuy);
        RunicPurchasedParticleSystem::ShowerOrPulse(kShowerCrystals);
        Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_RunicGift, {});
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
    tut->screenBlocker = TapArea(root->transform(), Action(tut, &FTETutorial_9::ScreenClick));
    tut->screenBlocker->SetActive(false);
    tut->finger = SharedFinger(root->transform());
    return root;
}
