#pragma once
// The call-to-action prompts: small lines in a column on the main screen inviting the player to
// follow the game on a social network, to invite friends or to look at another app of the maker.
// Each kind pays runic once (one kind a pickaxe) when accepted; a declined kind comes back after a
// growing pause in days. A check every minute (the timer "CTATIMER") adds at most one line. The
// records are saved with the game; the lines are not, they come back through the checks.
// Main thread only.
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "services/ConditionalCTAData.h"

class UICTALine;
namespace engine {
class RectTransform;
class Template;
} // namespace engine

// The save digest's text of the prompts is ConditionalCTATexts' (services/ConditionalCTAData.h).
class UICTAController : public engine::Component, public ConditionalCTATexts {
public:
    static constexpr const char* kTimerName = "CTATIMER";
    static constexpr float kFirstCheckSeconds = 15;
    static constexpr float kCheckSeconds = 60;
    // A line, the step from one to the next, and the backing's margin around them (canvas units).
    static constexpr float kLineSize = 56;
    static constexpr float kLineStep = kLineSize + 6;
    static constexpr float kBackMargin = 8;

    struct ConditionalCTADefinition {
        ConditionalCTA ctaType{};
        std::string icon;
        bool useCornerRunicSpinner = false;
        bool showIconInPopup = false;
        std::string popupTitleKey, popupBodyKey, popupButtonKey;
    };

    static inline engine::Handle<UICTAController> Instance;
    static inline std::map<ConditionalCTA, ConditionalCTAData> CTAData{};
    static inline std::vector<ConditionalCTAData> saveDataListCTA{};

    std::vector<ConditionalCTADefinition> CTADefinitions;
    std::map<ConditionalCTA, ConditionalCTADefinition> CTADictionary;
    std::map<ConditionalCTA, engine::Handle<UICTALine>> CTALines;
    engine::Handle<engine::RectTransform> RootTransform, LandscapeReparentRoot, VerticalReparentRoot;
    engine::Handle<engine::GameObject> ButtonBackground;
    std::shared_ptr<engine::Template> lineTemplate;

    static void CheckForCTAs();
    bool SpawnCTA(ConditionalCTA kind);
    static void MarkCTAComplete(ConditionalCTA kind, float rewardDelaySeconds);
    static void SuspendCTA(ConditionalCTA kind);
    static void RemoveCTALineRef(ConditionalCTA kind);
    void RefreshBackgroundUI();
    // The HUD's room for the column, in canvas units from its top: the lines that fit there show
    // (the first ones spawned), the others wait hidden until there is room again.
    void FitColumn(float room);
    static void ResetData();
    static void Deserialize(const std::vector<ConditionalCTAData>& prompts);
    static std::vector<ConditionalCTAData> Serialize();
    void _debug_SpawnAllCTAS();
    static void ResetForTests();

    // Today's day of the year (1-366, UTC), as the pauses count it.
    static int32_t TodayDayOfYear();
    // The eight kinds' lines and popups, as the main screen sets them up.
    static std::vector<ConditionalCTADefinition> DefaultDefinitions();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void RegisterTemplate();

protected:
    bool WantsUpdate() const override { return false; }

private:
    int32_t linesThatFit_ = std::numeric_limits<int32_t>::max();
    void PlaceColumn();
    static void FreshRecords();
    static void ApplySaved();
    static bool Completed(ConditionalCTA kind);
};

// A component that shows its target exactly when a kind was completed (or, inverted, was not).
class CTAConditional : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;
    ConditionalCTA ctaType{};
    bool invert = false;

    void Awake() override;

protected:
    bool WantsUpdate() const override { return false; }
};
