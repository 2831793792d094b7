#pragma once
// The player state: the player's settings, notifications, gravity and the support links (see
// state/GameData.h).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Delegate.h"

namespace GameData {
inline constexpr float GRAVITY_CONSTANT = 9.8f;           // a gravity equal to it is no override
// Filled with the system's name and version, the backend player id and the packed app version.
inline constexpr std::string_view SupportFormURL =
    "https://tunnelwight.example.com/forms/support?os={0}&player={1}&version={2}";
inline constexpr std::string_view FeedbackFormURL =
    "https://tunnelwight.example.com/forms/feedback?os={0}&player={1}&version={2}";
inline constexpr std::string_view TranslationsFormURL =
    "https://tunnelwight.example.com/forms/translations?os={0}&player={1}&version={2}";

// ---- Saved: player settings ----
inline bool audioEnabled{};
inline float audioVolume{};                // master volume 0..1
inline bool audioBlockBreakDisabled{};
inline bool vibrateEnabled{};
inline bool vibrateCreepEnabled{};
inline bool shadowsEnabled{};
inline bool batterySaverEnabled{};
inline bool isBlockBreakDisabled{};
inline bool isPickSwingDisabled{};
inline int32_t gfxQualitySetting{};        // 0..2

// ---- Saved: notifications ----
inline bool pushNotifcationsEnabled{};     // loaded from the record's chest-notification flag
inline bool chestNotifEnabled{};
inline bool hopperNotifEnabled{};
inline bool bossNotifEnabled{};
inline bool abilityNotifEnabled{};
inline bool furnaceNotifEnabled{};
inline bool pushNotifPermRequested{};
inline bool pushIOSDialogPrompted{};       // carried in the record, no other use
inline bool pushTokenRegistered{};
inline int32_t lastPushDayOfTheYear{};
inline int32_t pushDismissCount{};

// ---- Run-time: gravity ----
inline float CurrentGravity{};
inline float CurrentBiomeGravity{};
inline float CurrentPickaxeGravity{};

// ---- Events (raised on the main thread; subscribe and unsubscribe from any thread) ----
inline engine::Event<> GravityChanged{};
inline engine::Event<> QualityChange{};
// A setting the player changed by a tap that the player state carries out (the graphics
// quality, playSFX): the menu's click.
inline engine::Event<> SettingTapEvent{};

// ---- Settings and links (state/GameDataSettings.cpp) ----
void UpdateFrameRate();  // 30 frames per second with the battery saver, else 60
void UpdateGravity();
void SetGFXQualityLevel(int32_t newLevel, bool playSFX);
std::string SupportURL();
std::string FeedbackURL();
std::string TranslationsURL();
std::string PackedAppVersion();  // "4.18.3:<quality>:<1 with a valid purchase, else 0>"
}  // namespace GameData
