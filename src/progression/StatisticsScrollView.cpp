/*
 * Builds the statistics as one ordered list of lines, keeps their texts current and draws the
 * enabled ones as scroll rows. initData creates the lines; updateData totals the income figures
 * from owned gear, and updateStatsData writes those totals and the game's counters into the lines
 * by position. Each draw runs updateStatsData, then lists the enabled rows, but the income totals
 * move only when updateData is called. The order of the title tables and the numbers in
 * updateStatsData must therefore agree. Lines after the block lines have no fixed position and are
 * reached through member pointers.
 */
#include "progression/StatisticsScrollView.h"

#include <algorithm>
#include <cmath>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "core/Localizer.h"
#include "engine/Enum.h"
#include "engine/text/Format.h"
#include "engine/ui/Localization.h"
#include "events/EventController.h"
#include "items/PPSBiomeItems.h"
#include "items/PPSGear.h"
#include "items/SeasonalGear.h"
#include "mining/BlockIndex.h"
#include "pickaxes/PickaxePowerController.h"
#include "progression/PrestigeController.h"
#include "progression/RecordsController.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataEvents.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "state/GameDataTutorials.h"
#include "state/GameDataTypes.h"
#include "state/Struts.h"
#include "ui/GUIUtil.h"
#include "ui/mainGUI.h"

using namespace engine;
using Line = StatisticsScrollView::StatLine;

// ---- one line ----

void Line::update(int32_t v) {
    // The stored number starts at 0, so a first update with 0 returns here and leaves the text and
    // visibility as constructed.
    if (v == m_prevInt) return;
    // Going from 5 to 0 keeps the text "5" but stores 0; a later 5 formats the same text again and
    // raises no event.
    if (v > 0) {
        Value = text::FormatN0(v);
        Enabled = true;
    }
    m_prevInt = v;
    // Comes after Enabled is set, because listeners read the visibility as well as the text.
    CheckValueChanged();
}

namespace {
// Past the longest grouped number a row has room for, the short form.
std::string GroupedOrShort(double v) {
    // With a separator every three digits, 15 digits take 15 + 4 = 19 characters and stay grouped;
    // 16 digits take 21 and go to the short form.
    std::string grouped = text::FormatN0(v);
    return grouped.size() > 19 ? GUIUtil::SuffixifyDoubleWithComma(v) : grouped;
}
} // namespace

void Line::update(double v) { updateDouble(v, GroupedOrShort); }

void Line::updateTenths(double v) { updateDouble(v, GUIUtil::SuffixifyWithTenths); }

// Both double forms share m_prevDouble and differ only in the function that writes the text, which
// runs only for a changed, positive value.
void Line::updateDouble(double v, std::string (*write)(double)) {
    if (v == m_prevDouble) return;
    if (v > 0) {
        Value = write(v);
        Enabled = true;
    }
    m_prevDouble = v;
    CheckValueChanged();
}

void Line::update(float v) {
    if (v == m_prevFloat) return;
    if (v > 0) {
        Value = text::FormatNumber(v, "N0");
        Enabled = true;
    }
    m_prevFloat = v;
    CheckValueChanged();
}

void Line::update(const std::string& s) {
    if (s == m_prevString) return;
    // Value is left alone here, so the next non-zero string simply replaces it and turns the line
    // on again.
    if (s.empty() || s == "0%") {
        Enabled = false;
    } else {
        Value = s;
        Enabled = true;
    }
    m_prevString = s;
    CheckValueChanged();
}

// Keeps no previous number, so it formats on each call with both inputs positive; only the text
// comparison in CheckValueChanged holds back repeated events.
void Line::basePPSupdate(double base, int32_t percent) {
    if (base > 0 && percent > 0) {
        Value = text::FormatDouble(base);
        Enabled = true;
    }
    CheckValueChanged();
}

// m_prevValue starts empty while Value starts as "0", so the first call on a line raises the event
// even if no number was written.
void Line::CheckValueChanged() {
    if (Value == m_prevValue) return;
    // Stored before the event, so a listener that updates the line again with the same text does
    // not raise it a second time.
    m_prevValue = Value;
    OnValueChanged.Invoke();
}

// ---- the model ----

namespace {

constexpr AbilityType kAbilityOrder[] = {
    AbilityType::Drill,          AbilityType::EnchantSpell,   AbilityType::CritChancePotion, AbilityType::BlockRandomizer,
    AbilityType::TNT,            AbilityType::Bucket,         AbilityType::LuckPotion,       AbilityType::PPSBoostPotion,
    AbilityType::PotionOfStrength, AbilityType::Reload,       AbilityType::Snowball,         AbilityType::Buffer,
    AbilityType::LightningStrike, AbilityType::Potato,        AbilityType::BlockDiscovery,   AbilityType::AllStatBoostPotion,
    AbilityType::Teleport,
};

// The fixed lines ahead of the ability lines, with their title terms and whether they show at once.
struct FixedLine {
    const char* term;
    bool shown;
};
// An entry's index here is its line number in updateStatsData: STATS/PPS is entry 7 and is written
// by line(7).
constexpr FixedLine kLinesBeforeAbilities[] = {
    {"STATS/CURRENT_PRESTIGE", false}, {"STATS/CURRENT_PICKS", true},   {"STATS/LIFETIME_PICKS", true},
    {"STATS/LIFETIME_TRUE_PICKS", true}, {"STATS/LIFETIME_CRITS", false}, {"STATS/BASE_PPS", false},
    {"STATS/PPS_MULTIPLIER", false},   {"STATS/PPS", true},             {"STATS/CHESTS", false},
    {"STATS/PICKAXE_POWER", false},    {"STATS/CREEPS", false},         {"STATS/TUMBLEWEED", false},
    {"STATS/OCELOTS", false},          {"STATS/STARFISH", false},       {"STATS/GUARDIANS", false},
    {"STATS/ASTEROIDS", false},
};
constexpr FixedLine kLinesAfterAbilities[] = {
    {"STATS/LIFETIME_BLOCKS_BROKEN", true}, {"STATS/LIFETIME_TOTAL_BLOCKS", true}, {"STATS/FURNACE_CRAFTS", false},
    {"STATS/FURNACE_DUPES", false},         {"STATS/ARTIFACT_DUPES", false},
};
// These catch a changed number of entries (16 + 17 + 5 = 38) but not two entries that swapped
// places, which would put values beside the wrong titles.
static_assert(std::size(kLinesBeforeAbilities) == StatisticsScrollView::kFirstAbilityLine);
static_assert(StatisticsScrollView::kFirstAbilityLine + std::size(kAbilityOrder) + std::size(kLinesAfterAbilities) ==
              StatisticsScrollView::kFirstBlockLine);

// A term without a translation is shown as the term itself, so a line does not lose its title.
std::string Translated(const std::string& term) {
    std::string text;
    return LocalizationManager::TryGetTranslation(term, text) ? text : term;
}

// An index outside the array reads as 0, so an enum value that the stored array does not reach
// counts as not owned.
template <class Array>
int32_t AtStatisticsScrollView(const Array& a, int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < a.size() ? a[static_cast<size_t>(i)] : 0;
}

int32_t IntRecord(Record r) { return RecordsController::GetIntRecord(r); }
double DoubleRecord(Record r) { return RecordsController::GetDoubleRecord(r); }

} // namespace

StatisticsScrollView::StatisticsScrollView(Rect wRect, int32_t rowHeight) : GUITouchScrollView(wRect, rowHeight) {
    rScrollFrame = wRect;
    const float rowWidth = rowSize.x, rowHeightF = rowSize.y;
    // The columns take 58% and 38% of the row with a 2% gap: in a 600 wide row the title ends at
    // 348 and the value runs from 360 to 588.
    rTitleContainer = {0, 0, rowWidth * 0.58f, rowHeightF};
    rValueContainer = {rTitleContainer.xMax() + rowWidth * 0.02f, 0, rowWidth * 0.38f, rowHeightF};
    // Font sizes scale from a 640 wide layout and are cut to whole numbers: a width of 960 gives
    // 36 for titles and 33 for values. The width is read once, so it must be set before
    // construction.
    const float width = mainGUI::MainGUIArea.width;
    TitleText = GUIUtil::baseTextStyle;
    TitleText.fontSize = std::trunc(width / 640.0f * 24.0f);
    TitleText.clipping = false;
    ValueText = GUIUtil::baseTextStyle;
    ValueText.fontSize = std::trunc(width / 640.0f * 22.0f);
    ValueText.alignment = TextAlign::MiddleRight;
    initData();
}

// Each line has its own heap allocation, so the returned reference and the stored pointers stay
// valid while the vector grows.
Line& StatisticsScrollView::Add(const std::string& title, bool enabled) {
    Stats.push_back(std::make_unique<StatLine>(title, enabled));
    return *Stats.back();
}

void StatisticsScrollView::initData() {
    // This destroys the existing lines, so the raw pointers into them are dropped too; a view
    // bound to an old line must not use it after a second call.
    Stats.clear();
    m_blockLines.clear();
    seasonLine = dailyStreak = hiddenEggs = eggsBroken = goldEggsBroken = nullptr;

    for (const FixedLine& l : kLinesBeforeAbilities) Add(Translated(l.term), l.shown);
    for (AbilityType a : kAbilityOrder) {
        const Ability* ability = AbilityController::GetAbility(a);
        // An ability without data still gets a line, titled with its enum name, because leaving it
        // out would shift the lines behind it.
        const std::string name = ability ? LocalizationManager::GetTranslation(ability->AbilityShortNameKey) : std::string(EnumName(a));
        Add(name + Translated("STATS/USES_SUFFIX"), false);
    }
    for (const FixedLine& l : kLinesAfterAbilities) Add(Translated(l.term), l.shown);
    // The runic currency is a block index too, but not a block anyone mines.
    for (BlockIndex b : EnumValues<BlockIndex>()) {
        if (b == BlockIndex::Runic) continue;
        Add(Translated("STATS/LIFETIME_PREFIX") + Localizer::GetLocalString(b) + ":", false);
        m_blockLines.push_back(Stats.back().get());
    }

    // Outside Easter hiddenEggs stays null, which updateData tests before refreshing it.
    if (EventController::ACTIVE_SEASON == SpecialEvent::Easter) {
        hiddenEggs = &Add(Translated("STATS/HIDDEN_EGGS"), false);
        RefreshHiddenEggs();
    }
    eggsBroken = &Add(Translated("STATS/FESTIVE_EGGS"), false);
    eggsBroken->update(IntRecord(Record::FestiveEggs));
    goldEggsBroken = &Add(Translated("STATS/GOLD_EGGS"), false);
    goldEggsBroken->update(IntRecord(Record::GoldFestiveEggs));
    Line& firstBlock = Add(Translated("STATS/FIRST_BLOCK"), false);
    // While the lifetime block count is zero the line gets no date and stays hidden.
    if (DoubleRecord(Record::LifetimeBlocks) > 0) firstBlock.update(text::FormatDateTime(GameData::firstLaunchDate, "d"));
    dailyStreak = &Add(Translated("STATS/DAILY_STREAK"), false);
    if (EventController::ACTIVE_SEASON != SpecialEvent::None) {
        seasonLine = &Add(Translated("STATS/CURRENT_SEASON"), true);
        seasonLine->update(Localizer::GetLocalString(EventController::ACTIVE_SEASON));
    }
}

// Three eggs found out of twelve read "3/12"; with none found the line is not touched. hiddenEggs
// must not be null, which both callers ensure.
void StatisticsScrollView::RefreshHiddenEggs() {
    const GameData::BoolArray& found = GameData::easterUIEggsCollected;
    const auto n = static_cast<int32_t>(std::count(found.begin(), found.end(), true));
    if (n > 0) hiddenEggs->update(std::to_string(n) + "/" + std::to_string(found.size()));
}

void StatisticsScrollView::updateData() {
    // Both totals restart from zero, so repeated calls do not add the same gear twice.
    basePPS = 0;
    ppsPercent = 0;
    for (PPSEquipment i : EnumValues<PPSEquipment>())
        basePPS += PPSGear::GetPPSrateForItem(i, AtStatisticsScrollView(GameData::ppsEquipmentLevels, EnumToInt(i)));
    for (BiomeItem j : EnumValues<BiomeItem>())
        basePPS += PPSBiomeItems::GetPPSrateForItem(j, AtStatisticsScrollView(GameData::biomeItems, EnumToInt(j)));
    // A companion adds its strength once per level: strength 50 at level 3 adds 150. The cast
    // makes the product a double before it is multiplied.
    for (Struts::PPSCompanion k : EnumValues<Struts::PPSCompanion>())
        if (const int32_t level = AtStatisticsScrollView(GameData::ppsCompanionLevels, EnumToInt(k)); level > 0)
            basePPS += static_cast<double>(Struts::getPPSCompanionStrength(k)) * level;
    for (SeasonalItem k : EnumValues<SeasonalItem>())
        if (const int32_t level = AtStatisticsScrollView(GameData::seasonalItemLevels, EnumToInt(k)); level > 0)
            basePPS += static_cast<double>(SeasonalGear::GetSeasonalItemStrength(k)) * level;
    // Each strength is a fraction cut to whole percent before it is added, so 0.25 adds 25 and two
    // of 0.125 add 12 each.
    for (Struts::ChestTreasure k : EnumValues<Struts::ChestTreasure>())
        if (AtStatisticsScrollView(GameData::chestTreasures, EnumToInt(k)))
            ppsPercent += static_cast<int32_t>(Struts::getTreasureStrength(k) * 100);
    for (SeasonalTreasure k : EnumValues<SeasonalTreasure>())
        if (AtStatisticsScrollView(GameData::seasonalTreasures, EnumToInt(k)))
            ppsPercent += static_cast<int32_t>(SeasonalGear::GetSeasonalTreasureStrength(k) * 100);

    if (hiddenEggs) RefreshHiddenEggs();
    eggsBroken->update(IntRecord(Record::FestiveEggs));
    goldEggsBroken->update(IntRecord(Record::GoldFestiveEggs));
    dailyStreak->update(GameData::daysRewardedStreak);
    // Must follow update, which enables the line for any changed positive value; a streak of 1 is
    // hidden again here and 2 is shown.
    dailyStreak->Enabled = GameData::daysRewardedStreak > 1;

    const bool eventActive = EventController::ACTIVE_SEASON != SpecialEvent::None;
    // A season that starts after initData gets its line here, at the end of the list, so positions
    // 0 to 37 and the block lines do not move.
    if (eventActive && !seasonLine) {
        seasonLine = &Add(Translated("STATS/CURRENT_SEASON"), true);
        seasonLine->update(Localizer::GetLocalString(EventController::ACTIVE_SEASON));
        seasonLine->Enabled = true;
    } else if (!eventActive && seasonLine) {
        seasonLine->Enabled = false;
    }
}

void StatisticsScrollView::updateStatsData() {
    // The index is not checked, so initData must have filled the list first.
    auto line = [this](int32_t i) -> StatLine& { return *Stats[static_cast<size_t>(i)]; };
    line(0).update(PrestigeController::Level);
    line(1).update(GameData::currentPicks);
    line(2).update(DoubleRecord(Record::LifetimePicks));
    line(3).update(DoubleRecord(Record::LifetimeTrueSwings));
    line(4).update(DoubleRecord(Record::LifetimeCriticals));
    line(5).basePPSupdate(basePPS, ppsPercent);
    line(6).update(std::to_string(ppsPercent) + "%");
    // Whole picks would read 1 for the HUD's 0.5 pps.
    line(7).updateTenths(GameData::rawPPS);
    line(8).update(IntRecord(Record::ChestsOpened));
    line(9).update(IntRecord(Record::PickaxePowerUses));
    line(10).update(SumOfCreepKills());
    line(11).update(IntRecord(Record::MobTumbleweedWins));
    line(12).update(IntRecord(Record::MobOcelotWins));
    line(13).update(IntRecord(Record::MobStarfishWins));
    line(14).update(IntRecord(Record::MobGuardianWins));
    line(15).update(IntRecord(Record::MobAsteroidWins));
    for (size_t a = 0; a < std::size(kAbilityOrder); ++a) {
        const Ability* ability = AbilityController::GetAbility(kAbilityOrder[a]);
        // A missing ability counts as 0 uses, which leaves a fresh line hidden.
        line(kFirstAbilityLine + static_cast<int32_t>(a)).update(ability ? ability->Usages : 0);
    }
    // 33 is 16 fixed lines plus 17 abilities. These literals must move when either table grows,
    // and the static assertions do not cover them.
    line(33).update(DoubleRecord(Record::LifetimeBlocksBroken));
    line(34).update(DoubleRecord(Record::LifetimeBlocks));
    line(35).update(IntRecord(Record::FurnaceCrafts));
    line(36).update(IntRecord(Record::FurnaceDupes));
    line(37).update(IntRecord(Record::ArtifactTrashDupes));
    int32_t b = 0;
    for (BlockIndex block : EnumValues<BlockIndex>()) {
        // Has to skip the same block as initData; otherwise the counts would land on neighbouring
        // lines or run past m_blockLines.
        if (block == BlockIndex::Runic) continue;
        m_blockLines[static_cast<size_t>(b++)]->update(AtStatisticsScrollView(GameData::totalBlockInventory, EnumToInt(block)));
    }
}

std::vector<int32_t> StatisticsScrollView::getActiveRows(const std::vector<std::unique_ptr<StatLine>>& lines) {
    std::vector<int32_t> rows;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i]->Enabled) rows.push_back(static_cast<int32_t>(i));
    return rows;
}

int32_t StatisticsScrollView::SumOfCreepKills() {
    // Six 32-bit counts stay below 13 billion in size, so the 64-bit sum cannot overflow before
    // the clamp.
    int64_t sum = 0;
    for (Record r : {Record::MobCreepAstroWins, Record::MobCreepBunnyWins, Record::MobCreepChestWins,
                     Record::MobCreepGingerWins, Record::MobCreepWins, Record::MobCreepWitchWins})
        sum += IntRecord(r);
    // Each count stops at the 32-bit limit; so does their sum.
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// Gives an empty string unless the power has been used at least once and is cooling down now.
std::string StatisticsScrollView::getOnFireCooldown() {
    if (IntRecord(Record::PickaxePowerUses) <= 0 ||
        PickaxePowerController::CurrentPowerState() != PickaxePowerController::PowerState::Cooldown)
        return "";
    // Negative time becomes 0 and fractions are dropped: 125.7 gives "2m:05s". Minutes do not roll
    // into hours, so 3700 gives "61m:40s".
    const auto seconds = static_cast<int32_t>(std::max(0.0f, PickaxePowerController::CurrentCooldown));
    return text::StringFormat("{0:0}m:{1:D2}s", {seconds / 60, seconds % 60});
}

void StatisticsScrollView::DrawWindow() {
    Gui::depth = 5;
    // Runs before the rows are collected, since an update can enable a line that then belongs in
    // this same draw.
    updateStatsData();
    const std::vector<int32_t> rows = getActiveRows(Stats);
    BeginList(static_cast<int32_t>(rows.size()));
    // numRows belongs to the base class and must not exceed rows.size(), because i indexes rows
    // unchecked.
    for (int32_t i = 0; i < numRows; ++i) {
        if (!RowVisible(i)) continue;
        const float y = static_cast<float>(i) * rowSize.y;
        const StatLine& l = *Stats[static_cast<size_t>(rows[static_cast<size_t>(i)])];
        Gui::Label({rTitleContainer.x, y, rTitleContainer.width, rTitleContainer.height}, l.Title, TitleText);
        Gui::Label({rValueContainer.x, y, rValueContainer.width, rValueContainer.height}, l.Value, ValueText);
    }
    EndList();
}
