#include "ui/UIPickCount.h"

#include <cmath>

#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/GameDataPicks.h"
#include "ui/GUIUtil.h"

using engine::RectTransform;

std::string UIPickCount::CreatePicksString(double picks) {
    std::string text = engine::text::FormatN0(picks);
    if (text.size() >= 20) text = GUIUtil::SuffixifyDoubleWithComma(picks);
    return text + picksAppend;
}

std::optional<int64_t> UIPickCount::SteadyWholePicks(double picks) {
    // Below 1e11 the whole amount is written from 15 significant digits, four or more of them
    // after the point, so the digits move a value by at most 5e-5 before it is rounded to whole
    // picks: away from a half, the text is that of the nearest whole number (and short of 20
    // characters, so never suffixed).
    constexpr double kLimit = 1e11, kNearHalf = 1e-3;
    if (!(picks >= 0 && picks < kLimit)) return std::nullopt;
    const double below = std::floor(picks);
    if (std::abs(picks - below - 0.5) < kNearHalf) return std::nullopt;
    return static_cast<int64_t>(below) + (picks - below > 0.5 ? 1 : 0);
}

std::string UIPickCount::CreateShortPicksString(double picks) { return GUIUtil::SuffixifyDouble(picks) + picksAppend; }

RectTransform* UIPickCount::PicksRect() const { return picksText ? picksText->rectTransform() : nullptr; }

void UIPickCount::Start() {
    if (ppsTextRect) {
        ppsNormalSize = ppsTextRect->sizeDelta;
        ppsBigSize = ppsNormalSize * 1.3f;
    }
    if (RectTransform* rt = PicksRect()) {
        picksNormalSize = rt->sizeDelta;
        // The picks text grows in the Subtract look.
        picksSmallSize = picksNormalSize * 1.4f;
    }
}

void UIPickCount::Update() {
    // The picks grow every frame, the whole number shown far less often: the text is made again
    // only when that may have changed.
    if (engine::Text* text = picksText.get()) {
        const double picks = GameData::currentPicks;
        const std::optional<int64_t> whole = SteadyWholePicks(picks);
        if (!whole || whole != shownWhole_ || text != shownIn_) {
            // A steady amount is written from its whole number, which needs no decimal digits.
            text->text = whole ? engine::text::FormatN0(*whole) + picksAppend : CreatePicksString(picks);
            shownWhole_ = whole;
            shownIn_ = text;
        }
    }
    const PPSState wanted = PPSMulitplierEnabled ? PPSState::Highlight
                            : PPSRedPulse        ? PPSState::Subtract
                                                 : PPSState::Normal;
    if (wanted != m_ppsState) {
        m_ppsState = wanted;
        ApplyState(wanted);
    }
    if (ppsText && ppsText->text != GameData::picksPStext) ppsText->text = GameData::picksPStext;
}

void UIPickCount::ApplyState(PPSState state) {
    RectTransform* picksRect = PicksRect();
    switch (state) {
        case PPSState::Highlight:
            if (ppsTextRect) ppsTextRect->sizeDelta = ppsBigSize;
            if (ppsText) ppsText->color = ppsBigColor;
            break;
        case PPSState::Subtract:
            if (picksRect) picksRect->sizeDelta = picksSmallSize;
            if (picksText) picksText->color = {1, 0, 0, 1};
            break;
        case PPSState::Normal:
            if (ppsTextRect) ppsTextRect->sizeDelta = ppsNormalSize;
            if (ppsText) ppsText->color = ppsNormalColor;
            if (picksText) picksText->color = engine::Color::White();
            if (picksRect) picksRect->sizeDelta = picksNormalSize;
            break;
    }
}

void UIPickCount::ResetForTests() {
    PPSMulitplierEnabled = false;
    PPSRedPulse = false;
}
