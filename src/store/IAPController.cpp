#include "store/IAPController.h"

#include <array>
#include <cmath>
#include <vector>

#include "backend/PFCloudSave.h"
#include "chests/ChestAnimationNew.h"
#include "chests/ChestController.h"
#include "chests/ChestDrops.h"
#include "core/AudioManager.h"
#include "core/StandInCalls.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/PlayerPrefs.h"
#include "items/RunicDust.h"
#include "items/RunicPurchasedParticleSystem.h"
#include "pickaxes/PickaxeFeatureController.h"
#include "platform/Purchasing.h"
#include "platform/Service.h"
#include "progression/RecordsController.h"
#include "services/Analytics.h"
#include "state/GameBalance.h"
#include "state/GameData.h"
#include "ui/UIScreenManager.h"

namespace {

using Kind = platform::Purchasing::ProductKind;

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
static_assert(kProducts.size() == engine::EnumCount<IAP>());

// The listing's prefixes: settings with the built-in listing's defaults.
constexpr const char* kDefaultPrefix = "com.tunnelwight.game.";
constexpr const char* kDefaultOfferPrefix = "com.tunnelwight.game.offers.";
// The subscriber bonus on runic packs.
constexpr float kSubscriberBonus = 0.2f;

const Product& Of(IAP product) { return kProducts[static_cast<size_t>(engine::EnumIndexOf(product))]; }

// What the store is told at its start: every product but the single month, the two renewing
// subscriptions as subscriptions.
std::vector<platform::Purchasing::ProductDefinition> Catalogue() {
    std::vector<platform::Purchasing::ProductDefinition> products;
    for (IAP p : engine::EnumValues<IAP>()) {
        if (IAPController::IsSubscriptonIAP(p)) continue;
        products.push_back({IAPController::ProductId(p), Kind::Consumable, Of(p).cents});
    }
    for (IAP p : {IAP::RunicSubscription, IAP::RunicSubscriptionAnnual})
        products.push_back({IAPController::ProductId(p), Kind::Subscription, Of(p).cents});
    return products;
}

void Granted(IAP product, const platform::Purchasing::PurchaseResult& result) {
    RecordsController::IncrementRecord(Record::IAPsAwarded);
    RecordsController::IncrementRecord(Record::IAPsPurchasedValid);
    IAPController::RedeemIAP(product);
    platform::Service<platform::Purchasing>::Get().ConfirmPendingPurchase(result.transactionId);
}

void Failed(const std::string& error) {
    engine::Debug::LogWarning("Store: the purchase failed: " + error);
    Analytics::LogEvent(AnalyticsEvent::Error,
                        {{"content", std::string("StoreIAPs")}, {"type", std::string("Error")}, {"error", "IAP Fail: " + error}});
}

void Buy(IAP product) {
    platform::Service<platform::Purchasing>::Get().Purchase(
        IAPController::ProductId(product), [product](const platform::Purchasing::PurchaseResult& r) {
            if (r.success) Granted(product, r);
            else Failed(r.error);
        });
}

} // namespace

const std::map<IAP, std::string>& IAPController::IAPcostStrings() {
    static const std::map<IAP, std::string> texts = [] {
        std::map<IAP, std::string> m;
        // Both parts as plain integers, as the buttons have always shown them.
        for (IAP p : engine::EnumValues<IAP>())
            m[p] = "$ " + std::to_string(Of(p).cents / 100) + "." + std::to_string(Of(p).cents % 100);
        return m;
    }();
    return texts;
}

std::string IAPController::ProductId(IAP product) {
    const int32_t v = engine::EnumToInt(product);
    const bool offer = v >= 8 && v <= 12;
    const std::string prefix = offer ? engine::PlayerPrefs::GetString("StoreOfferProductPrefix", kDefaultOfferPrefix)
                                     : engine::PlayerPrefs::GetString("StoreProductPrefix", kDefaultPrefix);
    return prefix + Of(product).suffix;
}

int32_t IAPController::PriceCents(IAP product) { return Of(product).cents; }

bool IAPController::IsSubscriptonIAP(IAP product) {
    const int32_t v = engine::EnumToInt(product);
    return v >= 5 && v <= 7;
}

bool IAPController::IsPickaxeFeature(IAP product) {
    return product == IAP::PickFeatureSmall || product == IAP::PickFeatureMedium;
}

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
    default: return 0;
    }
    return withoutSubBonus ? count : ScaleRunicForSubBonus(count);
}

int32_t IAPController::ScaleRunicForSubBonus(int32_t count) {
    if (!IsSubscribed()) return count;
    // Single precision, cut toward zero, as the store's buttons have always counted it.
    const float c = static_cast<float>(count);
    return engine::legacy::TruncToInt32(std::floor(c + c * kSubscriberBonus));
}

void IAPController::Purchase(IAP product) {
    TW_STAND_IN("IAPController.Purchase", std::string(engine::EnumName(product)));
    platform::Purchasing& store = platform::Service<platform::Purchasing>::Get();
    if (store.IsInitialized()) {
        Buy(product);
        return;
    }
    store.Initialize(Catalogue(), [product](bool ok, const std::string& error) {
        if (ok) Buy(product);
        else Failed("the store did not start: " + error);
    });
}

void IAPController::RedeemIAP(IAP product) {
    if (IsSubscriptonIAP(product)) {
        subscribedNow = true;
        SubscriberStatusChanged.Invoke();
    } else if (IsPickaxeFeature(product)) {
        GrantPickaxeFeature();
    } else if (RunicRewardForIAP(product, true) > 0) {
        AwardRunicFromIAP(RunicRewardForIAP(product, false));
    } else {
        TW_STAND_IN("IAPController.RedeemIAP", std::string(engine::EnumName(product)));
    }
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->CheckBackToRoot();
    PFCloudSave::AttemptSaveWithoutDelay(false);
}

void IAPController::GrantPickaxeFeature() {
    PickaxeFeatureController::FeaturePurchased();
    // The chest opens a frame later, once the purchase's own screens have gone.
    engine::MainThreadQueue::Enqueue([] {
        ChestController* chests = ChestController::instance();
        ChestAnimationNew* scene = chests ? chests->StartChestOpen(ChestSize::pickaxechest, false, false) : nullptr;
        if (!scene) {
            // Another opening is on screen: the paid chest waits for it instead of being lost.
            GameData::chestPendingOpenQueue.push_back(ChestSize::pickaxechest);
            return;
        }
        // The roll's record is reused by the next opening: keep this one's pickaxe now.
        if (const std::optional<Pickaxe> pick = scene->m_drops ? scene->m_drops->genPickaxe : std::nullopt)
            scene->AddToCallback([p = *pick] { GameData::PickaxeSpinInAnimation(p); });
    });
    PickaxeFeatureController::UpdatePickaxeFeature();
}

void IAPController::AwardRunicFromIAP(int32_t count) {
    if (count <= 0) return;
    RunicDust::Award(count, RunicDust::RunicRewardOrigins::IAP);
    AudioManager::Play(ResourceManager::AudioLabel::IAPBuy);
    RunicPurchasedParticleSystem::ShowerOrPulse(count);
}

void IAPController::ResetForTests() {
    subscribedNow = false;
    SubscriberStatusChanged.Clear();
}
