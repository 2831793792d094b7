/*
 * Builds a panel of menu buttons and carries out their taps. BuildTab makes the buttons from a
 * table, binds each to a member function and stores handles to the parts that change; Activate
 * later uses those handles to match the panel to the tutorial, account and season state held
 * elsewhere. Most actions return to the root screen before they open anything, while the FAQ
 * question and the outside links leave the current screen as it is. Handles and the screen manager
 * are tested before use.
 */
#include "services/UISocialTab.h"

#include <memory>

#include "core/Localizer.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "progression/Achievements.h"
#include "progression/UIDailyRewards.h"
#include "services/Analytics.h"
#include "services/SocialEvent.h"
#include "services/SocialInvitesController.h"
#include "services/UIAboutScreen.h"
#include "services/UIDiscordLinkPopup.h"
#include "services/UINewsReadyPip.h"
#include "services/URLController.h"
#include "state/GameDataAccounts.h"
#include "tutorials/TutorialController.h"
#include "ui/FlybyPopup.h"
#include "ui/PopupViewController.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

using namespace engine;

namespace {

// An empty handle's null is ignored, and SetActive is called only when the state differs.
void ShownSocialTab(GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

UIScreenManager* Screens() { return UIScreenManager::Instance.get(); }

void BackToRoot() {
    if (UIScreenManager* screens = Screens()) screens->BackToRoot();
}

// Back to the root, then the screen.
void Open(const std::string& name) {
    // The return comes first, because after Show it would undo the screen just opened.
    BackToRoot();
    if (UIScreenManager* screens = Screens()) screens->Show(name);
}

} // namespace

// Reads everything afresh on each activation, since the tutorial step, the id and the season can
// change while the tab is closed.
void UISocialTab::Activate() {
    UISubcanvas::Activate();
    ShownSocialTab(DailyButton.get(), TutorialController::ShouldOpenNormalChests());
    if (PlayerIDFieldToSet) PlayerIDFieldToSet->text = GameData::playfabID;
    // Without an id the whole row goes, so its title does not stand beside an empty value.
    ShownSocialTab(PlayerIDRow.get(), !GameData::playfabID.empty());
    SetupSeasonalRow();
}

void UISocialTab::SetupSeasonalRow() {
    // Without a season the row is hidden and its label and icons are left untouched.
    if (EventController::ACTIVE_SEASON == SpecialEvent::None) {
        ShownSocialTab(SeasonalButton.get(), false);
        return;
    }
    if (seasonalButtonLabel)
        if (auto term = Localizer::GetTermKey(EventController::ACTIVE_SEASON))
            seasonalButtonLabel->text = LocalizationManager::GetTranslation(*term);
    for (const auto& icon : seasonalIcons)
        if (icon) icon->sprite = EventController::ActiveSeasonImagePath();
    // Shown last, once the label and the icons have been set for the current season.
    ShownSocialTab(SeasonalButton.get(), true);
}

void UISocialTab::AchievementAction() {
    BackToRoot();
    // Set ahead of the call, since View takes no argument that says the request came from a
    // button.
    Achievements::ViewCallFromGUI = true;
    Achievements::View(Achievements::WorkerTask::ViewAchievements, std::nullopt);
}

void UISocialTab::LeaderboardAction() {
    BackToRoot();
    Achievements::ViewCallFromGUI = true;
    Achievements::View(Achievements::WorkerTask::ViewLeaderboards, std::nullopt);
}

void UISocialTab::ShareAction() {
    BackToRoot();
    SocialEvent::Share();
}

void UISocialTab::InviteAction() {
    BackToRoot();
    SocialInvitesController::ShowFriendInvite();
}

// These openers differ only in the name, which has to match the one the screen manager knows the
// screen by.
void UISocialTab::NewsAction() { Open("NewsScreen"); }
void UISocialTab::InboxAction() { Open("InboxScreen"); }
void UISocialTab::AboutAction() { Open(UIAboutScreen::kName); }
void UISocialTab::EventBadgeAction() { Open(ScreenNames::SeasonalBadgePopup); }
void UISocialTab::DiscordLinkAction() { Open(UIDiscordLinkPopup::kName); }

void UISocialTab::SeasonalAction() {
    BackToRoot();
    EventController::ShowCurrentEventPopup();
}

// Asks before leaving the game; only one of the two answers has a callback. GotoFAQSite is static,
// so the popup needs no pointer to this tab.
void UISocialTab::FAQAction() {
    UISimplePopup::CreatePopup_TwoButton("UI_POPUP/EXTERNAL_FAQ_TITLE", "UI_POPUP/EXTERNAL_FAQ_BODY", false, GotoFAQSite, nullptr);
}

// The stored setting is read at the moment of the tap and wins over the built-in address, which
// serves only when no setting exists.
void UISocialTab::GotoFAQSite() { URLController::OpenURL(PlayerPrefs::GetString(kFAQSetting, kDefaultFAQ)); }

void UISocialTab::DailyAction() {
    // The same test that shows the button in Activate is made again at the tap, and it decides
    // only about the return to the root; the reward call follows either way.
    if (TutorialController::ShouldOpenNormalChests()) BackToRoot();
    UIDailyRewards::ShowDailyReward(true);
}

void UISocialTab::RadivAction() {
    // Logged before the link is opened, so the tap counts even if no browser takes it.
    Analytics::LogEvent(TunnelwightAnalyticsEvent::CTAEvent, {{"content", std::string("Radiv")}, {"type", std::string("social-menu")}});
    URLController::OpenURL(SocialInvitesController::RadivURL());
}

// ---- template ----

namespace {

constexpr engine::Color kEntry{0.25f, 0.42f, 0.75f, 1};
constexpr engine::Color kRowBack{0.22f, 0.24f, 0.31f, 1};

GameObject* Entry(Transform* parent, UISocialTab* tab, const std::string& name, const std::string& term, float x, float y,
                  void (UISocialTab::*action)()) {
    GameObject* b = ScreenTemplates::ButtonWithLabel(parent, name, term, x, y, 250, 50);
    b->GetComponent<Image>()->color = kEntry;
    // Relies on ButtonWithLabel making the label its first child; BuildTab does the same for the
    // seasonal label.
    Text* label = b->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
    label->fontSize = 20;
    // Equal to the font size, so automatic fitting can shrink a long label but not enlarge a short
    // one.
    label->resizeTextMaxSize = 20;
    b->GetComponent<Button>()->onClick.Add(Action(tab, action));
    return b;
}

// The attention dot in a button's top right corner, hidden until its sources light it.
void AttentionDot(GameObject* button, bool news, bool inbox, bool badges) {
    // In a button of 250 by 50 the dot's right edge is at 120 of 125 and its top at 24 of 25, just
    // inside the corner.
    GameObject* dot = ScreenTemplates::Panel(button->transform(), "Pip", 112, 16, 16, 16);
    dot->GetComponent<Image>()->color = {0.95f, 0.25f, 0.2f, 1};
    // Lets a tap on the dot reach the button beneath it.
    dot->GetComponent<Image>()->raycastTarget = false;
    dot->SetActive(false);
    // Sits on the button because the dot starts inactive, and a component on an inactive object
    // would not run to light it.
    auto* pip = button->AddComponent<UINewsReadyPip>();
    pip->targetGO = dot;
    pip->useNews = news;
    pip->useInbox = inbox;
    pip->useSeasonalBadge = badges;
}

} // namespace

GameObject* UISocialTab::BuildTab(Transform* parent) {
    GameObject* panel = ScreenTemplates::Panel(parent, "SocialTab", 0, -50, 520, 640, false);
    panel->AddComponent<Canvas>();
    // A panel with a canvas of its own needs its own raycaster, or its buttons get no taps.
    panel->AddComponent<GraphicRaycaster>();
    auto* tab = panel->AddComponent<UISocialTab>();
    Transform* t = panel->transform();
    using S = UISocialTab;
    struct Row {
        const char* name;
        const char* term;
        void (S::*action)();
    };
    // The order here is the layout, left then right, line by line; a row inserted in the middle
    // shifts those after it.
    const Row rows[] = {
        {"AchievementButton", "UI_MENUS/SOCIAL_ACHIEVEMENTS", &S::AchievementAction},
        {"LeaderboardButton", "UI_MENUS/SOCIAL_LEADERBOARDS", &S::LeaderboardAction},
        {"ShareButton", "UI_MENUS/SOCIAL_SHARE", &S::ShareAction},
        {"InviteButton", "UI_MENUS/SOCIAL_INVITE", &S::InviteAction},
        {"NewsButton", "UI_MENUS/SOCIAL_NEWS", &S::NewsAction},
        {"InboxButton", "UI_MENUS/SOCIAL_INBOX", &S::InboxAction},
        {"AboutButton", "UI_MENUS/SOCIAL_ABOUT", &S::AboutAction},
        {"FAQButton", "UI_MENUS/SOCIAL_FAQ", &S::FAQAction},
        {"BadgeButton", "UI_MENUS/SOCIAL_BADGES", &S::EventBadgeAction},
        {"DiscordButton", "UI_MENUS/SOCIAL_DISCORD", &S::DiscordLinkAction},
        {"RadivButton", "UI_MENUS/SOCIAL_RADIV", &S::RadivAction},
        {"DailyButton", "UI_MENUS/SOCIAL_DAILY", &S::DailyAction},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const float x = i % 2 == 0 ? -132.0f : 132.0f;
        // The integer division gives both buttons of a pair the same line: rows 10 and 11 stand at
        // 250 - 62 * 5 = -60. A seventh pair would come to -122 and overlap the seasonal row at
        // -140.
        const float y = 250.0f - 62.0f * static_cast<float>(i / 2);
        GameObject* b = Entry(t, tab, rows[i].name, rows[i].term, x, y, rows[i].action);
        // Rows are recognised by their action and not by index, so reordering the table keeps the
        // handle and the dots on the right buttons.
        if (rows[i].action == &S::DailyAction) tab->DailyButton = b;
        const bool news = rows[i].action == &S::NewsAction, inbox = rows[i].action == &S::InboxAction,
                   badges = rows[i].action == &S::EventBadgeAction;
        if (news || inbox || badges) AttentionDot(b, news, inbox, badges);
    }
    // Built without a term, because SetupSeasonalRow writes the label for the current season.
    GameObject* seasonal = Entry(t, tab, "SeasonalButton", "", 0, -140, &S::SeasonalAction);
    // Spans both columns: centres 264 apart plus one button width of 250 make 514.
    RectOf(seasonal)->sizeDelta = {514, 50};
    tab->SeasonalButton = seasonal;
    tab->seasonalButtonLabel = seasonal->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
    GameObject* icon = ScreenTemplates::Panel(seasonal->transform(), "SeasonalIcon", -225, 0, 40, 40);
    icon->GetComponent<Image>()->raycastTarget = false;
    tab->seasonalIcons.push_back(icon->GetComponent<Image>());

    GameObject* idRow = ScreenTemplates::Panel(t, "PlayerIDRow", 0, -210, 514, 44);
    idRow->GetComponent<Image>()->color = kRowBack;
    GameObject* idLabel = ScreenTemplates::Label(idRow->transform(), "PlayerIDTitle", "UI_MENUS/SOCIAL_PLAYER_ID", 18);
    ScreenTemplates::Place(idLabel, {0, 0.5f}, {80, 0}, {150, 40});
    GameObject* id = ScreenTemplates::Label(idRow->transform(), "PlayerID", "", 18);
    // In the 514 wide row the title ends at 155 from the left and this text begins at 157, so the
    // two do not overlap.
    ScreenTemplates::Place(id, {0.5f, 0.5f}, {70, 0}, {340, 40});
    tab->PlayerIDRow = idRow;
    tab->PlayerIDFieldToSet = id->GetComponent<Text>();
    return panel;
}
