// Sections: binding | filling the popup | prices | the buttons | show and hide | the template.
#include "chests/ui/UIChestInfoPopup.h"

#include <algorithm>
#include <cstdio>

#include "abilities/ui/ModalFrame.h"
#include "chests/ui/ChestScreenText.h"
#include "chests/ui/UIChestDropInfoLine.h"
#include "chests/ui/UIChestWidget.h"
#include "core/AudioManager.h"
#include "core/Localizer.h"
#include "core/ResourceManager.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "items/ArtifactController.h"
#include "items/EnderPearls.h"
#include "items/RunicDust.h"
#include "items/UISpendRunicPopup.h"
#include "progression/PrestigeController.h"
#include "state/GameBalance.h"
#include "state/GameDataChests.h"
#include "state/StatController.h"
#include "tutorials/TutorialController.h"
#include "ui/ScreenTemplates.h"
#include "ui/UISimplePopup.h"

using namespace engine;
using State = ChestData::ChestState;

namespace {

// Accepts null and skips objects already in the wanted state, so a refresh can call it freely
// without switching anything twice.
void SetShownChestInfoPopup(GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
template <class C>
void SetShownChestInfoPopup(const Handle<C>& c, bool on) {
    // Switches the component's whole game object, children included, not just the component. An
    // empty handle is ignored.
    if (c) SetShownChestInfoPopup(c->gameObject(), on);
}

// Whole days are not shown: a day-long unlock reads 00:00:00.
std::string DurationText(int32_t seconds) {
    // Negative time counts as zero. 3725 s reads 01:02:05, and 90000 s loses its day and reads
    // 01:00:00.
    const int32_t s = std::max(0, seconds) % 86400;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return text;
}

// A line group as tall as the rows it shows.
void FitToLines(GameObject* area) {
    if (!area) return;
    auto* column = area->GetComponent<VerticalLayoutGroup>();
    if (!column) return;
    // With 6 of padding above and below, spacing 2, a title of 24 and three rows of 28, the height
    // is 12 + 24 + 84 + 3 * 2 = 126.
    float height = column->padding.top + column->padding.bottom;
    int shown = 0;
    for (int i = 0; i < area->transform()->childCount(); ++i) {
        GameObject* row = area->transform()->GetChild(i)->gameObject();
        auto* element = row->GetComponent<LayoutElement>();
        // activeSelf is used so that rows count the same whether or not the popup itself is
        // visible. Only direct children are measured, so a nested line must have its wrapper row
        // hidden with it.
        if (!row->activeSelf() || !element) continue;
        height += element->preferredHeight;
        ++shown;
    }
    // Spacing lies between rows, so there is one gap fewer than rows; the check keeps an empty
    // area from losing height.
    if (shown > 1) height += column->spacing * static_cast<float>(shown - 1);
    RectOf(area)->sizeDelta.y = height;
}

} // namespace

// ---- binding ----

void UIChestInfoPopup::Follow(ChestData* chest) {
    const Action timer(this, &UIChestInfoPopup::OnChestTimer);
    // followed_ is a raw pointer, so it is used only while there is a live controller. Without one
    // it is simply forgotten.
    if (followed_ && ChestScreenText::LiveChests()) followed_->OnTimerChangeEvent.Remove(timer);
    followed_ = nullptr;
    if (!chest) return;
    // Removing before adding keeps a single subscription, so binding the same chest again does not
    // run the handler twice per change.
    chest->OnTimerChangeEvent.Remove(timer);
    chest->OnTimerChangeEvent.Add(timer);
    followed_ = chest;
}

void UIChestInfoPopup::SetChestData(ChestData* chest) {
    // The target must be set before UpdateView, which takes the kind, state and price from it. A
    // null chest falls back to m_targetSize.
    m_targetChest = chest;
    Follow(chest);
    UpdateView();
}

void UIChestInfoPopup::SetIAPChestSize(ChestSize size) {
    Follow(nullptr);
    // With no owned chest, ShownSize returns m_targetSize, and the price and button rules switch
    // to those of a kind on sale.
    m_targetChest = nullptr;
    m_targetSize = size;
    UpdateView();
}

// A disabled popup gets no more timer calls. m_targetChest is kept, but only another SetChestData
// subscribes again.
void UIChestInfoPopup::OnDisable() { Follow(nullptr); }

// ---- filling the popup ----

void UIChestInfoPopup::UpdateView() {
    // An owned chest's kind wins over m_targetSize. The steps below depend on their order: areas
    // before lines, guaranteed lines before their twins, and heights after every row is settled.
    const ChestSize size = ShownSize();
    const ChestDropData* rec = GameBalance::gameBalance->ChestDef.FindDropData(size);
    const bool free = ChestController::IsFreeChest(size);
    const bool special = ChestController::IsSpecialChest(size);
    const bool premium = ChestController::IsIAPChest(size);

    // 1. Open now / buy.
    SetShownChestInfoPopup(runicOpenNowButton, (!free && !special) || size == ChestSize::ender);
    // The "open now" caption suits an owned chest; a kind on sale shows the price alone.
    SetShownChestInfoPopup(openNowRunic, m_targetChest != nullptr);

    // 2. Picture.
    if (Image* i = chestIcon.get()) i->sprite = ChestScreenText::SpritePath(size);
    if (free && size != ChestSize::free && EventController::ACTIVE_SEASON != SpecialEvent::None)
        if (Image* s = seasonalIcon.get()) {
            s->sprite = ChestScreenText::SeasonImagePath();
            SetShownChestInfoPopup(s->gameObject(), true);
        }

    // 3. Name and description.
    if (Localize* n = chestNameLoc.get()) n->SetTerm(Localizer::GetTermKey(size).value_or(""));
    if (Localize* d = chestDescLoc.get()) d->SetTerm(ChestScreenText::Term("CHEST_OPEN/DESCRIPTION_", size));

    // 4. Unlock time.
    const bool counting = m_targetChest && m_targetChest->chestState == State::Timer;
    if (Localize* u = unlockTimeLoc.get()) {
        if (!m_targetChest || m_targetChest->isFreeChest || !rec) {
            // Nothing to wait for: the label is blank.
            u->SetTerm("");
            if (auto* t = u->gameObject()->GetComponent<Text>()) t->text.clear();
        } else {
            // A running timer shows the time left, and a chest not yet started shows its full
            // unlock time, so 10800 s reads 03:00:00.
            if (LocalizationParamsManager* p = unlockTimeLocParam.get())
                p->SetParameterValue(Localizer::NUM_KEY,
                                     counting ? m_targetChest->GetTimeCountdownString() : DurationText(rec->UNLOCK_DURATION),
                                     false);
            u->SetTerm(kUnlockTimeTerm);
        }
    }
    // Writes the current countdown now instead of waiting for the next timer event; it returns at
    // once when no timer runs.
    OnChestTimer();

    // 5. Drop lines.
    SetShownChestInfoPopup(guaranteeDropsArea.get(), premium);
    SetShownChestInfoPopup(maybeDropsArea.get(), true);
    // This list and the next are matched by index: each guaranteed line must stand at the same
    // place as its chance twin, or the wrong line is hidden.
    const Handle<UIChestDropInfoLine> guaranteed[] = {g_blockLine, g_rareBlockLine, g_mythBlockLine, g_abilLine,
                                                      g_artLine,   g_specificBlockLine, g_seasonlLine};
    const Handle<UIChestDropInfoLine> maybe[] = {m_blockLine, m_rareBlockLine, m_mythBlockLine, m_abilLine,
                                                 m_artLine,   m_specificBlockLine, m_seasonlLine};
    // Other kinds leave the guaranteed lines unrefreshed. That is harmless, since their hidden
    // area makes Shown() false.
    if (premium)
        for (const auto& line : guaranteed)
            if (line) line->UpdateView(size);
    // The mythical line sits in a wrapper row, which would otherwise keep its height while empty.
    // The row is switched before the loop below, because the twin's Shown() check needs the row
    // active too.
    if (g_mythBlockLine) SetShownChestInfoPopup(g_mythRow.get(), g_mythBlockLine->gameObject()->activeSelf());
    for (size_t i = 0; i < std::size(maybe); ++i)
        if (maybe[i]) maybe[i]->UpdateMaybeViewBasedOnGuarantee(size, guaranteed[i].get());
    // Pickaxe and runic lines have no guaranteed twin, so they are filled directly.
    if (m_pickLine) m_pickLine->UpdateView(size);
    if (m_runicLine) m_runicLine->UpdateView(size);
    auto lineShown = [](const Handle<UIChestDropInfoLine>& l) { return l && l->gameObject()->activeSelf(); };
    if (lineShown(m_pickLine) && lineShown(m_runicLine) && m_specificBlockLine &&
        (!lineShown(m_specificBlockLine) || !lineShown(m_seasonlLine)))
        m_specificBlockLine->transform()->SetAsLastSibling();
    if (m_mythBlockLine) SetShownChestInfoPopup(m_mythRow.get(), m_mythBlockLine->gameObject()->activeSelf());

    // 6. A new player hears of artifacts only with premium chests.
    if (TutorialController::IsTutorialEnabled(TutorialType::ArtifactMenuSeen) && PrestigeController::Level == 0 && !premium) {
        if (g_artLine) g_artLine->DisableView();
        if (m_artLine) m_artLine->DisableView();
    }

    // 7. Start unlock.
    ChestController* chests = ChestScreenText::LiveChests();
    // Without a live controller nothing can start, and the button shows the same text as when the
    // unlock limit is reached.
    const bool canStart = chests && chests->CanStartChestTimer();
    // Offered for an owned slot that is neither free nor already counting. When no timer can
    // start, the button stays visible but disabled, with a text that says why.
    SetShownChestInfoPopup(startCountdownButton, m_targetChest && !free && !m_targetChest->isFreeChest && !counting);
    if (Button* b = startCountdownButton.get()) b->interactable = canStart;
    if (Text* t = startUnlockText.get())
        t->text = LocalizationManager::GetTranslation(canStart ? "CHEST_OPEN/START_UNLOCK" : "CHEST_OPEN/UNLOCK_MAX");

    // 8. Price.
    const bool ender = !m_targetChest && size == ChestSize::ender;
    const int32_t price = m_targetChest ? GetRunicCostForTimeRemaining()
                          : ender       ? GameBalance::gameBalance->enderChestCost
                                        : ChestController::GetRunicCostForIAPChestSize(size);
    if (Text* t = runicCostText.get()) t->text = std::to_string(price);
    if (Image* i = runicIcon.get()) {
        i->sprite = ender ? enderSprite : runicSprite;
        SetShownChestInfoPopup(i->gameObject(), true);
    }

    // Runs last, once each row's visibility is final; a row switched later would leave the area
    // too tall or too short.
    for (GameObject* area : {guaranteeDropsArea.get(), maybeDropsArea.get()}) FitToLines(area);

    // 9. Fade in once per showing.
    StartCoroutine(FadeIn());
}

void UIChestInfoPopup::OnChestTimer() {
    // Reached from the chest's event and from UpdateView, so it checks the state itself: once the
    // chest leaves Timer, the label is left alone.
    if (!m_targetChest || m_targetChest->chestState != State::Timer) return;
    if (LocalizationParamsManager* p = unlockTimeLocParam.get())
        p->SetParameterValue(Localizer::NUM_KEY, m_targetChest->GetTimeCountdownString());
}

Routine UIChestInfoPopup::FadeIn() {
    CanvasGroup* group = rootCanvas.get();
    // Awake and Hide set alpha to 0, which marks a popup not yet faded in. A refresh while it is
    // visible stops here, so it does not flicker.
    if (!group || group->alpha != 0) co_return;
    // The lines are laid out before the popup shows, so it never shows them jumping into place.
    if (RectTransform* r = layoutRoot.get()) LayoutRebuilder::ForceRebuildLayoutImmediate(r);
    if (LayoutGroup* g = layoutGroup.get()) g->set_enabled(false);
    co_await WaitForEndOfFrame{};
    // The handles are read again after each wait, because the popup may have been destroyed in the
    // meantime.
    if (LayoutGroup* g = layoutGroup.get()) g->set_enabled(true);
    co_await WaitForEndOfFrame{};
    if (rootCanvas) Tween::Alpha(rootCanvas->gameObject(), 1.0f, 0.1f).setEase(Ease::InCirc);
}

// ---- prices ----

int32_t UIChestInfoPopup::RunicCostForSeconds(int32_t seconds) {
    // Divided in single precision, rounded halves to even, as the prices were always worked out.
    const float runic = static_cast<float>(seconds) / static_cast<float>(ChestData::SECONDS_PER_RUNIC);
    // At 720 s per runic, 1800 s is 2.5 and costs 2, while 2520 s is 3.5 and costs 4. 200 s rounds
    // to 0 and is raised to 1.
    return std::max(1, legacy::RoundToInt32(runic));
}

int32_t UIChestInfoPopup::GetRunicCostForTimeRemaining() const {
    int32_t seconds = 0;
    // A running timer is charged for the time left, and other cases for the kind's full unlock
    // time. With no table row the seconds stay 0, which still costs 1 runic.
    if (m_targetChest && m_targetChest->chestState == State::Timer) {
        seconds = m_targetChest->remainDurationSeconds;
    } else if (const ChestDropData* rec = GameBalance::gameBalance->ChestDef.FindDropData(ShownSize())) {
        seconds = rec->UNLOCK_DURATION;
    }
    return RunicCostForSeconds(seconds);
}

// ---- the buttons ----

void UIChestInfoPopup::OnStartUnlockButton() {
    ChestData* chest = m_targetChest;
    // Only a waiting slot may start, so a second press after the state has changed does nothing.
    if (!chest || chest->isFreeChest || chest->chestState != State::Active) return;
    ChestController* chests = ChestScreenText::LiveChests();
    const float instant = StatController::CalculatedStats[Stat::ChestInstantUnlockChance];
    // Checked again at the press, because the limit may have been reached since the button was
    // last refreshed.
    if (!chests || !chests->CanStartChestTimer()) {
        // Nothing is started here; the player is told about the limit and the popup closes like in
        // the other branches.
        UISimplePopup::CreatePopupWithParam("UI_POPUP/MAX_CHEST_SLOTS_TITLE", "UI_POPUP/MAX_CHEST_SLOTS_BODY",
                                            Localizer::NUM_KEY, "1", true);
    } else if (instant > 0 && instant / 100.0f >= ResourceManager::rand.NextDouble()) {
        AudioManager::Play(ResourceManager::AudioLabel::ChestInstantUnlock);
        // The chest is forced open first, so that OpenChest does not meet one that is still
        // waiting.
        chest->ForceToOpen();
        chest->OpenChest();
        UpdateView();
    } else {
        AudioManager::Play(ResourceManager::AudioLabel::ChestStartUnlock);
        chest->StartChestTimer();
        UpdateView();
        // (The notification prompt after starting an unlock has nothing to show in this game.)
    }
    Hide();
}

void UIChestInfoPopup::OnRunicOpenNowButton() {
    const ChestSize size = ShownSize();
    if (!m_targetChest && size == ChestSize::ender) {
        // Tells a refused payment from other failures of OpenOrQueueChest. Only a refusal brings
        // up the "not enough" message, and in both cases the popup stays open.
        bool refused = false;
        const auto pay = [&refused] {
            // Charges at least 1 pearl, even if the balance table holds 0 or less. The lambda
            // writes to a local by reference, so it must not be kept beyond this call.
            refused = !EnderPearls::Spend(std::max(1, GameBalance::gameBalance->enderChestCost), "ender_chest");
            return !refused;
        };
        if (ChestController::OpenOrQueueChest(ChestSize::ender, {}, pay)) Hide();
        else if (refused) UISimplePopup::CreatePopup("UI_POPUP/NOT_ENOUGH_ENDER_TITLE", "UI_POPUP/NOT_ENOUGH_ENDER_BODY", true);
        return;
    }
    Handle<UIChestInfoPopup> self(this);
    // The question below may be answered after this popup is gone, so the action holds a handle
    // and checks it. Whether the chest was owned is fixed at the press, not at the answer.
    auto go = [self, owned = m_targetChest != nullptr] {
        if (!self) return;
        if (owned) self->EarlyOpen();
        else self->BuyShownKind();
    };
    // Below the artifact limit the action runs at once. At or above it the player is asked first,
    // and go runs only from the answer.
    if (ArtifactController::GetAllArtifacts().size() < UIChestWidget::kArtifactLimit) {
        go();
        return;
    }
    UISimplePopup::CreatePopup_TwoButton("UI_POPUP/ARTIFACT_MAX_TITLE", "UI_POPUP/ARTIFACT_MAX_BODY", false, go, nullptr,
                                         "", "", true, false);
}

void UIChestInfoPopup::EarlyOpen() {
    ChestData* chest = m_targetChest;
    if (!chest) return;
    // Priced at the moment of paying, so time that passed while the question was open lowers the
    // cost.
    const int32_t price = GetRunicCostForTimeRemaining();
    if (RunicDust::Spend(price, "ChestEarlyOpen-" + std::string(EnumName(chest->chestSize)))) {
        // A chest that is already open-ready skips the forcing. This follows the payment, so a
        // refused spend leaves the chest untouched.
        if (chest->chestState == State::Active || chest->chestState == State::Timer) chest->ForceToOpen();
        chest->OpenChest();
    } else {
        UISpendRunicPopup::CreateBuyMorePopup(price, false);
    }
    // Closes whether or not the payment went through, unlike BuyShownKind, which stays open after
    // a refusal.
    Hide();
}

void UIChestInfoPopup::BuyShownKind() {
    const ChestSize size = m_targetSize;
    const int32_t price = ChestController::GetRunicCostForIAPChestSize(size);
    // The award follows only a successful spend. The price comes from the same function the
    // button's text used.
    if (RunicDust::Spend(price, std::string(EnumName(size)))) {
        GameData::AwardIAPChest(size);
        Hide();
    } else {
        UISpendRunicPopup::CreateBuyMorePopup(price, false);
    }
}

// ---- show and hide ----

void UIChestInfoPopup::Awake() {
    // Starts transparent, so the first UpdateView finds alpha 0 and fades the popup in.
    if (CanvasGroup* g = rootCanvas.get()) g->alpha = 0;
}

void UIChestInfoPopup::Show() {
    UIScreen::Show();
    AudioManager::Play(ResourceManager::AudioLabel::DetailPopup);
}

void UIChestInfoPopup::Hide() {
    // Back to 0, so that the next showing lays out its lines unseen and fades in again.
    if (CanvasGroup* g = rootCanvas.get()) g->alpha = 0;
    UIScreen::Hide();
}

// ---- the template ----

namespace {

constexpr Color kAreaBack{0.08f, 0.09f, 0.13f, 1};

UIChestDropInfoLine* Line(Transform* parent, const std::string& name, ChestDrops::DropType type, const std::string& iconPath,
                          bool guaranteed) {
    GameObject* row = ScreenTemplates::Panel(parent, name, 0, 0, 400, 28, false);
    // FitToLines adds up this preferred height; a row without a LayoutElement would not be
    // counted.
    row->AddComponent<LayoutElement>()->preferredHeight = 28;
    GameObject* icon = ScreenTemplates::Panel(row->transform(), "Icon", 0, 0, 30, 30);
    ScreenTemplates::Place(icon, {0, 0.5f}, {24, 0}, {26, 26});
    icon->GetComponent<Image>()->sprite = iconPath;
    icon->GetComponent<Image>()->raycastTarget = false;
    GameObject* text = ScreenTemplates::Label(row->transform(), "Text", "", 20);
    RectTransform* tr = RectOf(text);
    // Leaves room on the left for the icon, which is placed at 24 and is 26 wide.
    tr->set_offsetMin({50, 0});
    text->GetComponent<Text>()->alignment = TextAlign::MiddleLeft;
    auto* line = row->AddComponent<UIChestDropInfoLine>();
    line->IsInGuaranteeArea = guaranteed;
    line->dropType = type;
    line->icon = icon->GetComponent<Image>();
    line->textComponent = text->GetComponent<Text>();
    line->textLoc = text->GetComponent<Localize>();
    return line;
}

GameObject* Area(Transform* parent, const std::string& name, const std::string& titleTerm) {
    // Built with no height, because FitToLines sets it on each refresh. The title below has its
    // own LayoutElement, so it is counted as a row.
    GameObject* area = ScreenTemplates::Panel(parent, name, 0, 0, 420, 0);
    area->GetComponent<Image>()->color = kAreaBack;
    auto* column = area->AddComponent<VerticalLayoutGroup>();
    column->childControlWidth = true;
    column->childControlHeight = true;
    column->padding = {10, 10, 6, 6};
    column->spacing = 2;
    GameObject* title = ScreenTemplates::Label(area->transform(), "Title", titleTerm, 20);
    title->AddComponent<LayoutElement>()->preferredHeight = 24;
    title->GetComponent<Text>()->color = {1, 0.85f, 0.3f, 1};
    return area;
}

// Builds the object tree once and hands each part to the popup's handles, which the methods above
// rely on.
GameObject* BuildChestInfoPopup(Transform* parent) {
    using DT = ChestDrops::DropType;
    auto frame = ModalFrame<UIChestInfoPopup>::Build(parent, UIChestInfoPopup::kScreenName, 480, 620);
    // Clear of the HUD's counters above and its menu bar below.
    RectOf(frame.box)->anchoredPosition = {0, -15};
    UIChestInfoPopup* popup = frame.screen;
    GameObject* box = frame.box;
    popup->rootCanvas = box->AddComponent<CanvasGroup>();
    auto* shadeButton = frame.shade->AddComponent<Button>();
    // The action holds a handle and not the bare pointer, so a press after the popup is destroyed
    // does nothing.
    shadeButton->onClick.Add(Action::Keyed(popup, 1, [h = Handle<UIChestInfoPopup>(popup)] {
        if (h) h->Hide();
    }));

    GameObject* name = ScreenTemplates::Label(box->transform(), "Name", "", 30);
    ScreenTemplates::Place(name, {0.5f, 1}, {0, -30}, {400, 40});
    popup->chestNameLoc = name->GetComponent<Localize>();
    GameObject* close = ScreenTemplates::ButtonWithLabel(box->transform(), "CloseButton", "UI_POPUP/CLOSE_X", 0, 0, 48, 48);
    ScreenTemplates::Place(close, {1, 1}, {-30, -30}, {48, 48});
    close->GetComponent<Image>()->color = PopupLook::kCancel;
    close->GetComponent<Button>()->onClick.Add(Action::Keyed(popup, 2, [h = Handle<UIChestInfoPopup>(popup)] {
        if (h) h->Hide();
    }));

    GameObject* icon = ScreenTemplates::Panel(box->transform(), "ChestIcon", 0, 0, 96, 96);
    ScreenTemplates::Place(icon, {0.5f, 1}, {0, -102}, {96, 96});
    icon->GetComponent<Image>()->raycastTarget = false;
    popup->chestIcon = icon->GetComponent<Image>();
    GameObject* seasonal = ScreenTemplates::Panel(icon->transform(), "SeasonalIcon", 0, 0, 48, 48);
    ScreenTemplates::Place(seasonal, {1, 0}, {0, 0}, {48, 48});
    seasonal->SetActive(false);
    popup->seasonalIcon = seasonal->GetComponent<Image>();

    GameObject* desc = ScreenTemplates::Label(box->transform(), "Description", "", 19);
    ScreenTemplates::Place(desc, {0.5f, 1}, {0, -172}, {430, 40});
    desc->GetComponent<Text>()->color = {0.8f, 0.82f, 0.88f, 1};
    popup->chestDescLoc = desc->GetComponent<Localize>();
    GameObject* unlock = ScreenTemplates::Label(box->transform(), "UnlockTime", UIChestInfoPopup::kUnlockTimeTerm, 22);
    ScreenTemplates::Place(unlock, {0.5f, 1}, {0, -206}, {430, 30});
    popup->unlockTimeLocParam = unlock->AddComponent<LocalizationParamsManager>();
    popup->unlockTimeLoc = unlock->GetComponent<Localize>();

    GameObject* lines = ScreenTemplates::Panel(box->transform(), "Drops", 0, 0, 420, 300, false);
    RectTransform* lr = ScreenTemplates::Place(lines, {0.5f, 1}, {0, -226}, {420, 300});
    // With the pivot at the top, the column hangs down from its place and grows downwards as lines
    // appear.
    lr->pivot = {0.5f, 1};
    auto* column = lines->AddComponent<VerticalLayoutGroup>();
    column->childControlWidth = true;
    // The column must not control heights, or it would override those that FitToLines gives the
    // two areas.
    column->childControlHeight = false;
    column->spacing = 8;
    popup->layoutRoot = lr;
    popup->layoutGroup = column;

    GameObject* g = Area(lines->transform(), "Guaranteed", "CHEST_OPEN/GUARANTEED");
    popup->guaranteeDropsArea = g;
    Transform* gt = g->transform();
    popup->g_blockLine = Line(gt, "Blocks", DT::Block, "Textures/GUI/Icons/Inventory", true);
    popup->g_rareBlockLine = Line(gt, "RareBlocks", DT::RareBlock, "Textures/GUI/Icons/Inventory", true);
    popup->g_abilLine = Line(gt, "Abilities", DT::Ability, "Textures/GUI/Icons/Abilities", true);
    popup->g_artLine = Line(gt, "Artifacts", DT::Artifact, "Textures/GUI/Icons/ArtifactDust", true);
    // This line and the seasonal one have no fixed picture; Fill chooses it from the chest's table
    // row.
    popup->g_specificBlockLine = Line(gt, "SpecificBlock", DT::SpecificBlock, "", true);
    popup->g_seasonlLine = Line(gt, "Seasonal", DT::SeasonalItem, "", true);
    // The wrapper carries the height in the column, while the line inside is stretched to fill it.
    // UpdateView keeps the two switched together.
    GameObject* gMyth = ScreenTemplates::Panel(gt, "MythicalRow", 0, 0, 400, 28, false);
    gMyth->AddComponent<LayoutElement>()->preferredHeight = 28;
    popup->g_mythRow = gMyth;
    popup->g_mythBlockLine = Line(gMyth->transform(), "Mythical", DT::Mythical, "Textures/GUI/Icons/StarFilled", true);
    RectOf(popup->g_mythBlockLine->gameObject())->StretchToParent();

    GameObject* m = Area(lines->transform(), "Maybe", "CHEST_OPEN/MAYBE");
    popup->maybeDropsArea = m;
    Transform* mt = m->transform();
    popup->m_blockLine = Line(mt, "Blocks", DT::Block, "Textures/GUI/Icons/Inventory", false);
    popup->m_rareBlockLine = Line(mt, "RareBlocks", DT::RareBlock, "Textures/GUI/Icons/Inventory", false);
    popup->m_pickLine = Line(mt, "Pickaxe", DT::Pickaxe, "Textures/GUI/Icons/Picks", false);
    popup->m_abilLine = Line(mt, "Abilities", DT::Ability, "Textures/GUI/Icons/Abilities", false);
    popup->m_artLine = Line(mt, "Artifacts", DT::Artifact, "Textures/GUI/Icons/ArtifactDust", false);
    popup->m_runicLine = Line(mt, "Runic", DT::Runic, "Textures/GUI/RunicIcon", false);
    popup->m_specificBlockLine = Line(mt, "SpecificBlock", DT::SpecificBlock, "", false);
    popup->m_seasonlLine = Line(mt, "Seasonal", DT::SeasonalItem, "", false);
    GameObject* mMyth = ScreenTemplates::Panel(mt, "MythicalRow", 0, 0, 400, 28, false);
    mMyth->AddComponent<LayoutElement>()->preferredHeight = 28;
    popup->m_mythRow = mMyth;
    popup->m_mythBlockLine = Line(mMyth->transform(), "Mythical", DT::Mythical, "Textures/GUI/Icons/StarFilled", false);
    RectOf(popup->m_mythBlockLine->gameObject())->StretchToParent();

    GameObject* start = ScreenTemplates::ButtonWithLabel(box->transform(), "StartUnlockButton", "", -112, 0, 200, 72);
    ScreenTemplates::Place(start, {0.5f, 0}, {-112, 46}, {200, 68});
    start->GetComponent<Image>()->color = PopupLook::kOk;
    popup->startCountdownButton = start->GetComponent<Button>();
    // Relies on the label being the button's first child; putting another child before it would
    // leave the handle empty or wrong.
    popup->startUnlockText = start->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
    start->GetComponent<Button>()->onClick.Add(Action(popup, &UIChestInfoPopup::OnStartUnlockButton));

    GameObject* now = ScreenTemplates::Panel(box->transform(), "OpenNowButton", 0, 0, 200, 72);
    ScreenTemplates::Place(now, {0.5f, 0}, {112, 46}, {200, 68});
    now->GetComponent<Image>()->color = {0.45f, 0.3f, 0.85f, 1};
    now->AddComponent<Button>()->onClick.Add(Action(popup, &UIChestInfoPopup::OnRunicOpenNowButton));
    popup->runicOpenNowButton = now->GetComponent<Button>();
    GameObject* nowLabel = ScreenTemplates::Label(now->transform(), "OpenNow", "CHEST_OPEN/OPEN_NOW", 18);
    ScreenTemplates::Place(nowLabel, {0.5f, 1}, {0, -16}, {190, 26});
    popup->openNowRunic = nowLabel->GetComponent<Text>();
    GameObject* priceIcon = ScreenTemplates::Panel(now->transform(), "CurrencyIcon", 0, 0, 30, 30);
    ScreenTemplates::Place(priceIcon, {0.5f, 0}, {-30, 22}, {30, 30});
    // Lets a press on the currency icon pass through to the button behind it.
    priceIcon->GetComponent<Image>()->raycastTarget = false;
    popup->runicIcon = priceIcon->GetComponent<Image>();
    GameObject* price = ScreenTemplates::Label(now->transform(), "Price", "", 24);
    ScreenTemplates::Place(price, {0.5f, 0}, {20, 22}, {80, 30});
    popup->runicCostText = price->GetComponent<Text>();

    // Called after rootCanvas is assigned, since Awake skips an empty handle. The root is switched
    // on only afterwards, when the box is already transparent.
    popup->Awake();
    frame.root->SetActive(true);
    return frame.root;
}

} // namespace

void UIChestInfoPopup::RegisterTemplate() {
    // Stores the builder under the screen's template path, so this has to run before the screen is
    // first requested.
    Resources::RegisterTemplate(ScreenNames::TemplatePath(kScreenName), BuildChestInfoPopup);
}
