#include "progression/UIQuestTab.h"

#include "bosses/BossType.h"
#include "bosses/UIQuestRowSeasonalBoss.h"
#include "engine/Enum.h"
#include "state/GameData.h"

void UIQuestTab::Awake() { Instance.ClaimLast(this); }

void UIQuestTab::OnDestroy() { Instance.Release(this); }

void UIQuestTab::UpdateSeasonalBossQuest() {
    UIQuestRowSeasonalBoss* row = seasonalBossRow.get();
    if (!row) return;
    const auto boss = engine::EnumParse<BossType>(GameData::lastSeasonalBossName, true);
    if (GameData::lastSeasonalBossActive && boss && GameData::lastBossSeasonEndTime > 0) {
        row->SetupQuest(*boss);
        row->ActivateView();
        return;
    }
    row->currentlyTracked = false;
    row->gameObject()->SetActive(false);
}
