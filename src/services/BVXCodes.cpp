// The redeem codes: the service codes, the signed redemption and its answer, the item grants by
// type, and the follow prompt.
#include "services/BVXCodes.h"

#include <charconv>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "backend/DeviceSync.h"
#include "backend/PFAuthController.h"
#include "backend/PFCloudSave.h"
#include "backend/PFVersionCheck.h"
#include "backend/PlatformCloudSave.h"
#include "chests/ChestController.h"
#include "core/AudioManager.h"
#include "core/GameLogic.h"
#include "core/ResourceManager.h"
#include "engine/LegacyArithmetic.h"
#include "engine/MainThreadQueue.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "events/UIFestiveEggPopup.h"
#include "items/ArtifactDust.h"
#include "items/EnderPearls.h"
#include "items/RunicDust.h"
#include "mining/BlockCatalog.h"
#include "pickaxes/PickaxeController.h"
#include "platform/Reachability.h"
#include "platform/Service.h"
#include "powers/PickaxePowerScripts.h"
#include "progression/Achievements.h"
#include "progression/RecordsController.h"
#include "services/Analytics.h"
#include "services/BvxApi.h"
#include "services/URLController.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPickaxes.h"
#include "ui/GUI_imagePulse.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

namespace {

// CheckForBVXPrompt compares with <, so a count of 4 holds the prompt back and 5 lets it through.
constexpr int32_t kChestsBeforePrompt = 5;
// Dividing by 255 brings each byte into the 0 to 1 range: 0x8E is 142, and 142 / 255 is about
// 0.557.
constexpr engine::Color kFollowButtonTint{0x8E / 255.0f, 0xE0 / 255.0f, 0xFF / 255.0f, 1.0f};  // #8EE0FF
constexpr float kFailurePopupDelay = 0.1f;

void ForcedLogin() {
    PFAuthController::PlayFabAuth(
        true,
        [] {
            // The id is read when the callback runs, not when the code is typed, so the popup
            // shows the one GameData holds after the login.
            UISimplePopup::CreatePopup_directText("Login", "Complete with ID: " + GameData::playfabID, false, nullptr);
        },
        nullptr);
}

// The hidden service codes: support and recovery actions a player is talked through.
struct ServiceCode {
    const char* code;
    // A plain function pointer lets the table be constexpr. A lambda without captures converts to
    // it; one with captures would not compile here.
    void (*action)();
};
constexpr ServiceCode kServiceCodes[] = {
    {"qarmbet", ForcedLogin},
    {"quembrat", [] { PFVersionCheck::ExecuteCheck(false); }},
    {"haltvoner", [] { PlatformCloudSave::DownloadPopup(); }},
    {"brastomule", [] { DeviceSync::DeLinkToNewCustomID(false); }},
    {BVXCodes::SAVE_RESET, [] { PFCloudSave::ResetSaveConfirm(); }},
    {"mibsolte", [] {
         // Without a GameLogic instance nothing is checked, yet SpecialCodeCheck still returns
         // true, so the text is not taken for a redeem code.
         if (GameLogic* root = GameLogic::Instance()) root->AchievementCheck();
     }},
};

// The common shape of the redemption events: the code "X" answered with "blocks-Diamond-5" gives
// type "Diamond", value 5 and origin "X".
AnalyticsParams Redeemed(const std::string& type, int32_t value, const std::string& code) {
    return {{"content", std::string("Redeem")}, {"type", type}, {"value", value}, {"origin", code}};
}

// The indicator is optional: when the cast yields null nothing is shown, and the grant that called
// this stands.
void Pulse(const std::string& sprite) {
    if (auto* pulse = engine::ComponentCast<GUI_imagePulse>(ResourceManager::imagePulse.get())) pulse->ShowIndicatorSprite(sprite, 0);
}

// A member by its name in any case, or by its number.
template <class E>
std::optional<E> Resolve(const std::string& qualifier) {
    // The name is tried first; only a text that is no member name is read as a number.
    if (auto named = engine::EnumParse<E>(qualifier, true)) return named;
    int64_t number = 0;
    const auto [end, ec] = std::from_chars(qualifier.data(), qualifier.data() + qualifier.size(), number);
    // The whole text must be digits: "12" passes, while "12a" stops early and an empty text fails
    // to parse. Both of these give nullopt.
    if (ec != std::errc() || end != qualifier.data() + qualifier.size()) return std::nullopt;
    return engine::EnumFromInt<E>(number);
}

void OpenChest(ChestSize size) { ChestController::OpenOrQueueChest(size); }

void GrantBlocks(const std::string& qualifier, int32_t quantity, const std::string& code) {
    const std::optional<BlockIndex> block = Resolve<BlockIndex>(qualifier);
    if (!block) {
        Analytics::LogEvent(AnalyticsEvent::Error, {{"content", std::string("BVXCodes")},
                                                    {"type", std::string("Exception")},
                                                    {"error", "BVXBlock: " + qualifier + " __not a block"}});
        return;
    }
    // The capped amount is both granted and logged: a quantity of 5000 becomes 1000 in the award
    // and in the event's value.
    const int32_t amount = std::min(quantity, BVXCodes::kMaxBlocks);
    // These three block types are held by classes of their own, so they must be picked out before
    // the general inventory call.
    if (*block == BlockIndex::Runic) RunicDust::Award(amount, RunicDust::RunicRewardOrigins::BVXCode);
    else if (*block == BlockIndex::EnderPearl) EnderPearls::Award(amount);
    else if (*block == BlockIndex::ArtifactDust) ArtifactDust::Award(amount);
    else GameData::AddBlockToInventory(*block, amount, false, 1);
    if (const BlockData* data = BlockCatalog::GetBlockData(*block)) Pulse(data->Icon);
    Analytics::LogEvent(TunnelwightAnalyticsEvent::BVXCodeEvent, Redeemed(qualifier, amount, code));
}

void GrantAbilityCards(const std::string& qualifier, int32_t quantity) {
    const std::optional<AbilityType> type = Resolve<AbilityType>(qualifier);
    // An unresolved type and a type without an ability both end as nullptr, so one test covers the
    // two cases.
    Ability* ability = type ? AbilityController::GetAbility(*type) : nullptr;
    if (!ability) return;
    // Must be read before the cards are added, as the unlock depends on the count having been 0: 0
    // + 3 cards unlocks the ability, 2 + 3 only raises the count.
    const int32_t old = ability->Quantity();
    ability->AddQuantity(quantity);  // a card for a locked ability unlocks it
    if (old == 0) ability->UnlockAbility();
    Pulse(ability->AbilityIcon());
}

} // namespace

// The keys are the texts the service puts in its error header, the values are localisation terms.
// The map is static, so the returned reference and ErrorMessage's iterators stay valid.
const std::map<std::string, std::string>& BVXCodes::ErrorCodes() {
    static const std::map<std::string, std::string> codes{
        {"CODE_REDEEMED", "UI_POPUP/BVX_CODE_REDEEM_USED"},       {"CODE_QUANTITY_NONE", "UI_POPUP/BVX_CODE_REDEEM_NONE"},
        {"CODE_NOT_ACTIVE", "UI_POPUP/BVX_CODE_REDEEM_INACTIVE"}, {"CODE_EXPIRED", "UI_POPUP/BVX_CODE_REDEEM_EXPIRED"},
        {"CODE_NOT_FOUND", "UI_POPUP/BVX_CODE_REDEEM_NOTFOUND"},  {"CODE_INVALID", "UI_POPUP/BVX_CODE_REDEEM_INVALID"}};
    return codes;
}

std::string BVXCodes::ErrorMessage(const std::string& errorCode) {
    const auto it = ErrorCodes().find(errorCode);
    return it == ErrorCodes().end() ? UNKNOWN_ERROR : it->second;
}

bool BVXCodes::SpecialCodeCheck(const std::string& userInputCode) {
    for (const ServiceCode& service : kServiceCodes) {
        if (userInputCode != service.code) continue;
        service.action();
        return true;
    }
    // Accepted only while HasEnteredPencilCode is false. After that the same text returns false,
    // like any text that is no service code.
    if (userInputCode == PENCIL_SECRET_CODE && !PencilPickaxeScript::HasEnteredPencilCode) {
        PencilPickaxeScript::HandleSecretCode();
        return true;
    }
    return false;
}

// Splits the text at each '-', checks the quantity, then runs the one handler whose key equals the
// type. "blocks-Diamond-5" becomes type "blocks", qualifier "Diamond" and quantity 5.
void BVXCodes::GrantItem(const std::string& item, const std::string& code) {
    std::vector<std::string> parts;
    for (size_t from = 0;;) {
        const size_t dash = item.find('-', from);
        // For the last part dash is npos; the count is then larger than what is left and substr
        // stops at the end of the text. Even an empty item yields one empty part, so parts[0]
        // exists.
        parts.push_back(item.substr(from, dash - from));
        if (dash == std::string::npos) break;
        from = dash + 1;
    }
    // Four parts or more leave the whole text as the type, which names no handler.
    const std::string type = parts.size() <= 3 ? parts[0] : item;
    // An item of one part, such as "eggbundle", has an empty qualifier.
    const std::string qualifier = parts.size() >= 2 && parts.size() <= 3 ? parts[1] : "";
    int32_t quantity = 1;
    if (parts.size() == 3) {
        int32_t n = 0;
        const std::string& third = parts[2];
        const auto [end, ec] = std::from_chars(third.data(), third.data() + third.size(), n);
        // Returning here keeps a malformed quantity from granting anything: "5x", an empty third
        // part, or a number beyond int32_t, which from_chars reports as out of range.
        if (ec != std::errc() || end != third.data() + third.size() || third.empty()) return;
        // The third part cannot hold a '-', so n is never negative, and 0 leaves the quantity at
        // 1.
        if (n > 1) quantity = n;
    }

    using Grant = std::function<void()>;
    // Rebuilt on each call because the handlers capture this call's locals by reference. That
    // holds only while they run before GrantItem returns; work put off to later has to copy what
    // it needs.
    const std::vector<std::pair<const char*, Grant>> handlers{
        {"largechest",
         [&] {
             OpenChest(ChestSize::silver);
             Analytics::LogEvent(TunnelwightAnalyticsEvent::BVXCodeEvent, Redeemed("LargeChest", quantity, code));
         }},
        {"smallchest",
         [&] {
             OpenChest(ChestSize::bvxcode);
             Analytics::LogEvent(TunnelwightAnalyticsEvent::BVXCodeEvent,
                                 Redeemed(std::string(engine::EnumName(ChestSize::bvxcode)), quantity, code));
         }},
        {"chest",
         [&] {
             const std::optional<ChestSize> size = Resolve<ChestSize>(qualifier);
             if (!size) return;
             // The queued task runs after this handler has returned, so the size is captured by
             // value. The event below is therefore logged before the chest opens.
             engine::MainThreadQueue::Enqueue([size = *size] { OpenChest(size); });
             Analytics::LogEvent(TunnelwightAnalyticsEvent::BVXCodeEvent, Redeemed(qualifier, 1, code));
         }},
        {"pickaxe",
         [&] {
             const std::optional<Pickaxe> pickaxe = Resolve<Pickaxe>(qualifier);
             if (!pickaxe) return;
             PickaxeController::UnlockPickaxe(*pickaxe, true);
             GameData::PickaxeSpinInAnimation(*pickaxe);
             // This event carries the member's name even when the qualifier was a number; the
             // redemption event below carries the qualifier as it was received.
             Analytics::LogEvent(TunnelwightAnalyticsEvent::PickaxeEvent, {{"content", std::string("Unlock")},
                                                                           {"type", std::string(engine::EnumName(*pickaxe))},
                                                                           {"origin", std::string("restore")}});
             Analytics::LogEvent(TunnelwightAnalyticsEvent::BVXCodeEvent, Redeemed(qualifier, 1, code));
         }},
        {"blocks", [&] { GrantBlocks(qualifier, quantity, code); }},
        {"reset_google_play_achievements",
         [&] {
             // The platform check then reports every earned achievement again.
             GameData::GachievementsEarned.assign(engine::EnumCount<Achievements::AcIds>(), false);
             Analytics::LogEvent(TunnelwightAnalyticsEvent::BVXCodeEvent, Redeemed("reset_google_play_achievements", 1, code));
         }},
        {"force_cloud_load", [] { PFCloudSave::ForceLoad(false); }},
        {"eggbundle", [] { UIFestiveEggPopup::CreateFestiveEgg(); }},
        {"ability", [&] { GrantAbilityCards(qualifier, quantity); }},
        {"anvil",
         [&] {
             // Saturated like the cards: an answer's quantity cannot wrap the level round to below 0.
             if (Ability* anvil = AbilityController::GetAbility(AbilityType::LightningStrike))
                 anvil->set_StackableUsageLevel(
                     engine::legacy::SaturateToInt32(static_cast<int64_t>(anvil->StackableUsageLevel()) + quantity));
         }},
    };
    // The first matching key ends the search. A type without a handler leaves the loop with no
    // grant and no sound.
    for (const auto& [key, grant] : handlers) {
        if (type != key) continue;
        grant();
        AudioManager::Play(ResourceManager::AudioLabel::IAPBuy);
        return;
    }
}

// Sends the signed request and returns; the outcome is handled in the lambda. The callback sits in
// a static member, so an answer calls whichever callback was stored last, while the typed code and
// failCallback are captured per request and stay with their own answer.
void BVXCodes::RedeemCode(const std::string& userInputCode, ResultCallback callback, std::function<void()> failCallback) {
    activeCallback_ = std::move(callback);
    const std::string& player = GameData::userID();
    const std::string path = BvxApi::FillPath(BvxApi::_bvxCodesPath, {BvxApi::PROJECT_NAME, player, userInputCode});
    // The code is copied into the lambda because the caller's string may be gone when the answer
    // arrives.
    BvxApi::SendSigned(path, player, true, "name=value", [code = userInputCode, failCallback](const BvxApi::Answer& answer) {
        if (!answer.Succeeded()) {
            const std::string error = answer.response.Header(BvxApi::HEADER_ERROR);
            // A header of "CODE_EXPIRED" becomes "UI_POPUP/BVX_CODE_REDEEM_EXPIRED"; a missing
            // header or a text outside the table gives UNKNOWN_ERROR.
            const std::string message = error.empty() ? UNKNOWN_ERROR : ErrorMessage(error);
            if (activeCallback_) activeCallback_(false);
            // Captures by value, since it may run after the answer handler has returned.
            // Reachability is asked at that moment, and when offline the network text replaces the
            // service's message.
            auto show = [message, failCallback] {
                std::function<void()> ok = failCallback;
                if (platform::Service<platform::Reachability>::Get().IsReachable())
                    UISimplePopup::CreatePopup(ERROR_TITLE, message, true, ok);
                else
                    UISimplePopup::CreatePopup("UI_POPUP/ERROR_NET_TITLE", "UI_POPUP/ERROR_NET_BODY", true, ok);
            };
            if (GameLogic* root = GameLogic::Instance()) root->StartCoroutineWithDelay(show, kFailurePopupDelay);
            else show();
            return;
        }
        // With exceptions turned off, a body that is not JSON gives a discarded value instead of
        // throwing; find on it returns end(), so nothing is granted.
        const nlohmann::ordered_json body = nlohmann::ordered_json::parse(answer.response.body, nullptr, false);
        const bool ok = answer.IsGenuine(true);
        // The caller hears the result before the item is granted, so the callback cannot count on
        // the grant being visible yet.
        if (activeCallback_) activeCallback_(ok);
        // An answer that succeeded but is not genuine stops before GrantItem. Its popup has no OK
        // action, so failCallback is not called on this path.
        if (!ok) {
            Analytics::LogEvent(TunnelwightAnalyticsEvent::HashError, {{"content", std::string("BvxResponse-codes")}});
            UISimplePopup::CreatePopup(ERROR_TITLE, ErrorMessage("CODE_INVALID"), true, nullptr);
            return;
        }
        // A missing item or one that is not a string grants nothing, although the callback has
        // already heard true.
        if (const auto it = body.find(BvxApi::BVX_ITEM); it != body.end() && it->is_string())
            GrantItem(it->get<std::string>(), code);
    });
}

bool BVXCodes::CheckForBVXPrompt() {
    if (GameData::bvxCodesPromptShown || RecordsController::GetIntRecord(Record::ChestsOpened) < kChestsBeforePrompt ||
        !GameData::biomesUnlocked[1])
        return false;
    // Set before the popup is created, so the prompt is used up whichever button the player picks,
    // and a later call returns false at the first test.
    GameData::bvxCodesPromptShown = true;
    UISimplePopup::CreatePopup_TwoButton(
        "UI_POPUP/BVXINFO_TITLE", "UI_POPUP/BVXINFO_BODY", false,
        [] {
            // The setting is read when the player accepts, so a value that arrives while the popup
            // is open still counts.
            URLController::OpenURL(engine::PlayerPrefs::GetString(kFollowPageSetting, kDefaultFollowPage));
            Analytics::LogEvent(TunnelwightAnalyticsEvent::BVXCodeEvent, {{"content", std::string("SiteVisitAccept")}});
        },
        [] { Analytics::LogEvent(TunnelwightAnalyticsEvent::BVXCodeEvent, {{"content", std::string("SiteVisitCancel")}}); },
        "UI_POPUP/BVXINFO_HANDLE", "UI_POPUP/RESPONSE_DISMISS");
    // The follow button stands out when the popup came up at once.
    if (UIScreenManager* screens = UIScreenManager::Instance.get())
        if (auto* popup = screens->GetScreenComponent<UISimplePopup>(); popup && popup->OkayButtonImage &&
                                                                        screens->GetActiveScreenName() == ScreenNames::SimplePopup)
            popup->OkayButtonImage->color = kFollowButtonTint;
    // Reports that the popup was requested, whether or not the tint was applied; a popup that is
    // not the active screen keeps its normal button colour.
    return true;
}
