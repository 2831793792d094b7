// Sections: opening and the price, the choices, the leading team, the closed hour, template.
#include "events/UITeamSelectPopup.h"

#include <algorithm>

#include "backend/PFTitleData.h"
#include "chests/rewards/ItemCostHelper.h"
#include "core/AudioManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "events/TeamImageHelper.h"
#include "events/TeamManager.h"
#include "events/TeamRandomHelper.h"
#include "state/GameBalance.h"
#include "state/GameDataEvents.h"
#include "ui/PopupLook.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIButton.h"
#include "ui/widgets/UITextCountdownHelper.h"

using namespace engine;

namespace {

// A malformed standings answer is told once, until a good one comes.
bool standingsFaultTold = false;

// May be null, so a caller has to test it before looking up a team.
const TeamManager* Manager() { return TeamManager::Instance.get(); }

} // namespace

// ---- opening and the price ----

void UITeamSelectPopup::Show() {
    // The screen manager shows a screen again when one above it closes (the runic question):
    // only the first showing sets the popup up.
    const bool first = !shown_;
    // The old value was read into first above. Later showings refresh the price and leave the
    // panels, a choice already made and a running countdown as they are.
    shown_ = true;
    if (first) {
        ShowPanel(TeamSelectionMode.get(), true);
        ShowPanel(TeamManualSelect.get(), false);
        ShowPanel(TeamRandomSelect.get(), false);
        ShowPanel(EventCooldownMode.get(), false);
    }
    // Done on every showing, as the free picks used may have changed while another screen was on
    // top.
    UpdatePricingForRunic();
    UIScreen::Show();
    if (!first) return;
    CheckForLastWinningTeam();
    // Comes after the panels are set up, because a closed hour replaces the selection panel just
    // shown.
    CheckForCooldownTime();
}

// Before a choice, back takes the ordinary route of the base screen. After one it goes to Finish,
// so the completion callbacks still run although the fade is cut short.
void UITeamSelectPopup::OnBack() {
    // The choice is made: back only skips the fade.
    if (chosen_) return Finish();
    UIScreen::OnBack();
}

bool UITeamSelectPopup::IsValidForRunicPromotion() {
    const auto& run = EventController::ActiveSeasonPayload;
    if (!run) return false;
    const std::string id = run->GetUniqueID();
    const auto& claimed = GameData::teamSelectionPopupRunicPromotionClaimed;
    // The list holds one entry per manual pick, so duplicates of a run's id are intended and their
    // number is the picks used. The pick is free while that number is below the limit; entries of
    // other runs do not count, and with no active run there is no free pick.
    return std::count(claimed.begin(), claimed.end(), id) < kFreePicksPerRun;
}

void UITeamSelectPopup::UpdatePricingForRunic() {
    ::ItemCostHelper* price = itemCostHelper.get();
    if (!price) return;
    // A free pick is a purchase at cost 0, so free and paid picks share one button and one path.
    // The cost must be set before the helper redraws it, and the rune icon shows only for a cost
    // above 0.
    price->blockCost = IsValidForRunicPromotion() ? 0 : GameBalance::gameBalance->teamSelectRunicCost;
    price->UpdateBlockCost();
    if (GameObject* icon = runicIcon.get(); icon && icon->activeSelf() != (price->blockCost > 0)) icon->SetActive(price->blockCost > 0);
}

void UITeamSelectPopup::ShowPanel(CanvasGroup* panel, bool shown) {
    if (!panel) return;
    // A finished fade leaves alpha at 0, so it is reset here; otherwise a panel that had faded out
    // would come back active but invisible. Interactable is not restored, so a caller that reopens
    // a faded panel must do that itself.
    panel->alpha = 1;
    if (panel->gameObject()->activeSelf() != shown) panel->gameObject()->SetActive(shown);
}

// Without a group the callback runs at once, ignoring the delay, so the steps chained on a fade
// still happen when its panel is missing.
void UITeamSelectPopup::FadeOutCanvas(CanvasGroup* group, float time, std::function<void()> callback, float delay) {
    if (!group) {
        if (callback) callback();
        return;
    }
    // Turned off before the delay and the fade begin, so the fading buttons cannot be pressed a
    // second time.
    group->interactable = false;
    Tween::Alpha(group->gameObject(), 0, time).setDelay(delay).setOnComplete([callback] {
        if (callback) callback();
    });
}

// ---- the choices ----

void UITeamSelectPopup::OnRunicPurchaseSelect() {
    // The pick counts from the purchase, whether free or paid, and not from the team chosen
    // afterwards. It has to be recorded before the price is updated below, since that counts these
    // entries.
    if (const auto& run = EventController::ActiveSeasonPayload) GameData::teamSelectionPopupRunicPromotionClaimed.push_back(run->GetUniqueID());
    AudioManager::Play(RunicSuccessSpend);
    UpdatePricingForRunic();
    // The popup may be closed while the fade runs, so the callback holds a handle and does nothing
    // once the popup is gone. The other fades here follow the same rule.
    Handle<UITeamSelectPopup> self(this);
    FadeOutCanvas(TeamSelectionMode.get(), kFadeSeconds, [self] {
        if (UITeamSelectPopup* p = self.get()) {
            p->ShowPanel(p->TeamManualSelect.get(), true);
            p->ShowPanel(p->TeamSelectionMode.get(), false);
        }
    });
}

// Opens the team buttons directly, without the choice between manual and random. It has to come
// after the first Show, which would otherwise put the selection panel back and which also decides
// whether the hour is closed.
void UITeamSelectPopup::SetupTeamSelectScreenFirst() {
    // Set even when the hour is closed, because DisableCooldown reads it to choose the panel to
    // open.
    manualFirst_ = true;
    if (cooldown_) return;  // the teams' buttons come when the closed hour ends
    ShowPanel(TeamSelectionMode.get(), false);
    ShowPanel(TeamManualSelect.get(), true);
}

void UITeamSelectPopup::SetTeam(int32_t teamID) {
    if (chosen_) return;
    // Shared by the manual and the random choice: the first one wins, and presses during the fades
    // change nothing.
    chosen_ = true;
    TeamManager::SetTeam(teamID);
    for (const Handle<UIButton>& b : UIButtonConfigs) {
        UIButton* button = b.get();
        if (!button) continue;
        if (Button* control = button->buttonComponent.get()) control->interactable = false;
        // Only the other teams fade. The chosen button stays visible, though no longer pressable,
        // until the whole popup goes.
        if (button->IntConfig != teamID) FadeOutCanvas(button->buttonCanvasGroup.get(), kFadeSeconds, nullptr);
    }
    CloseAfterChoice();
}

void UITeamSelectPopup::OnRandomTeamSelection() {
    if (chosen_) return;
    TeamRandomHelper* roulette = teamRandomHelper.get();
    const TeamManager* manager = Manager();
    // These checks come before chosen_ is set, so a press that cannot draw a team leaves the popup
    // open for another try.
    if (TeamIDs.empty() || !manager) return;
    chosen_ = true;
    if (roulette) {
        // An id without a definition is left out of the cycle, so the roulette's list can be
        // shorter than TeamIDs.
        for (int32_t id : TeamIDs)
            if (const TeamDefinition* team = manager->GetTeamDefinitionForID(id)) roulette->TeamDefinitionsToCycle.push_back(*team);
    }
    // The upper bound is exclusive: with the template's three ids the index is 0, 1 or 2. The draw
    // is made here and not by the roulette, which only plays towards a result it is given.
    const int32_t index = ResourceManager::rand.Next(0, static_cast<int32_t>(TeamIDs.size()));
    // The choice is kept before the roulette plays: closing early loses nothing.
    if (const TeamDefinition* team = manager->GetTeamDefinitionForID(TeamIDs[static_cast<size_t>(index)])) {
        TeamManager::SetTeam(team->id);
        // Must be set before StartRoullette, which is called once the fade below has ended.
        if (roulette) roulette->endSelectedTeam = *team;
    }
    Handle<UITeamSelectPopup> self(this);
    FadeOutCanvas(TeamSelectionMode.get(), kFadeSeconds, [self] {
        UITeamSelectPopup* p = self.get();
        if (!p) return;
        p->ShowPanel(p->TeamSelectionMode.get(), false);
        // Activated before the start, because the roulette component sits on this panel's own
        // object.
        p->ShowPanel(p->TeamRandomSelect.get(), true);
        // With a roulette, closing waits for its completion event. Without one the next step is
        // called directly, or the popup would stay on an empty panel.
        if (TeamRandomHelper* r = p->teamRandomHelper.get()) r->StartRoullette();
        else p->WhenRandomSelectionCompletes();
    });
}

// The team was already set when it was drawn, so only the closing is left to do.
void UITeamSelectPopup::WhenRandomSelectionCompletes() { CloseAfterChoice(); }

// Fades the popup as a whole after a delay that leaves the chosen team in view for a moment. Both
// kinds of choice end here.
void UITeamSelectPopup::CloseAfterChoice() {
    Handle<UITeamSelectPopup> self(this);
    FadeOutCanvas(ParentPopup.get(), kFadeSeconds, [self] {
        if (UITeamSelectPopup* p = self.get()) p->Finish();
    }, kCloseDelaySeconds);
}

void UITeamSelectPopup::Finish() {
    // Back can get here while the closing fade is still running, and that fade would call again at
    // its end. The flag lets only the first call through, so the completion callbacks are invoked
    // once.
    if (finished_) return;
    finished_ = true;
    // The callbacks may open the next screen: this one leaves the stack first (the object itself
    // lives to the end of the frame).
    RemoveSelf();
    OnCompleteCallback.Invoke();
}

// ---- the leading team ----

void UITeamSelectPopup::ShowLeader(int32_t teamId) {
    // The template leaves these sections hidden; they are switched on only here, once there is a
    // team to show.
    for (const Handle<GameObject>& section : LastTeamWinnerSections)
        if (GameObject* go = section.get(); go && !go->activeSelf()) go->SetActive(true);
    for (const Handle<TeamNameHelper>& name : teamNameHelperList)
        if (TeamNameHelper* n = name.get()) n->UpdateText(teamId);
    for (const Handle<TeamImageHelper>& image : teamImageHelperList)
        if (TeamImageHelper* i = image.get()) i->UpdateImage(teamId);
}

// The answer may come after the popup has closed, hence the handle. If the key is missing, the
// text does not parse or no team leads, the section simply stays hidden and choosing a team is not
// affected.
void UITeamSelectPopup::CheckForLastWinningTeam() {
    Handle<UITeamSelectPopup> self(this);
    PFTitleData::GetTitleData(
        {lastWinningTeamKey},
        [self](const PFTitleData::Result& data) {
            UITeamSelectPopup* popup = self.get();
            auto it = data.find(lastWinningTeamKey);
            if (!popup || it == data.end()) return;
            std::string error;
            const auto standings = TeamManager::ParseStandings(it->second, error);
            if (!standings) {
                // The exchange returns the old flag while setting it, so only the first of several
                // bad answers is logged. The flag belongs to the file and not to the popup, so
                // reopening the popup does not repeat the warning.
                if (!std::exchange(standingsFaultTold, true)) Debug::LogWarning("currentTeamStandings: " + error + "; no leader is shown");
                return;
            }
            // A good answer arms the warning again for the next bad one.
            standingsFaultTold = false;
            // Team id 0 means that no team leads, so it must not be given to a real team.
            if (const int32_t leader = TeamManager::LeadingTeam(*standings); leader != 0) popup->ShowLeader(leader);
        },
        false);
}

// ---- the closed hour ----

void UITeamSelectPopup::CheckForCooldownTime() {
    // One reading of the clock serves both the test and the target time below, so the two cannot
    // fall on different days.
    const DateTime now = Clock::UtcNow();
    // Choosing is closed during hour 0 of the UTC day, from 00:00 up to 01:00. This is looked at
    // once, on the first showing, so a popup opened at 23:59 stays open for choosing.
    if (now.Hour() != 0) return;
    cooldown_ = true;
    ShowPanel(EventCooldownMode.get(), true);
    // All ways to choose are hidden for the hour, including the manual panel.
    ShowPanel(TeamSelectionMode.get(), false);
    ShowPanel(TeamManualSelect.get(), false);
    if (UITextCountdownHelper* countdown = EventCooldownTimeCountdownHelper.get()) {
        const Action done(this, &UITeamSelectPopup::DisableCooldown);
        // Removed before it is added, so the handler is never subscribed twice.
        countdown->OnTimerComplete.Remove(done);
        countdown->OnTimerComplete.Add(done);
        // The target is 01:00 of the same day: at 00:20 the countdown starts from 40 minutes.
        countdown->SetTimeRemaining(now.Date().AddHours(1));
        countdown->CalculateTimeRemaining();  // shown from the first frame, not the first tick
    }
}

void UITeamSelectPopup::DisableCooldown() {
    if (!cooldown_) return;  // the countdown says so at every tick past its end
    cooldown_ = false;
    // No further tick is needed once the hour has ended.
    if (UITextCountdownHelper* countdown = EventCooldownTimeCountdownHelper.get())
        countdown->OnTimerComplete.Remove(Action(this, &UITeamSelectPopup::DisableCooldown));
    // After a choice the popup is already closing, so no selection panel may come back.
    if (chosen_) return;
    Handle<UITeamSelectPopup> self(this);
    // The inner group fades; the panel around it is switched off only when the fade has ended.
    FadeOutCanvas(EventCooldown.get(), kFadeSeconds, [self] {
        UITeamSelectPopup* p = self.get();
        if (!p) return;
        p->ShowPanel(p->EventCooldownMode.get(), false);
        // FadeOutCanvas switched this off, and ShowPanel does not turn it on again.
        if (CanvasGroup* g = p->EventCooldown.get()) g->interactable = true;
        // The panel put off during the hour opens now: the team buttons if
        // SetupTeamSelectScreenFirst was called, otherwise the choice between manual and random.
        p->ShowPanel((p->manualFirst_ ? p->TeamManualSelect : p->TeamSelectionMode).get(), true);
    });
}

// ---- template ----

namespace {

constexpr Color kTeamButton{0.24f, 0.26f, 0.34f, 1};
constexpr Color kRandom{0.78f, 0.32f, 0.5f, 1};

// Stretches a panel over its parent with margins of 20 at the sides, 90 below and 150 above. In
// the box of 480 by 640 that leaves 440 by 400, clear of the title and leading team above and the
// close button below.
CanvasGroup* PanelGroup(Transform* parent, const std::string& name) {
    GameObject* go = CreateUIObject(name, parent);
    RectTransform* rt = RectOf(go);
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->set_offsetMin({20, 90});
    rt->set_offsetMax({-20, -150});
    return go->AddComponent<CanvasGroup>();
}

GameObject* Body(Transform* parent, const std::string& term, float y, float h) {
    GameObject* body = ScreenTemplates::Label(parent, "Body", term, 22);
    ScreenTemplates::Place(body, {0.5f, 1}, {0, y}, {420, h});
    return body;
}

// A team's logo and name: the views given, filled when the team is known.
void TeamFace(Transform* parent, float logoSize, float y, TeamImageHelper** logo, TeamNameHelper** name, int32_t id = 0) {
    GameObject* image = ScreenTemplates::Panel(parent, "TeamLogo", 0, 0, 0, 0);
    // The y given is the logo's top edge, so half its size is taken off for the centre. A logo of
    // 96 at -18 is centred at -66, and its name goes to -132.
    ScreenTemplates::Place(image, {0.5f, 1}, {0, y - logoSize / 2}, {logoSize, logoSize});
    image->GetComponent<Image>()->raycastTarget = false;
    // Starts transparent, so an image without a logo yet does not show as a plain box.
    image->GetComponent<Image>()->color = Color::Clear();
    auto* l = image->AddComponent<TeamImageHelper>();
    l->TeamImageInstance = image->GetComponent<Image>();
    l->TeamID = id;
    GameObject* text = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(parent, "TeamName", "", 22));
    ScreenTemplates::Place(text, {0.5f, 1}, {0, y - logoSize - 18}, {logoSize + 30, 30});
    auto* n = text->AddComponent<TeamNameHelper>();
    n->TeamTextInstance = text->GetComponent<Text>();
    n->TeamID = id;
    // The team buttons pass null for both, since their id is fixed; the roulette needs the two
    // helpers to change them as it runs.
    if (logo) *logo = l;
    if (name) *name = n;
}

GameObject* BuildTeamSelectPopup(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UITeamSelectPopup::kName);
    // The group sits on the root, so the closing fade takes the shade and the box together.
    auto* parentGroup = root->AddComponent<CanvasGroup>();
    GameObject* shade = ScreenTemplates::Panel(root->transform(), "Background", 0, 0, 0, 0);
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = PopupLook::kShade;
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 480, 640);
    box->GetComponent<Image>()->color = PopupLook::kPanel;
    GameObject* title = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(box->transform(), "Title", "TEAM_EVENT/SELECT_TITLE", 32));
    ScreenTemplates::Place(title, {0.5f, 1}, {0, -40}, {400, 50});
    auto* popup = root->AddComponent<UITeamSelectPopup>();
    popup->isModal = true;
    popup->useLandscapeModalRoot = true;
    popup->ParentPopup = parentGroup;

    // The leading team, shown once the backend names one.
    GameObject* leader = CreateUIObject("LeadingTeam", box->transform());
    ScreenTemplates::Place(leader, {0.5f, 1}, {0, -100}, {420, 50});
    GameObject* leading = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(leader->transform(), "Leading", "TEAM_EVENT/LEADING", 20));
    ScreenTemplates::Place(leading, {0, 0.5f}, {110, 0}, {200, 40});
    leading->GetComponent<Text>()->alignment = TextAlign::MiddleRight;
    GameObject* leaderLogo = ScreenTemplates::Panel(leader->transform(), "LeaderLogo", 0, 0, 0, 0);
    ScreenTemplates::Place(leaderLogo, {0.5f, 0.5f}, {24, 0}, {44, 44});
    leaderLogo->GetComponent<Image>()->raycastTarget = false;
    auto* leaderImage = leaderLogo->AddComponent<TeamImageHelper>();
    leaderImage->TeamImageInstance = leaderLogo->GetComponent<Image>();
    GameObject* leaderName = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(leader->transform(), "LeaderName", "", 22));
    ScreenTemplates::Place(leaderName, {1, 0.5f}, {-80, 0}, {150, 40});
    leaderName->GetComponent<Text>()->alignment = TextAlign::MiddleLeft;
    auto* leaderText = leaderName->AddComponent<TeamNameHelper>();
    leaderText->TeamTextInstance = leaderName->GetComponent<Text>();
    leader->SetActive(false);
    popup->LastTeamWinnerSections.push_back(leader);
    popup->teamImageHelperList.push_back(leaderImage);
    popup->teamNameHelperList.push_back(leaderText);

    // Manual or random.
    CanvasGroup* selection = PanelGroup(box->transform(), "TeamSelectionMode");
    Body(selection->transform(), "TEAM_EVENT/SELECT_BODY", -10, 130);
    GameObject* manual = ScreenTemplates::Panel(selection->transform(), "PickButton", 0, 0, 0, 0);
    ScreenTemplates::Place(manual, {0.5f, 1}, {0, -190}, {380, 76});
    manual->GetComponent<Image>()->color = PopupLook::kOk;
    manual->AddComponent<Button>();
    GameObject* manualLabel = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(manual->transform(), "Label", "TEAM_EVENT/PICK_MANUAL", 24));
    ScreenTemplates::Place(manualLabel, {0, 0.5f}, {130, 0}, {240, 60});
    GameObject* runic = ScreenTemplates::Panel(manual->transform(), "RunicIcon", 0, 0, 0, 0);
    ScreenTemplates::Place(runic, {1, 0.5f}, {-30, 0}, {34, 34});
    runic->GetComponent<Image>()->sprite = "Textures/GUI/RunicIcon";
    runic->GetComponent<Image>()->raycastTarget = false;
    popup->runicIcon = runic;
    GameObject* price = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(manual->transform(), "Price", "", 24));
    ScreenTemplates::Place(price, {1, 0.5f}, {-86, 0}, {70, 50});
    auto* cost = manual->AddComponent<ItemCostHelper>();
    cost->blockIndexCost = BlockIndex::Runic;
    cost->blockCostText = price->GetComponent<Text>();
    cost->ItemTerm = "TEAM_EVENT/PICK_MANUAL";
    // The press goes to the cost helper and not to the popup, which hears of it only through the
    // success event below. A purchase that does not succeed therefore leaves the selection panel
    // as it is.
    manual->GetComponent<Button>()->onClick.Add(Action(cost, &ItemCostHelper::OnButtonAttemptPurchase));
    cost->OnSuccessPurchase.Add(Delegate<void(int32_t)>::Keyed(popup, 1, [h = Handle<UITeamSelectPopup>(popup)](int32_t) {
        if (UITeamSelectPopup* p = h.get()) p->OnRunicPurchaseSelect();
    }));
    popup->itemCostHelper = cost;
    GameObject* random = ScreenTemplates::ButtonWithLabel(selection->transform(), "RandomButton", "TEAM_EVENT/PICK_RANDOM", 0, 0, 0, 0);
    ScreenTemplates::Place(random, {0.5f, 1}, {0, -290}, {380, 76});
    random->GetComponent<Image>()->color = kRandom;
    random->GetComponent<Button>()->onClick.Add(Action(popup, &UITeamSelectPopup::OnRandomTeamSelection));
    popup->TeamSelectionMode = selection;

    // One button per team.
    CanvasGroup* manualSelect = PanelGroup(box->transform(), "TeamManualSelect");
    Body(manualSelect->transform(), "TEAM_EVENT/MANUAL_BODY", -10, 60);
    const int32_t ids[] = {1, 2, 3};
    for (size_t i = 0; i < std::size(ids); ++i) {
        GameObject* b = ScreenTemplates::Panel(manualSelect->transform(), "Team" + std::to_string(ids[i]), 0, 0, 0, 0);
        // The three buttons stand at x -145, 0 and 145. At a width of 136 that leaves gaps of 9
        // and a row of 426, which fits the panel's 440; a fourth would need a new layout.
        ScreenTemplates::Place(b, {0.5f, 1}, {-145.0f + 145.0f * static_cast<float>(i), -190}, {136, 190});
        b->GetComponent<Image>()->color = kTeamButton;
        auto* control = b->AddComponent<Button>();
        auto* group = b->AddComponent<CanvasGroup>();
        TeamFace(b->transform(), 96, -18, nullptr, nullptr, ids[i]);
        auto* config = b->AddComponent<UIButton>();
        // The id travels with the button: a press goes through OnButtonInt and IntEvent to
        // SetTeam, which compares the same field to tell the chosen button from the others.
        config->IntConfig = ids[i];
        config->buttonComponent = control;
        config->buttonCanvasGroup = group;
        control->onClick.Add(Action(config, &UIButton::OnButtonInt));
        config->IntEvent.AddPersistentListener(popup, &UITeamSelectPopup::SetTeam, "SetTeam");
        popup->UIButtonConfigs.push_back(config);
        // The same list is the pool for the random draw, so a team added to the buttons can also
        // be drawn.
        popup->TeamIDs.push_back(ids[i]);
    }
    popup->TeamManualSelect = manualSelect;

    // The roulette.
    CanvasGroup* randomSelect = PanelGroup(box->transform(), "TeamRandomSelect");
    Body(randomSelect->transform(), "TEAM_EVENT/RANDOM_BODY", -10, 60);
    auto* roulette = randomSelect->gameObject()->AddComponent<TeamRandomHelper>();
    TeamImageHelper* rouletteLogo = nullptr;
    TeamNameHelper* rouletteName = nullptr;
    TeamFace(randomSelect->transform(), 170, -90, &rouletteLogo, &rouletteName);
    roulette->teamLogo = rouletteLogo;
    roulette->teamText = rouletteName;
    // The roulette's end is what closes the popup after a random choice.
    roulette->OnComplete.Add(Action(popup, &UITeamSelectPopup::WhenRandomSelectionCompletes));
    popup->teamRandomHelper = roulette;
    popup->TeamRandomSelect = randomSelect;

    // The closed hour.
    CanvasGroup* cooldownMode = PanelGroup(box->transform(), "EventCooldownMode");
    // Two nested groups: ShowPanel switches the outer one, while the inner one holds the text and
    // countdown and is the one that fades.
    auto* cooldown = CreateUIObject("EventCooldown", cooldownMode->transform())->AddComponent<CanvasGroup>();
    RectOf(cooldown->gameObject())->StretchToParent();
    Body(cooldown->transform(), "TEAM_EVENT/COOLDOWN_BODY", -10, 160);
    GameObject* clock = ScreenTemplates::Label(cooldown->transform(), "Countdown", "", 44);
    ScreenTemplates::Place(clock, {0.5f, 1}, {0, -230}, {300, 60});
    clock->GetComponent<Text>()->color = {1, 0.85f, 0.4f, 1};
    auto* countdown = clock->AddComponent<UITextCountdownHelper>();
    countdown->TimerTextComponent = clock->GetComponent<Text>();
    popup->EventCooldownMode = cooldownMode;
    popup->EventCooldown = cooldown;
    popup->EventCooldownTimeCountdownHelper = countdown;

    GameObject* close = ScreenTemplates::ButtonWithLabel(box->transform(), "CloseButton", "TEAM_EVENT/CLOSE", 0, 0, 0, 0);
    ScreenTemplates::Place(close, {0.5f, 0}, {0, 50}, {220, 60});
    close->GetComponent<Image>()->color = PopupLook::kCancel;
    // The press takes the screen manager's way back, so the action holds no pointer to the popup.
    close->GetComponent<Button>()->onClick.Add(Action::Keyed(popup, 2, [] {
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->Back();
    }));
    return root;
}

} // namespace

// The path and the root object both take their name from kName, so the two cannot drift apart.
void UITeamSelectPopup::RegisterTemplate() { Resources::RegisterTemplate(ScreenNames::TemplatePath(kName), BuildTeamSelectPopup); }
