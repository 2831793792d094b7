#pragma once
// The developer's second panel, of canvas widgets: a box collecting log lines and buttons that
// try the inventory pops and the kill feed, discover and open chests, and run two artifact tests:
// a stress test (buy, equip, upgrade and reroll many artifacts) and a consistency test comparing
// the artifact totals across loads. It turns its own object off when it is created; the test
// menu's "Log Panel" button shows and hides it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

class ArtifactData;
class GUITest;
enum class BlockIndex : int32_t;
namespace engine {
class Text;
}

class UIDebugMenu : public engine::Component {
public:
    static constexpr int32_t kLoadPasses = 100;
    static constexpr int32_t kStressArtifacts = 70;
    static constexpr int32_t kStressUpgrades = 100;

    engine::Handle<GUITest> guiTest;
    engine::Handle<engine::GameObject> menuRoot;
    std::string testPopSprite;
    bool testPopOversize = false;
    std::vector<std::string> testStrings, testSprites;
    std::vector<int32_t> testInts;
    BlockIndex testBlockIndex{};
    int32_t testInt = 1;
    std::string logs;
    engine::Handle<engine::Text> logText;
    int32_t currArtLevels = 0, currArtSeeds = 0, currNum = 0;
    int32_t totalArtifactLevels = 0, totalArtifactSeed = 0, totalArtifactNumber = 0;
    bool loadCompleted = false;
    int32_t iterator = 0;

    // The main scene's panel, built off.
    static UIDebugMenu* Create();
    static inline engine::Handle<UIDebugMenu> Instance;

    void Awake() override;

    void HandleLog(const std::string& message, const std::string& stackTrace, int32_t logType);
    void ClearLog() { logs.clear(); }
    void AddArtifact();
    void TestInventoryPop();
    void TestInventoryPopCanvas();
    void TestKillFeed();
    void LogChestOrderRoll();
    void DiscoverChest();
    void OpenPumpkinChest();
    void TestArtifactStatCheating();
    void TestArtifactLoading();
    void OnLoadComplete();
    void LogLoginDetails();
    void PauseGame() {}

    static int32_t GetArtifactLevelSum(const std::vector<std::shared_ptr<ArtifactData>>& list);
    static int32_t GetArtifactSeedSum(const std::vector<std::shared_ptr<ArtifactData>>& list);

    engine::Routine TestArtifactLoad();
    engine::Routine WaitForArtifactControllerDeserialize();

protected:
    bool WantsUpdate() const override { return false; }

private:
    // Into the engine's log and the panel's box.
    void Log(const std::string& message);
};
