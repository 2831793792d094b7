#include "bosses/BossQuestPanel.h"

#include "bosses/BossControllerNew.h"
#include "bosses/UIBossReadyIndicator.h"
#include "bosses/UIBossRushScreen.h"
#include "bosses/UIBossRushTimer.h"
#include "bosses/UIQuestRowBoss.h"
#include "bosses/UIQuestRowSeasonalBoss.h"
#include "chests/ChestArt.h"
#include "chests/UIQuestRowChestDiscover.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "progression/RecordTextHelper.h"
#include "progression/RecordsController.h"
#include "progression/UIQuestTab.h"
#include "state/GameDataEvents.h"
#include "tutorials/TutorialController.h"
#include "ui/PopupLook.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIHUDController.h"
#include "ui/UIHUDStrips.h"
#include "ui/UIShowScreen.h"
#include "ui/widgets/TabbedMenuTemplate.h"
#include "ui/widgets/UIBarFill.h"
#include "ui/widgets/UIPopColorAnimation.h"

using namespace engine;

void BossQuestPanel::Start() {
    if (UIQuestRowBoss* row = bossRow.get()) {
        row->Init();
        row->Hold(this);
    }
    if (UIQuestRowChestDiscover* row = chestRow.get()) row->Init();
    if (UIQuestRowSeasonalBoss* row = seasonalRow.get()) row->Init();
    if (UIQuestTab* tab = questTab.get()) tab->UpdateSeasonalBossQuest();
    Subscribe(true);
    UIScreenManager* m = UIScreenManager::Instance.get();
    OnScreenChange(m ? m->GetActiveScreenName() : "", false);
}

void BossQuestPanel::Subscribe(bool add) {
    auto both = [add](auto& event, const auto& handler) {
        event.Remove(handler);
        if (add) event.Add(handler);
    };
    both(BossControllerNew::OnBossCompleted, Delegate<void(BossType, bool)>(this, &BossQuestPanel::BossCompleted));
    both(BossControllerNew::OnBossStart, Delegate<void(BossScript*)>(this, &BossQuestPanel::BossStarted));
    both(RecordsController::OnRecordChange, Delegate<void(Record)>(this, &BossQuestPanel::RecordChanged));
    both(TutorialController::OnTutorialStateChange, Action(this, &BossQuestPanel::Refresh));
    both(UIBossRushAdScreen::Closed, Action(this, &BossQuestPanel::RushScreenClosed));
    if (UIScreenManager* m = UIScreenManager::Instance.get())
        both(m->OnScreenChange, Delegate<void(const std::string&, bool)>(this, &BossQuestPanel::OnScreenChange));
}

void BossQuestPanel::OnDestroy() {
    UIScreen::OnDestroy();
    Subscribe(false);
}

// A modal leaves the strip as it is: it shows over it. A fight has the field to itself.
void BossQuestPanel::OnScreenChange(const std::string& screenName, bool isModal) {
    if (isModal) return;
    onMainScreen = screenName.empty() || screenName == ScreenNames::Main;
    if (onMainScreen) {
        // The quests tab lets go of the rows when it hides: they follow the controllers again here.
        if (UIQuestRowBoss* row = bossRow.get()) row->Hold(this);
        if (UIQuestRowChestDiscover* row = chestRow.get()) row->Hold(this);
    }
    Refresh();
}

// A rush screen closed itself: the rows follow the screen now in front of the field (the first
// that is not a modal, which shows over the rows), as a show would have told them.
void BossQuestPanel::RushScreenClosed() {
    if (IsBeingDestroyed()) return;  // the scene is going
    UIScreenManager* m = UIScreenManager::Instance.get();
    std::string front;
    if (m)
        for (const Handle<UIScreen>& s : m->ActiveScreens())
            if (UIScreen* screen = s.get(); screen && !screen->IsModal() && !screen->IsBeingDestroyed()) {
                front = screen->ScreenName();
                break;
            }
    OnScreenChange(front, false);
    // A landscape window keeps a menu in its column; the rush screen stood in it.
    if (UIHUDController* hud = UIHUDController::Instance.get()) hud->CheckForLandscapeStartingScreen();
}

// The rows wait for the boss feature: a new player meets the boss quest in its tutorial, not with
// a summon countdown and paid skips from the first tap.
void BossQuestPanel::Refresh() {
    const bool rows = onMainScreen && !BossControllerNew::BossActive && TutorialController::BossEnabled();
    if (Canvas* canvas = rowsCanvas.get()) canvas->set_enabled(rows);
    // The rush button stands apart from the rows, but shows and hides with them.
    const bool rush = rows && RushOffered();
    if (GameObject* button = rushButton.get(); button && button->activeSelf() != rush) button->SetActive(rush);
}

void BossQuestPanel::RecordChanged(Record record) {
    if (record == Record::BossWins) Refresh();
}

bool BossQuestPanel::RushOffered() {
    if (BossControllerNew::isBossRush) return true;
    return TutorialController::BossEnabled() &&
           (RecordsController::GetIntRecord(Record::BossWins) >= 1 || GameData::bossRushTimer > 0);
}

void BossQuestPanel::BossCompleted(BossType /*boss*/, bool /*success*/) {
    if (UIQuestTab* tab = questTab.get()) tab->UpdateSeasonalBossQuest();
    Refresh();
}

// ---- template ----

namespace {

constexpr float kRowWidth = 300;
constexpr float kRowHeight = 76;
constexpr float kRowSpacing = 6;
constexpr Color kRowColor{0.08f, 0.08f, 0.12f, 0.82f};

RectTransform* TopLeft(GameObject* go, float x, float y, float w, float h) {
    RectTransform* rt = RectOf(go);
    rt->SetAnchors({0, 1}, {0, 1});
    rt->pivot = {0, 1};
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    return rt;
}

// A row's button along its bottom, below the bar and its text (which end 44 from the row's top).
GameObject* QuestButton(Transform* parent, const char* name, const char* term, Color color, float x, float w) {
    GameObject* b = ScreenTemplates::ButtonWithLabel(parent, name, term, 0, 0, w, 28);
    RectTransform* rt = RectOf(b);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->pivot = {0, 0};
    rt->anchoredPosition = {x, 3};
    b->GetComponent<Image>()->color = color;
    Text* label = b->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    label->fontSize = label->resizeTextMaxSize = 16;
    return b;
}

// The parts every quest row has: icon, title, bar and its text.
template <class Row>
Row* BuildRow(Transform* parent, const char* name, const char* titleTerm) {
    GameObject* go = ScreenTemplates::Panel(parent, name, 0, 0, 0, 0);
    TopLeft(go, 0, 0, kRowWidth, kRowHeight);  // the box's layout stacks the rows
    go->GetComponent<Image>()->color = kRowColor;
    auto* row = go->AddComponent<Row>();
    GameObject* icon = ScreenTemplates::Panel(go->transform(), "QuestIcon", 0, 0, 0, 0);
    TopLeft(icon, 6, -6, 40, 40);
    icon->GetComponent<Image>()->color = {0.6f, 0.3f, 0.3f, 1};
    icon->GetComponent<Image>()->raycastTarget = false;
    row->questIcon = icon->GetComponent<Image>();
    GameObject* title = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(go->transform(), "Title", titleTerm, 18));
    TopLeft(title, 52, -4, kRowWidth - 60, 22);
    title->GetComponent<Text>()->alignment = TextAlign::MiddleLeft;
    row->titleText = title->GetComponent<Text>();
    row->titleLoc = title->GetComponent<Localize>();
    GameObject* track = ScreenTemplates::Panel(go->transform(), "Progress", 0, 0, 0, 0);
    TopLeft(track, 52, -28, kRowWidth - 60, 16);
    track->GetComponent<Image>()->color = {0.22f, 0.22f, 0.25f, 1};
    track->GetComponent<Image>()->raycastTarget = false;
    row->progressBar = UIBarFill::Create(track->transform(), PopupLook::kBarFilling, PopupLook::kBarFull);
    GameObject* text = ScreenTemplates::Label(track->transform(), "ProgressText", "", 14);
    row->progressText = text->GetComponent<Text>();
    GameObject* dot = ScreenTemplates::Panel(go->transform(), "Tracked", 0, 0, 0, 0);
    TopLeft(dot, kRowWidth - 14, -6, 8, 8);
    dot->GetComponent<Image>()->color = {1, 0.85f, 0.3f, 1};
    dot->GetComponent<Image>()->raycastTarget = false;
    row->TrackingDotCG = dot->AddComponent<CanvasGroup>();
    // A tap on the row (not on its buttons) tracks or untracks its quest.
    go->AddComponent<engine::Button>()->onClick.Add(Action(static_cast<UIQuestRow*>(row), &UIQuestRow::QuestClicked));
    return row;
}

// The quests tab's panel, made here with the strip and hidden under it until the biome menu takes
// it: a title, how many quests are tracked, the bosses beaten so far, and the rows' column, which
// scrolls where the menu is short (landscape).
UIQuestTab* BuildQuestTab(Transform* parent) {
    GameObject* panel = TabbedMenuTemplate::TabPanel(parent, "QuestTab");
    auto* tab = panel->AddComponent<UIQuestTab>();
    auto line = [panel](GameObject* label, float y, float h) {
        ScreenTemplates::Place(ScreenTemplates::FitToOneLine(label), {0.5f, 1}, {0, y}, {440, h});
        return label;
    };
    line(ScreenTemplates::Label(panel->transform(), "Title", "UI_MENUS/QUESTS_TITLE", 28), -28, 40);
    LocalizationParamsManager* tracking = nullptr;
    line(ScreenTemplates::ParamLabel(panel->transform(), "TrackingCount", "UI_MENUS/QUESTS_TRACKING", 20, &tracking), -62, 26);
    tab->trackingLocParams = tracking;
    GameObject* hint = line(ScreenTemplates::Label(panel->transform(), "Hint", "UI_MENUS/QUESTS_HINT", 16), -88, 22);
    hint->GetComponent<Text>()->color = {0.8f, 0.8f, 0.85f, 1};
    GameObject* beaten = line(ScreenTemplates::Label(panel->transform(), "BossesBeaten", "", 16), -112, 22);
    auto* record = beaten->AddComponent<RecordTextHelper>();
    record->textComponent = beaten->GetComponent<Text>();
    record->prefixTerm = "UI_MENUS/QUESTS_BOSSES_BEATEN";
    record->_recordType = Record::BossWins;
    GameObject* viewport = ScreenTemplates::Panel(panel->transform(), "Viewport", 0, 0, 0, 0);
    RectOf(viewport)->StretchToParent();
    RectOf(viewport)->set_offsetMin({10, 10});
    RectOf(viewport)->set_offsetMax({-10, -130});
    viewport->GetComponent<Image>()->color = {0, 0, 0, 0.01f};  // takes the drags
    // The rows' boss rush button stands left of the row: the column leaves it room.
    VerticalLayoutGroup* column = TabbedMenuTemplate::ScrollingColumn(viewport, "QuestLayoutParent", kRowSpacing + 6);
    column->padding.left = 92;
    column->padding.right = 12;
    column->padding.top = 4;
    tab->QuestLayoutParent = column->transform();
    panel->SetActive(true);
    // Hidden until the biome menu shows it as a tab.
    panel->GetComponent<Canvas>()->set_enabled(false);
    panel->GetComponent<GraphicRaycaster>()->set_enabled(false);
    return tab;
}

GameObject* BuildPanel(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, ScreenNames::BossQuestPanel, false);
    auto* panel = root->AddComponent<BossQuestPanel>();
    panel->isHud = true;
    // At the right, under the runic count: the buffs' list takes the left.
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Rows", 0, 0, 0, 0, false);
    RectTransform* boxRect = TopLeft(box, -10, -178, kRowWidth, 3 * kRowHeight + 2 * kRowSpacing);
    boxRect->SetAnchors({1, 1}, {1, 1});
    boxRect->pivot = {1, 1};
    UIHUDStrips::Join({.moved = boxRect, .byContent = true, .rank = 10});
    panel->rowsCanvas = box->AddComponent<Canvas>();
    // The rows that show close up: discovery and the boss season come and go.
    box->AddComponent<VerticalLayoutGroup>()->spacing = kRowSpacing;

    auto* boss = BuildRow<UIQuestRowBoss>(box->transform(), "BossQuestRow", "UI_MENUS/BOSS_QUEST");
    Transform* bt = boss->transform();
    GameObject* summon = QuestButton(bt, "SummonBossButton", "UI_MENUS/BOSS_SUMMON", {0.8f, 0.2f, 0.2f, 1}, 52, 140);
    summon->GetComponent<engine::Button>()->onClick.Add(Action(boss, &UIQuestRowBoss::BossSummonButton));
    boss->SummonBossButton = summon;
    GameObject* runic = QuestButton(bt, "ResetBossTimerRoot", "UI_MENUS/BOSS_SKIP_RUNIC", {0.35f, 0.2f, 0.6f, 1}, 52, 76);
    runic->GetComponent<engine::Button>()->onClick.Add(Action(boss, &UIQuestRowBoss::PromptBossTimerReset));
    boss->ResetBossTimerRoot = runic;
    GameObject* picks = QuestButton(bt, "ResetBossTimerRootPicks", "UI_MENUS/BOSS_SKIP_PICKS", {0.2f, 0.45f, 0.3f, 1}, 132, 76);
    picks->GetComponent<engine::Button>()->onClick.Add(Action(boss, &UIQuestRowBoss::PromptBossTimerResetPicks));
    boss->ResetBossTimerRootPicks = picks;
    GameObject* carrots = QuestButton(bt, "ResetBossTimerRootSeasonal", "UI_MENUS/BOSS_SKIP_CARROTS", {0.85f, 0.5f, 0.15f, 1}, 212, 80);
    carrots->GetComponent<engine::Button>()->onClick.Add(Action(boss, &UIQuestRowBoss::PromptBossTimerResetCarrots));
    boss->ResetBossTimerRootSeasonal = carrots;
    GameObject* icon = boss->questIcon->gameObject();
    GameObject* blocks = ScreenTemplates::Panel(bt, "ProgressIcon", 0, 0, 0, 0);
    TopLeft(blocks, 34, -28, 14, 14);
    blocks->GetComponent<Image>()->color = {0.55f, 0.4f, 0.25f, 1};
    blocks->GetComponent<Image>()->raycastTarget = false;
    boss->progressIcon = blocks;
    boss->wrongBiomeAni = boss->progressText->gameObject();
    GameObject* ready = ScreenTemplates::Panel(icon->transform(), "Ready", 0, 0, 0, 0);
    TopLeft(ready, 28, 4, 16, 16);
    ready->GetComponent<Image>()->color = {0.9f, 0.15f, 0.15f, 1};
    ready->AddComponent<UIBossReadyIndicator>()->indicator = ready;
    panel->bossRow = boss;

    // The boss rush, with its cooldown while one runs: between the boost badge and the runic count,
    // where no strip under the counters reaches.
    GameObject* rush = ScreenTemplates::ButtonWithLabel(root->transform(), "BossRushButton", "UI_MENUS/BOSS_RUSH_BUTTON", 0, 0, 0, 0);
    TopLeft(rush, -75, -124, 150, 46);
    RectOf(rush)->SetAnchors({0.5f, 1}, {0.5f, 1});
    rush->GetComponent<Image>()->color = {0.55f, 0.12f, 0.18f, 0.9f};
    RectTransform* rushLabel = RectOf(rush->transform()->Find("Label")->gameObject());
    rushLabel->SetAnchors({0, 0.45f}, {1, 1});
    rushLabel->GetComponent<Text>()->fontSize = rushLabel->GetComponent<Text>()->resizeTextMaxSize = 18;
    auto* opener = rush->AddComponent<UIShowScreen>();
    opener->targetScreen = ScreenNames::BossRushScreen;
    rush->GetComponent<engine::Button>()->onClick.Add(Action(opener, &UIShowScreen::ShowScreen));
    GameObject* cooldown = ScreenTemplates::Label(rush->transform(), "RushCooldown", "", 13);
    RectTransform* cr = RectOf(cooldown);
    cr->SetAnchors({0, 0}, {1, 0.45f});
    cr->sizeDelta = {0, 0};
    cr->anchoredPosition = {0, 0};
    auto* rushTimer = rush->AddComponent<UIBossRushTimer>();
    rushTimer->timerRoot = cooldown;
    rushTimer->timerText = cooldown->GetComponent<Text>();
    panel->rushButton = rush;
    rush->SetActive(BossQuestPanel::RushOffered());

    auto* chest = BuildRow<UIQuestRowChestDiscover>(box->transform(), "ChestDiscoverQuestRow", "UI_MENUS/CHEST_QUEST");
    chest->questIcon->sprite = ChestArt::SpritePath(ChestSize::iron);  // the chest the hunt finds
    chest->progressIcon = chest->questIcon;
    auto* pop = chest->progressText->gameObject()->AddComponent<UIPopColorAnimation>();
    pop->WithColor = true;
    pop->PopColor = {1, 0.3f, 0.3f, 1};
    pop->PopText = chest->progressText;
    chest->wrongBiomeAni = pop;
    panel->chestRow = chest;

    auto* seasonal = BuildRow<UIQuestRowSeasonalBoss>(box->transform(), "SeasonalBossQuestRow", "");
    Transform* st = seasonal->transform();
    GameObject* expire = ScreenTemplates::Label(st, "ExpireTime", "", 14);
    TopLeft(expire, 52, -46, 150, 24);
    expire->GetComponent<Text>()->alignment = TextAlign::MiddleLeft;
    seasonal->expireTimeText = expire->GetComponent<Text>();
    GameObject* reward = ScreenTemplates::Panel(st, "RewardRoot", 0, 0, 0, 0);
    TopLeft(reward, kRowWidth - 96, -46, 86, 24);
    reward->GetComponent<Image>()->color = {0.3f, 0.18f, 0.5f, 1};
    GameObject* rewardText = ScreenTemplates::Label(reward->transform(), "RewardCount", "", 14);
    seasonal->rewardCount = rewardText->GetComponent<Text>();
    seasonal->RewardRoot = reward;
    GameObject* done = ScreenTemplates::Panel(st, "Collected", 0, 0, 0, 0);
    TopLeft(done, kRowWidth - 120, -48, 18, 18);
    done->GetComponent<Image>()->color = {0.4f, 0.9f, 0.4f, 1};
    done->SetActive(false);
    seasonal->rewardCollectedIndicator = done;
    seasonal->gameObject()->SetActive(false);
    panel->seasonalRow = seasonal;

    auto* tab = BuildQuestTab(root->transform());
    tab->seasonalBossRow = seasonal;
    tab->chestQuest = chest;
    tab->bossQuest = boss;
    tab->rowsHome = box->transform();
    tab->panelHome = root->transform();
    for (UIQuestRow* row : std::initializer_list<UIQuestRow*>{boss, chest, seasonal}) row->parentTab = tab;
    panel->questTab = tab;
    return root;
}

} // namespace

void BossQuestPanel::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::BossQuestPanel), BuildPanel);
}
