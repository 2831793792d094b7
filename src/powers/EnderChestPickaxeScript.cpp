/*
 * Grants pearls and chests by chance against static running totals, which are compared with the
 * caps in the balance before each roll. RollForEnderOrChest makes the decision and then shows what
 * remains; the same status texts are shown once, one after the other, after Start. The balance
 * must be loaded by then, as it is read without a null check.
 */
#include "powers/EnderChestPickaxeScript.h"

#include <string>

#include "chests/ChestController.h"
#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/CameraShaker.h"
#include "engine/Random.h"
#include "engine/ui/Localization.h"
#include "items/EnderPearls.h"
#include "powers/PowerPartsKit.h"
#include "state/GameBalance.h"
#include "ui/UITextInfoModal.h"
#include "ui/widgets/MessageTextHelper.h"

namespace {
constexpr float kFirstStatusDelay = 1.0f, kSecondStatusDelay = 2.0f;

void ShowRemaining(const char* term, int32_t remaining) {
    std::string text = engine::LocalizationManager::GetTranslation(term);
    const std::string tag = "{[NUM]}";
    // Replaces every tag in the translation. The search resumes at the inserted number, which
    // cannot contain the tag, so the loop ends.
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at))
        text.replace(at, tag.size(), std::to_string(remaining));
    UITextInfoModal::CreateModal(text, /*withBackground=*/true);
}

} // namespace

void EnderChestPickaxeScript::Start() { StartCoroutine(delayStart()); }

engine::Routine EnderChestPickaxeScript::delayStart() {
    co_await engine::WaitForSeconds{kFirstStatusDelay};
    ShowEnderPearlStatus();
    // Counted from the first message, so the chest status comes 3 s after Start.
    co_await engine::WaitForSeconds{kSecondStatusDelay};
    ShowEnderChestStatus();
}

// A count above a lowered cap shows a negative remainder; nothing more is granted.
void EnderChestPickaxeScript::ShowEnderPearlStatus() {
    ShowRemaining(kPearlsTerm, GameBalance::gameBalance->maxEnderPearlsEarnedFromPickaxe - EnderPearlsUnlocked);
}

void EnderChestPickaxeScript::ShowEnderChestStatus() {
    ShowRemaining(kChestsTerm, GameBalance::gameBalance->maxEnderChestsEarnedFromPickaxe - EnderChestsOpened);
}

void EnderChestPickaxeScript::RollForEnderOrChest() {
    const GameBalance& balance = *GameBalance::gameBalance;
    // The cap is tested first, so a full pearl count goes straight on to the chest. With both caps
    // open, a call gives a pearl in 60 % of cases, a chest in 10 % of the other 40 %, which is 4
    // %, and nothing in 36 %.
    if (EnderPearlsUnlocked < balance.maxEnderPearlsEarnedFromPickaxe && engine::Random::value() <= ChanceOfGettingEnderPearl) {
        // Counted before the status is shown, so the remainder already includes this pearl: with a
        // cap of 10 and 3 granted before, it reads 6.
        ++EnderPearlsUnlocked;
        EnderPearls::Award(1);
        PowerPartsKit::PulseBlockIcon(BlockIndex::EnderPearl);
        AudioManager::Play(ResourceManager::AudioLabel::RunicSFX);
        ShowEnderPearlStatus();
        return;
    }
    if (EnderChestsOpened < balance.maxEnderChestsEarnedFromPickaxe && engine::Random::value() <= ChanceOfGettingEnderChest) {
        // A chest that no controller can hold is not counted against the cap.
        if (ChestController::OpenOrQueueChest(ChestSize::ender)) ++EnderChestsOpened;
        ShowEnderChestStatus();
        return;
    }
    if (MessageTextHelper* toast = messageTextHelperInstance.get()) toast->ShowMessage(kNothingTerm);
    // Raised even when there is no toast to show the message.
    OnRollNothing.Invoke();
}

void EnderChestPickaxeScript::StartRumble() {
    if (engine::CameraShaker* shaker = engine::CameraShaker::Instance()) shaker->ShakeOnce(5.0f, 2.0f, 2.0f, 0.5f, {0.4f, 0.15f, 0}, {});
}
