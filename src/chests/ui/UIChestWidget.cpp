// Sections: finding the slot | connecting | refresh | tap and opening | the doubling video.
#include "chests/ui/UIChestWidget.h"

#include "chests/ui/ChestScreenText.h"
#include "chests/ui/UIChestInfoPopup.h"
#include "core/ResourceManager.h"
#include "engine/Animation.h"
#include "engine/Delegate.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "items/ArtifactController.h"
#include "progression/RecordsController.h"
#include "services/Analytics.h"
#include "state/GameDataChests.h"
#include "store/EliteSubController.h"
#include "tutorials/TutorialController.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreen.h"
#include "ui/UISimplePopup.h"

using namespace engine;
using State = ChestData::ChestState;

namespace {

void SetShownChestWidget(GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

// Started by UpdateView when a filled slot turns empty. The widget may be destroyed during the
// wait, so it comes as a handle and is tested before use.
engine::Routine HideOpenedArtAfter(Handle<UIChestWidget> widget, float seconds) {
    co_await WaitForSeconds{seconds};
    if (!widget) co_return;
    SetShownChestWidget(widget->readyRoot.get(), false);
    SetShownChestWidget(widget->timerRoot.get(), false);
    if (ChestData* chest = widget->chestData(); chest && widget->timerText)
        widget->timerText->text = chest->GetTimeStatusString();
}

} // namespace

// ---- finding the slot ----

ChestData* UIChestWidget::chestData() {
    ChestController* chests = ChestScreenText::LiveChests();
    if (!chests) return nullptr;
    if (isFreeChest && chestIndex >= 0 && chestIndex < static_cast<int32_t>(chests->freeChests.size())) {
        ChestData& free = chests->freeChests[static_cast<size_t>(chestIndex)];
        // The lookup also writes: until normal chests open, the free chest's size is set to
        // preabilitytutorial at each fetch, so callers see that size.
        if (!TutorialController::ShouldOpenNormalChests()) free.chestSize = ChestSize::preabilitytutorial;
        return &free;
    }
    // An index without a slot hides the tile itself, and callers take the nullptr as nothing to
    // do.
    if (chestIndex < 0 || chestIndex >= static_cast<int32_t>(chests->chests.size())) {
        SetShownChestWidget(gameObject(), false);
        return nullptr;
    }
    // Points into the controller's own storage. ListenToChest keeps such a pointer in listened_,
    // which is why Deactivate checks that the controller still lives.
    return &chests->chests[static_cast<size_t>(chestIndex)];
}

// ---- connecting ----

void UIChestWidget::ListenToChest(ChestData* chest, bool on) {
    // Old subscriptions go first, so connecting twice leaves one handler per event. OnChestAdded
    // is static and is cleared even when no chest was being listened to.
    const Action refresh(this, &UIChestWidget::UpdateView);
    if (listened_) {
        listened_->OnTimerChangeEvent.Remove(refresh);
        listened_->OnChestOpenEvent.Remove(refresh);
        listened_ = nullptr;
    }
    ChestController::OnChestAdded.Remove(refresh);
    if (!on || !chest) return;
    chest->OnTimerChangeEvent.Add(refresh);
    chest->OnChestOpenEvent.Add(refresh);
    ChestController::OnChestAdded.Add(refresh);
    listened_ = chest;
}

// Subscribes without redrawing; the tile changes at the next event or call of UpdateView.
void UIChestWidget::Activate() { ListenToChest(chestData(), true); }

void UIChestWidget::Deactivate() {
    // The slot is looked at only while its controller lives: a widget torn down after it
    // has nothing left to leave.
    if (!ChestScreenText::LiveChests()) listened_ = nullptr;
    // If listened_ was just cleared, this touches only the static OnChestAdded event.
    ListenToChest(nullptr, false);
}

// The ad events are static and outlast the widget. Cleaning up a video still under way also
// releases the click block.
void UIChestWidget::OnDestroy() {
    Deactivate();
    if (adSubscribed_) AdCleanup();
}

// ---- refresh ----

void UIChestWidget::UpdateView() {
    ChestData* chest = chestData();
    if (!chest) return;
    // Cancels a delayed hide from an earlier refresh, which would otherwise blank a chest that has
    // landed in the slot since.
    StopAllCoroutines();
    const State s = chest->chestState;
    const State p = m_prevState;
    SetShownChestWidget(emptyRoot.get(), s == State::Empty);
    // Only the step from filled to Empty goes to the other branch. Empty after Empty comes through
    // here and hides the art and the status at once.
    if (s != State::Empty || p == State::Empty) {
        SetShownChestWidget(readyRoot.get(), s != State::Empty);
        SetShownChestWidget(timerRoot.get(), s != State::Empty);
        if (Text* status = timerText.get(); status && status->gameObject()->activeInHierarchy()) {
            status->text = chest->GetTimeStatusString();
            status->color = s == State::Timer   ? ResourceManager::skillOrange
                            : s == State::Ready ? ResourceManager::skillGreen
                                                : Color::White();
        }
        // Later refreshes of the same chest find m_prevState at Active, so the intro does not
        // replay on a timer change.
        if (p == State::Empty && s == State::Active)
            if (Animation* intro = playIntroAnimComponent.get()) intro->Play();
    } else if (gameObject()->activeInHierarchy()) {
        // The opened chest's art stays a moment after the slot empties.
        StartCoroutine(HideOpenedArtAfter(Handle<UIChestWidget>(this), 1.0f));
    }
    if (Image* picture = mainSprite.get()) picture->sprite = ChestScreenText::SpritePath(chest->chestSize);
    if (Localize* title = chestSizeTitleLoc.get(); title && !isFreeChest && title->gameObject()->activeInHierarchy())
        title->SetTerm(ChestScreenText::Term("CHEST_OPEN/SHORTNAME_", chest->chestSize));
    // Stored last, because the branches above compare the new state with the one shown before.
    m_prevState = s;
}

// ---- tap and opening ----

void UIChestWidget::OnChestTap() {
    ChestData* chest = chestData();
    if (!chest) return;
    switch (chest->chestState) {
    case State::Empty:
        UISimplePopup::CreatePopup("UI_POPUP/EMPTY_CHEST_SLOT_TITLE", "UI_POPUP/EMPTY_CHEST_SLOT_BODY", false);
        break;
    case State::Ready:
        // This may end in a popup with the chest still closed, in which case UpdateView just
        // redraws the present state.
        OpenChest();
        UpdateView();
        break;
    case State::Active:
    case State::Timer:
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) {
            screens->Show(ScreenNames::ChestOpenPopup);
            if (auto* info = screens->GetScreenComponent<UIChestInfoPopup>()) info->SetChestData(chest);
        }
        break;
    }
}

// First link of a chain: CheckArtifactLimit, CheckFreeChestDoubler, OpenChestFinal. The first two
// may wait for a popup's answer, so each step fetches the chest again instead of passing a pointer
// along.
void UIChestWidget::OpenChest() { CheckArtifactLimit(); }

void UIChestWidget::CheckArtifactLimit() {
    if (!chestData()) return;
    // The warning starts at the limit itself: holding exactly kArtifactLimit artifacts already
    // brings it up.
    if (ArtifactController::GetAllArtifacts().size() < kArtifactLimit) {
        CheckFreeChestDoubler();
        return;
    }
    // The free chest may still be doubled after the warning; a slot's chest opens straight away.
    Handle<UIChestWidget> self(this);
    // Only the first callback carries the opening on; the second is nullptr, so no further step of
    // the chain follows from it.
    UISimplePopup::CreatePopup_TwoButton(
        "UI_POPUP/ARTIFACT_MAX_TITLE", "UI_POPUP/ARTIFACT_MAX_BODY", false,
        [self] {
            if (!self) return;
            if (self->isFreeChest) self->CheckFreeChestDoubler();
            else self->OpenChestFinal();
        },
        nullptr, "", "", true, false);
}

void UIChestWidget::CheckFreeChestDoubler() {
    ChestData* chest = chestData();
    if (!chest) return;
    // Either its size or its own flag makes a chest free; one that has neither skips the doubling.
    if (!ChestController::IsFreeChest(chest->chestSize) && !chest->isFreeChest) {
        OpenChestFinal();
        return;
    }
    // A subscriber is asked nothing and watches nothing: the chest's size is queued as after a
    // finished video, then the chest opens.
    if (EliteSubController::isSubscriber) {
        GameData::chestPendingOpenQueue.push_back(chest->GetChestSize());
        OpenChestFinal();
        return;
    }
    UIScreenManager* screens = UIScreenManager::Instance.get();
    // Before normal chests open, the offer waits for the record: 2 opened chests are too few, 3
    // are enough.
    const bool offer = TutorialController::ShouldOpenNormalChests() ||
                       RecordsController::GetIntRecord(Record::ChestsOpened) > 2;
    if (!offer || !screens) {
        OpenChestFinal();
        return;
    }
    screens->Show(kDoublePopup);
    auto* popup = screens->GetScreenComponent<UISimplePopup>();
    // Without the popup there is no one to answer, so the chest opens undoubled instead of getting
    // stuck.
    if (!popup) {
        OpenChestFinal();
        return;
    }
    Handle<UIChestWidget> self(this);
    popup->SetupPopup("CHEST_OPEN/AD_DOUBLE_TITLE", "CHEST_OPEN/AD_DOUBLE_BODY", false,
                      [self] {
                          if (self) self->WatchVideo();
                      },
                      nullptr);
    // Declining the video still opens the chest, just without queuing a second one.
    popup->SetupCancelButton([self] {
        if (!self) return;
        self->OpenChestFinal();
        Analytics::LogEvent("AdEvent", {{"content", std::string("ChestDoubleRejected")}});
    });
}

void UIChestWidget::OpenChestFinal() {
    ChestData* chest = chestData();
    if (!chest) return;
    chest->OpenChest();
    // (The notification prompt after a free chest has nothing to show in this game.)
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
}

// ---- the doubling video ----

void UIChestWidget::WatchVideo() {
    // The block is lifted in OnAdClose, reached by the close event or through AdCleanup on
    // success, failure or destruction.
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->RegisterClickBlockSource(kClickBlockSource);
    const Delegate<void(AdsController::AdPlacements)> success(this, &UIChestWidget::OnAdSuccess);
    const Action close(this, &UIChestWidget::OnAdClose);
    const Action failed(this, &UIChestWidget::AdCleanup);
    // OnAdClose leaves all three handlers in place, so a second video would add them twice without
    // these removals.
    AdsController::AdCompletedEvent.Remove(success);
    AdsController::AdCompletedEvent.Add(success);
    AdsController::AdClosedEvent.Remove(close);
    AdsController::AdClosedEvent.Add(close);
    AdsController::AdFailedEvent.Remove(failed);
    AdsController::AdFailedEvent.Add(failed);
    // Set before the ad is shown, so that a cleanup triggered during that call is not overwritten
    // afterwards.
    adSubscribed_ = true;
    AdsController::ShowAdForPlacement(AdsController::AdPlacements::ChestIncreaser);
    Analytics::LogEvent("AdEvent", {{"content", std::string("ChestDoubleAccepted")}});
}

// The event carries its placement, and a video watched for something else must not double this
// chest.
void UIChestWidget::OnAdSuccess(AdsController::AdPlacements placement) {
    if (placement != AdsController::AdPlacements::ChestIncreaser) return;
    // Unsubscribes before opening, so one video cannot be rewarded twice.
    AdCleanup();
    ChestData* chest = chestData();
    if (!chest) return;
    GameData::chestPendingOpenQueue.push_back(chest->GetChestSize());
    OpenChestFinal();
}

// Lifts the click block only. The success handler stays, so a completion reported after the close
// still counts.
void UIChestWidget::OnAdClose() {
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->UnregisterClickBlockSource(kClickBlockSource);
}

// Serves as the failure handler too: the chest is then left unopened and can be tapped again.
void UIChestWidget::AdCleanup() {
    AdsController::AdCompletedEvent.Remove(Delegate<void(AdsController::AdPlacements)>(this, &UIChestWidget::OnAdSuccess));
    AdsController::AdClosedEvent.Remove(Action(this, &UIChestWidget::OnAdClose));
    AdsController::AdFailedEvent.Remove(Action(this, &UIChestWidget::AdCleanup));
    adSubscribed_ = false;
    OnAdClose();
}
