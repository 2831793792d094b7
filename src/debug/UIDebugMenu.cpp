/*
 * Builds the panel from code and connects its buttons to the menu component's own methods, which
 * call into the game's controllers and report through one growing log string. The artifact stress
 * test runs from start to end in a single call. The load test is spread over two coroutines: one
 * paces the passes and listens for completed loads, the other runs after a completed load and
 * compares the artifact sums. They share loadCompleted, iterator and the current and previous
 * totals.
 */
#include "DevelopmentBuild.h"
// The developer tools exist only in builds that have them (not in the release preset).
#if TW_DEVELOPMENT_BUILD

#include "debug/UIDebugMenu.h"

#include <algorithm>

#include "abilities/SkillController.h"
#include "backend/PFAuthController.h"
#include "chests/ChestController.h"
#include "chests/ChestDiscoverController.h"
#include "chests/ChestSize.h"
#include "core/ResourceManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/ArtifactController.h"
#include "items/ArtifactData.h"
#include "items/ArtifactDust.h"
#include "mining/BlockIndex.h"
#include "mining/InventoryPop.h"
#include "save/SaveSystem.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

namespace {

constexpr int kSortingOrder = 900;  // over every screen, under nothing of the game's

// Holding a member pointer lets the button table be written before the component exists; Create
// binds it to the menu later.
struct PanelButton {
    const char* label;
    void (UIDebugMenu::*action)();
};

} // namespace

UIDebugMenu* UIDebugMenu::Create() {
    GameObject* root = CreateUIObject("UIDebugMenu", nullptr);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kSortingOrder;
    CanvasScaler::AddFitting(root);
    root->AddComponent<GraphicRaycaster>();
    GameObject* back = ScreenTemplates::Panel(root->transform(), "Back", 0, 0, 520, 900);
    back->GetComponent<Image>()->color = {0, 0, 0, 0.8f};

    GameObject* log = ScreenTemplates::Label(back->transform(), "Log", "", 14);
    ScreenTemplates::Place(log, {0.5f, 1}, {0, -170}, {500, 320});
    auto* logText = log->GetComponent<Text>();
    logText->alignment = TextAlign::UpperLeft;

    const PanelButton buttons[] = {
        {"Clear Log", &UIDebugMenu::ClearLog},
        {"Add Artifact", &UIDebugMenu::AddArtifact},
        {"Inventory Pop", &UIDebugMenu::TestInventoryPop},
        {"Pop Canvas", &UIDebugMenu::TestInventoryPopCanvas},
        {"Kill Feed", &UIDebugMenu::TestKillFeed},
        {"Chest Order", &UIDebugMenu::LogChestOrderRoll},
        {"Discover Chest", &UIDebugMenu::DiscoverChest},
        {"Pumpkin Chest", &UIDebugMenu::OpenPumpkinChest},
        {"Artifact Stress", &UIDebugMenu::TestArtifactStatCheating},
        {"Artifact Loads", &UIDebugMenu::TestArtifactLoading},
        {"Login Details", &UIDebugMenu::LogLoginDetails},
        {"Pause", &UIDebugMenu::PauseGame},
    };
    auto* menu = root->AddComponent<UIDebugMenu>();
    for (size_t i = 0; i < std::size(buttons); ++i) {
        // Three columns, filled row by row. Button 4 gets x = 0 and, since 4 / 3 is 1 in whole
        // numbers, y = 60 - 70 = -10. The steps of 170 and 70 leave gaps of 10 and 14 around
        // buttons of 160 by 56.
        const float x = i % 3 == 0 ? -170.0f : i % 3 == 1 ? 0.0f : 170.0f;
        const float y = 60.0f - 70.0f * static_cast<float>(i / 3);
        GameObject* b = ScreenTemplates::ButtonWithLabel(back->transform(), buttons[i].label, "", x, y, 160, 56);
        if (auto* label = b->GetComponentInChildren<Text>()) label->text = buttons[i].label;
        b->GetComponent<Button>()->onClick.Add(Action(menu, buttons[i].action));
    }
    GameObject* close = ScreenTemplates::ButtonWithLabel(back->transform(), "Close", "", 0, -380, 200, 56);
    if (auto* label = close->GetComponentInChildren<Text>()) label->text = "Close";
    // The closure keeps a handle rather than the raw pointer, so a press after the root is gone
    // does nothing.
    Handle<GameObject> self(root);
    close->GetComponent<Button>()->onClick.Add(Action::Keyed(menu, 0, [self] {
        if (self) self->SetActive(false);
    }));

    // These fields are filled after AddComponent has returned, so Awake cannot count on them.
    menu->logText = logText;
    menu->menuRoot = back;
    menu->testPopSprite = "Textures/Blocks/Dirt";
    menu->testBlockIndex = BlockIndex::Dirt;
    menu->testInt = 5;
    // A second Create would take over Instance; the earlier panel is not destroyed here.
    Instance = menu;
    return menu;
}

void UIDebugMenu::Awake() { gameObject()->SetActive(false); }

// The whole string is assigned on each call, so lines that arrived while there was no text widget
// show up with the first call that finds one. The stack trace and the type are dropped.
void UIDebugMenu::HandleLog(const std::string& message, const std::string& /*stackTrace*/, int32_t /*logType*/) {
    logs += message + "\n";
    if (Text* t = logText.get()) t->text = logs;
}

void UIDebugMenu::Log(const std::string& message) {
    Debug::Log(message);
    HandleLog(message, "", 0);
}

void UIDebugMenu::AddArtifact() { ArtifactController::_debugAddArtifact(); }

// The handle in ResourceManager can be empty; the press then does nothing, as in the two tests
// below.
void UIDebugMenu::TestInventoryPop() {
    if (InventoryPop* pop = ResourceManager::inventoryPop.get()) pop->AddPop(testPopSprite, 1, testPopOversize);
}

void UIDebugMenu::TestInventoryPopCanvas() {
    if (InventoryPop* pop = ResourceManager::inventoryPop.get())
        pop->TweenIntoPopCanvas(testPopSprite, Rect{0, 120, 50, 50}, 0.8f, 0, Ease::InSine, false, 0);
}

void UIDebugMenu::TestKillFeed() {
    if (InventoryPop* pop = ResourceManager::inventoryPop.get()) pop->TweenKillFeedPopCanvas(testBlockIndex, testInt);
}

void UIDebugMenu::LogChestOrderRoll() {
    // The order is only built as text; the panel is where it can be read.
    if (ChestController* chests = ChestController::instance()) Log(chests->_debugLogchestOrder());
}

void UIDebugMenu::DiscoverChest() {
    ChestDiscoverController* discover = ChestDiscoverController::instance();
    if (!discover) return;
    // The goal of 1 has to be in place before the single Dirt break is reported; the other way
    // round, the handler would run against the earlier goal.
    discover->SetTempWallGoal(1);
    discover->BlockLevelManager_instance_OnBlockBreak(BlockIndex::Dirt);
}

void UIDebugMenu::OpenPumpkinChest() {
    if (ChestController* chests = ChestController::instance()) chests->StartChestOpen(ChestSize::pumpkin, false, false);
}

// Destructive: the artifacts held before are trashed, and neither they nor the awarded dust are
// put back at the end. The order matters, as the upgrades and rerolls pick from what the equip
// loop has equipped.
void UIDebugMenu::TestArtifactStatCheating() {
    ArtifactDust::Award(1000000);
    while (!ArtifactController::GetAllArtifacts().empty()) {
        // A list that would not shrink would hold the panel here for good.
        if (!ArtifactController::TrashArtifact(ArtifactController::GetAllArtifacts().front().get())) break;
    }
    for (int32_t i = 0; i < kStressArtifacts; ++i)
        ArtifactController::AddNewArtifact(ArtifactController::GenerateNewArtifact(Random::Range(0, 25)));
    // Ends when the slots are full, when nothing is left to equip, or when an equip is refused;
    // without the two breaks, either of the latter cases would loop forever. The inactive list is
    // fetched again on each turn because equipping changes it.
    while (ArtifactController::NumEquipped() < ArtifactController::numArtifactSlots()) {
        const auto unequipped = ArtifactController::GetInactiveArtifacts();
        if (unequipped.empty()) break;
        // The pick is a valid index only because Random::Range leaves out its upper bound: three
        // candidates give 0, 1 or 2.
        const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int32_t>(unequipped.size())));
        if (!ArtifactController::EquipArtifact(unequipped[pick].get())) break;
    }
    // Runs a step on one random equipped artifact, fetching the list anew per call. With nothing
    // equipped the step is skipped, and the same artifact may be picked repeatedly.
    auto onEquipped = [](auto&& step) {
        const auto equipped = ArtifactController::GetActiveArtifacts();
        if (equipped.empty()) return;
        step(*equipped[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(equipped.size())))]);
    };
    // Results are ignored, so kStressUpgrades counts attempts, not successful upgrades.
    for (int32_t i = 0; i < kStressUpgrades; ++i) onEquipped([](ArtifactData& a) { a.TryUpgradeLevel(); });
    for (int32_t i = 0; i < kStressUpgrades; ++i) onEquipped([](ArtifactData& a) { a.TryRerollStats(); });
    Log("End of artifact stress test");
}

void UIDebugMenu::TestArtifactLoading() { StartCoroutine(TestArtifactLoad()); }

Routine UIDebugMenu::TestArtifactLoad() {
    SaveSystem::LoadCompletedEvent.Add(Action(this, &UIDebugMenu::OnLoadComplete));
    iterator = 0;
    for (int32_t i = 0; i < kLoadPasses; ++i) {
        Log("Load iteration: " + std::to_string(i));
        while (!loadCompleted) co_await NextFrame{};
        for (int frame = 0; frame < 3; ++frame) co_await WaitForEndOfFrame{};
        co_await WaitForSeconds{1};
        // During pass i the iterator equals i; after the last pass it is kLoadPasses. The check
        // after a load reads it to tell whether there are earlier totals to compare with.
        ++iterator;
    }
    // Removal is given a newly built Action, so it depends on two Actions for the same object and
    // method comparing equal.
    SaveSystem::LoadCompletedEvent.Remove(Action(this, &UIDebugMenu::OnLoadComplete));
}

// An event handler cannot wait across frames, so the work is handed to a coroutine.
void UIDebugMenu::OnLoadComplete() { StartCoroutine(WaitForArtifactControllerDeserialize()); }

// Takes filled skill trees, plus two further frames, as the sign that the artifacts can be read.
// The wait for the trees has no time limit.
Routine UIDebugMenu::WaitForArtifactControllerDeserialize() {
    while (SkillController::Trees().empty()) co_await NextFrame{};
    co_await NextFrame{};
    co_await NextFrame{};
    loadCompleted = true;
    // Nothing below suspends, so both sums and the count describe the same moment.
    const auto& held = ArtifactController::GetAllArtifacts();
    currArtLevels = GetArtifactLevelSum(held);
    currArtSeeds = GetArtifactSeedSum(held);
    currNum = static_cast<int32_t>(held.size());
    Log("Load complete. Artifact count: " + std::to_string(currNum));
    // While the iterator is 0 or 1 the totals are only recorded, not compared.
    if (iterator >= 2) {
        bool differs = false;
        // Logs the new value before the old one: 14 levels after 12 gives "Artifact levels not
        // equal: 14/12". The three comparisons are independent, so one load can report several
        // differences.
        auto compare = [&](const char* what, int32_t now, int32_t before) {
            if (now == before) return;
            Log(std::string(what) + std::to_string(now) + "/" + std::to_string(before));
            differs = true;
        };
        compare("Artifact levels not equal: ", currArtLevels, totalArtifactLevels);
        compare("Artifact seeds not equal: ", currArtSeeds, totalArtifactSeed);
        compare("Artifact number not equal: ", currNum, totalArtifactNumber);
        // There is no editor to pause here; the warning is the stop sign.
        if (differs) Debug::LogWarning("artifact totals changed across a load");
    }
    // Replaced even after a mismatch, so a load is measured against the one before it, not the
    // first. A single change is therefore reported once, not on every later load.
    totalArtifactLevels = currArtLevels;
    totalArtifactSeed = currArtSeeds;
    totalArtifactNumber = currNum;
}

void UIDebugMenu::LogLoginDetails() { PFAuthController::PlayFabAuth(false, nullptr, nullptr); }

// Adds in 64 bits and clamps to the 32-bit range: 2,000,000,000 + 500,000,000 gives 2,147,483,647.
// Sums beyond the limit therefore compare as equal. Null entries count as 0.
int32_t UIDebugMenu::GetArtifactLevelSum(const std::vector<std::shared_ptr<ArtifactData>>& list) {
    int64_t sum = 0;
    for (const auto& a : list) sum += a ? a->basePowerLevel : 0;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

int32_t UIDebugMenu::GetArtifactSeedSum(const std::vector<std::shared_ptr<ArtifactData>>& list) {
    // Seeds are arbitrary 32-bit values: their sum wraps, as a checksum does.
    uint32_t sum = 0;
    // Added as unsigned because signed overflow is undefined: seeds -1 and 2 give 1. The sum does
    // not depend on the order of the list, so reordered artifacts are no difference.
    for (const auto& a : list) sum += a ? static_cast<uint32_t>(a->randomSeedValue) : 0u;
    return static_cast<int32_t>(sum);
}

#endif // TW_DEVELOPMENT_BUILD
