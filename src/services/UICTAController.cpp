/*
 * Decides when the player is prompted to follow, join or invite, and keeps a column of prompt
 * lines on the main screen. A repeating timer runs CheckForCTAs, which tests progress against
 * ordered rules and lets SpawnCTA add at most one line per check. A prompt then ends in
 * MarkCTAComplete, which pays its reward, or in SuspendCTA, which holds it back for some days;
 * RemoveCTALineRef lets the next line move up. The records are static and pass through Serialize
 * and Deserialize, while the lines belong to the controller in Instance. RefreshBackgroundUI must
 * follow a change to the lines or to the room, as it alone decides which lines show.
 */
#include "services/UICTAController.h"

#include <algorithm>
#include <cstdlib>

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "core/TimerController.h"
#include "engine/DateTime.h"
#include "engine/Enum.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/art/Pictograms.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "items/RunicDust.h"
#include "items/UIRunicRewardAnimation.h"
#include "mining/BiomeController.h"
#include "pickaxes/PickaxeController.h"
#include "platform/Reachability.h"
#include "platform/Service.h"
#include "progression/RecordsController.h"
#include "services/CTAArt.h"
#include "services/UICTALine.h"
#include "state/GameBalance.h"
#include "ui/GUIextensions.h"
#include "ui/IconArt.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIHUDStrips.h"
#include "ui/UIScreen.h"

using namespace engine;

namespace {

ConditionalCTAData Fresh(ConditionalCTA kind) { return {.ctaType = kind}; }

constexpr float kLineSize = UICTAController::kLineSize;
constexpr float kLineStep = UICTAController::kLineStep;
constexpr float kBackMargin = UICTAController::kBackMargin;

int32_t TopBiome() { return EnumToInt(BiomeController::TopBiomeUnlocked()); }
int32_t ChestsOpened() { return RecordsController::GetIntRecord(Record::ChestsOpened); }

} // namespace

// ---- records ----

bool UICTAController::Completed(ConditionalCTA kind) {
    // Looks the record up with find, so asking does not create one; a kind without a record counts
    // as not completed.
    auto it = CTAData.find(kind);
    return it != CTAData.end() && it->second.completed;
}

void UICTAController::FreshRecords() {
    CTAData.clear();
    for (ConditionalCTA kind : EnumValues<ConditionalCTA>()) CTAData[kind] = Fresh(kind);
}

void UICTAController::ResetData() {
    FreshRecords();
    // A reset game must not get the records of the load before it back at the next wake.
    saveDataListCTA.clear();
}

void UICTAController::ResetForTests() {
    // With no records left, the next Awake goes through ApplySaved again and starts from fresh
    // ones.
    CTAData.clear();
    saveDataListCTA.clear();
    Instance = nullptr;
}

void UICTAController::ApplySaved() {
    // Fresh records come first so that a kind absent from the save still has one. Saved kinds the
    // enum does not define are dropped, and of two records for one kind the later wins.
    FreshRecords();
    for (const ConditionalCTAData& saved : saveDataListCTA)
        if (EnumIsDefined(saved.ctaType)) CTAData[saved.ctaType] = saved;
}

void UICTAController::Deserialize(const std::vector<ConditionalCTAData>& prompts) {
    // The list is kept as well as applied, because Awake applies it again when it finds no
    // records.
    saveDataListCTA = prompts;
    ApplySaved();
}

std::vector<ConditionalCTAData> UICTAController::Serialize() {
    std::vector<ConditionalCTAData> out;
    // Writes one record per kind in enum order, with a fresh one standing in where none exists, so
    // the result is complete even before the first wake.
    for (ConditionalCTA kind : EnumValues<ConditionalCTA>()) {
        auto it = CTAData.find(kind);
        out.push_back(it != CTAData.end() ? it->second : Fresh(kind));
    }
    return out;
}

int32_t UICTAController::TodayDayOfYear() { return DateTime::UtcNow().DayOfYear(); }

// ---- the check ----

void UICTAController::CheckForCTAs() {
    // The timer calls this as a static function, so it has to find the live controller itself;
    // without one, or while offline, the check does nothing.
    UICTAController* self = Instance.get();
    if (!self) return;
    if (!platform::Service<platform::Reachability>::Get().IsReachable()) return;
    const int32_t top = TopBiome(), chests = ChestsOpened();
    using C = ConditionalCTA;
    const Pickaxe invitePickaxe = GameBalance::gameBalance->FriendInvitePickaxe;
    // The order is the priority. The pickaxe invitation also stops holding as soon as its pickaxe
    // is unlocked in some other way.
    const struct Rule {
        C kind;
        bool holds;
    } rules[] = {
        {C::InviteFriendsPickaxe, top >= 1 && chests >= 10 && !PickaxeController::IsUnlocked(invitePickaxe)},
        {C::SocialTwitter, top >= 1 && chests >= 15},
        {C::SocialInstagram, top >= 2 && chests >= 30},
        {C::SocialFacebook, top >= 3 && chests >= 50},
        {C::SocialDiscord, top >= 4 && chests >= 60},
        {C::SocialReddit, top >= 5},
        {C::InviteFriend, top >= 7},
    };
    // SpawnCTA returns false for a line already up or still snoozing, so the next rule gets its
    // turn. With top 2, 30 chests, the pickaxe locked and nothing completed or snoozing, three
    // checks in a row bring the pickaxe invitation, Twitter and Instagram; a fourth adds nothing.
    for (const Rule& r : rules)
        if (r.holds && !Completed(r.kind) && self->SpawnCTA(r.kind)) break;
    self->RefreshBackgroundUI();
}

bool UICTAController::SpawnCTA(ConditionalCTA kind) {
    // An entry blocks a new line only while its handle is live; a dead one left in the map is
    // overwritten further down.
    if (auto it = CTALines.find(kind); it != CTALines.end() && it->second) return false;
    ConditionalCTAData& data = CTAData[kind];
    data.ctaType = kind;
    if (data.snoozing) {
        const std::vector<int32_t>& map = GameBalance::gameBalance->CTASuspendMap;
        const size_t index = static_cast<size_t>(std::max(0, data.currentSnoozeMapIndex));
        // An empty map means no pause at all, and an index past the end falls back to the first
        // entry.
        const int32_t pause = map.empty() ? 0 : index < map.size() ? map[index] : map[0];
        // For a pause of 3 set on day 100, days 101 and 102 still return false and day 103 goes
        // on.
        if (std::abs(TodayDayOfYear() - data.lastSnoozeDayOfTheYear) < pause) return false;
        // Only the flag is cleared. currentSnoozeMapIndex stays, so the next suspension moves on
        // from the step reached.
        data.snoozing = false;
    }
    RectTransform* root = RootTransform.get();
    // Each failure from here on returns false, which lets CheckForCTAs try its next rule.
    if (!lineTemplate || !root) return false;
    GameObject* go = lineTemplate->build(root);
    auto* line = go ? go->GetComponent<UICTALine>() : nullptr;
    if (!line) return false;
    const ConditionalCTADefinition& def = CTADictionary[kind];
    // The template builds the line inactive; it is set up first and switched on afterwards, so it
    // does not appear unfilled.
    line->SetupLine(kind, def.icon, def.useCornerRunicSpinner, def.showIconInPopup, def.popupTitleKey, def.popupBodyKey,
                    def.popupButtonKey);
    go->SetActive(true);
    // Must be entered before the refresh, which passes over a line it does not find in CTALines.
    CTALines[kind] = line;
    // Seen at once, on its backing, if it fits.
    RefreshBackgroundUI();
    AudioManager::Play(ResourceManager::AudioLabel::Tutorial);
    return true;
}

void UICTAController::MarkCTAComplete(ConditionalCTA kind, float rewardDelaySeconds) {
    ConditionalCTAData& data = CTAData[kind];
    data.ctaType = kind;
    // Makes the call repeatable: a completed prompt neither unlocks nor pays a second time.
    if (data.completed) return;
    // The pickaxe comes before the reward lookup, so it is given even if the table has no runic
    // entry for this kind.
    if (kind == ConditionalCTA::InviteFriendsPickaxe) {
        const Pickaxe p = GameBalance::gameBalance->FriendInvitePickaxe;
        if (!PickaxeController::IsUnlocked(p)) PickaxeController::UnlockPickaxe(p, true);
    }
    const auto& rewards = GameBalance::gameBalance->CTARunicRewards;
    auto reward = rewards.find(kind);
    // A kind without an entry leaves here unmarked. An entry of zero or less marks the prompt
    // completed but awards nothing.
    if (reward == rewards.end()) return;
    data.completed = true;
    const int32_t runic = reward->second;
    if (runic <= 0) return;
    // The dust is credited at once; only the animation waits for the delay, so a screen that does
    // not appear costs the player nothing.
    RunicDust::Award(runic, RunicDust::RunicRewardOrigins::SocialCTAs);
    // Holds the amount by value because it can run long after this function has returned.
    auto show = [runic] {
        UIScreenManager* screens = UIScreenManager::Instance.get();
        if (!screens) return;
        screens->Show(UIRunicRewardAnimation::PrefabScreenName);
        if (auto* shown = screens->GetScreenComponent<UIRunicRewardAnimation>()) shown->SetRunicCount(runic);
    };
    UICTAController* self = Instance.get();
    // The delay needs a game object to run on. Without a controller there is none, so the
    // animation is shown straight away.
    if (!self) {
        show();
        return;
    }
    // The tweened value itself is not used; the tween serves as the delay.
    Tween::Value(self->gameObject(), 0.0f, 1.0f, rewardDelaySeconds).setOnComplete(show);
}

void UICTAController::SuspendCTA(ConditionalCTA kind) {
    ConditionalCTAData& data = CTAData[kind];
    data.ctaType = kind;
    data.snoozing = true;
    data.lastSnoozeDayOfTheYear = TodayDayOfYear();
    // The size is cast before the subtraction, so an empty map gives -1 instead of wrapping round,
    // and the max below turns that into 0. With three entries the index goes from 0 to 1 to 2 and
    // then stays at 2.
    const auto last = static_cast<int32_t>(GameBalance::gameBalance->CTASuspendMap.size()) - 1;
    data.currentSnoozeMapIndex = std::max(0, std::min(data.currentSnoozeMapIndex + 1, last));
}

void UICTAController::RemoveCTALineRef(ConditionalCTA kind) {
    UICTAController* self = Instance.get();
    if (!self) return;
    // Forgetting the line is enough to free its place, even while its object is still in the
    // column, because the refresh no longer counts it.
    self->CTALines.erase(kind);
    self->RefreshBackgroundUI();
}

void UICTAController::RefreshBackgroundUI() {
    GameObject* back = ButtonBackground.get();
    if (!back) return;
    // Counts live handles rather than entries. Lines that exist but do not fit count too, so the
    // backing can be active with a height of zero.
    const auto lines = std::count_if(CTALines.begin(), CTALines.end(), [](const auto& l) { return static_cast<bool>(l.second); });
    const bool any = lines > 0;
    if (any != back->activeSelf()) back->SetActive(any);
    // The lines that fit show in the order they came; a line that goes lets the next one in.
    int32_t shown = 0;
    // Walks the column's children because they hold the order of arrival, whereas CTALines is
    // keyed by kind.
    if (RectTransform* column = RootTransform.get())
        for (int i = 0; i < column->childCount(); ++i) {
            auto* line = column->GetChild(i)->gameObject()->GetComponent<UICTALine>();
            // The map must point at this very line. A removed line, or one already replaced by a
            // newer line of its kind, neither shows nor takes up room.
            auto it = line ? CTALines.find(line->ctaType) : CTALines.end();
            if (it == CTALines.end() || it->second.get() != line) continue;  // going
            // Once the count reaches the limit it stops rising, so the lines after that are
            // hidden.
            const bool fits = shown < linesThatFit_;
            if (line->gameObject()->activeSelf() != fits) line->gameObject()->SetActive(fits);
            shown += fits ? 1 : 0;
        }
    // The backing reaches as far down as the lines shown do, and draws nothing without one.
    if (RectTransform* r = RectOf(back)) {
        const float height = shown > 0 ? static_cast<float>(shown) * kLineStep + kBackMargin : 0.0f;
        if (r->sizeDelta.y != height) r->sizeDelta.y = height;
    }
    if (RectTransform* column = RootTransform.get()) {
        const float height = static_cast<float>(shown) * kLineStep;
        if (column->sizeDelta.y != height) column->sizeDelta.y = height;
    }
}

void UICTAController::FitColumn(float room) {
    // Inverts the backing's height formula and rounds down. With a step of 50 and a margin of 8,
    // say, a room of 160 gives 3 lines, which need 158. The first branch also keeps a room smaller
    // than the margin, or a negative one, from giving a negative count.
    const int32_t fits = room < kLineStep + kBackMargin ? 0 : static_cast<int32_t>((room - kBackMargin) / kLineStep);
    // An unchanged count ends here, so being told the room repeatedly does not redo the column.
    if (fits == linesThatFit_) return;
    linesThatFit_ = fits;
    RefreshBackgroundUI();
}

void UICTAController::_debug_SpawnAllCTAS() {
    // Skips the progress rules, the completed check and the network check, but SpawnCTA still
    // refuses kinds that are snoozing or already up.
    for (ConditionalCTA kind : EnumValues<ConditionalCTA>()) SpawnCTA(kind);
    RefreshBackgroundUI();
}

// ---- lifecycle ----

void UICTAController::Awake() {
    // The background and the definitions must be assigned before this runs, which is why
    // BuildColumn keeps its root inactive while wiring.
    Instance = this;
    if (GameObject* back = ButtonBackground.get()) back->SetActive(false);
    CTADictionary.clear();
    for (const ConditionalCTADefinition& d : CTADefinitions) CTADictionary[d.ctaType] = d;
    // Records outlive a rebuilt main scene; only a first wake (or a reset) starts from the load.
    if (CTAData.empty()) ApplySaved();
}

void UICTAController::Start() {
    if (GUIextensions::IsLandscape)
        if (RectTransform* to = LandscapeReparentRoot.get()) RootTransform->SetParent(to, false);
    // OnDestroy has to pass the same name and action to take this timer down again.
    TimerController::AddStartTimer(kTimerName, kFirstCheckSeconds, kCheckSeconds, true, Action(&UICTAController::CheckForCTAs));
    // Removing before adding keeps a single subscription if it was already there.
    GUIextensions::ScreenRescaled.Remove(Action(this, &UICTAController::PlaceColumn));
    GUIextensions::ScreenRescaled.Add(Action(this, &UICTAController::PlaceColumn));
}

void UICTAController::PlaceColumn() {
    RectTransform* column = RootTransform.get();
    // Runs on each rescale, so turning the screen moves the column to the other parent. A parent
    // that is not set leaves the column where it is; BuildColumn assigns neither.
    if (!column) return;
    if (GUIextensions::IsLandscape) {
        if (RectTransform* to = LandscapeReparentRoot.get()) column->SetParent(to, false);
    } else if (RectTransform* to = VerticalReparentRoot.get()) {
        column->SetParent(to, false);
        column->anchoredPosition = {-5, -90};
    }
}

void UICTAController::OnDestroy() {
    TimerController::StopAndUnsubscribe(kTimerName, Action(&UICTAController::CheckForCTAs));
    GUIextensions::ScreenRescaled.Remove(Action(this, &UICTAController::PlaceColumn));
    // When the main scene is rebuilt, a newer controller may already have taken Instance; clearing
    // it unconditionally would cut that one off.
    if (Instance.get() == this) Instance = nullptr;
}

// ---- CTAConditional ----

void CTAConditional::Awake() {
    auto it = UICTAController::CTAData.find(ctaType);
    // Shows the target when completed differs from invert: a completed prompt shows a plain target
    // and hides an inverted one. A missing record counts as not completed, which leaves just
    // invert. The state is read at this wake and not followed afterwards.
    const bool value = it != UICTAController::CTAData.end() ? it->second.completed != invert : invert;
    if (GameObject* t = target.get()) t->SetActive(value);
}

// ---- the main screen's column ----

namespace {

struct KindLook {
    ConditionalCTA kind;
    const char* name;  // the terms' middle part
    bool badge;
};

// A kind needs a row here to get its picture and texts; without one SpawnCTA would work from an
// empty definition. The row order has no say in which prompt comes first, as that lies with the
// rules in CheckForCTAs.
constexpr KindLook kLooks[] = {
    {ConditionalCTA::SocialTwitter, "TWITTER", true},
    {ConditionalCTA::SocialInstagram, "INSTAGRAM", true},
    {ConditionalCTA::SocialFacebook, "FACEBOOK", true},
    {ConditionalCTA::SocialDiscord, "DISCORD", true},
    {ConditionalCTA::SocialReddit, "REDDIT", true},
    {ConditionalCTA::InviteFriend, "INVITE", true},
    {ConditionalCTA::SocialRadiv, "RADIV", true},
    {ConditionalCTA::InviteFriendsPickaxe, "INVITE_PICKAXE", false},
};

std::shared_ptr<Template> LineTemplate() {
    auto t = std::make_shared<Template>();
    t->name = "UICTALine";
    t->build = [](Transform* parent) {
        GameObject* go = ScreenTemplates::Panel(parent, "UICTALine", 0, 0, kLineSize, kLineSize);
        // Stays off until SpawnCTA has set the line up and the refresh has decided whether it
        // fits.
        go->SetActive(false);
        auto* line = go->AddComponent<UICTALine>();
        // The panel's own image doubles as the icon, so the whole square is both picture and
        // button.
        line->icon = go->GetComponent<Image>();
        GameObject* badge = ScreenTemplates::Panel(go->transform(), "RunicSpin", 0, 0, 0, 0);
        ScreenTemplates::Place(badge, {1, 1}, {-8, -8}, {20, 20});
        badge->GetComponent<Image>()->sprite = IconArt::IconPath(engine::art::Pictogram::Runic);
        // The badge overlaps the button's corner and must not catch the touches meant for it.
        badge->GetComponent<Image>()->raycastTarget = false;
        badge->SetActive(false);
        line->runicSpinRoot = badge;
        go->AddComponent<Button>()->onClick.Add(Action(line, &UICTALine::CTAClick));
        return go;
    };
    return t;
}

GameObject* BuildColumn(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, ScreenNames::UICTAPanel, false);
    root->SetActive(false);  // the controller wakes once it is wired
    root->AddComponent<UIScreenManager::UIScreen>()->isHud = true;
    GameObject* back = ScreenTemplates::Panel(root->transform(), "ButtonBackground", 0, 0, 0, 0);
    RectTransform* br = RectOf(back);
    // At the right edge between the boss quest and the power meter: the left edge holds the event
    // buttons and the pick sink's handle.
    br->SetAnchors({1, 1}, {1, 1});
    br->pivot = {1, 1};
    br->anchoredPosition = {-2, -262};
    // The height here is only a start; RefreshBackgroundUI sets it from the number of lines shown.
    br->sizeDelta = {kLineSize + kBackMargin, kBackMargin};
    back->GetComponent<Image>()->color = {0, 0, 0, 0.35f};
    // The backing lets touches through to whatever lies behind it; only the lines react.
    back->GetComponent<Image>()->raycastTarget = false;
    GameObject* column = ScreenTemplates::Panel(back->transform(), "CTAColumn", 0, 0, 0, 0, false);
    RectTransform* cr = RectOf(column);
    cr->SetAnchors({1, 1}, {1, 1});
    // With the pivot at the top, a change of height moves the lower edge and leaves the first line
    // in place.
    cr->pivot = {1, 1};
    cr->anchoredPosition = {-4, -4};
    cr->sizeDelta = {kLineSize, 0};  // as tall as the lines shown
    // RefreshBackgroundUI reckons kLineStep per line, so this spacing and kLineStep have to be
    // changed together.
    column->AddComponent<VerticalLayoutGroup>()->spacing = 6;

    auto* controller = root->AddComponent<UICTAController>();
    controller->RootTransform = cr;
    controller->ButtonBackground = back;
    controller->lineTemplate = LineTemplate();
    controller->CTADefinitions = UICTAController::DefaultDefinitions();
    // The lines ride on their backing, which keeps clear of the other strips (it reaches as far
    // down as they do) and ends above the power meter with the lines that fit.
    UIHUDStrips::Join({.moved = br, .rank = 20, .fitTo = [prompts = Handle<UICTAController>(controller)](float room) {
                           // The strips keep this callback, so it goes through a handle and does
                           // nothing once the controller is gone.
                           if (UICTAController* c = prompts.get()) c->FitColumn(room);
                       }});
    root->SetActive(true);
    return root;
}

} // namespace

std::vector<UICTAController::ConditionalCTADefinition> UICTAController::DefaultDefinitions() {
    std::vector<ConditionalCTADefinition> out;
    for (const KindLook& k : kLooks) {
        // "TWITTER", for example, gives UI_POPUP/CTA_TWITTER_TITLE, and likewise _BODY and
        // _BUTTON, so a new name needs all three terms.
        const std::string term = std::string("UI_POPUP/CTA_") + k.name;
        out.push_back({.ctaType = k.kind,
                       .icon = CTAArt::PicturePath(k.kind),
                       .useCornerRunicSpinner = k.badge,
                       .showIconInPopup = true,
                       .popupTitleKey = term + "_TITLE",
                       .popupBodyKey = term + "_BODY",
                       .popupButtonKey = term + "_BUTTON"});
    }
    return out;
}

void UICTAController::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::UICTAPanel), BuildColumn);
}
