// The runic store tab, its headers, product buttons, offer cards and the free gift.
//
// Index: gift | product buttons | headers | offer cards | the tab | template
#include "store/UIRunicStoreTab.h"

#include <algorithm>

#include "chests/ui/ChestScreenText.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/UIHiddenEggBundle.h"
#include "mining/BlockData.h"
#include "mining/BlockLevelManager.h"
#include "pickaxes/PickaxeArt.h"
#include "platform/Reachability.h"
#include "platform/Service.h"
#include "state/GameBalance.h"
#include "state/GameDataTutorials.h"
#include "store/EliteSubController.h"
#include "store/IAPController.h"
#include "store/UIChestIAPButton.h"
#include "store/UIOfferwallHelper.h"
#include "store/UIStoreScreen.h"
#include "store/UIVIPScreen.h"
#include "store/UIWindowsStoreGate.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"
#include "ui/widgets/TabbedMenuTemplate.h"
#include "ui/widgets/UITabArrowIndicator.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {
// How many frames a button skips between two sheen checks.
constexpr int32_t kSheenFrames = 10;

// Takes null, and leaves an object alone when it is already in the wanted state, so it can be
// called every frame.
void SetShownRunicStoreTab(GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}
// The comparisons are strict, so rectangles that only touch do not overlap: with x 0, width 10
// against x 10, the test 10 < 0 + 10 fails.
bool RectsOverlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
// A product with no entry gives an empty string, so its button shows no price until a currency
// update brings one.
std::string Price(IAP product) {
    const auto& prices = IAPController::IAPcostStrings();
    auto it = prices.find(product);
    return it == prices.end() ? std::string() : it->second;
}
} // namespace

// ---- gift ----

void UIRunicStoreGift::OnEnable() {
    if (Text* amount = AmountText.get()) amount->text = std::to_string(GameBalance::gameBalance->RunicCount_Free);
    // Checked on each enable, so a claimed gift hides again even when something else has switched
    // its row on.
    if (GameData::tutorialRunicClaimed) Hide();
}

// ---- product buttons ----

void UIRunicStoreButton::Awake() {
    // The handlers stay on from Awake to OnDestroy instead of following enable and disable,
    // because CheckForSetActive can switch off this very object. A hidden subscription row must
    // still hear the status change that brings it back.
    const Action update(this, &UIRunicStoreButton::UpdateView);
    IAPController::OnCurrencyDataUpdate.Remove(update);
    IAPController::OnCurrencyDataUpdate.Add(update);
    IAPController::SubscriberStatusChanged.Remove(update);
    IAPController::SubscriberStatusChanged.Add(update);
}

void UIRunicStoreButton::OnDestroy() {
    const Action update(this, &UIRunicStoreButton::UpdateView);
    IAPController::OnCurrencyDataUpdate.Remove(update);
    IAPController::SubscriberStatusChanged.Remove(update);
}

void UIRunicStoreButton::OnEnable() { UpdateView(); }

void UIRunicStoreButton::Activate() {
    menuActive = true;
    UpdateView();
}

// Two sorts of product decide their own visibility: subscriptions hide from a subscriber, and the
// generic special offer hides once claimed. Other products keep the state they have. The object
// switched is the one that carries this component, which is the whole row for packs and the button
// alone for offer cards.
void UIRunicStoreButton::CheckForSetActive() {
    if (IAPController::IsSubscriptonIAP(iapType)) SetShownRunicStoreTab(gameObject(), !IAPController::IsSubscribed());
    else if (iapType == IAP::SpecialOffer) SetShownRunicStoreTab(gameObject(), !SpecialOfferController::GenericSpecialOfferClaimed());
}

void UIRunicStoreButton::UpdateView() {
    CheckForSetActive();
    // A hidden button leaves its texts as they are; the UpdateView that shows it again goes on to
    // fill them. The test is activeSelf, so a hidden parent does not stop the refresh.
    if (!gameObject()->activeSelf()) return;
    if (Text* runic = runicAmountText.get()) runic->text = std::to_string(IAPController::RunicRewardForIAP(iapType, true));
    if (Text* cost = currencyCostText.get()) cost->text = Price(iapType);
    SetShownRunicStoreTab(subBonusRoot.get(), IAPController::IsSubscribed());
}

void UIRunicStoreButton::Update() {
    // lastFrameCount holds the last frame to skip, not the frame of the last check: a check in
    // frame 100 stores 110, and the next one runs in frame 111. This keeps the rectangle work off
    // most frames.
    if (!menuActive || !hasShinySheen || Time::frameCount <= lastFrameCount) return;
    lastFrameCount = Time::frameCount + kSheenFrames;
    RectTransform* self = buttonTransform.get();
    RectTransform* bar = aboveTab.get();
    // Without a sheen, a button rectangle or a tab bar there is nothing to compare, and the sheen
    // keeps its state. The bar arrives through aboveTab when the tab is activated.
    if (!shinySheenRoot || !self || !bar) return;
    // The sheen only plays where the button is clear of the tab bar it scrolls under.
    SetShownRunicStoreTab(shinySheenRoot.get(), !RectsOverlap(self->WorldRect(), bar->WorldRect()));
}

// The network check covers both paths below. A subscription is not bought from this button: the
// press leads to the subscription popup, and other products go straight to Purchase.
void UIRunicStoreButton::OnButtonPress() {
    if (!platform::Service<platform::Reachability>::Get().IsReachable()) {
        UISimplePopup::CreatePopup("UI_POPUP/ERROR_NET_TITLE", "UI_POPUP/ERROR_NET_BODY", true);
        return;
    }
    if (IAPController::IsSubscriptonIAP(iapType)) {
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) {
            screens->CheckBackToRoot();
            screens->Show(ScreenNames::SubscriptionPopup);
        }
        return;
    }
    IAPController::Purchase(iapType);
}

// ---- headers ----

void UIRunicStoreHeader::Activate() {
    menuActive = true;
    CheckForEnabledChildren();
}

// The header shows while at least one of its buttons is active in the hierarchy. Handles to
// destroyed buttons count as hidden, and an empty list hides the header.
void UIRunicStoreHeader::CheckForEnabledChildren() {
    const bool any = std::any_of(iapButtons.begin(), iapButtons.end(), [](const Handle<UIRunicStoreButton>& b) {
        return b && b->gameObject()->activeInHierarchy();
    });
    SetShownRunicStoreTab(gameObject(), any);
}

void UIRunicStoreHeader::Update() {
    // Buttons hide themselves without telling their header, so the header looks again on each
    // update while the menu is active.
    if (menuActive) CheckForEnabledChildren();
}

// Adds the buttons of new cards, skipping null cards, cards without a button and buttons already
// listed, then drops dead handles. That sweep runs from the end so that erasing one entry does not
// shift those still to be visited: for dead, live, dead it visits 2, 1, 0 and leaves the live one.
void UIRunicStoreHeader::UpdateWithEventButtons(const std::vector<UIRunicStoreEventOffer*>& cards) {
    for (UIRunicStoreEventOffer* card : cards) {
        UIRunicStoreButton* b = card ? card->runicButton.get() : nullptr;
        if (!b) continue;
        const bool present = std::any_of(iapButtons.begin(), iapButtons.end(), [b](const auto& h) { return h.get() == b; });
        if (!present) iapButtons.emplace_back(b);
    }
    // Buttons of destroyed cards go.
    for (size_t i = iapButtons.size(); i-- > 0;)
        if (!iapButtons[i]) iapButtons.erase(iapButtons.begin() + static_cast<std::ptrdiff_t>(i));
}

// ---- offer cards ----

void UIRunicStoreEventOffer::SetupData(const SpecialOfferData* offer) {
    // A null offer hides the card but leaves the old offerData in it. Whether a card is in use is
    // therefore told by hasOffer, which UpdateSeasonalOffers tests before it compares products.
    if (!offer) {
        hasOffer = false;
        gameObject()->SetActive(false);
        return;
    }
    hasOffer = true;
    // Copied, because the tab passes a pointer into a list that ends with its update call.
    offerData = *offer;
    // Only the product is set here. The button's price and reward are drawn when the tab calls
    // Activate on its buttons, after the cards are made.
    if (UIRunicStoreButton* b = runicButton.get()) b->iapType = offer->iap_id;
    UpdateView();
}

void UIRunicStoreEventOffer::UpdateView() {
    for (const Handle<Image>& image : imagesToSetColor)
        if (Image* i = image.get()) i->color = offerData.accentColor;
    // The texts name products as the purchase popups do, by the product's own name.
    const std::string term = "IAP/" + std::string(engine::EnumName(offerData.iap_id));
    std::string text;
    // A missing translation and an empty one are treated alike, and both fall back to the generic
    // title.
    const bool titled = LocalizationManager::TryGetTranslation(term, text) && !text.empty();
    if (Localize* title = offerTitleLoc.get()) title->SetTerm(titled ? term : "IAP/generic_offer");
    SetupOfferItems();
}

void UIRunicStoreEventOffer::SetupOfferItems() {
    // Each row ties a view's handle to the flag and data of the same slot. The table holds
    // pointers to the members, so nothing is copied, and an item is read only when its flag is
    // set.
    const std::tuple<Handle<UIRunicStoreEventOfferItem>*, bool, const SpecialOfferItem*> views[] = {
        {&Item1ToClone, offerData.hasItem1, &offerData.item1},
        {&Item2, offerData.hasItem2, &offerData.item2},
        {&Item3, offerData.hasItem3, &offerData.item3}};
    for (auto [view, has, item] : views) {
        UIRunicStoreEventOfferItem* v = view->get();
        if (!v) continue;
        SetShownRunicStoreTab(v->gameObject(), has);
        if (has) v->Setup(*item);
    }
}

// Hides the optional parts first, then lets each case show what it needs. A view that held a
// double chest can so be set up again for a pickaxe without keeping the second picture or the
// count.
void UIRunicStoreEventOfferItem::Setup(const SpecialOfferItem& item) {
    Image* image = itemImage.get();
    SetShownRunicStoreTab(itemImageDupe ? itemImageDupe->gameObject() : nullptr, false);
    SetShownRunicStoreTab(runicStyleCountText ? runicStyleCountText->gameObject() : nullptr, false);
    SetShownRunicStoreTab(chestMultiText ? chestMultiText->gameObject() : nullptr, false);
    SetShownRunicStoreTab(subBonusRoot.get(), false);
    switch (item.itemType) {
    case SpecialOfferItemType::Runic:
        if (image) image->sprite = item.showRunicPileIcon ? "Textures/GUI/RunicPile" : "Textures/GUI/RunicIcon";
        if (Text* count = runicStyleCountText.get()) {
            count->text = std::to_string(item.count);
            SetShownRunicStoreTab(count->gameObject(), true);
        }
        SetShownRunicStoreTab(subBonusRoot.get(), IAPController::IsSubscribed());
        break;
    case SpecialOfferItemType::Block: {
        const auto& data = BlockLevelManager::BlockDataDict();
        auto it = data.find(item.block);
        // A block that is not in the dictionary, or has a null entry there, gets an empty sprite
        // path.
        if (image) image->sprite = it != data.end() && it->second ? it->second->Icon : std::string();
        if (Text* multi = chestMultiText.get()) {
            multi->text = std::to_string(item.count);
            SetShownRunicStoreTab(multi->gameObject(), true);
        }
        break;
    }
    case SpecialOfferItemType::Chest:
        if (image) image->sprite = ChestScreenText::SpritePath(item.chestSize);
        // A single chest shows one picture and no number. From two on, the second picture and a
        // text such as "x2" appear, while blocks show the bare number whatever the count.
        if (item.count >= 2) {
            if (Image* dupe = itemImageDupe.get()) {
                dupe->sprite = ChestScreenText::SpritePath(item.chestSize);
                SetShownRunicStoreTab(dupe->gameObject(), true);
            }
            if (Text* multi = chestMultiText.get()) {
                multi->text = "x" + std::to_string(item.count);
                SetShownRunicStoreTab(multi->gameObject(), true);
            }
        }
        break;
    case SpecialOfferItemType::Pickaxe:
        // Pickaxes have no count text. The offer may bring its own picture, which then takes the
        // place of the pickaxe's usual one.
        if (image) image->sprite = item.usePickaxeImageOverride ? item.pickaxeImageOverride : PickaxeArt::PicturePath(item.pickaxe, 1, true);
        break;
    }
}

// ---- the tab ----

void UIRunicStoreTab::Awake() {
    UISubcanvas::Awake();
    s_instance = this;
    const Action changed(this, &UIRunicStoreTab::OnSubscriberChanged);
    // Remove before Add leaves one subscription even if this handler was already on the list.
    IAPController::SubscriberStatusChanged.Remove(changed);
    IAPController::SubscriberStatusChanged.Add(changed);
}

void UIRunicStoreTab::OnDestroy() {
    IAPController::SubscriberStatusChanged.Remove(Action(this, &UIRunicStoreTab::OnSubscriberChanged));
    // Only the current instance clears the pointer, so an old tab destroyed after a new one has
    // woken does not unset the new one.
    if (s_instance == this) s_instance.reset();
}

// A landscape window keeps the tab open beside the game: a subscription bought or ended while it
// shows swaps the offer for the VIP row there and then.
void UIRunicStoreTab::OnSubscriberChanged() {
    SetShownRunicStoreTab(vipRow.get(), IAPController::IsSubscribed());
    // The buttons listen to the same event, but the order of the handlers is not relied on.
    // Updating them here makes sure the rows are shown or hidden before FitContent measures them.
    for (const auto& b : childStoreButtons)
        if (b) b->UpdateView();
    FitContent();
}

void UIRunicStoreTab::Activate() {
    UISubcanvas::Activate();
    // Runs before anything below asks IsSubscribed, so the VIP row and the buttons are drawn from
    // the state it leaves.
    EliteSubController::CheckSubscriptionEnd();
    SetShownRunicStoreTab(vipRow.get(), IAPController::IsSubscribed());
    // The helper sits on the very row it shows and hides. A hidden row cannot bring itself back
    // through its own OnEnable, so the tab has to ask the helper.
    for (UIOfferwallHelper* helper : gameObject()->GetComponentsInChildren<UIOfferwallHelper>(true)) helper->CheckEnabledTrigger();
    // The cards are settled before the lists are gathered, so that the buttons of new cards are
    // activated below and those of removed cards are not collected.
    UpdateSeasonalOffers(SpecialOfferController::GetActiveEventOffers());
    childStoreButtons.clear();
    childStoreHeaders.clear();
    for (UIRunicStoreButton* b : gameObject()->GetComponentsInChildren<UIRunicStoreButton>(true)) {
        childStoreButtons.emplace_back(b);
        b->aboveTab = tabBar;  // the offer cards' buttons are made after the tab
        b->Activate();
    }
    // Headers come after the buttons, because each decides by which of its buttons are still
    // visible.
    for (UIRunicStoreHeader* h : gameObject()->GetComponentsInChildren<UIRunicStoreHeader>(true)) {
        childStoreHeaders.emplace_back(h);
        h->Activate();
    }
    // Last, since the height depends on which rows the steps above have left visible.
    FitContent();
}

void UIRunicStoreTab::Deactivate() {
    UISubcanvas::Deactivate();
    // These are the handles gathered by the last Activate; buttons and headers destroyed since
    // then are skipped.
    for (const auto& b : childStoreButtons)
        if (b) b->Deactivate();
    for (const auto& h : childStoreHeaders)
        if (h) h->Deactivate();
}

// Matches the cards on screen with the active offers by product. The list is taken by value
// because it is used up: an offer that already has a card is struck off, and what remains needs a
// new one. With cards A and B and offers B and C, A is destroyed, B stays as it is and C is
// created.
void UIRunicStoreTab::UpdateSeasonalOffers(std::vector<SpecialOfferData> offers) {
    RectTransform* content = contentRootRect.get();
    if (!content) return;
    std::vector<GameObject*> marked;
    for (UIRunicStoreEventOffer* card : content->gameObject()->GetComponentsInChildren<UIRunicStoreEventOffer>(true)) {
        // A struck offer cannot match again, so a second card for the same product is marked for
        // removal, as is a card without an offer.
        auto it = std::find_if(offers.begin(), offers.end(),
                               [card](const SpecialOfferData& o) { return card->hasOffer && o.iap_id == card->offerData.iap_id; });
        if (it != offers.end()) offers.erase(it);
        else marked.push_back(card->gameObject());
    }
    // Destroyed after the loop, so that the cards being walked stay alive, and at once, so that
    // the header's handles to their buttons are already dead when UpdateWithEventButtons sweeps
    // its list.
    for (GameObject* go : marked) Object::DestroyImmediate(go);

    std::vector<UIRunicStoreEventOffer*> created;
    UIRunicStoreHeader* header = specialsHeader.get();
    for (const SpecialOfferData& offer : offers) {
        if (!offerCardTemplate) break;
        GameObject* go = Object::Instantiate(*offerCardTemplate, content);
        auto* card = go ? go->GetComponent<UIRunicStoreEventOffer>() : nullptr;
        if (!card) continue;
        // Each card goes directly below the header and pushes earlier ones down, so offers A then
        // B end up with B on top.
        if (header) go->transform()->SetSiblingIndex(header->transform()->GetSiblingIndex() + 1);
        card->SetupData(&offer);
        created.push_back(card);
    }
    // Called even when no card was created, because the header must also drop the buttons of
    // destroyed cards.
    if (header) header->UpdateWithEventButtons(created);
}

// Sets the content height to the padding, the heights of the active rows and the spacing between
// them. With a padding of 6 above and below, a spacing of 6 and rows of 64, 34 and 150, that is 12
// + 248 + 12 = 272. It has to run again whenever a row is shown, hidden, added or removed.
void UIRunicStoreTab::FitContent() {
    RectTransform* content = contentRootRect.get();
    auto* column = content ? content->gameObject()->GetComponent<VerticalLayoutGroup>() : nullptr;
    if (!column) return;
    float height = column->padding.top + column->padding.bottom;
    int rows = 0;
    for (int i = 0; i < content->transform()->childCount(); ++i) {
        GameObject* row = content->transform()->GetChild(i)->gameObject();
        // Hidden rows add neither height nor a gap.
        if (!row->activeSelf()) continue;
        height += RectOf(row)->sizeDelta.y;
        ++rows;
    }
    // The lower bound of 0 keeps an empty list from subtracting one spacing.
    content->sizeDelta.y = height + column->spacing * static_cast<float>(std::max(0, rows - 1));
}

// ---- template ----

namespace {

constexpr float kRowHeight = 64, kHeaderHeight = 34, kCardHeight = 150, kChestRowHeight = 150;
constexpr Color kRow{0.16f, 0.13f, 0.26f, 0.95f};
constexpr Color kBuy{0.25f, 0.6f, 0.3f, 1};

GameObject* Row(Transform* parent, const std::string& name, float height, Color color) {
    GameObject* row = ScreenTemplates::Panel(parent, name, 0, 0, 0, height);
    row->GetComponent<Image>()->color = color;
    row->GetComponent<Image>()->raycastTarget = false;
    return row;
}

Text* LabelAt(Transform* parent, const std::string& name, const std::string& term, Vector2 anchor, Vector2 at, Vector2 size, int fontSize,
              TextAlign align) {
    GameObject* label = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(parent, name, term, fontSize));
    ScreenTemplates::Place(label, anchor, at, size);
    Text* text = label->GetComponent<Text>();
    text->alignment = align;
    text->raycastTarget = false;
    return text;
}

Image* Picture(Transform* parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 at, float size) {
    GameObject* go = ScreenTemplates::Panel(parent, name, 0, 0, 0, 0);
    ScreenTemplates::Place(go, anchor, at, {size, size});
    Image* image = go->GetComponent<Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
    return image;
}

// The header starts without buttons. PackRow or UpdateWithEventButtons gives it those that keep it
// visible.
UIRunicStoreHeader* Header(Transform* parent, const std::string& name, const std::string& term) {
    GameObject* row = Row(parent, name, kHeaderHeight, {0, 0, 0, 0});
    LabelAt(row->transform(), "Title", term, {0.5f, 0.5f}, {0, 0}, {420, kHeaderHeight}, 22, TextAlign::MiddleCenter);
    return row->AddComponent<UIRunicStoreHeader>();
}

// The buy button of a product with its price; the product's component goes on `owner` (the
// whole row, which it hides when the product is not for this player), else on the button.
UIRunicStoreButton* BuyButton(Transform* parent, IAP product, Vector2 anchor, Vector2 at, Vector2 size, GameObject* owner = nullptr) {
    GameObject* b = ScreenTemplates::ButtonWithLabel(parent, "BuyButton", "", 0, 0, 0, 0);
    ScreenTemplates::Place(b, anchor, at, size);
    b->GetComponent<Image>()->color = kBuy;
    // The component may sit on the row, but its rectangle, price text and click handler still
    // belong to the button itself. The sheen check thus measures the button and not the row.
    auto* button = (owner ? owner : b)->AddComponent<UIRunicStoreButton>();
    button->iapType = product;
    button->buttonTransform = RectOf(b);
    button->currencyCostText = b->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    b->GetComponent<Button>()->onClick.Add(Action(button, &UIRunicStoreButton::OnButtonPress));
    return button;
}

// Adds one product row and registers its button with the header, whose visibility depends on that
// list. The row is the owner, so a subscription hidden from a subscriber leaves no empty row
// behind.
void PackRow(Transform* list, UIRunicStoreHeader* header, IAP product, bool sheen) {
    GameObject* row = Row(list, std::string("Row") + std::string(engine::EnumName(product)), kRowHeight, kRow);
    Transform* t = row->transform();
    const bool subscription = IAPController::IsSubscriptonIAP(product);
    Picture(t, "Icon", subscription ? "Textures/GUI/Icons/StarFilled" : "Textures/GUI/RunicPile", {0, 0.5f}, {36, 0}, 48);
    LabelAt(t, "Name", "IAP/" + std::string(engine::EnumName(product)), {0, 0.5f}, {170, 12}, {200, 28}, 18, TextAlign::MiddleLeft);
    UIRunicStoreButton* buy = BuyButton(t, product, {1, 0.5f}, {-75, 0}, {130, 48}, row);
    buy->hasShinySheen = sheen;
    // Subscription rows get no amount and no bonus badge. Their handles stay null, which
    // UpdateView allows for.
    if (!subscription) {
        buy->runicAmountText = LabelAt(t, "Amount", "", {0, 0.5f}, {170, -14}, {200, 26}, 20, TextAlign::MiddleLeft);
        GameObject* badge = LabelAt(t, "SubBonus", "UI_MENUS/RUNIC_STORE_SUB_BONUS", {1, 0.5f}, {-175, 0}, {60, 24}, 16,
                                    TextAlign::MiddleCenter)->gameObject();
        badge->GetComponent<Text>()->color = {1, 0.85f, 0.3f, 1};
        buy->subBonusRoot = badge;
    }
    if (sheen) {
        Text* glint = LabelAt(buy->buttonTransform.get(), "Sheen", "", {1, 1}, {-10, -10}, {20, 20}, 16, TextAlign::MiddleCenter);
        // Written straight into the text, as the symbol needs no translation.
        glint->text = "\u2726";
        buy->shinySheenRoot = glint->gameObject();
    }
    header->iapButtons.emplace_back(buy);
}

UIRunicStoreEventOfferItem* OfferItem(Transform* parent, const std::string& name, float x) {
    GameObject* go = ScreenTemplates::Panel(parent, name, 0, 0, 0, 0, false);
    ScreenTemplates::Place(go, {0, 0.5f}, {x, -6}, {96, 84});
    auto* item = go->AddComponent<UIRunicStoreEventOfferItem>();
    Transform* t = go->transform();
    // The second picture is made before the main one so that it lies behind it where later
    // children are drawn on top. It sits 16 to the right and 6 up, which lets its edge show.
    item->itemImageDupe = Picture(t, "Dupe", "", {0.5f, 0.5f}, {10, 14}, 52);
    item->itemImage = Picture(t, "Image", "", {0.5f, 0.5f}, {-6, 8}, 52);
    // The two texts share one place, which works because Setup shows at most one of them.
    item->runicStyleCountText = LabelAt(t, "Count", "", {0.5f, 0}, {0, 12}, {96, 24}, 18, TextAlign::MiddleCenter);
    item->chestMultiText = LabelAt(t, "Multi", "", {0.5f, 0}, {0, 12}, {96, 24}, 18, TextAlign::MiddleCenter);
    Text* bonus = LabelAt(t, "SubBonus", "UI_MENUS/RUNIC_STORE_SUB_BONUS", {1, 1}, {-18, -8}, {44, 18}, 13, TextAlign::MiddleCenter);
    bonus->color = {1, 0.85f, 0.3f, 1};
    item->subBonusRoot = bonus->gameObject();
    return item;
}

// Builds a card with no offer in it yet; the tab instantiates it through its template and then
// calls SetupData to fill it.
GameObject* BuildCard(Transform* parent) {
    GameObject* card = Row(parent, "OfferCard", kCardHeight, kRow);
    Transform* t = card->transform();
    auto* offer = card->AddComponent<UIRunicStoreEventOffer>();
    GameObject* stripe = ScreenTemplates::Panel(t, "Accent", 0, 0, 0, 0);
    RectTransform* sr = RectOf(stripe);
    // Anchored to both ends of the top edge, so a width delta of 0 means the card's full width,
    // with a height of 32.
    sr->SetAnchors({0, 1}, {1, 1});
    sr->pivot = {0.5f, 1};
    sr->sizeDelta = {0, 32};
    stripe->GetComponent<Image>()->raycastTarget = false;
    offer->imagesToSetColor.emplace_back(stripe->GetComponent<Image>());
    Text* title = LabelAt(t, "Title", "IAP/generic_offer", {0.5f, 1}, {0, -16}, {420, 30}, 20, TextAlign::MiddleCenter);
    title->color = Color::Black();
    offer->offerTitleLoc = title->GetComponent<Localize>();
    // The places are 100 apart and the items 96 wide, which leaves gaps of 4: they cover 8 to 104,
    // 108 to 204 and 208 to 304.
    offer->Item1ToClone = OfferItem(t, "Item1", 56);
    offer->Item2 = OfferItem(t, "Item2", 156);
    offer->Item3 = OfferItem(t, "Item3", 256);
    // SetupData later replaces the product with the offer's own id. No owner is passed, so the
    // component sits on the button and hides only that, not the card.
    offer->runicButton = BuyButton(t, IAP::SpecialOffer, {1, 0.5f}, {-75, -16}, {130, 52});
    return card;
}

} // namespace

// Builds the whole tab once, in the order the rows appear. Rows that depend on the player's state
// are made here, and Activate later decides which of them show and measures the list.
GameObject* UIRunicStoreTab::BuildTab(Transform* parent) {
    GameObject* panel = TabbedMenuTemplate::TabPanel(parent, "RunicStoreTab");
    auto* tab = panel->AddComponent<UIRunicStoreTab>();
    auto card = std::make_shared<Template>();
    card->name = "RunicStoreOfferCard";
    card->build = BuildCard;
    tab->offerCardTemplate = card;
    // Without a window or its arrow controller the tab bar stays null, and the buttons then skip
    // their sheen check.
    if (auto* window = parent->gameObject()->GetComponentInParent<UITabbedWindow>(); window && window->arrowController)
        tab->tabBar = RectOf(window->arrowController->gameObject());

    GameObject* area = ScreenTemplates::Panel(panel->transform(), "ListArea", 0, 0, 0, 0);
    RectOf(area)->StretchToParent();
    area->GetComponent<Image>()->color = {0, 0, 0, 0.2f};
    VerticalLayoutGroup* column = TabbedMenuTemplate::ScrollingColumn(area, "List", 6);
    column->padding.left = column->padding.right = column->padding.top = column->padding.bottom = 6;
    Transform* list = column->transform();
    tab->contentRootRect = RectOf(column->gameObject());

    GameObject* gift = Row(list, "FreeRunicGift", kRowHeight, {0.35f, 0.2f, 0.6f, 1});
    // Row turns raycasts off, but here the whole row is the button and has to receive the press.
    gift->GetComponent<Image>()->raycastTarget = true;
    auto* giftButton = gift->AddComponent<UIRunicStoreGift>();
    Picture(gift->transform(), "Icon", "Textures/GUI/RunicIcon", {0, 0.5f}, {36, 0}, 44);
    LabelAt(gift->transform(), "Title", "UI_MENUS/RUNIC_STORE_FREE", {0.5f, 0.5f}, {0, 0}, {260, 40}, 22, TextAlign::MiddleCenter);
    giftButton->AmountText = LabelAt(gift->transform(), "Amount", "", {1, 0.5f}, {-50, 0}, {80, 40}, 24, TextAlign::MiddleCenter);
    gift->AddComponent<Button>()->onClick.Add(Action(giftButton, &UIRunicStoreGift::OnButtonPress));
    gift->SetActive(false);  // the runic gift tutorial shows it
    tab->FreeRunicButton = giftButton;
    // Hung on the panel instead of the list, so it does not scroll with the rows and FitContent
    // does not count it.
    UIHiddenEggBundle::Create(panel->transform(), "HiddenEgg", Struts::EasterEggUILocations::RunicStore, {1, 1}, {-22, -22}, {22, 28});

    // The subscriber's daily runic.
    GameObject* vip = Row(list, "VIPRow", kRowHeight, {0.45f, 0.32f, 0.08f, 1});
    Picture(vip->transform(), "Icon", "Textures/GUI/Icons/StarFilled", {0, 0.5f}, {36, 0}, 48);
    LabelAt(vip->transform(), "Title", "UI_MENUS/RUNIC_STORE_VIP_ROW", {0, 0.5f}, {190, 0}, {240, 40}, 20, TextAlign::MiddleLeft);
    GameObject* open = ScreenTemplates::ButtonWithLabel(vip->transform(), "OpenButton", "UI_MENUS/RUNIC_STORE_VIP_OPEN", 0, 0, 0, 0);
    ScreenTemplates::Place(open, {1, 0.5f}, {-75, 0}, {130, 48});
    open->GetComponent<Image>()->color = kBuy;
    open->GetComponent<Button>()->onClick.Add(Action::Keyed(tab, 2, [] {
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->Show(ScreenNames::VIPScreen);
    }));
    // Stays off until Activate or a change of subscription finds a subscriber.
    vip->SetActive(false);
    tab->vipRow = vip;

    tab->specialsHeader = Header(list, "SpecialsHeader", "UI_MENUS/RUNIC_STORE_SPECIALS");
    UIRunicStoreHeader* packs = Header(list, "RunicHeader", "UI_MENUS/RUNIC_STORE_PACKS");
    // The sheen is chosen by comparing enum values, so it depends on the order of IAP: products
    // from RunicXLarge upwards get it. Reordering the enum would move the sheen to other packs.
    for (IAP p : {IAP::RunicSmall, IAP::RunicMed, IAP::RunicLarge, IAP::RunicXLarge, IAP::RunicXXLarge})
        PackRow(list, packs, p, p >= IAP::RunicXLarge);
    // Premium chests for runic; the title is a plain row, shown whatever the products do.
    GameObject* chestsTitle = Row(list, "PremiumChestsHeader", kHeaderHeight, {0, 0, 0, 0});
    LabelAt(chestsTitle->transform(), "Title", "UI_MENUS/CHEST_STORE_PREMIUM", {0.5f, 0.5f}, {0, 0}, {420, kHeaderHeight}, 22,
            TextAlign::MiddleCenter);
    GameObject* chests = Row(list, "PremiumChests", kChestRowHeight, {0, 0, 0, 0});
    // The centres lie at -160, 0 and 160. With cards 150 wide that leaves gaps of 10 and centres
    // the group in the row.
    float x = -160;
    for (ChestSize size : {ChestSize::gold_premium, ChestSize::supermagical_premium, ChestSize::diamond_premium}) {
        UIChestIAPButton* chest = UIChestIAPButton::Build(chests->transform(), size);
        // Replaces the size and place that Build gave the button.
        ScreenTemplates::Place(chest->gameObject(), {0.5f, 0.5f}, {x, 0}, {150, kChestRowHeight});
        x += 160;
    }

    // Free runic from videos and the offerwall, at the runic machine once it is open; the press goes
    // through the store's gate.
    GameObject* free = Row(list, "FreeRunicRow", kRowHeight, kRow);
    Picture(free->transform(), "Icon", "Textures/GUI/RunicIcon", {0, 0.5f}, {36, 0}, 44);
    LabelAt(free->transform(), "Title", "UI_MENUS/RUNIC_STORE_FREE_RUNIC", {0, 0.5f}, {190, 0}, {240, 40}, 20, TextAlign::MiddleLeft);
    GameObject* go = ScreenTemplates::ButtonWithLabel(free->transform(), "GoButton", "UI_MENUS/RUNIC_STORE_FREE_RUNIC_GO", 0, 0, 0, 0);
    ScreenTemplates::Place(go, {1, 0.5f}, {-75, 0}, {130, 48});
    go->GetComponent<Image>()->color = {0.25f, 0.45f, 0.8f, 1};
    auto* helper = free->AddComponent<UIOfferwallHelper>();
    // The target is the row that carries the helper, so a closed runic machine hides the title and
    // button together.
    helper->TriggerEnabledObject = free;
    auto* gate = go->AddComponent<UIWindowsStoreGate>();
    // The lambda holds a handle and not a bare pointer, so a trigger that fires after the helper
    // is destroyed does nothing.
    gate->defaultTrigger.Add(Delegate<void(GameObject*)>::Keyed(helper, 0, [h = Handle<UIOfferwallHelper>(helper)](GameObject*) {
        if (UIOfferwallHelper* live = h.get()) live->ShowRueMenu();
    }));
    // The press runs the gate, and the menu opens only through the gate's defaultTrigger set
    // above.
    go->GetComponent<Button>()->onClick.Add(Action(gate, &UIWindowsStoreGate::ExecuteTrigger));

    UIRunicStoreHeader* subs = Header(list, "SubscriptionHeader", "UI_MENUS/RUNIC_STORE_SUBSCRIPTIONS");
    // For a subscriber both of these rows hide, and with them the header above.
    for (IAP p : {IAP::RunicSubscription, IAP::RunicSubscriptionAnnual}) PackRow(list, subs, p, false);
    panel->SetActive(true);
    return panel;
}
