/*
 * Asks the player about notifications in a modal whose text and icon depend on the place in the
 * game that prompted it. ContinueNotifPrompt checks whether asking is still allowed and may wait;
 * ShowPrompt then opens the screen and fills it from the matching entry of pushConfigs. The place
 * is kept in pushLoc, so that the analytics event sent by either button can name it. A refusal
 * also sets the GameData flag that ends further prompts through ContinueNotifPrompt.
 */
#include "services/UIPushNotifPopup.h"

#include "bosses/BossArt.h"
#include "core/GameLogic.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/FurnaceArt.h"
#include "services/Analytics.h"
#include "state/GameDataSettings.h"
#include "ui/PopupLook.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

void UIPushNotifPopup::CheckForNotifPrompt(PushLoc, float) {}

void UIPushNotifPopup::ContinueNotifPrompt(PushLoc location, float delaySeconds) {
    // The flag is read here, before the delay; ShowPrompt does not look at it, so new callers
    // should come in through this method.
    if (GameData::pushNotifPermRequested) return;
    if (delaySeconds > 0)
        if (GameLogic* root = GameLogic::Instance()) {
            // The lambda takes the location by value because this call has returned by the time it
            // runs. Without a GameLogic there is nothing to run the delay, and the prompt below
            // shows at once.
            root->StartCoroutineWithDelay([location] { ShowPrompt(location); }, delaySeconds);
            return;
        }
    ShowPrompt(location);
}

void UIPushNotifPopup::ShowPrompt(PushLoc location) {
    UIScreenManager* screens = UIScreenManager::Instance.get();
    if (!screens) return;
    screens->Show(kName);
    // The screen has to be shown first, as the component is then fetched from the manager. If it
    // is not this popup, nothing gets filled in.
    auto* popup = screens->GetScreenComponent<UIPushNotifPopup>();
    if (!popup) return;
    popup->pushLoc = location;
    // A location without an entry leaves the template's blank body and icon. The loop does not
    // stop at a match, so with two entries for one location the later would win.
    for (const PushConfig& config : popup->pushConfigs) {
        if (config.location != location) continue;
        if (popup->bodyText) popup->bodyText->text = LocalizationManager::GetTranslation(config.bodyLoc);
        if (popup->bodyIcon) popup->bodyIcon->sprite = config.icon;
    }
}

void UIPushNotifPopup::ConfirmButton() {
    Analytics::LogEvent(TunnelwightAnalyticsEvent::PopupEvent, {{"content", std::string("NotificationPopupSuccess")},
                                                                {"type", std::string(engine::EnumName(pushLoc))}});
    RemoveSelf();
}

void UIPushNotifPopup::CancelButton() {
    // From here on ContinueNotifPrompt returns at once, whatever location it is called for.
    GameData::pushNotifPermRequested = true;
    ++GameData::pushDismissCount;
    Analytics::LogEvent(TunnelwightAnalyticsEvent::PopupEvent, {{"content", std::string("NotificationPopupDeny")},
                                                                {"type", std::string(engine::EnumName(pushLoc))}});
    RemoveSelf();
}

// ---- template ----

namespace {

GameObject* BuildPushNotifPopup(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UIPushNotifPopup::kName);
    ScreenTemplates::PopupShade(root->transform());
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 460, 380);
    box->GetComponent<Image>()->color = PopupLook::kPanel;
    GameObject* title = ScreenTemplates::Label(box->transform(), "Title", "UI_POPUP/PUSH_TITLE", 30);
    ScreenTemplates::Place(ScreenTemplates::FitToOneLine(title, 16), {0.5f, 1}, {0, -40}, {420, 56});
    GameObject* icon = ScreenTemplates::Panel(box->transform(), "Icon", 0, 0, 80, 80);
    ScreenTemplates::Place(icon, {0.5f, 1}, {0, -120}, {80, 80});
    GameObject* body = ScreenTemplates::Label(box->transform(), "Body", "", 20);
    ScreenTemplates::Place(body, {0.5f, 1}, {0, -220}, {420, 90});
    GameObject* yes = ScreenTemplates::ButtonWithLabel(box->transform(), "ConfirmButton", "UI_POPUP/RESPONSE_YES", 0, 0, 180, 56);
    // The centres are 200 apart and each button is 180 wide, which leaves 20 between the two.
    ScreenTemplates::Place(yes, {0.5f, 0}, {100, 50}, {180, 56});
    yes->GetComponent<Image>()->color = PopupLook::kOk;
    GameObject* no = ScreenTemplates::ButtonWithLabel(box->transform(), "CancelButton", "UI_POPUP/RESPONSE_NO", 0, 0, 180, 56);
    ScreenTemplates::Place(no, {0.5f, 0}, {-100, 50}, {180, 56});
    no->GetComponent<Image>()->color = PopupLook::kCancel;
    auto* popup = root->AddComponent<UIPushNotifPopup>();
    popup->isModal = true;
    popup->useLandscapeModalRoot = true;
    popup->titleText = title->GetComponent<Text>();
    popup->bodyText = body->GetComponent<Text>();
    popup->bodyIcon = icon->GetComponent<Image>();
    using Loc = UIPushNotifPopup::PushLoc;
    // One entry per location: the place, the translation key of the body and the icon's resource
    // name. ShowPrompt searches this list, so a new PushLoc needs an entry here to get a text. The
    // furnace icon is the first frame of its animation, and front() requires that the frame list
    // is not empty.
    popup->pushConfigs = {{Loc::FreeChest, "UI_POPUP/PUSH_FREECHEST", "Textures/Chests/free"},
                          {Loc::ChestUnlock, "UI_POPUP/PUSH_CHESTUNLOCK", "Textures/Chests/silver"},
                          {Loc::Boss, "UI_POPUP/PUSH_BOSS", BossArt::PortraitPath(BossType::Bunny)},
                          {Loc::Furnace, "UI_POPUP/PUSH_FURNACE", FurnaceArt::Frames("Furnace").front()}};
    yes->GetComponent<Button>()->onClick.Add(Action(popup, &UIPushNotifPopup::ConfirmButton));
    no->GetComponent<Button>()->onClick.Add(Action(popup, &UIPushNotifPopup::CancelButton));
    return root;
}

} // namespace

void UIPushNotifPopup::RegisterTemplate() { Resources::RegisterTemplate(ScreenNames::TemplatePath(UIPushNotifPopup::kName), BuildPushNotifPopup); }
