/*
 * Decides whether to offer the account link, queues the screen and runs its two buttons.
 * AttemptToShow tests the saved day of the last offer and a flag for the run, then queues the
 * modal at once or leaves that to OnMainSceneStart. BuildScreen makes the objects, gives the
 * screen handles to the parts it changes later and connects the buttons. The first cancel swaps
 * the text and starts a coroutine that wakes the button again.
 */
#include "backend/UIDeviceSyncImportant.h"

#include "backend/DeviceSync.h"
#include "core/AudioManager.h"
#include "core/SceneController.h"
#include "engine/Clock.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/GameDataAccounts.h"
#include "ui/ModalBox.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

namespace {

// The day of the year `day` last fell on, on or before `today`: the saved day carries no year, and
// an offer is never later than today, so a day past today's belongs to the year before.
DateTime LastDateOfDay(int day, DateTime today) {
    // Day 1 is 1 January, hence the minus one. Day 366 in a year of 365 days runs over into the
    // next January, which is later than today and so falls back to the year before.
    const auto dateIn = [day](int year) { return DateTime(year, 1, 1).AddDays(day - 1); };
    const DateTime thisYear = dateIn(today.Year());
    return thisYear <= today ? thisYear : dateIn(today.Year() - 1);
}

// Offered within the last kDaysBetweenOffers days, counted in real dates, so that the turn of the
// year neither shortens nor stretches the wait.
bool OfferedRecently(int lastDay, DateTime today) {
    // A day outside 1 to 366, such as 0, names no date and so blocks no offer.
    if (lastDay < 1 || lastDay > 366) return false;
    // Saved day 363, seen on 3 January after a year of 365 days, is 29 December: 5 days ago and
    // still recent. At exactly 7 days it no longer is.
    return (today - LastDateOfDay(lastDay, today)).TotalDays() < UIDeviceSyncImportant::kDaysBetweenOffers;
}

constexpr Color kDeviceSyncImportantSocialBlue{0x3B / 255.0f, 0x59 / 255.0f, 0x98 / 255.0f, 1};

GameObject* BuildScreen(Transform* parent) {
    const ModalBox m = ModalBox::Build(parent, ScreenNames::UIDeviceSyncImportant, {460, 460},
                                       "UI_POPUP/DEVICESYNC_IMPORTANT_TITLE", "UI_POPUP/DEVICESYNC_IMPORTANT_INFO", 180,
                                       {0, 0, 0, 0.7f});
    GameObject* root = m.root;
    GameObject* box = m.box;
    GameObject* message = m.message;
    auto* rootGroup = root->AddComponent<CanvasGroup>();

    GameObject* social = ScreenTemplates::ButtonWithLabel(box->transform(), "SocialButton", "UI_POPUP/DEVICESYNC_FB", 0, -110,
                                                          380, 70);
    social->GetComponent<Image>()->color = kDeviceSyncImportantSocialBlue;
    GameObject* cancel = ScreenTemplates::ButtonWithLabel(box->transform(), "CancelButton", "UI_POPUP/CANCEL", 0, -190, 240, 56);
    cancel->GetComponent<Image>()->color = {0.45f, 0.45f, 0.5f, 1};
    // A group of its own lets cancel rest while the social button stays usable.
    auto* cancelGroup = cancel->AddComponent<CanvasGroup>();

    auto* screen = root->AddComponent<UIDeviceSyncImportant>();
    screen->isModal = true;
    screen->useLandscapeModalRoot = true;
    screen->messageLoc = message->GetComponent<Localize>();
    screen->rootCG = rootGroup;
    screen->cancelbtnCG = cancelGroup;
    social->GetComponent<Button>()->onClick.Add(Action(screen, &UIDeviceSyncImportant::OnFBClick));
    cancel->GetComponent<Button>()->onClick.Add(Action(screen, &UIDeviceSyncImportant::OnCancelButton));
    return root;
}

} // namespace

void UIDeviceSyncImportant::AttemptToShow() {
    if (GameData::accountSyncedFB) return;
    const DateTime today = Clock::UtcNow().Date();
    if (OfferedRecently(GameData::lastSyncImportantPopupDay, today)) return;
    // Stored when the offer is queued, not when it is seen, so a second call before the main scene
    // starts gets no further than the test above.
    GameData::lastSyncImportantPopupDay = today.DayOfYear();
    if (hasShownThisSession) return;
    hasShownThisSession = true;
    // The login that offers it runs in the loading scene, before the screens exist.
    if (UIScreenManager::Instance.get()) {
        QueueWhenTheScreensExist();
        return;
    }
    const engine::Action queue(&UIDeviceSyncImportant::QueueWhenTheScreensExist);
    SceneController::OnMainSceneStart.Remove(queue);
    SceneController::OnMainSceneStart += queue;
}

void UIDeviceSyncImportant::QueueWhenTheScreensExist() {
    // Unsubscribing makes the queueing happen once; otherwise each later start of the main scene
    // would bring the screen back.
    SceneController::OnMainSceneStart.Remove(engine::Action(&UIDeviceSyncImportant::QueueWhenTheScreensExist));
    if (UIScreenManager* screens = UIScreenManager::Instance.get())
        screens->QueueModal({kScreenName, [] { AudioManager::Play(ResourceManager::AudioLabel::GenericError); }}, true);
}

void UIDeviceSyncImportant::OnFBClick() {
    DeviceSync::FBLoginForSync();
    RemoveSelf();
}

void UIDeviceSyncImportant::OnCancelButton() {
    if (cancelClick) {
        RemoveSelf();
        return;
    }
    // From here the next press closes the screen. The group is switched off so that a quick double
    // tap cannot skip the warning.
    cancelClick = true;
    if (CanvasGroup* group = cancelbtnCG.get()) group->interactable = false;
    AudioManager::Play(ResourceManager::AudioLabel::GenericError);
    if (Localize* loc = messageLoc.get()) loc->SetTerm("UI_POPUP/DEVICESYNC_IMPORTANT_INFO2");
    StartCoroutine(EnableCancelLater());
}

Routine UIDeviceSyncImportant::EnableCancelLater() {
    co_await WaitForSeconds{kCancelRestSeconds};
    // The handle is asked again because the screen may have gone during the wait.
    if (CanvasGroup* group = cancelbtnCG.get()) group->interactable = true;
}

void UIDeviceSyncImportant::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::UIDeviceSyncImportant), BuildScreen);
}

void UIDeviceSyncImportant::ResetForTests() {
    hasShownThisSession = false;
    SceneController::OnMainSceneStart.Remove(engine::Action(&UIDeviceSyncImportant::QueueWhenTheScreensExist));
}
