#pragma once
// The whole state of the player, as namespace-level state that every subsystem reads and writes
// directly (main thread). It is declared by topic, one header each, so that a file includes only
// the topics it reads and a change to one topic recompiles only that topic's readers:
//   GameDataPicks.h      picks, the passive income, the taps on the block
//   GameDataInventory.h  the block inventories and counts
//   GameDataPickaxes.h   the pickaxes owned and their levels, their purchases
//   GameDataBiomes.h     the biomes open to the player
//   GameDataItems.h      gear, items and treasures, the gear store, paying a price
//   GameDataSkills.h     skill levels and points
//   GameDataChests.h     chests opened and waiting, chest and reward grants
//   GameDataEvents.h     special events, bosses, the team event, the snowman, the lucky portal
//   GameDataStore.h      offers, purchases, power-ups, the runic machine
//   GameDataTutorials.h  tutorials, quest rows, daily rewards
//   GameDataAccounts.h   identity, backend and platform accounts, achievements, rating, news
//   GameDataSettings.h   the player's settings, notifications, gravity, support links
//   GameDataSession.h    the save folder, loading, the start of play, the time away
//   GameDataReset.h      the blank state and starting over
// Each topic marks its fields as saved (written and restored by the save record, listed in
// state/GameDataSaved.h), kept from the loaded record for the start of play, or run-time. The
// operations a subsystem owns are declared with their topic and defined in that subsystem's
// folder, which may reach what the ground floor may not. This header includes every topic, for
// the few files that read most of them (the save record, the player state's own definitions).
#include "state/GameDataAccounts.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataChests.h"
#include "state/GameDataEvents.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataPicks.h"
#include "state/GameDataReset.h"
#include "state/GameDataSession.h"
#include "state/GameDataSettings.h"
#include "state/GameDataSkills.h"
#include "state/GameDataStore.h"
#include "state/GameDataTutorials.h"
