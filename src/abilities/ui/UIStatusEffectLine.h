#pragma once
// The model of the HUD's list of running buffs: one line per buff source, shown while its source
// is active with the remaining time, and the list's width, collapsed while no buff is held.
// The lines follow the one-second "PlayerController" timer; the list follows the buffs' changes.
#include <array>
#include <string>

#include "abilities/StatusSource.h"
#include "engine/Enum.h"
#include "state/Stat.h"

class UIStatusEffectLine {
public:
    StatusSource StatEffect{};
    std::string TitleTerm;
    std::string DescriptionTerm;
    std::string DescriptionNum;  // the description's "NUM"
    std::string Icon;
    std::string TimerText;
    std::string unlimitedString = "unlimited";
    bool shown = false;

    void SetupLine(StatusSource source);
    void TimerTick();
    // "x2" for a doubling of picks per second, "+3" for blocks, "+25%" for the rest.
    static std::string BoostForStatFloat(Stat stat, float value);
};

class UIStatusEffectController {
public:
    static constexpr float defaultWidth = 220.0f;
    static inline float RootWidth = 0.0f;
    static inline std::array<UIStatusEffectLine, engine::EnumCount<StatusSource>()> Lines{};

    // Builds the lines and follows the buffs and the one-second timer.
    static void Start();
    static void Stop();
    static void RefreshAll() { RefreshUIIcon(); }
    static void RefreshUIIcon();
    static void TickLines();
};
