#include "fx/FadeGUI.h"

#include <string>

#include "core/GameLogic.h"
#include "core/StandInCalls.h"
#include "engine/text/Format.h"

void FadeGUI::LoadWithAnimation(std::function<void()> callback) {
    TW_STAND_IN("FadeGUI.LoadWithAnimation");
    if (GameLogic* root = GameLogic::Instance()) root->StartCoroutineWithDelay(std::move(callback), 0.5f);
    else if (callback) callback();
}

void FadeGUI::FadeInWithHold(float duration, float durationToHold, engine::Color) {
    TW_STAND_IN("FadeGUI.FadeInWithHold", engine::text::FormatFloat(duration) + ", " + engine::text::FormatFloat(durationToHold));
}

void FadeGUI::FadeIn(float duration, engine::Color) { TW_STAND_IN("FadeGUI.FadeIn", engine::text::FormatFloat(duration)); }

void FadeGUI::FadeOut(float duration) { TW_STAND_IN("FadeGUI.FadeOut", engine::text::FormatFloat(duration)); }
