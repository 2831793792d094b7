/*
 * Counts shares towards a pickaxe and hands it over at the full count. OnInviteButton blocks the
 * taps, notes the time and opens the share sheet; the way to the background and back leads through
 * OnApplicationPause to ShareCallback, which decides whether the share counts. That only raises
 * the number in GameData: Update notices the change, redraws text and bar and reveals the collect
 * button. OnCollectPickaxe then unlocks the prize and runs the callback given to ShowPrompt. The
 * two waiting flags carry the state between these steps.
 */
#include "services/UIFriendInvitePickaxePopup.h"

#include <algorithm>

#include "core/Common.h"
#include "core/CoroutineUtility.h"
#include "core/Localizer.h"
#include "engine/Clock.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "pickaxes/PickaxeController.h"
#include "services/Analytics.h"
#include "services/SocialInvitesController.h"
#include "state/GameBalance.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataPickaxes.h"
#include "ui/InputController.h"
#include "ui/PopupLook.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/widgets/UIBarFill.h"

using namespace engine;

namespace {
// Whole seconds from the local clock; this popup uses them only for the difference between two
// readings.
int64_t NowUnix() { return Brelvox::Common::ToUnixTime(Clock::LocalNow()); }
void Shown(GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}
} // namespace

void UIFriendInvitePickaxePopup::ShowPrompt(std::function<void()> completeAction) {
    UIScreenManager* screens = UIScreenManager::Instance.get();
    if (!screens) return;
    screens->Show(PrefabName);
    // If another screen is the active one after the call, there is no popup to hand the callback
    // to, and it is dropped.
    if (screens->GetActiveScreenName() != PrefabName) return;
    if (auto* popup = screens->GetActiveScreenComponent<UIFriendInvitePickaxePopup>()) popup->questCompleteAction = std::move(completeAction);
}

void UIFriendInvitePickaxePopup::Show() {
    // Hidden at first even when the count is already full; Update reveals it when it first takes
    // in the progress.
    Shown(collectPickaxeRoot.get(), false);
    const Pickaxe reward = GameBalance::gameBalance->FriendInvitePickaxe;
    // The prize's painted picture by its path, as the pickaxe store shows it (a sprite's own name
    // is its file name only, which finds no picture).
    if (pickaxeIcon) pickaxeIcon->sprite = PickaxeController::PicturePath(reward, std::nullopt, true);
    if (bodyParams) bodyParams->SetParameterValue("NUM", PickaxeController::GetName(reward), false);
    UIScreen::Show();
}

void UIFriendInvitePickaxePopup::Update() {
    // One comparison a frame: the progress changes only after a share.
    if (GameData::friendPickaxeInviteProgress == lastProgressInt) return;
    // The field starts at -1, so a progress of 0 already counts as a change and the first frame
    // fills in the text and the bar.
    lastProgressInt = GameData::friendPickaxeInviteProgress;
    // At least 1, so a requirement of 0 in the balance data cannot lead to a division by zero
    // below.
    const int32_t required = std::max(1, GameBalance::gameBalance->FriendPickaxeInviteReq);
    if (progressTxtParams)
        // After the popup is up its texts are not localised again by themselves.
        progressTxtParams->SetParameterValue("NUM", std::to_string(lastProgressInt) + "/" + std::to_string(required), true);
    // With a requirement of 5, a progress of 2 shows "2/5" and fills 0.4 of the bar; a progress of
    // 7 shows "7/5", but the bar stops at 1.
    const float share = std::clamp(static_cast<float>(lastProgressInt) / static_cast<float>(required), 0.0f, 1.0f);
    if (UIBarFill* bar = inviteProgressBar.get()) bar->SetBarFillPercent(share);
    if (share >= 1.0f && collectPickaxeRoot && !collectPickaxeRoot->activeSelf()) collectPickaxeRoot->SetActive(true);
}

void UIFriendInvitePickaxePopup::OnApplicationPause(bool paused) {
    if (paused) {
        // A pause is remembered only while a share is pending. After a pause for another reason,
        // the resume ends at the check below.
        if (waitingForShareCallback) waitingForResume = true;
        return;
    }
    if (!waitingForResume) return;
    // Cleared before the call, so one trip to the background reports one share. The report says
    // false because coming back proves nothing by itself; ShareCallback goes by the time instead.
    waitingForResume = false;
    ShareCallback(false);
}

void UIFriendInvitePickaxePopup::OnInviteButton() {
    // The block registered here is lifted on the return from the share, after the long wait or
    // when the popup is destroyed. A new way out of the waiting state has to lift it too, or the
    // taps stay blocked.
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->RegisterClickBlockSource(kClickBlock);
    InputController::StartActivityIndicatorWithTimeout(kBusySeconds);
    // The time and the flag are set before the sheet opens, because the pause that follows relies
    // on them.
    shareTimeSeconds = NowUnix();
    waitingForShareCallback = true;
    Handle<UIFriendInvitePickaxePopup> self(this);
    // The timer covers a share sheet that never sends the game to the background: no resume comes
    // then, and the taps would stay blocked.
    StartCoroutine(CoroutineUtility::SimpleTimer(kLongWaitSeconds, [self] {
        if (self) self->CheckForLongWait();
    }));
    SocialInvitesController::ShowNativeShare(nullptr);
}

void UIFriendInvitePickaxePopup::LiftInputBlock() {
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->UnregisterClickBlockSource(kClickBlock);
    InputController::StopActivityIndicator();
}

void UIFriendInvitePickaxePopup::ShareCallback(bool confirmedShare) {
    // Lifted before the check, so the block goes even when no share is pending any more.
    LiftInputBlock();
    if (!waitingForShareCallback) return;
    waitingForShareCallback = false;
    // The time runs from the press on the button, in whole seconds, and must be more than 5:
    // pressed at 100, a return at 105 does not count and one at 106 does. The test for more than 0
    // rules out the starting value of -1.
    const bool counted = confirmedShare || (shareTimeSeconds > 0 && NowUnix() - shareTimeSeconds > kCountedAwaySeconds);
    if (counted) ++GameData::friendPickaxeInviteProgress;
    Analytics::LogEvent(AnalyticsEvent::ShareInit, {{"content", std::string("FriendPickaxe")},
                                                    {"type", std::string(counted ? "ConfirmedShared" : "NotShared")}});
}

void UIFriendInvitePickaxePopup::OnDestroy() {
    if (waitingForShareCallback) LiftInputBlock();
    UIScreen::OnDestroy();
}

void UIFriendInvitePickaxePopup::CheckForLongWait() {
    // Gives the taps back but leaves the share pending, so a player who returns after a longer
    // time is still counted.
    if (waitingForShareCallback) LiftInputBlock();
}

void UIFriendInvitePickaxePopup::OnCollectPickaxe() {
    const Pickaxe reward = GameBalance::gameBalance->FriendInvitePickaxe;
    PickaxeController::UnlockPickaxe(reward, true);
    // Empty when the popup was not opened with a callback; the prize is given either way. For the
    // prompt line it marks the kind complete and removes the line.
    if (questCompleteAction) questCompleteAction();
    GameData::PickaxeSpinInAnimation(reward);
    // Comes last, as it closes the popup whose fields the steps above use.
    RemoveSelf();
}

// Closes without running questCompleteAction, so the prompt line stays where it is and the shares
// counted so far are kept in GameData.
void UIFriendInvitePickaxePopup::OnDismissButton() { RemoveSelf(); }

// ---- template ----

namespace {

GameObject* BuildFriendInvitePickaxePopup(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UIFriendInvitePickaxePopup::PrefabName);
    ScreenTemplates::PopupShade(root->transform());
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 460, 520);
    box->GetComponent<Image>()->color = PopupLook::kPanel;
    GameObject* title = ScreenTemplates::Label(box->transform(), "Title", "UI_POPUP/FRIENDPICK_TITLE", 30);
    ScreenTemplates::Place(ScreenTemplates::FitToOneLine(title, 16), {0.5f, 1}, {0, -40}, {420, 56});
    GameObject* icon = ScreenTemplates::Panel(box->transform(), "PickaxeIcon", 0, 0, 110, 110);
    ScreenTemplates::Place(icon, {0.5f, 1}, {0, -140}, {110, 110});
    // ParamLabel hands back the label's parameter object through the pointer. Show writes the
    // pickaxe's name into NUM of this one; Update writes the count into NUM of the progress label.
    LocalizationParamsManager* bodyParams = nullptr;
    GameObject* body = ScreenTemplates::ParamLabel(box->transform(), "Body", "UI_POPUP/FRIENDPICK_BODY", 20, &bodyParams);
    ScreenTemplates::Place(body, {0.5f, 1}, {0, -240}, {420, 70});
    GameObject* track = ScreenTemplates::Panel(box->transform(), "Progress", 0, 0, 360, 30);
    ScreenTemplates::Place(track, {0.5f, 0.5f}, {0, -40}, {360, 30});
    track->GetComponent<Image>()->color = {0.08f, 0.08f, 0.1f, 1};
    UIBarFill* bar = UIBarFill::Create(track->transform(), PopupLook::kBarFilling, PopupLook::kBarFull);
    LocalizationParamsManager* progressParams = nullptr;
    GameObject* progress = ScreenTemplates::ParamLabel(track->transform(), "ProgressText", "UI_POPUP/FRIENDPICK_PROGRESS", 18,
                                                       &progressParams);
    RectOf(progress)->StretchToParent();
    GameObject* invite = ScreenTemplates::ButtonWithLabel(box->transform(), "InviteButton", "UI_MENUS/SOCIAL_INVITE", 0, 0, 260, 56);
    ScreenTemplates::Place(invite, {0.5f, 0}, {0, 120}, {260, 56});
    invite->GetComponent<Image>()->color = PopupLook::kOk;
    // Shares the invite button's place and size, which works because Show keeps this one hidden
    // until the count is full.
    GameObject* collect = ScreenTemplates::ButtonWithLabel(box->transform(), "CollectButton", "UI_POPUP/RESPONSE_COLLECT", 0, 0, 260, 56);
    ScreenTemplates::Place(collect, {0.5f, 0}, {0, 120}, {260, 56});
    collect->GetComponent<Image>()->color = {0.85f, 0.65f, 0.2f, 1};
    GameObject* dismiss = ScreenTemplates::ButtonWithLabel(box->transform(), "DismissButton", "UI_POPUP/RESPONSE_DISMISS", 0, 0, 200, 50);
    ScreenTemplates::Place(dismiss, {0.5f, 0}, {0, 50}, {200, 50});
    dismiss->GetComponent<Image>()->color = PopupLook::kCancel;

    auto* popup = root->AddComponent<UIFriendInvitePickaxePopup>();
    popup->isModal = true;
    popup->useLandscapeModalRoot = true;
    // Show and Update reach the parts only through these handles and mostly skip an empty one
    // silently, so a part left out here simply stays unchanged on screen.
    popup->collectPickaxeRoot = collect;
    popup->pickaxeIcon = icon->GetComponent<Image>();
    popup->bodyParams = bodyParams;
    popup->progressTxtParams = progressParams;
    popup->inviteProgressBar = bar;
    invite->GetComponent<Button>()->onClick.Add(Action(popup, &UIFriendInvitePickaxePopup::OnInviteButton));
    collect->GetComponent<Button>()->onClick.Add(Action(popup, &UIFriendInvitePickaxePopup::OnCollectPickaxe));
    dismiss->GetComponent<Button>()->onClick.Add(Action(popup, &UIFriendInvitePickaxePopup::OnDismissButton));
    return root;
}

} // namespace

void UIFriendInvitePickaxePopup::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(UIFriendInvitePickaxePopup::PrefabName), BuildFriendInvitePickaxePopup);
}
