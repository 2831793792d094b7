/*
 * Asks the server at start-up what applies to this player and works through the answer in order:
 * linked account, save copy, server time and event data, update notice. ExecuteCheck starts the
 * count of re-logins and Send makes the request, whose answer goes to OnVersionCheckResult. Values
 * needed in the main scene are stored first and then used by a step that runs at once or at the
 * scene's start. A failed request or an unusable answer still leads to LoadMainScene, so the
 * player is not left in the loading scene.
 */
#include "backend/PFVersionCheck.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "backend/PFAuthController.h"
#include "backend/PFCloudSave.h"
#include "backend/PFServerTime.h"
#include "backend/PlatformCloudSave.h"
#include "backend/VersionPopup.h"
#include "bosses/BossControllerNew.h"
#include "core/GameLogic.h"
#include "core/SceneController.h"
#include "engine/Log.h"
#include "events/EventController.h"
#include "pickaxes/PickaxeFeatureController.h"
#include "platform/Service.h"
#include "progression/RecordsController.h"
#include "save/EncryptPrefs.h"
#include "save/SecurityController.h"
#include "services/Analytics.h"
#include "services/PluginController.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataEvents.h"
#include "state/GameDataSession.h"
#include "state/GameDataStore.h"
#include "ui/InputController.h"
#include "ui/PopupViewController.h"
#include "ui/mainGUI.h"

using nlohmann::json;

namespace {

// A server that names a linked custom id again and again would otherwise keep the game in the
// loading scene for ever; after this many re-logins the answer is taken as it is.
constexpr int kMaxLinkedRelogins = 2;
// A new player with a platform saved game may have played elsewhere before.
constexpr double kNewPlayerBlocks = 500;

void LoadMainScene() {
    if (SceneController::Instance) SceneController::Instance->LoadMainScene();
}

// Runs the step now in the main scene, else whenever the main scene starts (once subscribed,
// it stays: a later start runs it again on the values stored then).
void AtMainSceneStart(void (*step)()) {
    if (SceneController::IsMainScene()) {
        step();
        return;
    }
    // The step is a plain function pointer, so an equal action can be built again and removed.
    // That keeps each step subscribed once when several checks run before the main scene starts.
    const engine::Action handler(step);
    SceneController::OnMainSceneStart.Remove(handler);
    SceneController::OnMainSceneStart += handler;
}

void ReportError(const char* type, const std::string& error) {
    Analytics::LogEvent(AnalyticsEvent::Error,
                        {{"content", std::string("PFVersionCheck")}, {"type", std::string(type)}, {"error", error}});
}

} // namespace

void PFVersionCheck::ExecuteCheck(bool retryCall) {
    // Reset here and not in Send, because a re-login calls Send again and the count has to add up
    // over one whole check.
    relogins_ = 0;
    Send(retryCall);
}

void PFVersionCheck::Send(bool retryCall) {
    // The repeat goes to Send and not to ExecuteCheck, which keeps the re-login count.
    if (!PFAuthController::SessionGate(retryCall, [] { Send(true); })) return;
    const json args = {{"platform", kPlatform}, {"version", std::string(EncryptPrefs::kAppVersion)}};
    platform::Service<platform::Backend>::Get().ExecuteFunction(
        "VersionCheck", args.dump(), &PFVersionCheck::OnVersionCheckResult, [](const platform::BackendError& error) {
            LoadMainScene();
            Analytics::LogPFError("VersionCheck", error);
        });
}

void PFVersionCheck::OnVersionCheckResult(const platform::Backend::FunctionResult& result) {
    if (result.error) {
        ReportError("Error", "PFVersionCheck-Error:" + *result.error);
        LoadMainScene();
        return;
    }
    // Cleared before the answer is read, so a requirement from an earlier check does not outlast
    // it; only the force list below sets it again.
    GameData::updateRequired = false;
    // An answer without a result becomes a null value and is passed over quietly, while malformed
    // text becomes a discarded value and is logged.
    const json answer = result.functionResult ? json::parse(*result.functionResult, nullptr, false) : json();
    if (!answer.is_object()) {
        if (result.functionResult) engine::Debug::LogWarning("The start-up check's answer is not an object; ignored");
        LoadMainScene();
        return;
    }
    // A missing field and one of the wrong type both give no value, so one bad field is skipped
    // and get does not throw.
    auto text = [&](const char* key) -> std::optional<std::string> {
        const auto it = answer.find(key);
        if (it == answer.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    auto flag = [&](const char* key) -> std::optional<bool> {
        const auto it = answer.find(key);
        if (it == answer.end() || !it->is_boolean()) return std::nullopt;
        return it->get<bool>();
    };

    if (const auto linked = text(kLinkedCustomId); linked && !linked->empty()) {
        // With a limit of 2, the first two answers naming a different id each cause a login, and a
        // third is used as it is. An answer naming the current id goes straight on.
        if (*linked != GameData::CustomID && relogins_ < kMaxLinkedRelogins) {
            ++relogins_;
            // Stored before the login, so the next answer naming the same id passes the comparison
            // above and ends the round.
            GameData::CustomID = *linked;
            PFAuthController::PlayFabAuth(
                true,
                [] {
                    if (GameLogic* root = GameLogic::Instance()) root->StartCoroutineWithDelay([] { Send(false); }, 1.0f);
                    else Send(false);
                },
                [] { LoadMainScene(); });
            // Nothing else of this answer is applied: it was given before the re-login, and the
            // check sent after the login brings its own fields.
            return;
        }
        engine::Debug::LogWarning("The start-up check names the linked account again; it goes on with this answer");
    }

    // Only a missing key counts as skipped. A key whose value is not text goes on and is reported
    // as an unreadable copy.
    if (answer.find(kLoadData) == answer.end()) {
        PFCloudSave::state().PFLoadSkipped = true;
    } else {
        const auto encoded = text(kLoadData);
        // Empty both when the field is not text and when it cannot be decoded; the two cases share
        // one report below.
        const auto plain = encoded ? SecurityController::Base64Decode(*encoded) : std::nullopt;
        // The text "null" is a copy the server holds as nothing: there is nothing to decide.
        if (!plain || *plain != "null") {
            auto record = plain ? PFCloudSave::ReadServerRecord(*plain) : std::nullopt;
            if (!record) {
                LoadMainScene();
                ReportError("Exception", std::string("PFLoadDeseralize-") +
                                             (plain ? "the copy is no save record that passes its check"
                                                    : "the copy is not base64 text"));
            } else {
                // The decision only looks at the record through a pointer, so the record is still
                // whole for the branch that uses it.
                switch (PFCloudSave::Decide(&*record)) {
                case PFCloudSave::Decision::KeepLocal: PFCloudSave::state().PFLoadSkipped = true; break;
                case PFCloudSave::Decision::LoadSilently:
                    GameData::CloudLoadEncryptPrefs(&*record, false, false);
                    autoCloudLoaded = true;
                    break;
                case PFCloudSave::Decision::AskPlayer:
                    InputController::StopActivityIndicator();
                    // The record is moved into shared ownership for the popup and must not be used
                    // after this line.
                    PFCloudSave::ShowConflictPopup(std::make_shared<const EncryptPrefs>(std::move(*record)));
                    if (!SceneController::IsMainScene()) LoadMainScene();
                    // Leaves the whole method, not just the switch: the fields below, from the
                    // rate flag to the update notice, are not applied from this answer.
                    return;
                }
            }
        }
    }

    // Can only switch the flag on; a false or missing field leaves the stored value alone.
    if (flag(kRateDisabled).value_or(false)) GameData::rateDisabled = true;
    if (const auto it = answer.find(kUnixTime); it != answer.end() && it->is_number_integer() && it->get<int64_t>() > 0)
        PFServerTime::SetupServerTime(it->get<int64_t>());
    if (const auto payload = text(kEventPayload); payload && !payload->empty()) {
        // Stored before the step is run or subscribed, since a step takes no arguments and may run
        // much later.
        GameData::specialEventPayload = *payload;
        AtMainSceneStart(&EventController::ProcessEventPayload);
    }
    if (const auto it = answer.find(kBossData); it != answer.end()) {
        // The value is turned back into text whatever its JSON type, unlike the event payload,
        // which must already be text.
        GameData::bossQueueList = it->dump();
        AtMainSceneStart(&BossControllerNew::UpdateBossList);
    }
    if (const auto it = answer.find(kPickaxeData); it != answer.end()) {
        GameData::pickaxeFeaturePayload = it->dump();
        AtMainSceneStart(&PFVersionCheck::SetupStoredPickaxeFeature);
    }
    // Set for true and for false, but a missing field leaves the eligibility as it is.
    if (const auto offerwall = flag(kOfferwallAvailable)) PluginController::SetOfferwallEligibility(*offerwall);

    if (flag(kUpdateAvailable).value_or(false)) {
        // The match is on the exact text: with a list of "1.0" and "1.1", an app at "1.1" must
        // update and one at "1.1.0" need not. Entries that are not text are skipped.
        if (const auto it = answer.find(kForceList); it != answer.end() && it->is_array())
            for (const auto& v : *it)
                if (v.is_string() && v.get<std::string>() == EncryptPrefs::kAppVersion) GameData::updateRequired = true;
        // Kept in static members because the popup step may run only at the next main-scene start,
        // when this answer is gone.
        latest_ = text(kLatest).value_or("");
        latestText_ = text(kLatestText).value_or("");
        if (SceneController::IsMainScene()) {
            ShowStoredVersionPopup();
            return;
        }
        AtMainSceneStart(&PFVersionCheck::ShowStoredVersionPopup);
        LoadMainScene();
        return;
    }
    // Reached only when no update is announced. A player with 499 blocks and no server copy to
    // load is checked for a platform save; one with 500 is not.
    if (PFCloudSave::state().PFLoadSkipped && RecordsController::GetDoubleRecord(Record::LifetimeBlocksBroken) < kNewPlayerBlocks)
        PlatformCloudSave::CheckPlatformCloud();
    // The test keeps a check made during play from loading the main scene again.
    if (!SceneController::IsMainScene()) LoadMainScene();
}

void PFVersionCheck::ShowStoredVersionPopup() { ShowVersionPopup(GameData::updateRequired, latest_, latestText_); }

void PFVersionCheck::SetupStoredPickaxeFeature() {
    PickaxeFeatureController::SetupPickaxeFeatureFromPayload(GameData::pickaxeFeaturePayload);
}

void PFVersionCheck::ShowVersionPopup(bool required, const std::string& version, const std::string& description) {
    PopupViewController* queue = PopupViewController::Find();
    if (!queue) return;
    // Compares the type of the popup now showing, so a repeated step or check does not put a
    // second notice on top of the first. A null type means there is none to compare.
    if (const std::type_info* shown = queue->CurrentPopupType(); shown && *shown == typeid(VersionPopup)) return;
    queue->ShowPopup(std::make_shared<VersionPopup>(version, description, required), false);
    if (mainGUI* frame = mainGUI::Find()) frame->returnToDefaultGUI();
}

void PFVersionCheck::ClearVersionPopup() {
    if (PopupViewController* queue = PopupViewController::Find()) queue->ClearPopupType(typeid(VersionPopup));
}

void PFVersionCheck::ResetForTests() {
    autoCloudLoaded = false;
    relogins_ = 0;
    latest_.clear();
    latestText_.clear();
    // These are the functions handed to AtMainSceneStart; a new step has to be listed here too, or
    // it stays subscribed after a reset.
    for (void (*step)() : {&EventController::ProcessEventPayload, &BossControllerNew::UpdateBossList,
                           &PFVersionCheck::SetupStoredPickaxeFeature, &PFVersionCheck::ShowStoredVersionPopup})
        SceneController::OnMainSceneStart.Remove(engine::Action(step));
}
