// The player state's small services for the settings and help: frame rate, gravity, graphics
// quality, the store page and the help forms. Main thread.
#include <string>

#include "core/PlatformController.h"
#include "engine/Application.h"
#include "engine/Texture.h"
#include "progression/RecordsController.h"
#include "state/GameData.h"

namespace {

// A form link with its three places filled: the system, the player id, the packed version. The
// forms take a plus for a space.
std::string FillForm(std::string_view form) {
    const std::string values[] = {engine::SystemInfo::operatingSystem(), GameData::playfabID, GameData::PackedAppVersion()};
    std::string out(form);
    for (int i = 0; i < 3; ++i) {
        const std::string place = "{" + std::to_string(i) + "}";
        for (size_t at = out.find(place); at != std::string::npos; at = out.find(place, at + values[i].size()))
            out.replace(at, place.size(), values[i]);
    }
    for (char& c : out)
        if (c == ' ') c = '+';
    return out;
}

} // namespace

void GameData::UpdateFrameRate() { engine::Application::targetFrameRate = batterySaverEnabled ? 30 : 60; }

void GameData::UpdateGravity() {
    // Exact comparison: only a biome that sets a gravity of its own overrides the pickaxe's.
    CurrentGravity = CurrentBiomeGravity != GRAVITY_CONSTANT ? CurrentBiomeGravity : CurrentPickaxeGravity;
    GravityChanged.Invoke();
}

void GameData::SetGFXQualityLevel(int32_t newLevel, bool playSFX) {
    const int32_t level = PlatformController::IsLowEndGraphicsDevice() ? 0 : newLevel;
    if (playSFX) SettingTapEvent.Invoke();
    if (level < 0 || level > 2) return;
    gfxQualitySetting = level;
    engine::QualitySettings::SetQualityLevel(level);
    QualityChange.Invoke();
}

std::string GameData::PackedAppVersion() {
    const bool purchased = RecordsController::GetIntRecord(Record::IAPsPurchasedValid) >= 1;
    return std::string(APPVERSION) + ":" + std::to_string(gfxQualitySetting) + ":" + (purchased ? "1" : "0");
}

std::string GameData::SupportURL() { return FillForm(SupportFormURL); }
std::string GameData::FeedbackURL() { return FillForm(FeedbackFormURL); }
std::string GameData::TranslationsURL() { return FillForm(TranslationsFormURL); }
