/*
 * Reads the special offers from a JSON document, decides which are on sale and grants a bought
 * one's contents. Load fills SpecialOfferMap once, and the lookups call it first, so there is no
 * set-up order to keep. The readers throw a Fault at the first bad field, which ReadDocument turns
 * into an error text. RewardOffer and the sale list meet in GameData::offersPurchased: one adds
 * the id from UniqueOfferID, the other looks for it.
 */
#include "store/SpecialOfferController.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "events/EventController.h"
#include "events/EventPayload.h"
#include "pickaxes/PickaxeController.h"
#include "state/GameDataChests.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataStore.h"
#include "store/IAPController.h"
#include "ui/GUIUtil.h"

namespace {

bool Bought(const std::string& id) {
    const auto& bought = GameData::offersPurchased;
    return std::find(bought.begin(), bought.end(), id) != bought.end();
}

bool InActiveSeason(const SpecialOfferData& offer) {
    return offer.isSeasonal && offer.eventName == EventController::ACTIVE_SEASON;
}

// ---- reading the document ----

struct Fault {
    // Carries the place as well as the problem, for example "offers[2].items[0].count: missing".
    std::string what;
};

template <class E>
E EnumField(const nlohmann::json& j, const char* key, E fallback, const std::string& path) {
    // Only a missing key gets the fallback; a wrong type or unknown name rejects the document, so
    // a slip in a value does not turn into a default without notice.
    if (!j.contains(key)) return fallback;
    if (!j[key].is_string()) throw Fault{path + "." + key + ": not a name"};
    const auto v = engine::EnumParse<E>(j[key].get<std::string>());
    if (!v) throw Fault{path + "." + key + ": unknown name \"" + j[key].get<std::string>() + "\""};
    return *v;
}

bool BoolField(const nlohmann::json& j, const char* key, const std::string& path) {
    if (!j.contains(key)) return false;
    if (!j[key].is_boolean()) throw Fault{path + "." + key + ": not true or false"};
    return j[key].get<bool>();
}

SpecialOfferItem ReadItem(const nlohmann::json& j, const std::string& path) {
    if (!j.is_object()) throw Fault{path + ": not an object"};
    SpecialOfferItem item;
    // Checked first because EnumField would read a missing type as Runic.
    if (!j.contains("itemType")) throw Fault{path + ".itemType: missing"};
    item.itemType = EnumField(j, "itemType", SpecialOfferItemType::Runic, path);
    item.showRunicPileIcon = BoolField(j, "showRunicPileIcon", path);
    item.block = EnumField(j, "block", BlockIndex::Dirt, path);
    item.chestSize = EnumField(j, "chestSize", ChestSize::iron, path);
    item.pickaxe = EnumField(j, "pickaxe", Pickaxe::Wood, path);
    if (j.contains("count")) {
        // The type test comes before get, and the range is tested on 64 bits: 4294967297 is
        // refused here, where narrowing first would turn it into 1.
        if (!j["count"].is_number_integer() || j["count"].get<int64_t>() < 1 || j["count"].get<int64_t>() > 1'000'000)
            throw Fault{path + ".count: not a whole number from 1 to 1000000"};
        item.count = j["count"].get<int32_t>();
    } else if (item.itemType != SpecialOfferItemType::Pickaxe) {
        // A pickaxe may go without a count, since ProcessOfferItem does not read it for that type.
        throw Fault{path + ".count: missing"};
    }
    if (j.contains("pickaxeImageOverride")) {
        if (!j["pickaxeImageOverride"].is_string()) throw Fault{path + ".pickaxeImageOverride: not a text"};
        item.pickaxeImageOverride = j["pickaxeImageOverride"].get<std::string>();
        item.usePickaxeImageOverride = !item.pickaxeImageOverride.empty();
    }
    return item;
}

SpecialOfferData ReadOffer(const nlohmann::json& j, const std::string& path) {
    if (!j.is_object()) throw Fault{path + ": not an object"};
    if (!j.contains("iap_id")) throw Fault{path + ".iap_id: missing"};
    SpecialOfferData offer;
    offer.iap_id = EnumField(j, "iap_id", IAP::SpecialOffer, path);
    if (IAPController::IsSubscriptonIAP(offer.iap_id) || IAPController::IsPickaxeFeature(offer.iap_id) ||
        IAPController::IsWhiteListed(offer.iap_id))
        throw Fault{path + ".iap_id: " + std::string(engine::EnumName(offer.iap_id)) + " is not an offer's product"};
    if (j.contains("accentColor")) {
        if (!j["accentColor"].is_string()) throw Fault{path + ".accentColor: not a colour text"};
        try {
            offer.accentColor = GUIUtil::hexToColor(j["accentColor"].get<std::string>());
        } catch (const std::invalid_argument& e) {
            // ReadDocument catches JSON errors and Faults only, so an invalid_argument left as it
            // is would escape through Load.
            throw Fault{path + ".accentColor: " + e.what()};
        }
    }
    offer.isSeasonal = BoolField(j, "isSeasonal", path);
    offer.eventName = EnumField(j, "eventName", SpecialEvent::None, path);
    offer.requiresOtherPurchases = BoolField(j, "requiresOtherPurchases", path);
    // A missing list becomes an empty one and fails the same test. The limit of three keeps the
    // index inside the two slot arrays below, which are filled from the first slot without gaps.
    const nlohmann::json items = j.value("items", nlohmann::json::array());
    if (!items.is_array() || items.empty() || items.size() > 3) throw Fault{path + ".items: not a list of one to three items"};
    bool* has[] = {&offer.hasItem1, &offer.hasItem2, &offer.hasItem3};
    SpecialOfferItem* slot[] = {&offer.item1, &offer.item2, &offer.item3};
    for (size_t i = 0; i < items.size(); ++i) {
        *slot[i] = ReadItem(items[i], path + ".items[" + std::to_string(i) + "]");
        *has[i] = true;
    }
    return offer;
}

} // namespace

// ---- offers ----

std::string SpecialOfferData::UniqueOfferID() const {
    const std::string product = IAPController::ProductId(iap_id);
    // In season the id is the payload's id, "-" and the product, so a purchase under one payload
    // id does not count under another. It is worked out at the time of the call, so an offer's id
    // can change when the season does.
    if (InActiveSeason(*this) && EventController::ActiveSeasonPayload)
        return EventController::ActiveSeasonPayload->GetUniqueID() + "-" + product;
    return product;
}

bool SpecialOfferController::ReadDocument(const std::string& text, OrderedMap<IAP, SpecialOfferData>& out, std::string& error) {
    try {
        const nlohmann::json doc = nlohmann::json::parse(text);
        if (!doc.is_object() || !doc.contains("offers") || !doc["offers"].is_array()) throw Fault{"offers: missing or not a list"};
        OrderedMap<IAP, SpecialOfferData> read;
        const auto& offers = doc["offers"];
        for (size_t i = 0; i < offers.size(); ++i) {
            SpecialOfferData offer = ReadOffer(offers[i], "offers[" + std::to_string(i) + "]");
            read[offer.iap_id] = offer;  // a later offer for the same product replaces the earlier
        }
        // Reached only when the whole document was read, so one bad offer leaves out as it was.
        out = std::move(read);
        return true;
    } catch (const nlohmann::json::exception& e) {
        error = std::string("not JSON: ") + e.what();
    } catch (const Fault& f) {
        error = f.what;
    }
    return false;
}

void SpecialOfferController::Load() {
    if (loaded) return;
    // Set before reading, so a failed read is not tried again: the map stays empty and the error
    // is logged once.
    loaded = true;
    SpecialOfferMap.clear();
    const std::string path = engine::Application::DataPath() + "/" + DATA_LOCATION;
    const std::optional<std::string> text = engine::AtomicFile::Read(path);
    std::string error;
    if (!text) engine::Debug::LogError("cannot read " + path + "; no special offer is on sale");
    else if (!ReadDocument(*text, SpecialOfferMap, error))
        engine::Debug::LogError(path + ": " + error + "; no special offer is on sale");
}

std::vector<SpecialOfferData> SpecialOfferController::GetActiveEventOffers() {
    Load();
    std::vector<SpecialOfferData> active;
    // Say a season has first offers A and B and a follow-up C. Before any purchase A and B are
    // listed; once A is bought, the list is B and C.
    bool seasonBought = false;
    for (const auto& [product, offer] : SpecialOfferMap) {
        if (!offer.isSeasonal) {
            if (!Bought(offer.UniqueOfferID())) active.push_back(offer);
        } else if (!offer.requiresOtherPurchases && InActiveSeason(offer)) {
            if (!Bought(offer.UniqueOfferID())) active.push_back(offer);
            else seasonBought = true;
        }
    }
    if (!seasonBought) return active;
    // The season's follow-up offers stay listed once one of its first offers was bought.
    for (const auto& [product, offer] : SpecialOfferMap) {
        if (!offer.requiresOtherPurchases || !InActiveSeason(offer)) continue;
        const IAP id = product;  // a structured binding is not captured by every compiler
        const bool listed = std::any_of(active.begin(), active.end(), [id](const SpecialOfferData& o) { return o.iap_id == id; });
        if (!listed) active.push_back(offer);
    }
    return active;
}

bool SpecialOfferController::GetSpecialOfferData(IAP product, SpecialOfferData& out) {
    Load();
    // Neither the season nor earlier purchases matter here, so an offer that is not on sale is
    // found too; out is left alone on false.
    auto it = SpecialOfferMap.find(product);
    if (it == SpecialOfferMap.end()) return false;
    out = it->second;
    return true;
}

void SpecialOfferController::RewardOffer(const SpecialOfferData& offer) {
    // Recorded before anything is granted, so code run by the rewards already sees the offer as
    // bought.
    GameData::offersPurchased.push_back(offer.UniqueOfferID());
    std::vector<ChestSize> chests;
    std::vector<Pickaxe> pickaxes;
    const std::pair<bool, const SpecialOfferItem*> items[] = {
        {offer.hasItem1, &offer.item1}, {offer.hasItem2, &offer.item2}, {offer.hasItem3, &offer.item3}};
    // Runic and blocks are granted in this loop; chests and pickaxes are only collected, to be
    // handled together below.
    for (auto [has, item] : items)
        if (has) ProcessOfferItem(*item, chests, pickaxes);
    std::function<void()> finalAction;
    for (Pickaxe p : pickaxes) {
        PickaxeController::UnlockPickaxe(p, true);
        // Each pass replaces the action: with two pickaxes both are unlocked, but the animation is
        // the last one's.
        finalAction = [p] { GameData::PickaxeSpinInAnimation(p); };
    }
    // With chests the animation is handed to the chest queue, as an empty function when the offer
    // holds no pickaxe. Without chests it runs at once; the test is needed because calling an
    // empty std::function throws.
    if (!chests.empty()) {
        for (ChestSize c : chests) GameData::chestPendingOpenQueue.push_back(c);
        GameData::ProcessChestPendingQueue(finalAction);
    } else if (finalAction) {
        finalAction();
    }
}

void SpecialOfferController::ProcessOfferItem(const SpecialOfferItem& item, std::vector<ChestSize>& chests, std::vector<Pickaxe>& pickaxes) {
    switch (item.itemType) {
    case SpecialOfferItemType::Runic:
        IAPController::AwardRunicFromIAP(IAPController::ScaleRunicForSubBonus(item.count));
        break;
    case SpecialOfferItemType::Block:
        GameData::AddBlockToInventory(item.block, item.count, false, 1);
        break;
    case SpecialOfferItemType::Chest:
        for (int32_t i = 0; i < item.count; ++i) chests.push_back(item.chestSize);
        break;
    case SpecialOfferItemType::Pickaxe:
        pickaxes.push_back(item.pickaxe);
        break;
    }
}

bool SpecialOfferController::GenericSpecialOfferClaimed() {
    // Looks for the bare product id, so a purchase stored with a season's prefix does not count.
    return Bought(IAPController::ProductId(IAP::SpecialOffer));
}
