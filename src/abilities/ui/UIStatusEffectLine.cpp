/*
 * Prepares the texts of the status effect lines and refreshes them on two signals. Start fills one
 * line per StatusSource and subscribes; the timer then runs TickLines, while a change of effects
 * runs RefreshAll. Stop removes both subscriptions.
 */
#include "abilities/ui/UIStatusEffectLine.h"

#include <cmath>
#include <cstdint>

#include "abilities/AbilityController.h"
#include "abilities/StatusEffectController.h"
#include "core/Localizer.h"
#include "core/TimerController.h"
#include "engine/ui/Localization.h"
#include "ui/GUIUtil.h"

std::string UIStatusEffectLine::BoostForStatFloat(Stat stat, float value) {
    const std::string whole = std::to_string(static_cast<int64_t>(value));
    if (stat == Stat::BlockAdder) return "+" + whole;
    // Whole hundreds become a multiplier: 100 gives "x2" and 200 gives "x3", while 150 falls
    // through to "+150%". Fractions of the value are cut, so 12.7 reads "+12%".
    if (stat == Stat::TempPPSBoostPercent) {
        const float times = value / 100.0f;
        if (times == std::trunc(times)) return "x" + std::to_string(static_cast<int64_t>(times) + 1);
    }
    return "+" + whole + "%";
}

void UIStatusEffectLine::SetupLine(StatusSource source) {
    StatEffect = source;
    TitleTerm = Localizer::GetTermKey(source).value_or("");
    DescriptionTerm = TitleTerm + "_DESC";
    if (const auto* d = StatusEffectController::GetDefinition(source)) {
        Icon = d->statusIcon;
        DescriptionNum = BoostForStatFloat(d->statToModify, d->statusValueFloat);
    }
}

void UIStatusEffectLine::TimerTick() {
    const bool active = StatusEffectController::IsStatusEffectActive(StatEffect);
    if (active) {
        const float left = StatusEffectController::RemainingSeconds(StatEffect).value_or(0.0f);
        // Infinity must be caught before the cast, and the cap of 2.0e9 keeps long times within
        // int32_t.
        TimerText = std::isinf(left) ? unlimitedString
                                     : GUIUtil::SecondsToMinutesPrettyString(static_cast<int32_t>(std::min(left, 2.0e9f)));
    }
    shown = active;
}

namespace {
// Named once so that Remove and Unsubscribe get the same action that was added.
const engine::Action kRefresh(&UIStatusEffectController::RefreshAll);
const engine::Action kTick(&UIStatusEffectController::TickLines);
} // namespace

void UIStatusEffectController::Start() {
    size_t i = 0;
    for (StatusSource source : engine::EnumValues<StatusSource>()) {
        UIStatusEffectLine& line = Lines[i++];
        // The reset must come first, as it would wipe the texts set below. Lines needs a slot for
        // each enum value.
        line = UIStatusEffectLine{};
        line.SetupLine(source);
        line.unlimitedString = engine::LocalizationManager::GetTranslation("STATUS/DURATION_UNLIMITED");
    }
    StatusEffectController::OnStatusEffectsChanged.Remove(kRefresh);
    StatusEffectController::OnStatusEffectsChanged.Add(kRefresh);
    TimerController::SubscribeToTimer(AbilityController::timerName, kTick);
    RefreshAll();
}

void UIStatusEffectController::Stop() {
    StatusEffectController::OnStatusEffectsChanged.Remove(kRefresh);
    TimerController::UnsubscribeToTimer(AbilityController::timerName, kTick);
}

void UIStatusEffectController::RefreshUIIcon() {
    // With no effect active the width drops to 0.
    RootWidth = StatusEffectController::IsAnyStatusEffectActive() ? defaultWidth : 0.0f;
}

void UIStatusEffectController::TickLines() {
    for (UIStatusEffectLine& line : Lines) line.TimerTick();
}
