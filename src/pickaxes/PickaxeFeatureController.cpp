/*
 * Takes the server's offer text, decides whether that offer is open, and keeps its countdown. A
 * valid text replaces currentPayload and goes straight to UpdatePickaxeFeature, which either waits
 * for the server time or starts the timer. TimerTick comes back to UpdatePickaxeFeature once the
 * seconds are used up, so the end of an offer is judged by the same code as its start.
 */
#include "pickaxes/PickaxeFeatureController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "backend/PFServerTime.h"
#include "core/Common.h"
#include "core/TimerController.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "pickaxes/PickaxeController.h"
#include "state/GameDataStore.h"
#include "tutorials/TutorialController.h"

using namespace engine;

namespace {
// A member that is missing keeps 0; one that is there must be a whole number.
std::optional<int64_t> Member(const nlohmann::json& j, const char* key) {
    // Three outcomes: absent gives 0, a whole number gives itself, and anything else, such as 5.0
    // or "5", gives an empty optional that makes the caller refuse the text.
    const auto it = j.find(key);
    if (it == j.end()) return int64_t{0};
    if (!it->is_number_integer()) return std::nullopt;
    return it->get<int64_t>();
}
} // namespace

void PickaxeFeatureController::SetupPickaxeFeatureFromPayload(const std::string& payload) {
    if (payload.empty()) return;
    // With exceptions off, broken JSON yields a discarded value that is no object, so the three
    // optionals stay empty and the refusal below handles it.
    const nlohmann::json j = nlohmann::json::parse(payload, nullptr, false);
    std::optional<int64_t> start, end, pick;
    if (j.is_object()) {
        start = Member(j, "startTime");
        end = Member(j, "endTime");
        pick = Member(j, "pickaxeFeatured");
    }
    const std::optional<Pickaxe> featured = pick ? EnumFromInt<Pickaxe>(*pick) : std::nullopt;
    if (!start || !end || !featured) {
        Debug::LogError("PickaxeData: not an offer (\"" + payload.substr(0, 200) + "\"); the offer in force stays");
        return;
    }
    currentPayload = PickaxeFeaturePayload{*start, *end, *featured};
    UpdatePickaxeFeature();
}

int64_t PickaxeFeatureController::ServerNow() {
    // The estimate moves on between server answers, so an offer ends on time without a new one.
    return Brelvox::Common::ToUnixTime(PFServerTime::CurrentEstimatedServerDateTime());
}

bool PickaxeFeatureController::FeatureActive() {
    if (!currentPayload || !PFServerTime::TimeInitalized) return false;
    const PickaxeFeaturePayload& p = *currentPayload;
    // The chest stays on sale while it can still drop something new.
    if (PickaxeController::IsUnlocked(p.pickaxeFeatured) && PickaxeController::AllDroppablePickaxesUnlocked()) return false;
    if (!TutorialController::ShouldOpenNormalChests()) return false;
    const int64_t t = ServerNow();
    // Both ends are exclusive: a window from 100 to 200 is open from 101 to 199.
    if (!(p.startTime < t && t < p.endTime)) return false;
    const auto& bought = GameData::pickaxeFeaturesPurchased;
    return std::find(bought.begin(), bought.end(), std::to_string(p.endTime)) == bought.end();
}

void PickaxeFeatureController::UpdatePickaxeFeature() {
    if (!currentPayload) return;
    const Action self(&PickaxeFeatureController::UpdatePickaxeFeature);
    // Removing before adding keeps a single subscription however often this runs, and drops it
    // once the time is known.
    PFServerTime::OnPFServerTimeUpdated.Remove(self);
    if (!PFServerTime::TimeInitalized) {
        PFServerTime::OnPFServerTimeUpdated.Add(self);
    } else if (FeatureActive()) {
        FeaturedPickaxe = currentPayload->pickaxeFeatured;
        // With 2 left, the ticks give 1, 0 and -1, and the third judges the offer again, by then
        // past its end.
        FeatureSecondsRemaining = std::max<int64_t>(2, currentPayload->endTime - ServerNow());
        const Action tick(&PickaxeFeatureController::TimerTick);
        TimerController::StopAndUnsubscribe(kTimer, tick);
        TimerController::AddStartTimer(kTimer, 1.0f, 1.0f, true, tick);
    }
    // Raised for a closed or waiting offer too, so a listener has to ask FeatureActive.
    OnPickaxeFeatureUpdated.Invoke();
}

void PickaxeFeatureController::TimerTick() {
    if (--FeatureSecondsRemaining < 0) UpdatePickaxeFeature();
}

void PickaxeFeatureController::FeaturePurchased() {
    if (currentPayload) GameData::pickaxeFeaturesPurchased.push_back(std::to_string(currentPayload->endTime));
}

void PickaxeFeatureController::ResetForTests() {
    OnPickaxeFeatureUpdated.Clear();
    FeaturedPickaxe = Pickaxe::Wood;
    FeatureSecondsRemaining = -1;
    currentPayload.reset();
    // This subscription sits on the time service's event, so clearing the event above does not
    // drop it.
    PFServerTime::OnPFServerTimeUpdated.Remove(Action(&PickaxeFeatureController::UpdatePickaxeFeature));
}
