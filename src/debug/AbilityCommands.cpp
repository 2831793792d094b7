/*
 * Register adds two commands, each as a check and an action. A check returns the message for bad
 * arguments, or nothing when they are fine. The actions rely on a passed check: they use the
 * results of Named and Number without testing them. Give and Equip test their own input again,
 * since they can also be called directly.
 */
#include "DevelopmentBuild.h"
// The developer tools exist only in builds that have them (not in the release preset).
#if TW_DEVELOPMENT_BUILD

#include "debug/AbilityCommands.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "debug/DebugCommands.h"
#include "engine/Enum.h"
#include "engine/Log.h"

namespace {

// The whole text must be a number: "12" gives 12, while "12x", "+3", an empty text and a value
// beyond 32 bits give nothing.
std::optional<int32_t> Number(const std::string& text) {
    int32_t v = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// The ability the first argument names, when it has one.
Ability* Named(const DebugCommands::Args& args) {
    // Null has three causes here: no argument, a name that is no AbilityType, or a type without an
    // ability. The checks report the last two with the same message.
    if (args.empty()) return nullptr;
    auto type = engine::EnumParse<AbilityType>(args[0]);
    return type ? AbilityController::GetAbility(*type) : nullptr;
}

std::optional<std::string> CheckGive(const DebugCommands::Args& args) {
    if (args.empty() || args.size() > 2) return "ability needs an ability and optionally a level";
    const Ability* a = Named(args);
    if (!a) return "no ability \"" + args[0] + "\"";
    if (args.size() == 2) {
        auto level = Number(args[1]);
        // The missing number is tested first, as the comparisons read its value.
        if (!level || *level < 1 || *level > a->MaxLevel)
            return "the level of " + args[0] + " goes from 1 to " + std::to_string(a->MaxLevel);
    }
    return std::nullopt;
}

std::optional<std::string> CheckEquip(const DebugCommands::Args& args) {
    if (args.size() != 1) return "equip needs one ability";
    if (!Named(args)) return "no ability \"" + args[0] + "\"";
    return std::nullopt;
}

} // namespace

bool AbilityCommands::Give(AbilityType type, int32_t level) {
    Ability* a = AbilityController::GetAbility(type);
    if (!a || level < 1 || level > a->MaxLevel) return false;
    AbilityController::UnlockAbility(type);
    a->SetLevel(level);
    return true;
}

bool AbilityCommands::Equip(AbilityType type) {
    Ability* a = AbilityController::GetAbility(type);
    // Unlike Give, this never unlocks; an ability that is not owned is refused.
    if (!a || !a->IsUnlocked()) return false;
    auto& slots = AbilityController::AbilitiesEquipped;
    if (std::find(slots.begin(), slots.end(), a) != slots.end()) return true;
    // Slots fill from the front, so the first empty one must be usable.
    auto empty = std::find(slots.begin(), slots.end(), nullptr);
    // With two slots unlocked and both filled, the first empty index is 2, which is not below 2,
    // so nothing is equipped.
    if (empty == slots.end() || empty - slots.begin() >= AbilityController::CurrentAbilitySlotsUnlocked) return false;
    AbilityController::EquipAbility(type, AbilityType::None);
    return true;
}

void AbilityCommands::Register() {
    DebugCommands::Register("ability", CheckGive, [](const DebugCommands::Args& args) {
        const Ability* a = Named(args);
        const int32_t level = args.size() == 2 ? *Number(args[1]) : 1;
        Give(a->CurrentAbility, level);
        engine::Debug::Log(args[0] + " owned at level " + std::to_string(level));
    });
    DebugCommands::Register("equip", CheckEquip, [](const DebugCommands::Args& args) {
        const Ability* a = Named(args);
        // CheckEquip looks only at the name, so a missing unlock or a full strip shows up here, as
        // a warning.
        if (Equip(a->CurrentAbility)) engine::Debug::Log(args[0] + " equipped");
        else engine::Debug::LogWarning(args[0] + " not equipped: not owned, or no usable slot is free");
    });
}

#endif // TW_DEVELOPMENT_BUILD
