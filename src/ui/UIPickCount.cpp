#include "ui/UIPickCount.h"

#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/GameData.h"
#include "ui/GUIUtil.h"

using engine::RectTransform;

std::string UIPickCount::CreatePicksString(double picks) {
    std::string text = engine::text::FormatN0(picks);
    if (text.size() >= 20) text = GUIUtil::SuffixifyDoubleWithComma(picks);
    return text + picksAppend;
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
    if (picksText) picksText->text = CreatePicksString(GameData::currentPicks);
    const PPSState wanted = PPSMulitplierEnabled ? PPSState::Highlight
                            : PPSRedPulse        ? PPSState::Subtract
                                                 : PPSState::Normal;
    if (wanted != m_ppsState) {
        m_ppsState = wanted;
        ApplyState(wanted);
    }
    if (ppsText) ppsText->text = GameData::picksPStext;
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
