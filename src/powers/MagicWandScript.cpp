/*
 * Runs one weighted random power per activation and takes it back at the end. ActivatePowerEvent
 * spins the gem, rolls an entry, shows its object and then branches on that object's name; a name
 * it doesn't know gets no further handling here. The effects live in shared places, namely the
 * enchant flag, the stat modifiers filed under MagicWand and two static audio slots, so
 * CleanUpPowerEvent removes them without asking which power was rolled. OnDestroy gives back the
 * flag, the stats and the audio for a model that goes early.
 */
#include "powers/MagicWandScript.h"

#include <limits>

#include "abilities/EnchantSpell.h"
#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Audio.h"
#include "engine/Tween.h"
#include "fx/OverTimeMovers.h"
#include "pickaxes/Pickaxe.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxePowerGUI.h"
#include "state/StatController.h"

using PPC = PickaxePowerController;

namespace {
// Borrows a looping source into the slot and starts the clip on it; the slot stays empty when
// none is free.
void PlayBorrowed(engine::AudioSource*& slot, const std::shared_ptr<engine::AudioClip>& clip, bool loop) {
    // A slot that is already filled is reused, so starting a clip twice does not borrow a second
    // source and lose the first.
    if (!slot) slot = AudioManager::GetInterruptableAudioSource();
    if (!slot) return;
    slot->set_clip(clip);
    slot->set_loop(loop);
    slot->Play();
}
void GiveBack(engine::AudioSource*& slot) {
    if (slot) AudioManager::ReturnInterruptableAudioSource(slot);
    // Clearing the slot makes a second call harmless and lets the next PlayBorrowed borrow afresh.
    slot = nullptr;
}
} // namespace

void MagicWandScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &MagicWandScript::CheckPickaxePowerState));
}

void MagicWandScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &MagicWandScript::CheckPickaxePowerState));
    // A model swapped away mid-power never hears its End: what the roll gave goes with it.
    if (enchanted_) EnchantSpell::IsCurrentlyEnchanted = false;
    StatController::RemoveStatModifier(Stat::BlockAdder, Pickaxe::MagicWand);
    StatController::RemoveStatModifier(Stat::ActiveDamage, Pickaxe::MagicWand);
    StatController::RemoveStatModifier(Stat::Luck, Pickaxe::MagicWand);
    GiveBack(InterruptableAudioSourceSpinUp);
    GiveBack(InterruptableAudioSourceEnchant);
}

void MagicWandScript::CheckPickaxePowerState(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) StartCoroutine(ActivatePowerEvent());
    else if (state == PPC::PowerState::End) CleanUpPowerEvent();
}

void MagicWandScript::SpinGem(float from, float to, float seconds) {
    // The tween may outlast the gem, so the callback captures a handle and tests it on each step
    // instead of reaching through this object.
    engine::Handle<RotateOverTime> gem = GemRotationScript;
    engine::Tween::Value(gameObject(), from, to, seconds).setOnUpdate([gem](float v) {
        if (gem) gem->rotatePerSecond = {0, v, 0};
    });
}

engine::GameObject* MagicWandScript::RollRandomPower() {
    // The sum is 64-bit, so many large weights cannot overflow while being added.
    int64_t sum = 0;
    for (const auto& entry : PowerWeights) sum += entry.Weight;
    if (sum <= 0) return nullptr;
    // Weights are 32-bit; a sum past that range could not be drawn from, so it is held there.
    int32_t r = ResourceManager::rand.Next(0, static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max())));
    // Walks the entries, taking each weight off the draw. With weights 5, 3 and 2 and a draw of 6,
    // the first fails (5 > 6) and leaves 1, and the second wins (3 > 1). An entry of weight zero
    // cannot win while the draw is zero or more.
    for (const auto& entry : PowerWeights) {
        if (entry.Weight > r) return entry.PowerObject.get();
        r -= entry.Weight;
    }
    return nullptr;
}

engine::Routine MagicWandScript::ActivatePowerEvent() {
    SpinGem(kSlowSpin, kFastSpin, kSpinUpSeconds);
    PlayBorrowed(InterruptableAudioSourceSpinUp, SpinUp, false);
    engine::GameObject* power = RollRandomPower();
    if (!power) co_return;
    engine::Handle<engine::GameObject> rolled(power);
    power->SetActive(true);
    if (power->name() == kEnchantPower) {
        PlayBorrowed(InterruptableAudioSourceEnchant, EnchantLoopClip, true);
        co_await engine::WaitForSeconds{kEnchantDelay};
        EnchantSpell::IsCurrentlyEnchanted = true;
        // Remembers that the flag was raised by this wand, so OnDestroy does not clear an
        // enchantment that came from elsewhere.
        enchanted_ = true;
        StatController::UpdatePlayerStat(Stat::BlockAdder, Pickaxe::MagicWand, kEnchantBlocks);
        // A duration of 20 becomes 5. The bar is refreshed afterwards because its animation has to
        // follow the shortened time.
        PPC::CurrentDuration *= kEnchantDurationShare;
        if (PickaxePowerGUI* bar = PickaxePowerGUI::Instance.get()) bar->RefreshDurationAnimation();
    } else if (power->name() == kInstantBreakPower) {
        PPC::SetInstantBlockBreakSetting(true);
        StatController::UpdatePlayerStat(Stat::ActiveDamage, Pickaxe::MagicWand, std::numeric_limits<float>::infinity());
        StatController::UpdatePlayerStat(Stat::Luck, Pickaxe::MagicWand, kInstantLuck);
    }
}

// Ends the enchantment part alone; the instant-break setting and the damage and luck modifiers are
// left to CleanUpPowerEvent, which also calls this.
void MagicWandScript::DestroyOnBlockBreak() {
    EnchantSpell::IsCurrentlyEnchanted = false;
    enchanted_ = false;
    StatController::RemoveStatModifier(Stat::BlockAdder, Pickaxe::MagicWand);
    GiveBack(InterruptableAudioSourceEnchant);
    AudioManager::Play(ResourceManager::AudioLabel::EnchantBlockBreak);
}

void MagicWandScript::CleanUpPowerEvent() {
    // An enchantment still waiting for its two seconds must not arrive after the end.
    StopAllCoroutines();
    GiveBack(InterruptableAudioSourceSpinUp);
    DestroyOnBlockBreak();
    PPC::SetInstantBlockBreakSetting(false);
    StatController::RemoveStatModifier(Stat::ActiveDamage, Pickaxe::MagicWand);
    StatController::RemoveStatModifier(Stat::Luck, Pickaxe::MagicWand);
    AudioManager::Play(SpinDown);
    // A spin-up still running would go on writing the gem's speed against the spin-down, so it is
    // cancelled before the new tween starts.
    engine::Tween::Cancel(gameObject());
    SpinGem(kFastSpin, kSlowSpin, kSpinDownSeconds);
    // Hiding the whole list saves keeping track of which object was rolled.
    for (const auto& entry : PowerWeights)
        if (entry.PowerObject) entry.PowerObject->SetActive(false);
}
