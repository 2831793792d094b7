/*
 * Lists the gifts in the player's inventory and opens the chest in each on request. updateInbox
 * completes the items from the catalogue, keeps those with a chest and passes them to
 * UserInventoryScrollController, which feeds them to the scroll view's recycled UIInboxItem cells.
 * A cell's button asks through a popup, has the item consumed and, in the answer, takes the gift
 * off the list and opens or queues its chest. The list holds its own copies, so it changes only
 * through SetData and Remove.
 */
#include "services/UIInboxScreen.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "chests/ChestController.h"
#include "chests/rewards/RewardData.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "save/SaveSystem.h"
#include "services/Analytics.h"
#include "ui/PopupLook.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UISimplePopup.h"
#include "ui/widgets/TabbedMenuTemplate.h"

using namespace engine;

// ---- the list ----

void UserInventoryScrollController::Awake() {
    if (RecyclingScrollView* s = scroller.get()) s->Delegate = this;
}

void UserInventoryScrollController::SetData(std::vector<PFUserData::Item> list) {
    // The data is replaced before the reload, because the scroll view asks this object for the
    // number of cells and their contents.
    _data = std::move(list);
    if (RecyclingScrollView* s = scroller.get()) s->ReloadData(0);
}

void UserInventoryScrollController::Remove(const std::string& itemInstanceId) {
    // Matched by instance id and not by row: the list may have been replaced between the tap and
    // the server's answer. An id no longer in the list removes nothing.
    std::erase_if(_data, [&](const PFUserData::Item& i) { return i.itemInstanceId == itemInstanceId; });
    if (RecyclingScrollView* s = scroller.get()) s->ReloadData(0);
}

int32_t UserInventoryScrollController::GetNumberOfCells(RecyclingScrollView&) { return static_cast<int32_t>(_data.size()); }

float UserInventoryScrollController::GetCellViewSize(RecyclingScrollView&, int32_t) { return kCellHeight; }

RecyclingCell* UserInventoryScrollController::GetCellView(RecyclingScrollView& s, int32_t dataIndex, int32_t) {
    // The view supplies the cell, which may have shown another gift before, so SetData has to set
    // up everything that differs between gifts.
    auto* cell = ComponentCast<UIInboxItem>(s.GetCellView(cellPrefab));
    // An index outside the list gives the cell back unfilled instead of reading past the data. The
    // test for a negative index comes before the cast, which would turn it into a huge number.
    if (!cell || dataIndex < 0 || static_cast<size_t>(dataIndex) >= _data.size()) return cell;
    cell->gameObject()->set_name("Cell" + std::to_string(dataIndex));
    cell->SetData(_data[static_cast<size_t>(dataIndex)], this);
    return cell;
}

// ---- one gift ----

std::string UIInboxItem::TryGetString(const std::map<std::string, std::string>& map, const std::string& key,
                                      const std::string& fallback) {
    const auto it = map.find(key);
    // The fallback stands in for a missing key only; a key that is present with an empty value
    // returns the empty text.
    return it == map.end() ? fallback : it->second;
}

std::string UIInboxItem::GetSprite(const std::string& chest) {
    RewardData reward("chest");
    // A chest name that cannot be parsed still gets a picture, that of the free chest. The reward
    // object exists only to look up the icon; nothing is awarded here.
    reward.chestSizeToAward = engine::EnumParse<ChestSize>(chest).value_or(ChestSize::free);
    return reward.GetIcon();
}

void UIInboxItem::SetData(const PFUserData::Item& item, UserInventoryScrollController* controller) {
    // The cell keeps a copy of the item, so it does not point into the list's storage, which
    // SetData and Remove change.
    m_data = item;
    m_scroller = controller;
    RefreshCellView();
}

void UIInboxItem::RefreshCellView() {
    RecyclingCell::RefreshCellView();
    if (titleLoc) titleLoc->SetTerm(TryGetString(m_data.customData, TITLEKEY, "UI_POPUPS/INBOX_TITLE"));
    if (descLoc) descLoc->SetTerm(TryGetString(m_data.customData, DESCKEY, "UI_POPUPS/INBOX_DESC"));
    // Set on every refresh, since a recycled cell brings along the button state of the gift it
    // showed before.
    if (button) button->interactable = true;
    const std::string chest = TryGetString(m_data.customData, CHEST, "");
    if (!chest.empty() && icon) icon->sprite = GetSprite(chest);
}

void UIInboxItem::OnRedeem() {
    // The callbacks work on these copies and not on the cell: while the popup is open the cell may
    // be recycled for another gift or destroyed, and the player must get the gift that was tapped.
    const PFUserData::Item item = m_data;
    const Handle<UserInventoryScrollController> scroller = m_scroller;
    UISimplePopup* popup = UISimplePopup::CreatePopup(
        TryGetString(item.customData, TITLEKEY, "UI_POPUPS/INBOX_TITLE"), TryGetString(item.customData, DESCKEY, "UI_POPUPS/INBOX_DESC"),
        false, [item, scroller] {
            // Taking the gift off the list, opening the chest and saving all wait in this
            // callback; a press on the popup's button alone gives nothing.
            PFUserData::ConsumeItem(item, [scroller](const PFUserData::Item& used) {
                const std::string chest = TryGetString(used.customData, CHEST, "");
                if (chest.empty()) return;
                // The inbox may have been closed before the answer came. The handle is then empty
                // and only the list update is skipped; the chest still opens.
                if (scroller) scroller->Remove(used.itemInstanceId);
                const std::optional<ChestSize> size = engine::EnumParse<ChestSize>(chest, true);
                if (!size) return;
                // The gift is spent on the server: it must open, or wait behind the opening on screen.
                ChestController::OpenOrQueueChest(*size);
                // Saved at once: the server has the gift no more, so a kill before the next save
                // would lose it for good.
                SaveSystem::SaveNow();
                Analytics::LogEvent(TunnelwightAnalyticsEvent::BVXCodeEvent, {{"content", std::string("Inbox")},
                                                                              {"type", std::string(engine::EnumName(*size))},
                                                                              {"value", 1}});
            });
        });
    // Only the popup's look is left to do: its button says collect, and the chest's picture is
    // added.
    if (!popup) return;
    if (popup->okButtonLoc) popup->okButtonLoc->SetTerm("UI_POPUP/RESPONSE_COLLECT");
    if (const std::string chest = TryGetString(item.customData, CHEST, ""); !chest.empty()) popup->SetupIcon(GetSprite(chest));
}

// Describes how a cell is made instead of making one: the build function runs later, once for each
// cell needed, and so captures nothing from here.
std::shared_ptr<Template> UIInboxItem::CellTemplate() {
    auto t = std::make_shared<Template>();
    t->name = "UIInboxItem";
    t->build = [](Transform* parent) {
        GameObject* go = CreateUIObject("UIInboxItem", parent);
        // The cell is handed back inactive; the builder does not switch it on.
        go->SetActive(false);
        auto* cell = go->AddComponent<UIInboxItem>();
        GameObject* back = ScreenTemplates::Panel(go->transform(), "Back", 0, 0, 0, 0);
        RectOf(back)->StretchToParent();
        // The stretched back stays 6 units inside the cell at the left and right and 4 at the top
        // and bottom, so it is 8 lower than the cell and rows do not run into each other.
        RectOf(back)->set_offsetMin({6, 4});
        RectOf(back)->set_offsetMax({-6, -4});
        back->GetComponent<Image>()->color = {0.22f, 0.24f, 0.31f, 1};
        GameObject* picture = ScreenTemplates::Panel(go->transform(), "Icon", 0, 0, 0, 0);
        ScreenTemplates::Place(picture, {0, 0.5f}, {55, 0}, {76, 76});
        // Title and description start without a term; RefreshCellView sets the gift's own or the
        // general ones.
        GameObject* title = ScreenTemplates::Label(go->transform(), "Title", "", 22);
        ScreenTemplates::Place(title, {0.5f, 0.5f}, {-10, 18}, {250, 34});
        GameObject* desc = ScreenTemplates::Label(go->transform(), "Desc", "", 16);
        ScreenTemplates::Place(desc, {0.5f, 0.5f}, {-10, -18}, {250, 34});
        GameObject* collect = ScreenTemplates::ButtonWithLabel(go->transform(), "CollectButton", "UI_POPUP/RESPONSE_COLLECT", 0, 0, 120, 56);
        ScreenTemplates::Place(collect, {1, 0.5f}, {-75, 0}, {120, 56});
        collect->GetComponent<Image>()->color = PopupLook::kOk;
        cell->icon = picture->GetComponent<Image>();
        cell->titleLoc = title->GetComponent<Localize>();
        cell->descLoc = desc->GetComponent<Localize>();
        cell->button = collect->GetComponent<Button>();
        collect->GetComponent<Button>()->onClick.Add(Action(cell, &UIInboxItem::OnRedeem));
        return go;
    };
    return t;
}

// ---- the screen ----

void UIInboxScreen::Show() {
    UIScreen::Show();
    // Fills the list at once with what is already known; the event registered below refreshes it
    // when newer data arrives.
    updateInbox();
    // Removed before it is added, so showing the screen again leaves one registration and one
    // refresh for each event.
    PFUserData::OnInventoryGet.Remove({this, &UIInboxScreen::updateInbox});
    PFUserData::OnInventoryGet.Add({this, &UIInboxScreen::updateInbox});
    // Requested last, when the listener is already in place to hear of an inventory that arrives
    // afterwards.
    PFUserData::GetCatalogs();
}

void UIInboxScreen::OnDestroy() {
    // Without this the event would go on calling a destroyed screen.
    PFUserData::OnInventoryGet.Remove({this, &UIInboxScreen::updateInbox});
    UIScreen::OnDestroy();
}

void UIInboxScreen::updateInbox() {
    // Stays empty while no inventory has been received, so the screen shows the empty text until
    // then.
    std::vector<PFUserData::Item> gifts;
    if (const auto& inventory = PFUserData::Inventory()) {
        const auto& catalogue = PFUserData::catalogCustomData();
        // Each item is a copy, so adding catalogue values and moving the gift out leave
        // PFUserData's inventory as it is.
        for (PFUserData::Item item : *inventory) {
            // A key the item lacks comes from its catalogue entry; the item's own value wins.
            if (catalogue)
                if (const auto entry = catalogue->find(item.itemId); entry != catalogue->end() && entry->second.is_object())
                    for (const auto& [key, value] : entry->second.items())
                        if (!item.customData.contains(key)) item.customData[key] = value.is_string() ? value.get<std::string>() : value.dump();
            // Tested after the catalogue values are in, as the chest may come from there: an item
            // with only its own title, whose entry names a chest, is listed with its own title and
            // the catalogue's chest.
            if (item.customData.contains(UIInboxItem::CHEST)) gifts.push_back(std::move(item));
        }
    }
    // Read before the list is moved away in the next step; afterwards its contents can no longer
    // be relied on.
    const bool empty = gifts.empty();
    if (UserInventoryScrollController* list = scrollController.get()) list->SetData(std::move(gifts));
    if (GameObject* nothing = emptyRoot.get(); nothing && nothing->activeSelf() != empty) nothing->SetActive(empty);
}

namespace {

GameObject* BuildInboxScreen(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UIInboxScreen::kName);
    // The shade takes the taps behind the box: the HUD stays out of reach under a modal.
    GameObject* shade = ScreenTemplates::Panel(root->transform(), "Shade", 0, 0, 0, 0);
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = PopupLook::kShade;
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 500, 680);
    box->GetComponent<Image>()->color = PopupLook::kPanel;
    GameObject* header = ScreenTemplates::Label(box->transform(), "Header", "UI_MENUS/SOCIAL_INBOX", 30);
    ScreenTemplates::Place(header, {0.5f, 1}, {0, -36}, {440, 50});
    // The list gets an area of its own, which also carries the controller, so the scroll view and
    // its data source live and go together.
    GameObject* listArea = ScreenTemplates::Panel(box->transform(), "List", 0, 0, 0, 0, false);
    ScreenTemplates::Place(listArea, {0.5f, 0.5f}, {0, 10}, {480, 520});
    RecyclingScrollView* recycler = TabbedMenuTemplate::RecyclingList(listArea, "Content");
    auto* controller = listArea->AddComponent<UserInventoryScrollController>();
    controller->scroller = recycler;
    // One template serves the whole list; GetCellView passes it to the scroll view with each
    // request.
    controller->cellPrefab = UIInboxItem::CellTemplate();
    // Awake sets the same delegate, but only if scroller is already known when it runs. Setting it
    // here makes the wiring independent of that moment.
    recycler->Delegate = controller;
    // Lies over the middle of the list area but belongs to the box, so it can be shown and hidden
    // without touching the list.
    GameObject* empty = ScreenTemplates::Label(box->transform(), "Empty", "UI_POPUPS/INBOX_EMPTY", 22);
    ScreenTemplates::Place(empty, {0.5f, 0.5f}, {0, 10}, {440, 60});
    // Inside the box, under the list.
    ScreenTemplates::BackButton(box->transform(), "UI_POPUP/RESPONSE_OKAY", {0, 46}, {200, 56});
    auto* screen = root->AddComponent<UIInboxScreen>();
    screen->isModal = true;
    screen->useLandscapeModalRoot = true;
    // updateInbox reaches the list and the empty text only through these two handles.
    screen->scrollController = controller;
    screen->emptyRoot = empty;
    return root;
}

} // namespace

void UIInboxScreen::RegisterTemplate() { Resources::RegisterTemplate(ScreenNames::TemplatePath(UIInboxScreen::kName), BuildInboxScreen); }
