/*
 * Builds the sign-in question as a tree of UI objects and acts on its two answers.
 * RegisterTemplate files BuildScreen under the screen's path. The builder wires the buttons and
 * hands the body's parameter manager to the component; Start then puts the platform name into the
 * text, and OnYes or OnNo records the reply in GameData and removes the screen.
 */
#include "progression/UIAchievePopup.h"

#include <optional>

#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/Achievements.h"
#include "state/GameDataAccounts.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

namespace {

constexpr Color kPanel{0.16f, 0.17f, 0.22f, 1};
constexpr Color kYes{0.25f, 0.42f, 0.75f, 1};
constexpr Color kNo{0.45f, 0.45f, 0.5f, 1};

GameObject* BuildScreen(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, ScreenNames::AchievementPopup);
    GameObject* shade = ScreenTemplates::Panel(root->transform(), "Background", 0, 0, 0, 0);
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = {0, 0, 0, 0.7f};

    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 460, 380);
    box->GetComponent<Image>()->color = kPanel;
    GameObject* title = ScreenTemplates::Label(box->transform(), "Title", "UI_POPUP/ACHIEVEMENT_SIGNIN_TITLE", 30);
    ScreenTemplates::Place(title, {0.5f, 1}, {0, -50}, {420, 60});
    ScreenTemplates::FitToOneLine(title);
    // The parameters come first, so the text is filled with them from its first showing.
    GameObject* body = CreateUIObject("Body", box->transform());
    auto* params = body->AddComponent<LocalizationParamsManager>();
    auto* bodyText = body->AddComponent<Text>();
    bodyText->fontSize = 24;
    bodyText->alignment = TextAlign::MiddleCenter;
    bodyText->raycastTarget = false;
    body->AddComponent<Localize>()->SetTerm("UI_POPUP/ACHIEVEMENT_SIGNIN_BODY");
    ScreenTemplates::Place(body, {0.5f, 0.5f}, {0, 20}, {400, 160});

    GameObject* yes = ScreenTemplates::ButtonWithLabel(box->transform(), "YesButton", "UI_POPUP/YES", 105, -130, 190, 64);
    GameObject* no = ScreenTemplates::ButtonWithLabel(box->transform(), "NoButton", "UI_POPUP/NO", -105, -130, 190, 64);
    yes->GetComponent<Image>()->color = kYes;
    no->GetComponent<Image>()->color = kNo;

    // Added after the body and the buttons exist, so its handle and the click handlers can be set
    // straight from the local pointers.
    auto* screen = root->AddComponent<UIAchievePopup>();
    screen->isModal = true;
    screen->useLandscapeModalRoot = true;
    screen->bodyLocParams = params;
    yes->GetComponent<Button>()->onClick.Add(Action(screen, &UIAchievePopup::OnYes));
    no->GetComponent<Button>()->onClick.Add(Action(screen, &UIAchievePopup::OnNo));
    return root;
}

} // namespace

void UIAchievePopup::Start() {
    // BuildScreen fills this handle; when it is empty the step is skipped and the screen still
    // works.
    if (LocalizationParamsManager* params = bodyLocParams.get()) params->SetParameterValue(PLATFORM_KEY, kPlatformName);
}

// The reply is recorded before the sign-in starts, so it stands however the sign-in turns out.
void UIAchievePopup::OnYes() {
    GameData::AchievementPopUpReply = true;
    Achievements::View(Achievements::WorkerTask::SignIn, std::nullopt);
    RemoveSelf();
}

// A refusal also clears UserAchievementAuth, which OnYes leaves untouched.
void UIAchievePopup::OnNo() {
    GameData::UserAchievementAuth = false;
    GameData::AchievementPopUpReply = true;
    RemoveSelf();
}

void UIAchievePopup::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::AchievementPopup), BuildScreen);
}
