#pragma once
// The two pencils' power: while it runs the view turns into a drawing on paper and the player
// draws gestures; each one recognised brings out the object its mapping names, once a power. Each
// pencil keeps, for the whole game and in the save, the gestures found so far; the dark pencil
// also pays two one-time rewards, and its secret code, typed into the redeem box, opens one gold
// premium chest for its owners. The recognition results, the power start and the strokes reach it
// through its template's bindings.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneEvent.h"
#include "pickaxes/Pickaxe.h"
#include "state/OrderedMap.h"

namespace platform {
class GestureRecognizer;
class GestureViewer;
struct GesturePattern;
struct RecognitionResult;
}
class PowerShape;

class PencilPickaxeScript : public engine::Component {
public:
    static constexpr int32_t kStrokes = 3, kRunicReward = 25, kEnderPearlReward = 3;
    static constexpr const char* kGesturesTerm = "UI_MENUS/PENCIL_PICKAXE_GESTURES";
    static constexpr const char* kSecretCharacterTerm = "UI_MENUS/PENCIL_PICKAXE_SECRET_CHARACTER";
    static constexpr const char* kSecretFailTerm = "UI_MENUS/PENCIL_PICKAXE_SECRET_FAIL";
    static constexpr const char* kSecretSuccessTerm = "UI_MENUS/PENCIL_PICKAXE_SECRET_SUCCESS";
    static constexpr const char* kDiscovered = "Gesture Discovered";

    // Found gestures by name, the regular pencil's and every other pencil's; saved.
    static inline OrderedMap<std::string, bool> GestureUnlockedRegular{};
    static inline OrderedMap<std::string, bool> GestureUnlockedDark{};
    static inline bool HasReceivedRunic = false;
    static inline bool HasReceivedEnderPearls = false;
    static inline bool HasEnteredPencilCode = false;

    struct GestureMap {
        std::shared_ptr<const platform::GesturePattern> GesturePatternToUse;
        engine::Handle<engine::GameObject> ObjectToShow;
        bool EndPickaxePower = false;
        bool EndPaperDrawing = false;
    };
    std::vector<GestureMap> GestureMapping;
    std::shared_ptr<platform::GestureRecognizer> RecognizerInstance;
    engine::Handle<platform::GestureViewer> gestureViewer;
    engine::SceneEvent<> OnRecognitionSuccess, OnPaperEnd, OnEndPickaxePower;
    Pickaxe PickaxeEnum = Pickaxe::MagicPencil;
    std::vector<engine::Handle<PowerShape>> PencilStrokes;  // the remaining-attempt marks
    int32_t StrokesRemain = kStrokes;

    void InitGestures();
    void OnStartPower();
    void OnEndPower() {}
    void OnRecognitionResult(const platform::RecognitionResult* result);
    void StrikeOnePencilStroke();
    void RestoreAllStrokeImages();
    void SetPaperShader(bool enable);
    void RedeemRunic();
    void RedeemEnderPearls();
    void DisplayLetterConfirmed();
    // How many of this pencil's mappings the player has found, shown as "found / all".
    int32_t DiscoveredCount() const;

    // The secret code from the redeem box (only while it has not been redeemed).
    static void HandleSecretCode();
    static std::vector<std::string> SerializeListOfGesturesUnlocked(Pickaxe pencil);
    static void DeserializeListOfGesturesUnlocked(const std::vector<std::string>& gestures, Pickaxe pencil);

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    // The paper look is on because this pencil turned it on.
    bool paperOn_ = false;
    static OrderedMap<std::string, bool>& MapOf(Pickaxe pencil);
    engine::Routine ShowDiscoveredCount();
    std::vector<std::pair<std::string, size_t>> byName_;  // pattern name to mapping
};
