#pragma once
// Special offers: store products that each deliver up to three items (runic, blocks of one kind,
// chests or a pickaxe). Ordinary offers are on sale until bought once; seasonal ones only during
// their event, once per event instance, and some of those only after another offer of that season
// was bought. The offers are read once, on first use, from "special_offers.json" in the data
// folder; a document that does not read leaves no offer (the products then grant runic) and says
// why in the log. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "chests/ChestSize.h"
#include "engine/Enum.h"
#include "engine/Math.h"
#include "events/SpecialEvent.h"
#include "mining/BlockIndex.h"
#include "pickaxes/Pickaxe.h"
#include "state/OrderedMap.h"
#include "store/IAP.h"

#define TW_SPECIAL_OFFER_ITEM_TYPE_MEMBERS(X) X(Runic, 0) X(Block, 1) X(Chest, 2) X(Pickaxe, 3)
TW_ENUM(SpecialOfferItemType, int32_t, TW_SPECIAL_OFFER_ITEM_TYPE_MEMBERS)

struct SpecialOfferItem {
    SpecialOfferItemType itemType = SpecialOfferItemType::Runic;
    bool showRunicPileIcon = false;
    BlockIndex block = BlockIndex::Dirt;
    ChestSize chestSize = ChestSize::iron;
    int32_t count = 0;  // runic, blocks or chests
    ::Pickaxe pickaxe = ::Pickaxe::Wood;
    bool usePickaxeImageOverride = false;
    std::string pickaxeImageOverride;
};

// One offer's definition, keyed by its product.
struct SpecialOfferData {
    IAP iap_id = IAP::SpecialOffer;
    engine::Color accentColor = engine::Color::White();
    bool isSeasonal = false;
    SpecialEvent eventName = SpecialEvent::None;
    bool requiresOtherPurchases = false;
    bool hasItem1 = false, hasItem2 = false, hasItem3 = false;
    SpecialOfferItem item1, item2, item3;

    // The id its purchase is recorded under: the product id, preceded by the event instance's id
    // while the offer's season is the active one.
    std::string UniqueOfferID() const;
};

class SpecialOfferController {
public:
    static constexpr const char* DATA_LOCATION = "special_offers.json";  // in the data folder
    static inline OrderedMap<IAP, SpecialOfferData> SpecialOfferMap{};

    // The offers on sale now, in the document's order.
    static std::vector<SpecialOfferData> GetActiveEventOffers();
    // True with the product's offer in `out` when it has one.
    static bool GetSpecialOfferData(IAP product, SpecialOfferData& out);
    // Records the offer as bought and pays its items: the pickaxes are unlocked at once, the
    // chests open one after another, then the (last) pickaxe spins in.
    static void RewardOffer(const SpecialOfferData& offer);
    static void ProcessOfferItem(const SpecialOfferItem& item, std::vector<ChestSize>& chests, std::vector<::Pickaxe>& pickaxes);
    // The special offer's product id is among the offers bought.
    static bool GenericSpecialOfferClaimed();

    // Reads a document of offers; false, with `error` naming the path of the fault, when any part
    // of it is wrong (nothing of it is then used).
    static bool ReadDocument(const std::string& text, OrderedMap<IAP, SpecialOfferData>& out, std::string& error);
    // Fills the map from the data folder's document unless that was done.
    static void Load();
    // These offers in place of the document's (tests).
    static void UseOffers(OrderedMap<IAP, SpecialOfferData> offers) {
        SpecialOfferMap = std::move(offers);
        loaded = true;
    }

    static void ResetForTests() {
        SpecialOfferMap.clear();
        loaded = false;
    }

private:
    static inline bool loaded = false;
};
