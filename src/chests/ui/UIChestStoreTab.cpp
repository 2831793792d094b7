// Sections: showing and hiding | refresh | the shake | the template.
#include "chests/ui/UIChestStoreTab.h"

#include <algorithm>
#include <cmath>

#include "abilities/SkillController.h"
#include "chests/ChestArt.h"
#include "chests/ChestController.h"
#include "chests/ChestDiscoverController.h"
#include "chests/ui/ChestScreenText.h"
#include "chests/ui/UIChestController.h"
#include "chests/ui/UIChestInfoPopup.h"
#include "chests/ui/UIChestWidget.h"
#include "engine/Animation.h"
#include "engine/Delegate.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "mining/BlockLevelManager.h"
#include "pickaxes/UIPickaxeFeatureChest.h"
#include "tutorials/FTETutorial_7.h"
#include "tutorials/TutorialController.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenStub.h"
#include "ui/widgets/TabbedMenuTemplate.h"

using namespace engine;

// ---- showing and hiding ----

void UIChestStoreTab::ListenToBreaks(bool on) {
    // Leaves the field remembered in breaksOf_ before joining the current one. Repeated calls with
    // true therefore keep a single handler, and a field that has been replaced since does not go
    // on calling this tab. Remove gets a freshly built delegate, so it relies on delegates
    // matching by object and method.
    const Delegate<void(BlockIndex)> handler(this, &UIChestStoreTab::OnBlockBreak);
    if (BlockLevelManager* field = breaksOf_.get()) field->OnBlockBreak.Remove(handler);
    breaksOf_ = nullptr;
    if (!on) return;
    if (BlockLevelManager* field = BlockLevelManager::Instance.get()) {
        field->OnBlockBreak.Add(handler);
        breaksOf_ = field;
    }
}

// Refreshes the view, starts the slot holder, then subscribes. Deactivate ends the block
// subscription but not the skill one, which lasts until OnDestroy, so a hidden tab still answers
// skill changes.
void UIChestStoreTab::Activate() {
    UISubcanvas::Activate();
    UpdateView();
    if (UIChestController* holder = chestHolder.get()) holder->_init();
    StartCoroutine(TutorialHook());
    ListenToBreaks(true);
    const Delegate<void(SkillType)> skill(this, &UIChestStoreTab::SkillUpdatedCallUpdate);
    // Removing first keeps one entry however often the screen is shown, since hiding it does not
    // take this handler off.
    SkillController::SkillLevelChanged.Remove(skill);
    SkillController::SkillLevelChanged.Add(skill);
    if (UIPickaxeFeatureChest* row = featurePickaxeChestRow.get()) row->ChestMenuShow();
    // The covers follow the tutorial flag as it stands now; if discovery opens while the screen is
    // up, this class lifts them at the next Activate.
    const bool locked = !TutorialController::ChestDiscoveryEnabled();
    for (const auto& cover : LockedOverlays)
        if (cover && cover->activeSelf() != locked) cover->SetActive(locked);
}

// Passes the hiding on to the slot holder, the pickaxe row and, if it is shown, the tutorial,
// mirroring the calls made on opening.
void UIChestStoreTab::Deactivate() {
    UISubcanvas::Deactivate();
    if (UIChestController* holder = chestHolder.get()) holder->Deactivate();
    if (UIPickaxeFeatureChest* row = featurePickaxeChestRow.get()) row->ChestMenuHide();
    if (FTETutorial_7* tutorial = FTETutorial_7::Shown()) tutorial->OnCloseChestMenu();
    ListenToBreaks(false);
}

// SkillLevelChanged is static and outlives the tab, so a handler left in it would be called on a
// destroyed object.
void UIChestStoreTab::OnDestroy() {
    ListenToBreaks(false);
    SkillController::SkillLevelChanged.Remove(Delegate<void(SkillType)>(this, &UIChestStoreTab::SkillUpdatedCallUpdate));
    UISubcanvas::OnDestroy();
}

// Looks the tutorial up after the half-second wait, not before, so one that ended meanwhile gets
// no call. It receives the free chest's rect, or nullptr when there is no such widget.
Routine UIChestStoreTab::TutorialHook() {
    co_await WaitForSeconds{0.5f};
    if (FTETutorial_7* tutorial = FTETutorial_7::Shown())
        tutorial->OnOpenChestMenu(freeChestWidget ? RectOf(freeChestWidget->gameObject()) : nullptr);
}

// ---- refresh ----

void UIChestStoreTab::UpdateView() {
    StartCoroutine(ResetLayouts());
    CheckForSeasonalUpdate();
    UpdateBlockProgress();
}

// Switching the groups off for one frame and on again prompts them to lay out their children
// afresh. The handles are tested again after the wait because the groups may be gone by then.
Routine UIChestStoreTab::ResetLayouts() {
    for (const auto& group : {layout, layout2})
        if (group) group->set_enabled(false);
    co_await NextFrame{};
    for (const auto& group : {layout, layout2})
        if (group) group->set_enabled(true);
}

// With no season running, or before normal chests open, the picture is left as it stands.
// Otherwise it shows only when the season gives the free chest a size other than ChestSize::free.
void UIChestStoreTab::CheckForSeasonalUpdate() {
    if (EventController::ACTIVE_SEASON == SpecialEvent::None || !TutorialController::ShouldOpenNormalChests()) return;
    Image* image = freeChestSeasonalImage.get();
    if (!image) return;
    const bool seasonal = ChestController::FreeChestSizeForSeason(EventController::ACTIVE_SEASON) != ChestSize::free;
    // The sprite is set before the object is switched on, so the picture does not appear with old
    // art.
    if (seasonal) image->sprite = ChestScreenText::SeasonImagePath();
    if (image->gameObject()->activeSelf() != seasonal) image->gameObject()->SetActive(seasonal);
}

void UIChestStoreTab::UpdateBlockProgress() {
    Text* count = blockProgressCount.get();
    // The discovery instance is read only once it reports Initialized; until then the text keeps
    // what it had.
    if (!count || ChestDiscoverController::State() != M8::InstanceState::Initialized) return;
    const ChestDiscoverController* discovery = ChestDiscoverController::instance();
    const int32_t required = discovery->wallBrokenRequired;
    // Held between 0 and the requirement: with 50 required, a progress of 63 reads "50 / 50" and
    // -1 reads "0 / 50".
    const int32_t progress = std::min(std::max(discovery->wallBrokenProgress, 0), required);
    count->text = std::to_string(progress) + " / " + std::to_string(required);
}

void UIChestStoreTab::OnBlockBreak(BlockIndex) { UpdateBlockProgress(); }
// Rereads both numbers, so a requirement that moved with the skill shows without waiting for the
// next broken block.
void UIChestStoreTab::SkillUpdatedCallUpdate(SkillType) { UpdateBlockProgress(); }

void UIChestStoreTab::ShowConfirmBuyPopup(const std::string&, ChestSize size, int32_t) {
    UIScreenManager* screens = UIScreenManager::Instance.get();
    if (!screens) return;
    // Shown before its component is asked for, so that the lookup can find the popup on the screen
    // just opened. If it finds none, no size is set.
    screens->Show(ScreenNames::ChestOpenPopup);
    if (auto* info = screens->GetScreenComponent<UIChestInfoPopup>()) info->SetIAPChestSize(size);
}

// ---- the shake ----

void UIChestStoreTab::buttonShake(RectTransform* button) {
    if (!button) return;
    // The three swings below are measured from this x and run back to back through their delays:
    // left in 0.05 s, across to the right in 0.1 s, back in 0.05 s. With x = 0 and a width of 200
    // the button goes to -10, to 10 and home to 0 at 0.2 s.
    const float x = button->anchoredPosition.x;
    const float w = button->rect().width;
    GameObject* go = button->gameObject();
    // Ends a shake still running on this object, so two sets of tweens do not write the same
    // position.
    Tween::Cancel(go);
    // The callbacks hold handles instead of the raw pointer, as the button may be destroyed before
    // the tweens finish.
    Tween::Value(go, x, x - 0.05f * w, 0.05f).setOnUpdate([h = Handle<RectTransform>(button)](float v) {
        if (h) h->anchoredPosition.x = v;
    });
    Tween::Value(go, x - 0.05f * w, x + 0.05f * w, 0.1f).setDelay(0.05f).setOnUpdate([h = Handle<RectTransform>(button)](float v) {
        if (h) h->anchoredPosition.x = v;
    });
    Tween::Value(go, x + 0.05f * w, x, 0.05f).setDelay(0.15f).setOnUpdate([h = Handle<RectTransform>(button)](float v) {
        if (h) h->anchoredPosition.x = v;
    }).setOnComplete([h = Handle<UIChestStoreTab>(this)] {
        // Lays the slot row out at once after the last swing, so its children end where the layout
        // group wants them.
        if (h && h->layout) LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(h->layout->gameObject()));
    });
}


// ---- the template ----

namespace {

constexpr Color kSlot{0.2f, 0.22f, 0.3f, 1};
constexpr Color kSlotEmpty{0.16f, 0.17f, 0.22f, 1};

// Builds one tile, for the free chest or for a slot. The "Empty" and "Chest" panels fill the same
// root, and UIChestWidget::UpdateView switches between them by the chest's state through the roots
// assigned here.
UIChestWidget* Widget(Transform* parent, const std::string& name, Vector2 size, bool free) {
    GameObject* root = ScreenTemplates::Panel(parent, name, 0, 0, size.x, size.y);
    root->GetComponent<Image>()->color = kSlot;
    root->AddComponent<LayoutElement>()->preferredWidth = size.x;
    auto* widget = root->AddComponent<UIChestWidget>();
    widget->isFreeChest = free;
    widget->fingerRect = RectOf(root);
    // The whole tile is the button. The empty panel, the chest picture and the status strip turn
    // raycastTarget off so that they do not take the tap themselves.
    root->AddComponent<Button>()->onClick.Add(Action(widget, &UIChestWidget::OnChestTap));

    GameObject* empty = ScreenTemplates::Panel(root->transform(), "Empty", 0, 0, 0, 0);
    RectOf(empty)->StretchToParent();
    // The inset of 6 on each side leaves a rim of the root's kSlot colour around the darker empty
    // panel.
    RectOf(empty)->set_offsetMin({6, 6});
    RectOf(empty)->set_offsetMax({-6, -6});
    empty->GetComponent<Image>()->color = kSlotEmpty;
    empty->GetComponent<Image>()->raycastTarget = false;
    GameObject* emptyLabel = ScreenTemplates::Label(empty->transform(), "EmptyLabel", "CHEST_OPEN/CHEST_EMPTY", 18);
    emptyLabel->GetComponent<Text>()->color = {0.55f, 0.58f, 0.66f, 1};
    ScreenTemplates::FitToOneLine(emptyLabel);
    widget->emptyRoot = empty;

    GameObject* ready = ScreenTemplates::Panel(root->transform(), "Chest", 0, 0, 0, 0, false);
    RectOf(ready)->StretchToParent();
    // The largest square that leaves 20 of the width and 64 of the height free. The 220 x 170 free
    // chest gets min(200, 106) = 106, a 118 x 180 slot gets min(98, 116) = 98.
    const float picture = std::min(size.x - 20, size.y - 64);
    GameObject* sprite = ScreenTemplates::Panel(ready->transform(), "ChestSprite", 0, 0, picture, picture);
    // Anchored at the top centre and moved down by half its size plus 8, which leaves a gap of 8
    // above it: a picture of 106 has its centre at -61.
    ScreenTemplates::Place(sprite, {0.5f, 1}, {0, -8 - picture / 2}, {picture, picture});
    sprite->GetComponent<Image>()->raycastTarget = false;
    widget->mainSprite = sprite->GetComponent<Image>();
    GameObject* title = ScreenTemplates::Label(ready->transform(), "ShortName", "", 17);
    ScreenTemplates::Place(title, {0.5f, 0}, {0, 44}, {size.x - 8, 22});
    ScreenTemplates::FitToOneLine(title);
    widget->chestSizeTitleLoc = title->GetComponent<Localize>();
    // The free chest goes without a name; UpdateView skips its title as well.
    if (free) title->SetActive(false);
    auto* intro = ready->AddComponent<engine::Animation>();
    // UpdateView starts the clip itself when a chest lands in an empty slot, so it must not play
    // on its own.
    intro->playAutomatically = false;
    auto arrive = std::make_shared<AnimationClip>();
    arrive->length = 0.35f;
    arrive->sample = [](GameObject* go, float t) {
        // Grows the panel from 0.6 of its size to full size, with OutBack overshooting a little
        // before it settles. The clamp holds the end value if t runs past 0.35.
        const float s = 0.6f + 0.4f * Evaluate(Ease::OutBack, std::clamp(t / 0.35f, 0.0f, 1.0f));
        go->transform()->localScale = {s, s, 1};
    };
    intro->AddClip(arrive, "Arrive");
    intro->clip = arrive;
    widget->playIntroAnimComponent = intro;
    widget->readyRoot = ready;

    // The strip hangs on the root and not on "Chest", so the arrival clip does not scale it and it
    // is hidden through a root of its own.
    GameObject* timer = ScreenTemplates::Panel(root->transform(), "Status", 0, 0, size.x - 12, 30);
    ScreenTemplates::Place(timer, {0.5f, 0}, {0, 20}, {size.x - 12, 30});
    timer->GetComponent<Image>()->color = {0, 0, 0, 0.45f};
    timer->GetComponent<Image>()->raycastTarget = false;
    GameObject* status = ScreenTemplates::Label(timer->transform(), "StatusText", "", 20);
    ScreenTemplates::FitToOneLine(status);
    widget->timerText = status->GetComponent<Text>();
    widget->timerRoot = timer;
    return widget;
}

// Builds the whole screen and fills in the handles UIChestStoreTab works with. The column's group
// becomes layout2 and the slot row's group becomes layout, the pair that ResetLayouts toggles.
GameObject* BuildChestStoreTab(Transform* parent) {
    const auto [root, frame] = TabbedMenuTemplate::MenuShell(parent, ScreenNames::ChestScreen);
    root->AddComponent<UIScreenStub>();
    auto* tab = root->AddComponent<UIChestStoreTab>();
    GameObject* heading = ScreenTemplates::Label(frame->transform(), "Title", "UI_MENUS/HUD_CHESTS", 30);
    ScreenTemplates::Place(heading, {0.5f, 1}, {0, -30}, {400, 44});

    // The column: the free chest, the slots, the count toward the next found chest, the featured
    // pickaxe's chest.
    GameObject* column = ScreenTemplates::Panel(frame->transform(), "Column", 0, 0, 0, 0, false);
    RectTransform* cr = RectOf(column);
    // Stretched across the frame's width with the pivot on the top edge, so the column hangs from
    // 64 below the top, clear of the title.
    cr->SetAnchors({0, 1}, {1, 1});
    cr->pivot = {0.5f, 1};
    cr->anchoredPosition = {0, -64};
    auto* layout2 = column->AddComponent<VerticalLayoutGroup>();
    layout2->spacing = 16;
    layout2->padding = {12, 12, 0, 0};
    layout2->childControlWidth = true;
    tab->layout2 = layout2;

    GameObject* freeRow = ScreenTemplates::Panel(column->transform(), "FreeChestRow", 0, 0, 0, 170, false);
    UIChestWidget* free = Widget(freeRow->transform(), "FreeChest", {220, 170}, true);
    ScreenTemplates::Place(free->gameObject(), {0.5f, 0.5f}, {0, 0}, {220, 170});
    GameObject* seasonal = ScreenTemplates::Panel(free->gameObject()->transform(), "SeasonalImage", 0, 0, 56, 56);
    ScreenTemplates::Place(seasonal, {1, 1}, {-20, -20}, {56, 56});
    seasonal->GetComponent<Image>()->raycastTarget = false;
    // Stays hidden until CheckForSeasonalUpdate finds a season with a free chest of its own.
    seasonal->SetActive(false);
    tab->freeChestSeasonalImage = seasonal->GetComponent<Image>();
    tab->freeChestWidget = free;

    GameObject* slots = ScreenTemplates::Panel(column->transform(), "Slots", 0, 0, 0, 180, false);
    auto* layout = slots->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 8;
    layout->childControlHeight = true;
    tab->layout = layout;
    auto* holder = slots->AddComponent<UIChestController>();
    // Both lists get the same widgets in slot order, so position i in either one is the tile named
    // "ChestSlot" plus i.
    for (int i = 0; i < ChestController::MAX_CHEST_SLOTS; ++i) {
        UIChestWidget* w = Widget(slots->transform(), "ChestSlot" + std::to_string(i), {118, 180}, false);
        holder->chestWidgets.emplace_back(w);
        tab->chestWidgets.emplace_back(w);
    }
    // The holder sits on the slot row but lists the free chest from the row above too.
    holder->freeChestWidgets.emplace_back(free);
    holder->chestLayoutRoot = slots;
    tab->chestHolder = holder;
    // Until chests are found by mining, the slots sit under a cover that says when they open.
    GameObject* cover = ScreenTemplates::Panel(slots->transform(), "LockedOverlay", 0, 0, 0, 0);
    // Without ignoreLayout the row would give the cover a place beside the slots; this way it can
    // stretch over them.
    cover->AddComponent<LayoutElement>()->ignoreLayout = true;
    RectOf(cover)->StretchToParent();
    cover->GetComponent<Image>()->color = {0.05f, 0.05f, 0.08f, 0.85f};
    ScreenTemplates::Label(cover->transform(), "LockedText", "CHEST_OPEN/DISCOVERY_LOCKED", 22);
    tab->LockedOverlays.emplace_back(cover);

    GameObject* progress = ScreenTemplates::Panel(column->transform(), "NextChest", 0, 0, 0, 44);
    progress->GetComponent<Image>()->color = {0, 0, 0, 0.35f};
    GameObject* progressLabel = ScreenTemplates::Label(progress->transform(), "NextChestLabel", "CHEST_OPEN/NEXT_CHEST", 20);
    // Ends the label 130 short of the right edge, where the right-aligned count stands.
    RectOf(progressLabel)->set_offsetMax({-130, 0});
    progressLabel->GetComponent<Text>()->alignment = TextAlign::MiddleLeft;
    RectOf(progressLabel)->set_offsetMin({16, 0});
    GameObject* count = ScreenTemplates::Label(progress->transform(), "BlockProgressCount", "", 22);
    RectOf(count)->set_offsetMin({0, 0});
    RectOf(count)->set_offsetMax({-16, 0});
    count->GetComponent<Text>()->alignment = TextAlign::MiddleRight;
    tab->blockProgressCount = count->GetComponent<Text>();
    // The second cover, over the progress row. Being in the same list, it is switched by Activate
    // together with the one over the slots; back() below is this new entry.
    tab->LockedOverlays.emplace_back(
        ScreenTemplates::Panel(progress->transform(), "LockedOverlay", 0, 0, 0, 0));
    RectOf(tab->LockedOverlays.back().get())->StretchToParent();
    tab->LockedOverlays.back()->GetComponent<Image>()->color = {0.05f, 0.05f, 0.08f, 0.85f};

    tab->featurePickaxeChestRow = UIPickaxeFeatureChest::CreateRow(column->transform());

    root->SetActive(true);
    return root;
}

// The offer to double a free chest is the message popup under a name of its own.
GameObject* BuildDoublePopup(Transform* parent) { return ScreenTemplates::BuildSimplePopup(parent, ScreenNames::ChestDoublePopup); }

} // namespace

// Links the two template paths to their builders, so it has to run before either screen is first
// wanted.
void UIChestStoreTab::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::ChestScreen), BuildChestStoreTab);
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::ChestDoublePopup), BuildDoublePopup);
}
