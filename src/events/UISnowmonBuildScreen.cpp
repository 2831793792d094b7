/*
 * Draws the builder as open or cooling down from the shared cooldown counter, and lets a press
 * build only when the counter, the badges held and the builder's tiers all allow it. Showing the
 * screen and the frame loop both go through UpdateView, which remembers the counter it drew so
 * that later frames redraw only on a change. A press that passes empties the shared block list and
 * hands over to the block picker; the badges are checked here but not taken. The template at the
 * end creates the objects and fills the handles that these methods read.
 */
#include "events/UISnowmonBuildScreen.h"

#include <memory>

#include "core/Localizer.h"
#include "core/ResourceManager.h"
#include "engine/DateTime.h"
#include "engine/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/SnomonData.h"
#include "events/SnowmanArt.h"
#include "events/SnowmonBlockSelect.h"
#include "events/ViriDezuAnimation.h"
#include "mining/BlockCatalog.h"
#include "state/GameDataEvents.h"
#include "state/GameDataInventory.h"
#include "ui/FlybyPopup.h"
#include "ui/PopupLook.h"
#include "ui/PopupViewController.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

namespace {

constexpr Color kBadgesShort{1, 0.36f, 0.32f, 1};
constexpr Color kBuildDimmed{0.32f, 0.36f, 0.34f, 1};

int32_t BadgesHeld() { return GameData::GetBlockCount(ViriDezuAnimation::kBadge); }

// Missing data counts as missing tiers, so the builder stays shut until its data is there.
bool BuilderHasTiers() {
    const SnomonData* data = SnomonData::instance();
    return data && data->HasEveryTier();
}

// Objects already in the wanted state are left alone, as this runs again at each change of the
// counter.
void SetBuildRootsActive(const std::vector<Handle<GameObject>>& objects, bool on) {
    for (const Handle<GameObject>& h : objects)
        if (GameObject* go = h.get(); go && go->activeSelf() != on) go->SetActive(on);
}

} // namespace

bool UISnowmonBuildScreen::CanBuild() {
    return GameData::snowmonVisitTimer < 1 && BadgesHeld() >= ViriDezuAnimation::kBadgeCost && BuilderHasTiers();
}

std::string UISnowmonBuildScreen::GetTimeCountdownString() {
    // The seconds are added to an empty date and only the time of day is printed: 3725 seconds
    // give 01:02:05. A counter below zero is clamped and reads 00:00:00.
    return text::FormatDateTime(DateTime().AddSeconds(static_cast<double>(std::max(0, GameData::snowmonVisitTimer))), "HH:mm:ss");
}

void UISnowmonBuildScreen::Show() {
    UIScreen::Show();
    UpdateView();
    // The draw runs from 0 up to, but not including, the list's size, so an empty list has to be
    // skipped: it has no term to index.
    if (Localize* hint = loc.get(); hint && !hintTextTerms.empty())
        hint->SetTerm(hintTextTerms[static_cast<size_t>(ResourceManager::rand.Next(0, static_cast<int32_t>(hintTextTerms.size())))]);
    UpdateBadges();
    // Failed presses are counted per showing, so a half-reached hint does not carry over.
    errorCount = 0;
}

void UISnowmonBuildScreen::UpdateBadges() {
    const int32_t b = BadgesHeld();
    if (Text* count = badgeCountText.get()) {
        const bool shortOf = b < ViriDezuAnimation::kBadgeCost;
        // With 7 badges against a price of 10 the counter reads 7/10; with 10 or more it shows
        // just the price, 10, and not the number held.
        count->text = shortOf ? std::to_string(b) + "/" + std::to_string(ViriDezuAnimation::kBadgeCost) : std::to_string(ViriDezuAnimation::kBadgeCost);
        count->color = shortOf ? kBadgesShort : Color::White();
    }
    // The colour follows the whole of CanBuild, so enough badges alone do not light the button
    // during a cooldown. Only the look changes: the button still takes presses, which
    // OnButtonPress needs for counting them.
    if (Image* face = buttonFace.get()) face->color = CanBuild() ? PopupLook::kOk : kBuildDimmed;
}

void UISnowmonBuildScreen::UpdateView() {
    // Stored before anything is drawn, since Update compares against it to decide whether the view
    // is stale.
    lastTimer = GameData::snowmonVisitTimer;
    const bool open = lastTimer < 1;
    const bool closed = !BuilderHasTiers();
    if (open) {
        if (timerText) timerText->gameObject()->SetActive(false);
        if (returnTipText) {
            returnTipText->gameObject()->SetActive(true);
            // An open builder without its tiers still shows this line, with the closed text in
            // place of the tip.
            if (auto* tip = returnTipText->gameObject()->GetComponent<Localize>())
                tip->SetTerm(closed ? "SEASONAL_WINTER/BUILDER_CLOSED" : "SEASONAL_WINTER/BUILD_TIP");
        }
    } else {
        // The time is written before the label is switched on. The tip and the countdown occupy
        // the same place in the template, so one must be hidden whenever the other shows.
        if (LocalizationParamsManager* params = timerLocParams.get())
            params->SetParameterValue(Localizer::NUM_KEY, GetTimeCountdownString(), true);
        if (returnTipText) returnTipText->gameObject()->SetActive(false);
        if (timerText) timerText->gameObject()->SetActive(true);
    }
    SetBuildRootsActive(readyRoot, open);
    SetBuildRootsActive(notReadyRoot, !open);
    UpdateBadges();
}

void UISnowmonBuildScreen::Update() {
    // The test is for any difference, not just a lower value, so a counter set back to a full
    // cooldown also switches the view.
    if (GameData::snowmonVisitTimer != lastTimer) UpdateView();
}

void UISnowmonBuildScreen::OnButtonPress() {
    // Asked afresh at the press, because the badges or the counter may have changed since the
    // button was last coloured.
    if (CanBuild()) {
        // The list is shared game state: picks left from an earlier visit would otherwise still be
        // in it when the picker opens.
        GameData::snowmonBlockList.clear();
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) {
            // The way back to the root comes before the picker is shown, so the picker does not
            // open on top of this popup. No member is touched after it.
            screens->BackToRoot();
            screens->Show(SnowmonBlockSelect::kScreenName);
        }
        return;
    }
    // The counter and the countdown say why; a player who keeps pressing is shown the badges (a
    // builder without its tiers says so on its tip line instead).
    if (!BuilderHasTiers() || ++errorCount < kPressesPerHint) return;
    // With five presses per hint, presses one to four only raise the count; the fifth arrives
    // here, resets it and queues the fly-by. Presses on a builder without tiers are not counted,
    // as that test comes first.
    errorCount = 0;
    if (PopupViewController* queue = PopupViewController::Find())
        queue->ShowPopup(std::make_shared<FlybyPopup>(ViriDezuAnimation::kBadge, 2.5f), false);
}

// ---- the template ----

namespace {

// Placed from the top centre of the parent, so lower lines have a more negative y.
GameObject* BuildScreenLabel(Transform* parent, const std::string& name, const std::string& term, int size, Vector2 at, Vector2 box) {
    GameObject* label = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(parent, name, term, size), 12);
    ScreenTemplates::Place(label, {0.5f, 1}, at, box);
    return label;
}

GameObject* BuildScreenPicture(Transform* parent, const std::string& name, const std::string& sprite, Vector2 at, Vector2 size) {
    GameObject* go = ScreenTemplates::Panel(parent, name, 0, 0, 0, 0);
    ScreenTemplates::Place(go, {0.5f, 1}, at, size);
    go->GetComponent<Image>()->sprite = sprite;
    // A picture must not catch presses meant for what lies around it.
    go->GetComponent<Image>()->raycastTarget = false;
    return go;
}

GameObject* BuildSnowmonBuildScreen(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UISnowmonBuildScreen::kScreenName);
    ScreenTemplates::PopupShade(root->transform());
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 480, 540);
    box->GetComponent<Image>()->color = PopupLook::kPanel;
    auto* screen = root->AddComponent<UISnowmonBuildScreen>();
    screen->isModal = true;
    screen->useLandscapeModalRoot = true;
    Transform* t = box->transform();
    BuildScreenLabel(t, "Header", "SEASONAL_WINTER/BUILD_TITLE", 30, {0, -36}, {430, 46});

    // Papa Klawz, while he is here, and a snowman of snow.
    screen->readyRoot.emplace_back(BuildScreenPicture(t, "PapaKlawz", SnowmanArt::Path("Papa1"), {-100, -140}, {136, 136}));
    // Index 0 is the bottom segment, widest and lowest at -212; index 2 is the head at -118. The
    // face below reuses the head's position and size, so moving the head means moving both.
    const float segmentY[3] = {-212, -162, -118};
    const Vector2 segmentSize[3] = {{96, 77}, {81, 66}, {68, 58}};
    for (int i = 0; i < 3; ++i)
        BuildScreenPicture(t, "Snowman" + std::to_string(i), SnowmanArt::SegmentPath(i, BlockIndex::Snow), {110, segmentY[i]}, segmentSize[i]);
    BuildScreenPicture(t, "SnowmanFace", SnowmanArt::Path("Face/Googly"), {110, -118}, segmentSize[2]);

    GameObject* tip = BuildScreenLabel(t, "Tip", "SEASONAL_WINTER/BUILD_TIP", 20, {0, -280}, {440, 30});
    screen->returnTipText = tip->GetComponent<Text>();
    LocalizationParamsManager* params = nullptr;
    GameObject* countdown = ScreenTemplates::FitToOneLine(ScreenTemplates::ParamLabel(t, "Countdown", "SEASONAL_WINTER/BUILD_COUNTDOWN", 22, &params), 12);
    ScreenTemplates::Place(countdown, {0.5f, 1}, {0, -280}, {440, 30});
    countdown->GetComponent<Text>()->color = {0.72f, 0.86f, 1, 1};
    screen->timerText = countdown->GetComponent<Text>();
    screen->timerLocParams = params;

    // The badges: the price of a snowman.
    GameObject* badges = CreateUIObject("BadgesHeld", t);
    ScreenTemplates::Place(badges, {0.5f, 1}, {0, -338}, {220, 56});
    const BlockData* badge = BlockCatalog::GetBlockData(ViriDezuAnimation::kBadge);
    GameObject* icon = ScreenTemplates::Panel(badges->transform(), "Icon", 0, 0, 0, 0);
    ScreenTemplates::Place(icon, {0.5f, 0.5f}, {-44, 0}, {50, 50});
    // An unknown badge block gives an empty sprite name instead of a null access.
    icon->GetComponent<Image>()->sprite = badge ? badge->Icon : std::string();
    icon->GetComponent<Image>()->raycastTarget = false;
    GameObject* count = ScreenTemplates::Label(badges->transform(), "Count", "", 30);
    ScreenTemplates::Place(count, {0.5f, 0.5f}, {36, 0}, {100, 44});
    Object::DestroyImmediate(count->GetComponent<Localize>());  // a number, set in code
    screen->badgeCountText = count->GetComponent<Text>();

    // The term is left empty here because Show draws one of the hints each time.
    GameObject* hint = BuildScreenLabel(t, "Hint", "", 17, {0, -392}, {430, 26});
    hint->GetComponent<Text>()->color = {0.78f, 0.8f, 0.86f, 1};
    screen->loc = hint->GetComponent<Localize>();
    screen->hintTextTerms = {"SEASONAL_WINTER/BUILD_HINT_1", "SEASONAL_WINTER/BUILD_HINT_2", "SEASONAL_WINTER/BUILD_HINT_3",
                             "SEASONAL_WINTER/BUILD_HINT_4"};

    GameObject* build = ScreenTemplates::ButtonWithLabel(t, "BuildButton", "SEASONAL_WINTER/BUILD_BUTTON", 0, 0, 200, 56);
    ScreenTemplates::Place(build, {0.5f, 0}, {-110, 44}, {200, 56});
    build->GetComponent<Image>()->color = PopupLook::kOk;
    build->GetComponent<Button>()->onClick.Add(Action(screen, &UISnowmonBuildScreen::OnButtonPress));
    screen->buttonFace = build->GetComponent<Image>();
    screen->buttonText = build->GetComponentInChildren<Text>();
    ScreenTemplates::BackButton(t, "UI_POPUP/RESPONSE_OKAY", {110, 44}, {200, 56});
    return root;
}

} // namespace

void UISnowmonBuildScreen::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(kScreenName), BuildSnowmonBuildScreen);
    // The build button opens the picker by name, so its template is registered along with this
    // one.
    SnowmonBlockSelect::RegisterTemplate();
}
