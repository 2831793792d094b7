#pragma once
// The picks counter and the picks-per-second line of the HUD, refreshed every frame, and the two
// forms in which every screen shows an amount of picks.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

class UIPickCount : public engine::Component {
public:
    enum class PPSState { Normal, Highlight, Subtract };

    static inline const std::string picksAppend = " picks";

    // ---- given with the template ----
    engine::Handle<engine::Text> picksText;
    engine::Handle<engine::Text> ppsText;
    engine::Handle<engine::RectTransform> ppsTextRect;
    engine::Color ppsNormalColor = engine::Color::White();
    engine::Color ppsBigColor{1.0f, 0.85f, 0.2f, 1.0f};

    // ---- taken at start ----
    engine::Vector2 ppsNormalSize, ppsBigSize, picksNormalSize, picksSmallSize;

    // A multiplier of picks per second is running (stat adders, the pickaxe power, the boost
    // ability) / picks are being taken away (the pick sink's screen).
    static inline bool PPSMulitplierEnabled = false;
    static inline bool PPSRedPulse = false;

    // The whole amount with separators, suffixed once that reaches 20 characters; " picks" after.
    static std::string CreatePicksString(double picks);
    // The short suffixed form (1234 -> "1.2 K picks").
    static std::string CreateShortPicksString(double picks);
    // The whole number CreatePicksString writes for `picks` when no nearby value writes another;
    // nothing where that is not plain (near a half, negative, huge, not a number).
    static std::optional<int64_t> SteadyWholePicks(double picks);

    PPSState ppsState() const { return m_ppsState; }

    void Start() override;
    void Update() override;

    static void ResetForTests();

private:
    void ApplyState(PPSState state);
    engine::RectTransform* PicksRect() const;

    PPSState m_ppsState = PPSState::Normal;
    // What the picks text shows now: the steady whole number it was made from, in which text.
    std::optional<int64_t> shownWhole_;
    const engine::Text* shownIn_ = nullptr;
};
