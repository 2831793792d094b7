// The purchase flow. Sections: the catalogue; the component and its handler; buying; granting.
#include "store/IAPController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "backend/PFCloudSave.h"
#include "chests/ChestsSave.h"
#include "core/AudioManager.h"
#include "core/Common.h"
#include "engine/Clock.h"
#include "engine/LegacyArithmetic.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "items/RunicDust.h"
#include "items/RunicPurchasedParticleSystem.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeFeatureController.h"
#include "powers/RunicPickaxeScript.h"
#include "platform/Service.h"
#include "progression/RecordsController.h"
#include "save/SaveSystem.h"
#include "save/SecurityController.h"
#include "services/Analytics.h"
#include "state/GameBalance.h"
#include "state/GameDataChests.h"
#include "state/GameDataStore.h"
#include "store/EliteAnimationScript.h"
#include "store/EliteSubController.h"
#include "store/SpecialOfferController.h"
#include "store/StoreIAPs.h"
#include "ui/InputController.h"
#include "ui/PopupViewController.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

// Maps catalogue products to store ids, prices and button texts, and carries a purchase from the
// button to the grant. Purchase raises PurchaseEvent, whose handler MobilePurchase passes the
// store id to StoreIAPs; the answer arrives in ProcessPurchase or PurchaseFailure. ProcessPurchase
// turns the id back into a product, turns away repeats and products with nothing to give, then
// hands over through RedeemIAP, which picks the subscription, pickaxe, offer or runic path. The
// parts share class-level state: the price texts, the subscriber flags, inPurchaseFlow and the
// saved list of granted digests. Awake has to run before Purchase does anything, since it
// subscribes the handler.
engine::SingleInstance<IAPController> IAPController::IAPInstance;

// ---- the catalogue ----

namespace {

using Reason = platform::Purchasing::FailureReason;

// One catalogue row. The suffix becomes a store id only once ProductId puts a prefix before it,
// and the price stays in whole cents so that no rounding enters until it is formatted or reported.
struct Product {
    const char* suffix;
    int32_t cents;
};
// By product, in IAP order: the store id's suffix and the built-in price in US cents.
constexpr std::array<Product, 27> kProducts{{
    {"runic_small", 299},         {"runic_med", 899},          {"runic_large", 1999},
    {"runic_xlarge", 4999},       {"runic_xxlarge", 9999},     {"runic_subscription", 999},
    {"runic_subscription_annual", 9999}, {"runic_sub_single", 999}, {"special_offer1", 499},
    {"special_offer_br", 499},    {"special_offer_mlp", 499},  {"pick_feat_sm", 99},
    {"pick_feat_md", 199},        {"special_offer_spooky", 499}, {"offer_harvest_sm", 499},
    {"offer_harvest_lg", 2999},   {"offer_winter_sm", 499},    {"offer_winter_lg", 2999},
    {"offer_bossrush_lg", 2999},  {"offer_mlp_lg", 2999},      {"offer_spooky_lg", 2999},
    {"offer_heart_sm", 499},      {"offer_heart_lg", 2999},    {"offer_lucky_sm", 499},
    {"offer_lucky_lg", 1999},     {"offer_lucky_xl", 4999},    {"offer_lucky_xxl", 9999},
}};
// This catches a product added to the enum without a row here, but not a row in the wrong place:
// rows are found by position, so a new one must sit exactly where its enumerator does.
static_assert(kProducts.size() == engine::EnumCount<IAP>());

// The listing's prefixes: settings with the built-in listing's defaults.
constexpr const char* kDefaultPrefix = "com.tunnelwight.game.";
constexpr const char* kDefaultOfferPrefix = "com.tunnelwight.game.offers.";
// The subscriber bonus on runic packs.
constexpr float kSubscriberBonus = 0.2f;
// The busy indicator of a purchase gives up after this long.
constexpr int32_t kBusySeconds = 5;
// The digests of paid transactions kept with the save: enough to outlast any store's re-delivery.
constexpr size_t kGrantedKept = 200;
constexpr const char* kCelebration = EliteAnimationScript::kTemplatePath;

// Looks up by the enumerator's position in the enum, whereas the range tests in ProductId,
// IsSubscriptonIAP and IsWhiteListed use its numeric value. Reordering or renumbering IAP
// therefore has to be checked against both.
const Product& Of(IAP product) { return kProducts[static_cast<size_t>(engine::EnumIndexOf(product))]; }

// A function-local static is built on first use, so the map is ready even for a caller that runs
// during static initialisation.
std::map<IAP, std::string>& CostTexts() {
    static std::map<IAP, std::string> texts;
    return texts;
}

// Both parts as plain integers, as the buttons have always shown them (5 cents read "$ 0.5").
void FillBuiltInTexts() {
    // Writes an entry for every product and overwrites what is there: 299 cents become "$ 2.99",
    // 1999 become "$ 19.99".
    for (IAP p : engine::EnumValues<IAP>())
        CostTexts()[p] = "$ " + std::to_string(Of(p).cents / 100) + "." + std::to_string(Of(p).cents % 100);
}

void LogError(const std::string& content, const std::string& error) {
    Analytics::LogEvent(AnalyticsEvent::Error,
                        {{"content", content}, {"type", std::string("Error")}, {"error", error}});
}

// A product whose grant would give nothing: an offer product without its offer's data.
bool GrantsNothing(IAP product) {
    // The runic count is asked for without the bonus, because the only question is whether it is
    // above zero. The offer lookup comes last and fills a local that is thrown away; RedeemIAP
    // looks the offer up again when it grants.
    SpecialOfferData offer;
    return !IAPController::IsSubscriptonIAP(product) && !IAPController::IsPickaxeFeature(product) &&
           IAPController::RunicRewardForIAP(product, true) <= 0 && !SpecialOfferController::GetSpecialOfferData(product, offer);
}

void SignalPopup(PurchasePopup::PurchasePopupStates state) {
    if (PopupViewController* queue = PopupViewController::Find()) queue->SignalPurchasePopup(state);
}

// The store's receipt is not kept: only its digest, which tells a re-delivered purchase apart.
std::string Digest(const std::string& transactionId) { return SecurityController::SHAEncrypt("iap:" + transactionId); }

bool AlreadyGranted(const std::string& digest) {
    const auto& granted = GameData::iapTransactionsGranted;
    return std::find(granted.begin(), granted.end(), digest) != granted.end();
}

void NoteGranted(const std::string& digest) {
    auto& granted = GameData::iapTransactionsGranted;
    // The newest digest goes to the back and the surplus leaves from the front, so the oldest are
    // forgotten first: with 200 kept, adding one makes 201 and the first is erased.
    granted.push_back(digest);
    if (granted.size() > kGrantedKept) granted.erase(granted.begin(), granted.end() - kGrantedKept);
}

} // namespace

const std::map<IAP, std::string>& IAPController::IAPcostStrings() {
    // Filling on demand lets buttons read prices before the component has woken, and again after
    // ResetForTests has emptied the map.
    if (CostTexts().empty()) FillBuiltInTexts();
    return CostTexts();
}

std::string IAPController::ProductId(IAP product) {
    // The prefixes are read from the settings on each call. IAPforProductID builds its ids through
    // this same function, so a changed prefix applies to buying and to recognising the answer
    // alike.
    const int32_t v = engine::EnumToInt(product);
    const bool offer = v >= 8 && v <= 12;
    const std::string prefix = offer ? engine::PlayerPrefs::GetString("StoreOfferProductPrefix", kDefaultOfferPrefix)
                                     : engine::PlayerPrefs::GetString("StoreProductPrefix", kDefaultPrefix);
    return prefix + Of(product).suffix;
}

int32_t IAPController::PriceCents(IAP product) { return Of(product).cents; }

std::optional<IAP> IAPController::IAPforProductID(const std::string& productId) {
    // Rebuilds and compares each product's id in enum order. Ids must stay unique, as the first
    // match wins and a second product with the same id could never be granted.
    for (IAP p : engine::EnumValues<IAP>())
        if (ProductId(p) == productId) return p;
    return std::nullopt;
}

float IAPController::PurchaseIntToFloat(int32_t cents) {
    if (cents < 1) return 0.0f;
    // Splits before converting: 299 gives 2 + 99 / 100.0f, about 2.99. The first division is an
    // integer one and drops the cents, which the remainder then adds back.
    return static_cast<float>(cents / 100) + static_cast<float>(cents % 100) / 100.0f;
}

bool IAPController::IsSubscriptonIAP(IAP product) {
    // The bounds are the numeric values of the subscription products, so a new subscription
    // outside 5 to 7 would not be recognised and RedeemIAP would send it down another path.
    const int32_t v = engine::EnumToInt(product);
    return v >= 5 && v <= 7;
}

bool IAPController::IsPickaxeFeature(IAP product) {
    return product == IAP::PickFeatureSmall || product == IAP::PickFeatureMedium;
}

// Relies on the runic packs having the lowest values in IAP, with RunicXXLarge the highest of
// them; a product numbered below it would be let in as well.
bool IAPController::IsWhiteListed(IAP product) { return engine::EnumToInt(product) <= engine::EnumToInt(IAP::RunicXXLarge); }

int32_t IAPController::RunicRewardForIAP(IAP product, bool withoutSubBonus) {
    const GameBalance& g = *GameBalance::gameBalance;
    int32_t count = 0;
    switch (product) {
    case IAP::RunicSmall: count = g.RunicCount_Small; break;
    case IAP::RunicMed: count = g.RunicCount_Med; break;
    case IAP::RunicLarge: count = g.RunicCount_Large; break;
    case IAP::RunicXLarge: count = g.RunicCount_XLarge; break;
    case IAP::RunicXXLarge: count = g.RunicCount_XXLarge; break;
    // Returning here rather than breaking keeps products that are not packs at exactly 0, which
    // GrantsNothing and AwardRunicFromIAP both take to mean no runic.
    default: return 0;
    }
    return withoutSubBonus ? count : ScaleRunicForSubBonus(count);
}

int32_t IAPController::ScaleRunicForSubBonus(int32_t count) {
    if (!IsSubscribed()) return count;
    // Single precision, cut toward zero, as the store's buttons have always counted it.
    const float c = static_cast<float>(count);
    // For a subscriber, 104 becomes 104 + 20.8 = 124.8 and is cut to 124; a count of 7 gives 8.4
    // and so 8. Changing the float type or the order of operations could shift a result that lies
    // next to a whole number.
    return engine::legacy::TruncToInt32(std::floor(c + c * kSubscriberBonus));
}

void IAPController::UpdateCurrencyData(IAP product, const std::string& text) {
    // Called for its side effect: it fills an empty map first. Otherwise the lookup below would
    // find nothing and the store's text would be dropped.
    IAPcostStrings();
    auto it = CostTexts().find(product);
    if (it == CostTexts().end()) return;
    it->second = text;
    OnCurrencyDataUpdate.Invoke();
}

// ---- the component and its handler ----

IAPController* IAPController::Create() {
    engine::GameObject* go = engine::GameObject::Create("IAPController");
    // StoreIAPs goes on first, so the object already carries the part that talks to the store when
    // the purchase handler is added.
    go->AddComponent<StoreIAPs>();
    return go->AddComponent<IAPController>();
}

void IAPController::Awake() {
    // A second component removes its whole object and returns before subscribing. Two handlers on
    // PurchaseEvent would each ask the store to buy the same id.
    if (!IAPInstance.ClaimFirst(this)) {
        Destroy(gameObject());
        return;
    }
    // Resets the texts to the built-in prices, so a price named by the store has to come in
    // through UpdateCurrencyData after this point to stay visible.
    FillBuiltInTexts();
    // The saved subscriber state, and whether its period has ended meanwhile.
    EliteSubController::SetupSubscriptionState();
    // Bound to a static function, not to this component, so it needs no live instance and
    // OnDestroy can leave it subscribed. Removing it before adding keeps a later Awake from
    // registering it twice.
    const engine::Action loaded(&EliteSubController::SetupSubscriptionState);
    SaveSystem::LoadCompletedEvent.Remove(loaded);
    SaveSystem::LoadCompletedEvent.Add(loaded);
    const engine::Delegate<void(IAP, const std::string&)> handler(this, &IAPController::MobilePurchase);
    PurchaseEvent.Remove(handler);
    PurchaseEvent.Add(handler);
}

void IAPController::OnDestroy() {
    // The delegate must name the same object and method as in Awake to match. Left in place, it
    // would call into a destroyed component, and Purchase would go on believing that a handler
    // exists.
    PurchaseEvent.Remove(engine::Delegate<void(IAP, const std::string&)>(this, &IAPController::MobilePurchase));
    IAPInstance.Release(this);
}

void IAPController::MobilePurchase(IAP, const std::string& productId) {
    if (StoreIAPs* store = StoreIAPs::Instance.get()) store->InitPurchase(productId);
}

// ---- buying ----

void IAPController::Purchase(IAP product) {
    // Checked before anything visible happens, so that without a handler no indicator or popup
    // appears for a purchase nobody would carry out.
    if (!PurchaseEvent.HasSubscribers()) return;
    const std::string id = ProductId(product);
    if (id.empty()) {
        LogError("IAP", "IAP Error: No ID for IAP type");
        return;
    }
    // The flag, the indicator and the popup are all set up before the event is raised. An answer
    // may come back inside Invoke; it then finds a popup to signal, and the flag it clears is not
    // set again afterwards.
    inPurchaseFlow = true;
    InputController::StartActivityIndicatorWithTimeout(kBusySeconds);
    if (PopupViewController* queue = PopupViewController::Find()) queue->ShowPopup(PurchasePopup::Create(product), false);
    PurchaseEvent.Invoke(product, id);
    Analytics::LogEvent(TunnelwightAnalyticsEvent::PurchaseEvent, {{"content", std::string("Init")},
                                                        {"type", std::string(engine::EnumName(product))},
                                                        {"origin", std::string("market")}});
}

void IAPController::PurchaseFailure(const std::string&, Reason reason) {
    // Ends the busy indicator at once instead of leaving it to its timeout. The popup gets the
    // store's own reason, and clearing the flag makes a later paid report count as out of flow.
    InputController::StopActivityIndicator();
    if (PopupViewController* queue = PopupViewController::Find()) queue->SignalPurchasePopup(reason);
    inPurchaseFlow = false;
}

// ---- granting ----

void IAPController::ProcessPurchase(const platform::Purchasing::PurchaseResult& purchase) {
    // Only logged, not refused: a store may deliver a paid purchase that this run did not start,
    // such as one left unconfirmed earlier. It goes through the same checks and grant as any
    // other.
    if (!inPurchaseFlow) LogError("StoreIAPs", "IAP out of flow : " + purchase.productId);
    inPurchaseFlow = false;
    const std::optional<IAP> product = IAPforProductID(purchase.productId);
    if (!product) {
        // Paid for something this build does not sell: it stays with the store, unconfirmed, for
        // a build that knows it; the player is not told it succeeded.
        SignalPopup(PurchasePopup::PurchasePopupStates::Failed);
        LogError("StoreIAPs", "IAP Error: unknown product " + purchase.productId);
        return;
    }
    // From here the order matters: the repeat check precedes the check for something to give, so a
    // purchase already granted is still confirmed even if its offer's data has since gone.
    const std::string digest = Digest(purchase.transactionId);
    if (AlreadyGranted(digest)) {
        // Paid before and saved, but the store never heard it was handed over.
        SignalPopup(PurchasePopup::PurchasePopupStates::Success);
        StoreIAPs::ConfirmPurchase(purchase);
        return;
    }
    if (GrantsNothing(*product)) {
        // An offer product without its offer's data would be paid for nothing: it stays with the
        // store, unconfirmed, and comes back at a later start that has the offer.
        SignalPopup(PurchasePopup::PurchasePopupStates::Failed);
        UISimplePopup::CreatePopup("UI_POPUP/IAPSTATUS_TITLE", "UI_POPUP/IAPSTATUS_HELD", true);
        LogError("StoreIAPs", "IAP Error: no offer data for " + purchase.productId);
        return;
    }
    SignalPopup(PurchasePopup::PurchasePopupStates::Success);
    RecordsController::IncrementRecord(Record::IAPsAwarded);
    RecordsController::IncrementRecord(Record::IAPsPurchasedValid);
    GameData::lastPurchaseDateUnix = Brelvox::Common::ToUnixTime(engine::Clock::UtcNow());
    // Noted before RedeemIAP, which ends by asking for a save. The other way round, that save
    // could hold the grant without its digest, and a re-delivery would then pay a second time.
    NoteGranted(digest);
    RedeemIAP(*product);
    StoreIAPs::ConfirmWhenSaved(purchase);

    const auto storeProduct = platform::Service<platform::Purchasing>::Get().GetProduct(purchase.productId);
    const std::string currency = storeProduct ? storeProduct->isoCurrencyCode : std::string("USD");
    const double value = PurchaseIntToFloat(PriceCents(*product));
    // Read after the increment above, so the very first valid purchase gives 1; that value marks
    // first_purchase and sends the extra conversion event below.
    const int32_t count = RecordsController::GetIntRecord(Record::IAPsPurchasedValid);
    const std::string name(engine::EnumName(*product));
    Analytics::LogEvent(AnalyticsEvent::PurchaseSuccess, {{"content", std::string("PurchaseSuccess")},
                                                          {"type", name},
                                                          {"currency", currency},
                                                          {"value", value},
                                                          {"first_purchase", count == 1},
                                                          {"purchase_count", count}});
    if (count == 1)
        Analytics::LogEvent(AnalyticsEvent::PurchaseConversion, {{"content", name}, {"currency", currency}, {"value", value}});
}

void IAPController::RedeemIAP(IAP product) {
    if (IsSubscriptonIAP(product)) {
        GrantSubscription(product);
    } else if (IsPickaxeFeature(product)) {
        GrantPickaxeFeature();
    } else if (SpecialOfferData offer; SpecialOfferController::GetSpecialOfferData(product, offer)) {
        SpecialOfferController::RewardOffer(offer);
    } else {
        // Asks for the count with the bonus, so the subscriber state at the moment of the grant
        // decides the amount, not the state when the purchase began.
        AwardRunicFromIAP(RunicRewardForIAP(product, false));
    }
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->CheckBackToRoot();
    PFCloudSave::AttemptSaveWithoutDelay(false);
}

void IAPController::GrantSubscription(IAP product) {
    // Taken before the calls below, so the welcome steps depend on the player's state ahead of
    // this grant, whatever the grant itself changes.
    const bool firstTime = !EliteSubController::previousSubscriber;
    // Both flags are assigned on each grant, so a change of plan clears the old kind; the monthly
    // plan is the case where both are false. They are set before GrantSubscriptionPeriod runs.
    subscribedSingleMonth = product == IAP::RunicSubscriptionSingle;
    subscribedAnnual = product == IAP::RunicSubscriptionAnnual;
    EliteSubController::GrantSubscriptionPeriod(product);
    PickaxeController::UnlockPickaxe(Pickaxe::Runic, true);
    if (firstTime) {
        if (auto tmpl = engine::Resources::Load<engine::Template>(kCelebration)) engine::Object::Instantiate(*tmpl);
        if (EliteAnimationButtonScript* button = EliteAnimationButtonScript::Instance.get()) button->SetupFirstTimeAnimation();
        RunicPickaxeScript::RunicBuildUpForPickaxeExplosion = 0;
    }
    GameData::subRenewalDismissed = false;
}

void IAPController::GrantPickaxeFeature() {
    // The chest gives the pickaxe of the offer bought, however long it waits to open. It is held
    // in the waiting queue at once, so the save that follows the purchase keeps it, and opens a
    // frame later, once the purchase's own screens have gone (or behind the opening on screen).
    ChestsSave::PaidPickaxes.push_back(PickaxeFeatureController::FeaturedPickaxe);
    // The pickaxe is stored above, before the feature calls here and at the end, so a change to
    // FeaturedPickaxe cannot alter what was paid for. Each purchase adds one stored pickaxe and
    // one queued chest, for either product size.
    PickaxeFeatureController::FeaturePurchased();
    GameData::chestPendingOpenQueue.push_back(ChestSize::pickaxechest);
    GameData::ProcessChestPendingQueue();
    PickaxeFeatureController::UpdatePickaxeFeature();
}

void IAPController::AwardRunicFromIAP(int32_t count) {
    // RedeemIAP comes here for whatever matched no other kind, so a zero count must stop before
    // the sound and the shower play for nothing.
    if (count <= 0) return;
    RunicDust::Award(count, RunicDust::RunicRewardOrigins::IAP);
    AudioManager::Play(ResourceManager::AudioLabel::IAPBuy);
    RunicPurchasedParticleSystem::ShowerOrPulse(count);
}

void IAPController::ResetForTests() {
    subscribedNow = subscribedAnnual = subscribedSingleMonth = false;
    inPurchaseFlow = false;
    SubscriberStatusChanged.Clear();
    // Also drops the purchase handler, so Purchase does nothing until a new component has woken
    // and subscribed again.
    PurchaseEvent.Clear();
    OnCurrencyDataUpdate.Clear();
    CostTexts().clear();
    IAPInstance.Reset();
}
