#pragma once
// The runic store, tab 2 of the store screen: the free runic gift, the subscriber's row to the VIP
// screen, one card per special offer on sale under its header, the runic packs, the premium chests
// and the subscriptions under theirs, and the way to the runic machine's free runic once the
// machine is open. Every activation
// reconciles the cards with the offers on sale (cards of offers no longer on sale go). Buttons and
// headers only work per frame while the tab is shown. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "store/IAP.h"
#include "store/SpecialOfferController.h"
#include "ui/UISubcanvas.h"

namespace engine {
class Image;
class RectTransform;
class Template;
class Text;
class Localize;
} // namespace engine

// The free gift of runic: shown by the runic gift tutorial, hidden once claimed and when pressed.
class UIRunicStoreGift : public engine::Component {
public:
    engine::Handle<engine::Text> AmountText;

    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
    void OnButtonPress() { Hide(); }
    void OnEnable() override;

protected:
    bool WantsUpdate() const override { return false; }
};

// One product's button: its runic, its price and the subscriber's badge.
class UIRunicStoreButton : public engine::Component {
public:
    engine::Handle<engine::RectTransform> aboveTab, buttonTransform;
    IAP iapType = IAP::RunicSmall;
    engine::Handle<engine::Text> currencyCostText, runicAmountText;
    engine::Handle<engine::GameObject> subBonusRoot, shinySheenRoot;
    bool hasShinySheen = false;
    bool menuActive = false;
    int32_t lastFrameCount = -1;

    void Activate();
    void Deactivate() { menuActive = false; }
    void UpdateView();
    // Subscriptions are hidden from subscribers, the generic offer once bought.
    void CheckForSetActive();
    void OnButtonPress();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
};

class UIRunicStoreHeader : public engine::Component {
public:
    bool menuActive = false;
    std::vector<engine::Handle<UIRunicStoreButton>> iapButtons;

    void Activate();
    void Deactivate() { menuActive = false; }
    // Shown while one of its buttons is.
    void CheckForEnabledChildren();
    void UpdateWithEventButtons(const std::vector<class UIRunicStoreEventOffer*>& cards);
    void Update() override;
};

class UIRunicStoreEventOfferItem : public engine::Component {
public:
    engine::Handle<engine::Image> itemImage, itemImageDupe;
    engine::Handle<engine::Text> runicStyleCountText, chestMultiText;
    engine::Handle<engine::GameObject> subBonusRoot;

    void Setup(const SpecialOfferItem& item);

protected:
    bool WantsUpdate() const override { return false; }
};

// One special offer: its title, its accent colour and up to three items over its buy button.
class UIRunicStoreEventOffer : public engine::Component {
public:
    engine::Handle<UIRunicStoreButton> runicButton;
    bool hasOffer = false;
    SpecialOfferData offerData;
    engine::Handle<engine::Localize> offerTitleLoc;
    std::vector<engine::Handle<engine::Image>> imagesToSetColor;
    engine::Handle<UIRunicStoreEventOfferItem> Item1ToClone, Item2, Item3;

    void SetupData(const SpecialOfferData* offer);
    void UpdateView();
    void SetupOfferItems();

protected:
    bool WantsUpdate() const override { return false; }
};

class UIRunicStoreTab : public UISubcanvas {
public:
    static inline engine::Handle<UIRunicStoreTab> s_instance{};

    engine::Handle<UIRunicStoreGift> FreeRunicButton;
    std::shared_ptr<engine::Template> offerCardTemplate;
    engine::Handle<engine::RectTransform> contentRootRect;
    engine::Handle<UIRunicStoreHeader> specialsHeader;
    std::vector<engine::Handle<UIRunicStoreButton>> childStoreButtons;
    std::vector<engine::Handle<UIRunicStoreHeader>> childStoreHeaders;
    // The subscriber's row to the VIP screen, shown to subscribers only.
    engine::Handle<engine::GameObject> vipRow;
    // The store's tab bar, which the list scrolls under: the buttons' sheens keep clear of it.
    engine::Handle<engine::RectTransform> tabBar;

    // The tab once the store screen has been built, else none.
    static UIRunicStoreTab* Instance() { return s_instance.get(); }

    void Activate() override;
    void Deactivate() override;
    void UpdateSeasonalOffers(std::vector<SpecialOfferData> offers);

    void Awake() override;
    void OnDestroy() override;

    static engine::GameObject* BuildTab(engine::Transform* parent);

private:
    // The list's height follows its rows, so that it scrolls over all of them.
    void FitContent();
    void OnSubscriberChanged();
};
