/*
 * Turns the player state into what one inventory slot shows. UpdateItem picks the routine for the
 * slot's kind, which reads the owned level or flag, settles whether the slot shows, and finds its
 * picture. A picture that has to be loaded goes through LoadIcon and WaitForIcon; the routine then
 * returns without raising OnItemUpdated, since the finished load raises it. firstLoad guards the
 * work done once and is cleared before a load starts, so a refresh in the meantime doesn't start a
 * second one.
 */
#include "items/GearItem.h"

#include <algorithm>

#include "bosses/BossControllerNew.h"
#include "bosses/BossData.h"
#include "core/GameLogic.h"
#include "engine/Enum.h"
#include "engine/Resources.h"
#include "items/BossPPSItemData.h"
#include "items/PPSBiomeItems.h"
#include "items/PPSGear.h"
#include "items/SeasonalGear.h"
#include "mining/MythicalBlockController.h"
#include "mining/MythicalItemDefinition.h"
#include "progression/PrestigeController.h"
#include "progression/RecordsController.h"
#include "state/GameDataItems.h"

namespace {

// An index below 0 or past the end gives T{}, so a list shorter than the enumeration of its kind
// reads as level 0 or not found.
template <class T>
T At(const std::vector<T>& values, int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < values.size() ? values[static_cast<size_t>(i)] : T{};
}

// Nothing is put between the two parts, so the folder has to end in its own separator. Renaming an
// enumerator changes the path with it.
template <class E>
std::string NamedPath(const char* folder, E value) {
    return std::string(folder) + std::string(engine::EnumName(value));
}

constexpr const char* kLegacyRelicIcon = "legacyRelic";

} // namespace

// The first refresh runs here, before anyone can subscribe, so its OnItemUpdated goes unheard;
// IconLoading tells an owner whether a picture is still on its way.
GearItem::GearItem(Struts::ItemType type, int32_t index) : iType(type), itemIndex(index) { UpdateItem(); }

void GearItem::UpdateItem() {
    using T = Struts::ItemType;
    switch (iType) {
    case T::Equipment: UpdateEquipment(); return;
    case T::BiomeSpecific: UpdateBiomeItem(); return;
    case T::Treasure: UpdateTreasure(); return;
    case T::SeasonalItem: UpdateSeasonalItem(); return;
    case T::SeasonalTreasure: UpdateSeasonalTreasure(); return;
    case T::Companion: UpdateCompanion(); return;
    case T::Legacy: UpdateLegacy(); return;
    case T::RareKey: UpdateRareKey(); return;
    case T::Boss: UpdateBoss(); return;
    case T::MythicalItem: UpdateMythicalItem(); return;
    case T::BossPPSItem: UpdateBossPPSItem(); return;
    default: OnItemUpdated.Invoke(); return;
    }
}

// ---- icons ----

bool GearItem::SetIcon(bool cached, const std::string& path) {
    if (cached) {
        Img = path;
        return false;
    }
    return LoadIcon(path);
}

// True means that WaitForIcon will set Img and raise the event; false means that Img is settled
// and the caller raises it.
bool GearItem::LoadIcon(const std::string& path) {
    GameLogic* host = GameLogic::Instance();
    if (!host) {  // nothing to wait on (a test without the game): the picture is drawn by path anyway
        Img = engine::Resources::LoadAsset(path) ? path : std::string();
        return false;
    }
    // Set before the routine starts: WaitForIcon clears the flag, and if it ran to its end at
    // once, setting it afterwards would leave the item loading for good.
    iconLoading_ = true;
    host->StartCoroutine(WaitForIcon(alive_, engine::Resources::LoadAsync(path), path));
    return true;
}

// Static and with its arguments by value, since they must last across the frames waited, whatever
// happens to the item. A missing request or asset ends with an empty Img, but the event is still
// raised.
engine::Routine GearItem::WaitForIcon(std::weak_ptr<GearItem*> self, std::shared_ptr<engine::ResourceRequest> request,
                                      std::string path) {
    while (request && !request->isDone) co_await engine::NextFrame{};
    // alive_ is the only lasting owner, so the lock fails once the item is destroyed. It keeps the
    // pointer alive, not the item; no frame may pass between this check and the use below.
    std::shared_ptr<GearItem*> item = self.lock();
    if (!item) co_return;
    (*item)->Img = request && request->asset ? path : std::string();
    (*item)->iconLoading_ = false;
    (*item)->OnItemUpdated.Invoke();
}

void GearItem::FirstLoadDone() {
    hidden = false;
    firstLoad = false;
}

// ---- by kind ----

void GearItem::UpdateEquipment() {
    const int32_t L = At(GameData::ppsEquipmentLevels, itemIndex);
    // Here the picture depends on the level: going from 3 to 4 looks it up again, while a second
    // refresh at 4 only raises the event.
    if (firstLoad || L != level) {
        level = L;
        unlocked = L != 0;
        hidden = false;
        std::string glow;
        engine::Color glowColor;
        PPSGear::GetTexturePaths(static_cast<PPSEquipment>(itemIndex), L, Img, glow, glowColor);
        firstLoad = false;
    }
    OnItemUpdated.Invoke();
}

void GearItem::UpdateBiomeItem() {
    level = At(GameData::biomeItems, itemIndex);
    unlocked = level > 0;
    if (firstLoad) {
        const auto item = static_cast<BiomeItem>(itemIndex);
        FirstLoadDone();
        if (SetIcon(PPSBiomeItems::HasSpriteCached(item), PPSBiomeItems::SpritePath(item))) return;
    }
    OnItemUpdated.Invoke();
}

void GearItem::UpdateTreasure() {
    unlocked = At(GameData::chestTreasures, itemIndex);
    if (firstLoad) {
        FirstLoadDone();
        if (LoadIcon(NamedPath(PPSGear::treasureTexPath, static_cast<Struts::ChestTreasure>(itemIndex)))) return;
    }
    OnItemUpdated.Invoke();
}

void GearItem::UpdateSeasonalItem() {
    level = At(GameData::seasonalItemLevels, itemIndex);
    unlocked = level > 0;
    if (firstLoad) {
        const auto item = static_cast<SeasonalItem>(itemIndex);
        FirstLoadDone();
        if (SetIcon(SeasonalGear::IsIconCached(item), NamedPath(SeasonalGear::seasonImgPath, item))) return;
    }
    OnItemUpdated.Invoke();
}

void GearItem::UpdateSeasonalTreasure() {
    const auto t = static_cast<SeasonalTreasure>(itemIndex);
    unlocked = At(GameData::seasonalTreasures, itemIndex);
    // No early return here: the skipped and hidden flags below must be set even while the picture
    // loads, and after FirstLoadDone, which clears hidden.
    bool loading = false;
    if (firstLoad) {
        FirstLoadDone();
        loading = SetIcon(SeasonalGear::IsTreasureIconCached(t), SeasonalGear::TreasureImgPath(t));
    }
    // The crumbs are never a slot; the boss rush's runic treasure pays once and is never shown.
    if (t == SeasonalTreasure::MagicCrumbs) skipped = true;
    if (t == SeasonalTreasure::BossRushRunic) hidden = skipped = true;
    if (!loading) OnItemUpdated.Invoke();
}

void GearItem::UpdateCompanion() {
    level = At(GameData::ppsCompanionLevels, itemIndex);
    unlocked = level > 0;
    if (firstLoad) {
        FirstLoadDone();
        if (LoadIcon(NamedPath(PPSGear::companTexPath, static_cast<Struts::PPSCompanion>(itemIndex)))) return;
    }
    OnItemUpdated.Invoke();
}

// Whether the relic shows is settled once per run.
void GearItem::UpdateLegacy() {
    if (firstLoad) {
        firstLoad = false;
        const auto& levels = GameData::legacyRelicLevels;
        unlocked = std::any_of(levels.begin(), levels.end(), [](int32_t l) { return l > 0; });
        skipped = !unlocked;
        if (unlocked && LoadIcon(std::string(PPSGear::treasureTexPath) + kLegacyRelicIcon)) return;
    }
    OnItemUpdated.Invoke();
}

void GearItem::UpdateRareKey() {
    const auto key = static_cast<RareKey>(itemIndex);
    unlocked = At(GameData::rareKeyLevels, itemIndex);
    // Read again on each refresh, unlike the legacy relic, so a key gained during the run shows
    // up.
    skipped = !unlocked;
    if (firstLoad) {
        firstLoad = false;
        if (SetIcon(RareKeyItems::IsIconCached(key), NamedPath(RareKeyItems::rareKeyImgPath, key))) return;
    }
    OnItemUpdated.Invoke();
}

void GearItem::UpdateBoss() {
    const std::shared_ptr<BossData> data = BossControllerNew::GetBossData(static_cast<BossType>(itemIndex));
    if (!data || !data->HasTrophy || data->TrophyAlreadyExists) {
        skipped = true;
        OnItemUpdated.Invoke();
        return;
    }
    const int32_t wins = RecordsController::GetIntRecord(data->BossRecord);
    unlocked = wins > 0;
    // A boss without wins is hidden but not skipped, so its trophy still counts as available.
    hidden = wins < 1;
    if (firstLoad || wins != level) {
        firstLoad = false;
        level = wins;
        Img = data->CurrentTrophySprite();
    }
    OnItemUpdated.Invoke();
}

void GearItem::UpdateMythicalItem() {
    const auto& definitions = MythicalBlockController::MythicalItemDefinitions();
    const auto type = static_cast<MythicalPPSItemType>(itemIndex);
    if (auto it = definitions.find(type); it != definitions.end()) {
        unlocked = it->second.playerData.Level > 0;
        Img = it->second.Icon;
    }
    skipped = PrestigeController::Level < 1;
    firstLoad = false;
    OnItemUpdated.Invoke();
}

void GearItem::UpdateBossPPSItem() {
    if (BossPPSItemData* data = BossPPSItemData::Find(static_cast<Struts::BossPPSItem>(itemIndex))) {
        level = data->currLevel();
        unlocked = level > 0;
        hidden = level < 1;
        Img = data->IconPath();
    }
    firstLoad = false;
    OnItemUpdated.Invoke();
}
