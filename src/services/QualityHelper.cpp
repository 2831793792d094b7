/*
 * Switches scene objects on or off, either by the player's graphics quality or by fixed build
 * flags. QualityHelper compares the saved quality with its own list at start and again on each
 * QualityChange event. The platform and alpha/beta components decide once, on waking, through the
 * shared Apply, which takes one object or a list.
 */
#include "services/QualityHelper.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "state/GameDataSettings.h"

namespace {

// An object is touched only when its own flag differs, so that its enable steps do not run again.
void Apply(bool active, bool multiple, const engine::Handle<engine::GameObject>& one,
           const std::vector<engine::Handle<engine::GameObject>>& many) {
    const auto set = [active](engine::GameObject* go) {
        if (go && go->activeSelf() != active) go->SetActive(active);
    };
    if (multiple) {
        for (const auto& go : many) set(go.get());
    } else {
        set(one.get());
    }
}

} // namespace

void QualityHelper::Start() {
    GameData::QualityChange.Remove({this, &QualityHelper::CheckQuality});
    GameData::QualityChange.Add({this, &QualityHelper::CheckQuality});
    CheckQuality();
}

// Unsubscribing waits for destruction because CheckQuality may switch off its own object, which
// must still hear the later change that shows it again.
void QualityHelper::OnDestroy() { GameData::QualityChange.Remove({this, &QualityHelper::CheckQuality}); }

void QualityHelper::CheckQuality() {
    engine::GameObject* go = target ? target.get() : gameObject();
    const bool shown = std::find(qualityLevel.begin(), qualityLevel.end(), GameData::gfxQualitySetting) != qualityLevel.end();
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

void SetActiveForPlatform::CheckActiveStatus() {
    Apply(MoreGranular ? activeGooglePlay : activeMobile, TargetMultiple, targetObject, targetObjects);
}

void SetActiveForAlphaBeta::CheckActiveStatus() { Apply(false, TargetMultiple, targetObject, targetObjects); }

void ChangeSpriteForPlatform::Awake() {
    engine::Image* image = targetImage ? targetImage.get() : GetComponent<engine::Image>();
    if (image) image->sprite = normalSprite;
}
