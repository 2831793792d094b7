#pragma once
// The statistics: one line of a title and a value per count (picks, PPS and its make-up, chests,
// powers, mob kills, ability uses, blocks, furnace and artifact counts, one lifetime line per
// block kind, eggs, the first-play date, the daily streak and the season). A line shows once its
// value is positive and keeps its last positive value; each update compares with the last value
// of its kind and formats only on a change, and a line reports only a changed text, so refreshing
// all of them every frame stays cheap. The list is also drawn by the immediate-mode layer.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Gui.h"
#include "ui/GUITouchScrollView.h"

class StatisticsScrollView : public GUITouchScrollView {
public:
    class StatLine {
    public:
        std::string Title;
        std::string Value = "0";
        bool Enabled = false;

        StatLine(std::string title, bool enabled) : Title(std::move(title)), Enabled(enabled) {}

        void update(int32_t v);
        void update(double v);
        // The double rule, written with the first decimal digit as the HUD writes the income.
        void updateTenths(double v);
        void update(float v);
        // Empty or "0%" hides the line and keeps its value.
        void update(const std::string& s);
        void basePPSupdate(double base, int32_t percent);
        void CheckValueChanged();

        engine::Event<> OnValueChanged;

    private:
        void updateDouble(double v, std::string (*write)(double));

        double m_prevDouble = 0;
        float m_prevFloat = 0;
        int32_t m_prevInt = 0;
        std::string m_prevString;
        std::string m_prevValue;
    };

    // Line positions the model refreshes by name.
    static constexpr int32_t kFirstAbilityLine = 16;
    static constexpr int32_t kFirstBlockLine = 38;

    engine::Rect rScrollFrame, rTitleContainer, rValueContainer;
    engine::GUIStyle TitleText, ValueText;
    int32_t ppsPercent = 0;
    double basePPS = 0;
    std::vector<std::unique_ptr<StatLine>> Stats;
    StatLine* seasonLine = nullptr;
    StatLine* dailyStreak = nullptr;
    StatLine* hiddenEggs = nullptr;
    StatLine* eggsBroken = nullptr;
    StatLine* goldEggsBroken = nullptr;

    StatisticsScrollView(engine::Rect wRect, int32_t rowHeight);

    const std::vector<std::unique_ptr<StatLine>>& statLines() const { return Stats; }
    void initData();
    void updateData() override;
    void updateStatsData();
    static std::vector<int32_t> getActiveRows(const std::vector<std::unique_ptr<StatLine>>& lines);
    static int32_t SumOfCreepKills();
    static std::string getOnFireCooldown();
    void DrawWindow() override;

private:
    StatLine& Add(const std::string& titleKey, bool enabled);
    void RefreshHiddenEggs();
    std::vector<StatLine*> m_blockLines;  // beside the block each counts
};
