/*
 * Two things drive the colour game once StartMiniGame has armed it: Update, which runs down the
 * spawn and game countdowns, and the class-wide kill event, which reaches OnMobDefeated.
 * CurrentRolledMob links them, as RollColor sets it, SpawnAMob steers toward it and OnMobDefeated
 * compares kills with it. EndGame closes the game both when time runs out and when the helper is
 * destroyed.
 */
#include "bosses/QpidMatchMakerHelper.h"

#include "bosses/BossHealthHelper.h"
#include "bosses/MobControllerNew.h"
#include "bosses/MobData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "fx/MaterialColorHelper.h"

using namespace engine;

namespace {
// Builds an equal delegate on each call, so Remove finds what Add put in.
Delegate<void(MobType)> KillListener(QpidMatchMakerHelper* helper) { return {helper, &QpidMatchMakerHelper::OnMobDefeated}; }
} // namespace

const MobData& QpidMatchMakerHelper::RandomEntry() const {
    return *mobsToSpawn[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(mobsToSpawn.size())))];
}

void QpidMatchMakerHelper::StartMiniGame() {
    if (mobsToSpawn.empty()) {
        Debug::Log("No Colors selected for QpidMatchMakerHelper");
        return;
    }
    m_spawnTime = SpawnSpeed;
    m_elapsedTime = GameMaxLength;
    // Removing first keeps a repeated start from counting each kill twice.
    MobControllerNew::OnMobDefeated.Remove(KillListener(this));
    MobControllerNew::OnMobDefeated.Add(KillListener(this));
    // Has to come before RollColor, which overwrites DefaultColor.
    if (MaterialColorHelper* tint = colorHelper.get()) m_previousColor = tint->DefaultColor;
    RollColor();
    SpawnAMob();
    m_mobsSpawning = true;
}

void QpidMatchMakerHelper::RollColor() {
    const MobData& rolled = RandomEntry();
    m_rolledColor = rolled.DefaultColor;
    CurrentRolledMob = rolled.MobType;
    if (MaterialColorHelper* tint = colorHelper.get()) {
        tint->DefaultColor = m_rolledColor;
        tint->ChangeColorToDefault();
    }
    m_wrongColorMobSpawned = 0;
}

void QpidMatchMakerHelper::SpawnAMob() {
    MobType t = RandomEntry().MobType;
    // With a limit of 3, the third wrong draw since the last reset is swapped for the rolled kind.
    // A lucky match does not reset the count.
    if (t != CurrentRolledMob) ++m_wrongColorMobSpawned;
    // A run of wrong colours ends with one the player can use.
    if (m_wrongColorMobSpawned >= MaxWrongColorMobSpawn) {
        t = CurrentRolledMob;
        m_wrongColorMobSpawned = 0;
    }
    MobControllerNew::SummonMob(t, 1, false, 0);
}

void QpidMatchMakerHelper::Update() {
    if (!m_mobsSpawning) return;
    m_spawnTime -= Time::deltaTime;
    if (m_spawnTime <= 0) {
        SpawnAMob();
        m_spawnTime = SpawnSpeed;
    }
    m_elapsedTime -= Time::deltaTime;
    if (m_elapsedTime <= 0) EndGame(true);
}

void QpidMatchMakerHelper::OnMobDefeated(MobType mob) {
    if (!m_mobsSpawning || mob != CurrentRolledMob) return;
    if (BossHealthHelper* health = healthHelper.get()) health->HitBossThruInvuln(kMatchDamage);
    // A winning hit ends the game with the fight; the won boss keeps its end's look.
    if (m_mobsSpawning) RollColor();
}

void QpidMatchMakerHelper::EndGame(bool shouldCallEvent) {
    // Cleared first, so a defeat raised while the mobs are cleared does no damage.
    m_mobsSpawning = false;
    if (MaterialColorHelper* tint = colorHelper.get()) {
        tint->DefaultColor = m_previousColor;
        tint->ChangeColorToDefault();
    }
    MobControllerNew::ClearAllMobs();
    if (shouldCallEvent) OnGameDone.Invoke();
}

void QpidMatchMakerHelper::OnDestroy() {
    // The kill event outlives the fight; a kill after it must never reach a helper that is gone.
    MobControllerNew::OnMobDefeated.Remove(KillListener(this));
    EndGame(false);
}
