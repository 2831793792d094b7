/*
 * Matches drawn gestures to a table and carries out what the matched entry asks for. InitGestures
 * fills the recognizer's patterns and the byName_ index from GestureMapping, at Start and again at
 * each power start. OnRecognitionResult looks a result up in that index, records the discovery,
 * raises the events and takes the pattern out of the recognizer. Strokes are counted down and
 * restored beside this, and the runic and pearl rewards are each held to one payout by a flag.
 */
#include "powers/PencilPickaxeScript.h"

#include <algorithm>

#include "chests/ChestController.h"
#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/ui/Localization.h"
#include "fx/CameraEffect.h"
#include "items/EnderPearls.h"
#include "items/RunicDust.h"
#include "items/UIRunicRewardAnimation.h"
#include "mining/BlockLevelManager.h"
#include "pickaxes/PickaxeController.h"
#include "platform/Gestures.h"
#include "powers/PowerShape.h"
#include "ui/GUI_imagePulse.h"
#include "ui/UIScreenManager.h"
#include "ui/UITextInfoModal.h"

namespace {
std::string Term(const char* term) { return engine::LocalizationManager::GetTranslation(term); }
void Toast(const std::string& text) { UITextInfoModal::CreateModal(text, true); }
} // namespace

// ---- found gestures ----
OrderedMap<std::string, bool>& PencilPickaxeScript::MapOf(Pickaxe pencil) {
    // Each pencil has its own discoveries; a value other than MagicPencil gets the dark map. The
    // reference lets callers change the map in place.
    return pencil == Pickaxe::MagicPencil ? GestureUnlockedRegular : GestureUnlockedDark;
}

std::vector<std::string> PencilPickaxeScript::SerializeListOfGesturesUnlocked(Pickaxe pencil) {
    std::vector<std::string> out;
    for (const auto& [name, found] : MapOf(pencil))
        if (found) out.push_back(name);
    return out;
}

void PencilPickaxeScript::DeserializeListOfGesturesUnlocked(const std::vector<std::string>& gestures, Pickaxe pencil) {
    auto& map = MapOf(pencil);
    // The loaded list replaces what was there, so an empty list leaves nothing found; a repeated
    // name counts once.
    map.clear();
    for (const std::string& name : gestures) map[name] = true;
}

int32_t PencilPickaxeScript::DiscoveredCount() const {
    int32_t n = 0;
    for (const auto& [name, found] : MapOf(PickaxeEnum)) n += found ? 1 : 0;
    return n;
}

// ---- the drawing ----
void PencilPickaxeScript::Start() {
    InitGestures();
    StartCoroutine(ShowDiscoveredCount());
}

engine::Routine PencilPickaxeScript::ShowDiscoveredCount() {
    co_await engine::WaitForSeconds{1.0f};
    // With 3 found and 12 table entries this reads "3 / 12". The total counts entries without a
    // pattern too.
    const std::string count = std::to_string(DiscoveredCount()) + " / " + std::to_string(GestureMapping.size());
    Toast(engine::LocalizationManager::ApplyParameters(Term(kGesturesTerm), {{"NUM", count}}));
}

void PencilPickaxeScript::InitGestures() {
    // An existing recognizer is kept and only its patterns are refilled.
    if (!RecognizerInstance) RecognizerInstance = std::make_shared<platform::GestureRecognizer>();
    RecognizerInstance->patterns.clear();
    byName_.clear();
    for (size_t i = 0; i < GestureMapping.size(); ++i) {
        const auto& pattern = GestureMapping[i].GesturePatternToUse;
        if (!pattern) continue;
        RecognizerInstance->patterns.push_back(pattern);
        // Stores the position in GestureMapping, not in patterns: if entry 1 has no pattern, the
        // indices are 0 and 2. Reordering the table calls for a new InitGestures.
        byName_.emplace_back(pattern->name, i);
    }
}

// Brings back the patterns that were used up during the last power.
void PencilPickaxeScript::OnStartPower() { InitGestures(); }

void PencilPickaxeScript::OnRecognitionResult(const platform::RecognitionResult* result) {
    if (!result || !result->gesture) return;
    // A copy, since the name is still needed after the listeners have run and while the pattern is
    // being erased.
    const std::string name = result->gesture->name;
    // If two entries share a name, the earlier one in the table wins.
    auto it = std::find_if(byName_.begin(), byName_.end(), [&](const auto& e) { return e.first == name; });
    if (it == byName_.end()) return;
    const GestureMap& mapping = GestureMapping[it->second];
    if (mapping.ObjectToShow) mapping.ObjectToShow->SetActive(true);
    if (platform::GestureViewer* viewer = gestureViewer.get()) {
        viewer->SetPattern(result->gesture);
        // Switched off and on again, the drawing of the pattern starts over.
        if (engine::Transform* parent = viewer->transform()->parent()) {
            parent->gameObject()->SetActive(false);
            parent->gameObject()->SetActive(true);
        }
    }
    // Raised before the discovery is recorded, so a listener reading the map does not yet see a
    // new gesture there.
    OnRecognitionSuccess.Invoke();
    auto& found = MapOf(PickaxeEnum);
    // A gesture already in this pencil's map does all the rest but shows no message.
    if (!found.contains(name)) {
        found[name] = true;
        Toast(kDiscovered);
    }
    // Both flags are read before either event, so what the paper's listeners do to the table
    // cannot change whether the power ends.
    const bool endPaper = mapping.EndPaperDrawing, endPower = mapping.EndPickaxePower;
    if (endPaper) OnPaperEnd.Invoke();
    if (endPower) OnEndPickaxePower.Invoke();
    // Once a power: the pattern is not accepted again until the next power starts.
    auto& accepted = RecognizerInstance->patterns;
    std::erase_if(accepted, [&](const auto& p) { return p && p->name == name; });
}

void PencilPickaxeScript::StrikeOnePencilStroke() {
    if (StrokesRemain <= 0) return;
    // Images go dark from the last to the first: with 3 strokes left, image 2 turns black and 2
    // remain. Alpha is kept, and the count drops even if the image is missing.
    const auto i = static_cast<size_t>(StrokesRemain - 1);
    if (i < PencilStrokes.size() && PencilStrokes[i]) PencilStrokes[i]->color = {0, 0, 0, PencilStrokes[i]->color.a};
    --StrokesRemain;
}

void PencilPickaxeScript::RestoreAllStrokeImages() {
    for (const auto& s : PencilStrokes)
        if (s) s->color = {1, 1, 1, s->color.a};
    StrokesRemain = kStrokes;
}

void PencilPickaxeScript::OnDestroy() {
    // Swapped away mid-drawing: the picture does not stay a paper drawing.
    if (paperOn_) SetPaperShader(false);
}

void PencilPickaxeScript::SetPaperShader(bool enable) {
    // Remembered so that OnDestroy switches the effect off only if this pencil left it on.
    paperOn_ = enable;
    if (CameraEffect* camera = CameraEffect::Instance.get()) camera->SetPaperEffect(enable);
    else CameraEffect::ShouldEnablePaperEffect = enable;
}

// ---- rewards ----
void PencilPickaxeScript::RedeemRunic() {
    if (HasReceivedRunic) return;
    // Set before the award, so a call made while the reward is being shown pays nothing more.
    HasReceivedRunic = true;
    RunicDust::Award(kRunicReward, RunicDust::RunicRewardOrigins::DarkMagicPencil);
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) {
        screens->Show(UIRunicRewardAnimation::PrefabScreenName);
        // The count can be set only after Show, as the component is looked up on the screens;
        // without it the award still stands.
        if (auto* shown = screens->GetScreenComponent<UIRunicRewardAnimation>()) shown->SetRunicCount(kRunicReward);
    }
    AudioManager::Play(ResourceManager::AudioLabel::RunicSFX);
}

void PencilPickaxeScript::RedeemEnderPearls() {
    if (HasReceivedEnderPearls) return;
    HasReceivedEnderPearls = true;
    EnderPearls::Award(kEnderPearlReward);
    // The cast gives null when there is no pulse or it is of another type; then only the icon is
    // skipped, as the pearls are already awarded.
    if (auto* pulse = dynamic_cast<GUI_imagePulse*>(ResourceManager::imagePulse.get())) {
        const auto& blocks = BlockLevelManager::BlockDataDict();
        auto it = blocks.find(BlockIndex::EnderPearl);
        if (it != blocks.end() && it->second) pulse->ShowIndicatorSprite(it->second->Icon, 0);
    }
    AudioManager::Play(ResourceManager::AudioLabel::RunicSFX);
}

void PencilPickaxeScript::DisplayLetterConfirmed() { Toast(Term(kSecretCharacterTerm)); }

void PencilPickaxeScript::HandleSecretCode() {
    // This way out leaves HasEnteredPencilCode unset and gives no chest.
    if (!PickaxeController::IsUnlocked(Pickaxe::DarkMagicPencil)) {
        // Not redeemed: the code works once the pencil is owned.
        Toast(Term(kSecretFailTerm));
        return;
    }
    Toast(Term(kSecretSuccessTerm));
    HasEnteredPencilCode = true;
    ChestController::OpenOrQueueChest(ChestSize::gold_premium);
}
