// The save record's integrity digest: SHA-256 of a text built from the record's values. Which
// values go in, and in which order, depends on the record's version, so that records written by
// every older build still check: the text is a chain of links, a record enters the chain at the
// link of its version and takes every later link. Records of the oldest versions also start with
// the base text, which newer versions carry inside link 13. The chain is the format: a change to
// it, to a text form or to a key fails every existing save.
#include <functional>
#include <initializer_list>
#include <string_view>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "progression/RecordsController.h"
#include "save/EncryptPrefs.h"
#include "save/SaveVersion.h"
#include "save/SecurityController.h"

// ---- The private texts and offsets ----

namespace {

// The values every save so far was digested with.
constexpr const char* kDefaultFirstText = "m4q7z";
// Both built-in texts must themselves meet the length and alphabet that TextSetting demands: when
// no setting is stored, the fallback goes through the same test as a stored value.
constexpr const char* kDefaultSecondText = "brukel";
constexpr int32_t kDefaultPicksOffset = 1773;
constexpr int32_t kDefaultPPSOffset = -529;

// An empty text passes, as it holds no character outside the alphabet; the length test beside the
// call in TextSetting is what turns it away.
bool OnlyOf(const std::string& s, std::string_view alphabet) { return s.find_first_not_of(alphabet) == std::string::npos; }

// A stored text of the wrong shape is not used: saves made with it could not be told apart from
// damaged ones, so the built-in text stays in force and the log says why.
std::string TextSetting(const char* key, const char* fallback, size_t length, std::string_view alphabet) {
    std::string value = engine::PlayerPrefs::GetString(key, fallback);
    if (value.size() == length && OnlyOf(value, alphabet)) return value;
    engine::Debug::LogError(std::string("Stored setting \"") + key + "\" is not " + std::to_string(length) +
                            " characters of [" + std::string(alphabet) + "]; the built-in value is used");
    return fallback;
}

} // namespace

// Runs in the constructor of every record, including the temporary one ResetNewVariables makes, so
// a rejected setting is logged once per record constructed. A changed setting reaches only records
// constructed afterwards.
EncryptPrefs::DigestKeys EncryptPrefs::DigestKeys::FromSettings() {
    constexpr std::string_view kLower = "abcdefghijklmnopqrstuvwxyz";
    constexpr std::string_view kLowerDigits = "abcdefghijklmnopqrstuvwxyz0123456789";
    // The braces fill DigestKeys in member order. The two texts share a type and so do the two
    // offsets, so a swap would compile and silently change the digest.
    return {TextSetting(kFirstTextSetting, kDefaultFirstText, 5, kLowerDigits),
            TextSetting(kSecondTextSetting, kDefaultSecondText, 6, kLower),
            engine::PlayerPrefs::GetInt(kPicksOffsetSetting, kDefaultPicksOffset),
            engine::PlayerPrefs::GetInt(kPPSOffsetSetting, kDefaultPPSOffset)};
}

// ---- Text forms inside the digest ----

namespace {

// Appends values in the digest's own text forms (not the XML ones): "True"/"False", numbers in
// the general form of 15 (double) or 7 (float) digits, member names, instants as
// MM/dd/yyyy HH:mm:ss, lists joined with ",". A list the digest needs but the record lacks makes
// the record undigestable.
class DigestWriter {
public:
    // Keeps a reference and only appends: the string must outlive the writer, and emptying it
    // first is the caller's job, as EncryptSalt does.
    explicit DigestWriter(std::string& out) : out_(out) {}

    // Once false, it stays false. The writer keeps appending after a list was found absent, so the
    // text may be partial and this must be asked after the last link has run.
    bool Complete() const { return complete_; }

    // A char pointer passed to Add would land here and print "True", because pointer-to-bool ranks
    // above building a std::string. Pass texts as std::string.
    void Add(bool v) { out_ += v ? "True" : "False"; }
    void Add(int32_t v) { out_ += std::to_string(v); }
    void Add(int64_t v) { out_ += std::to_string(v); }
    // The overload follows the member's type, so turning a float member into a double changes its
    // text: 0.1f gives "0.1" with 7 digits, but "0.100000001490116" with the 15 of a double.
    void Add(float v) { out_ += engine::text::FormatFloat(v); }
    void Add(double v) { out_ += engine::text::FormatDouble(v); }
    void Add(const std::string& v) { out_ += v; }
    void Add(const EncryptPrefs::Text& v) {
        if (v) out_ += *v;  // an absent text contributes nothing
    }
    // The member's name goes in, not its number: BlockIndex::Dirt adds "Dirt". Renaming a member
    // of a digested enumeration therefore fails the saves that hold it.
    template <engine::NamedEnum E>
    void Add(E v) {
        out_ += engine::EnumName(v);
    }
    void AddDate(const engine::DateTime& v) { out_ += engine::text::FormatDateTime(v, "MM/dd/yyyy HH:mm:ss"); }

    // The decimal text of the sum, wrapping at 32 bits as the integers of older builds do.
    void AddSum(std::initializer_list<int32_t> values) {
        // Unsigned addition gives the wrap a defined result, where signed overflow would be
        // undefined: 2147483647 and 1 make 2147483648, which the cast below turns into
        // -2147483648. The cast also restores the minus sign for ordinary negative sums.
        uint32_t sum = 0;
        for (int32_t v : values) sum += static_cast<uint32_t>(v);
        Add(static_cast<int32_t>(sum));
    }

    // Empty and absent differ here: an empty list adds no text and leaves the record digestable,
    // an absent one spoils it unless `absentIsEmpty` is set.
    template <class T>
    void AddList(const EncryptPrefs::List<T>& list, bool absentIsEmpty = false) {
        if (!list) {
            if (!absentIsEmpty) complete_ = false;
            return;
        }
        AddJoined(*list, [this](const T& item) { Add(item); });
    }
    // Commas stand only between the items of one list, so {1,2,3} gives "1,2,3" and whatever is
    // added next follows directly. A separator at the end or between fields would change the
    // digests.
    template <class T, class Fn>
    void AddJoined(const std::vector<T>& items, Fn&& addItem) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (i > 0) out_ += ',';
            addItem(items[i]);
        }
    }

    // A text another subsystem makes of a list; `absentIsEmpty` where that subsystem takes an
    // absent list as an empty one.
    template <class T, class Fn>
    void AddProvided(const EncryptPrefs::List<T>& list, bool absentIsEmpty, Fn&& text) {
        if (!list && !absentIsEmpty) {
            complete_ = false;
            return;
        }
        // Both arms yield a vector by value, so `text` works on a copy or on a temporary empty
        // list and the record stays untouched.
        out_ += text(list ? *list : std::vector<T>{});
    }
    // For lists that are appended by hand. It only clears the flag and does not leave the link, so
    // each caller still tests the list before dereferencing it.
    void Require(bool present) {
        if (!present) complete_ = false;
    }

private:
    std::string& out_;
    bool complete_ = true;
};

// Added at most once per record: either at the very start, for the versions StartsWithBaseText
// names, or from the "4.0" link. The versions that start with it enter the chain behind that link.
void AddBaseText(DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys& k) {
    // The offset is added in double arithmetic, so a large total does not wrap at 32 bits. The
    // same holds for picksPS below.
    t.Add(r.totalPicks + k.picksOffset);
    t.Add(r.currentPicks);
    t.Add(k.firstText);
    t.Add(k.secondText);
    t.Add(k.secondText);
    t.Add(k.firstText);
    t.Add(r.truePicks);
    t.Add(r.activePickaxe);
    // This list and the two others read with `true` below are kept fields whose default is absent,
    // and a snapshot leaves them so. Without the flag no new save could be digested.
    t.AddList(r.ppsItemLevels, true);
    t.Add(r.firstLaunch);
    t.Add(r.picksPS + k.ppsOffset);
    t.Add(r.lastSaveTime);
    t.Add(r.totalBlocks);
    t.Add(r.lastAdDayOfTheYear);
    // The inventories, achievements, biomes and pickaxes read here default to absent and are
    // required, so they must be filled in, if only with an empty list, before the record is
    // digested.
    t.AddList(r.activeBlockInventory);
    t.AddList(r.achievementsEarned);
    t.Add(r.lastShareDayOfTheYear);
    t.AddList(r.totalBlockInventory);
    t.AddList(r.GachievementsEarned);
    t.AddList(r.biomesUnlocked);
    t.Add(r.randPPSitem);
    t.Add(r.platformID);
    t.AddList(r.pickAxesUnlocked);
    t.AddList(r.upgradeItemsUnlocked, true);
    t.AddList(r.ppsUnlocksLevels, true);
    t.Add(r.randBlockPPSitemIndex);
    t.Add(r.randPPSitemCost);
    t.Add(r.totalBlocksBroken);
    t.Add(r.chestsOpened);
    t.Add(r.glassPicksBroken);
    t.Add(r.onFireCount);
    t.Add(r.creepersExploded);
    t.Add(r.currentSMChestCostText);
    t.Add(r.currentSMChestCost);
    t.Add(r.IsChestPending);
    t.Add(r.blockDoublerEnabled);
    t.Add(r.FuelMultiplier);
    t.Add(r.LighterMultiplier);
    t.Add(r.onFireCoolDown);
}

// ---- The chain ----

using LinkFn = void (*)(DigestWriter&, const EncryptPrefs&, const EncryptPrefs::DigestKeys&);

// The initializer_list does not own its array. That array lives as long as kChain because each
// link is brace-initialised in place; links built at run time, say in a vector, would be left with
// a dangling list.
struct Link {
    std::initializer_list<std::string_view> versions;  // the versions that enter the chain here
    // A plain function pointer, which only captureless lambdas convert to; that is why the writer,
    // the record and the keys all arrive as arguments.
    LinkFn append;
};

// Newest first, and the order is what makes the chain work: a "4.4" record enters at its own link
// and runs through every link below it, the "4.0" one included. Fields digested from a new version
// on need a new link at the top; put into an existing link, they would also change the text of the
// older records that pass through it.
const Link kChain[] = {
    {{"5.4"},
     [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) {
         t.Add(r.luckyPortalCurrentHealthRemaining);
         t.AddList(r.eventChestsOpened);
         t.AddList(r.specificChestsOpened);
         t.Add(r.isLuckyPortalPending);
         t.AddList(r.totalBlocksBrokenArray);
         t.AddList(r.biomesTimeUnlocked);
         t.AddProvided(r.missionGoals, false, MissionGoalTexts::GenerateHashString);
         t.AddProvided(r.eventBadges, true, EventBadgeTexts::GenerateHashString);
         t.Require(r.biomeTimers.has_value());
         // Needed although Require came first: an absent list must not be dereferenced. Each timer
         // adds its biome and then its seconds, with the comma only between timers.
         if (r.biomeTimers)
             t.AddJoined(*r.biomeTimers, [&t](const BiomeTimer& b) {
                 t.Add(b.biome);
                 t.Add(b.timeRemainingSeconds);
             });
     }},
    {{"5.3"},
     [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) {
         t.AddList(r.offersPurchased);
         t.AddList(r.eventPopupsSeen);
         t.AddList(r.teamSelectionPopupRunicPromotionClaimed);
         t.Require(r.adCostItemsWatched.has_value());
         if (r.adCostItemsWatched)
             t.AddJoined(*r.adCostItemsWatched, [&t](const AdCostSaveData& a) {
                 t.Add(a.AdsWatched);
                 t.Add(a.AdCostId);
             });
         // The team data is no optional list, so it contributes to every record that passes here.
         // The text Serialize makes is thereby part of the save format.
         t.Add(r.teamSaveData.Serialize());
     }},
    {{"5.2"},
     [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) {
         t.AddList(r.newsMessagesPopupsSeen);
         t.Add(r.brSpecialOffer2019Claimed);
     }},
    {{"5.1", "5.0"},
     [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) {
         // Both are kept fields that a snapshot leaves at 0, so a new save adds "00" here. The
         // lines must stay all the same: older records carry their real counts, and new ones were
         // digested with the zeros.
         t.Add(r.winterOfferSmClaimed);
         t.Add(r.winterOfferLgClaimed);
     }},
    {{"4.9"},
     [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) {
         t.Add(r.harvestOfferSmClaimed);
         t.Add(r.harvestOfferLgClaimed);
     }},
    {{"4.8"},
     [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) {
         t.Add(r.spookySpecialOfferClaimed);
         t.Add(r.lastSpookyCandyInChest);
     }},
    {{"4.7"},
     [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) {
         t.Add(r.mlpSpecialOfferClaimed);
         t.Add(r.lastPurchaseDateUnix);
         t.AddList(r.pickaxeFeaturesPurchased);
         t.AddList(r.segments);
     }},
    {{"4.6", "4.5"},
     [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) {
         t.Add(r.lastBossSeasonEndTime);
         t.Add(r.BossSeasonKills);
         t.Add(r.lastSeasonalBossName);
         t.Add(r.lastSeasonalBossActive);
         t.Add(r.brSpecialOfferClaimed);
         t.Add(r.friendPickaxeInviteProgress);
     }},
    {{"4.4"},
     [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) {
         // Chests before pearls, although the members are declared the other way round. The order
         // of these calls is the format, so do not sort them to match the header.
         t.Add(r.enderChestsFromEnderChestPickaxe);
         t.Add(r.enderPearlsFromEnderChestPickaxe);
     }},
    {{"4.3"},
     [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) {
         t.Add(r.runicMachineLastDay);
         t.Add(r.runicMachineWatchCount);
     }},
    {{"4.2"},
     [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) {
         t.AddList(r.PencilGesturesUnlocked);
         t.AddList(r.DarkPencilGesturesUnlocked);
         t.Add(r.HasCollectedEnderFromDark);
         t.Add(r.HasCollectedRunicFromDark);
         t.Add(r.HasEnteredPencilSecretCode);
     }},
    {{"4.1"},
     [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) {
         t.Add(r.boostSecondsRemaining);
         t.Add(r.specialOfferClaimed);
     }},
    {{"4.0"},
     [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys& k) {
         // For "4.0" and newer the base text thus lands in the middle: a "4.1" record begins with
         // its boost seconds and offer flag, and the base text follows.
         AddBaseText(t, r, k);
         t.Add(r.SolarPickaxeCharges);
         t.Add(r.LunarPickaxeCharges);
         t.AddProvided(r.StatusEffects, true, StatusEffectTexts::GetHashString);
         t.AddProvided(r.CTAList, true, ConditionalCTATexts::GetHashString);
         t.Add(r.bossQueueList);
         t.AddProvided(r.mythicalItems, true, MythicalTexts::GenerateRealStringFromSerializing);
         t.Add(r.tutorialRunicClaimed);
         // Unlike the call two lines up, this one is given nothing from the record, so it must
         // return the same text when a record is checked as when it was saved.
         t.Add(MythicalTexts::GenerateStringFromSerializing());
         t.Add(r.pickSinkBlocksLeft);
         t.AddDate(r.pickSinkLastBlockEmpty);
         t.Add(r.pickSinkFreeRefills);
         t.Add(r.GOCPending);
         t.Add(r.pickSyncPicks);
         t.AddDate(r.discoveryLastProcTime);
         t.Add(r.discoveryBlockProgress);
         t.Add(r.RunicBuildUpForPickaxeExplosion);
         t.Add(r.previousSubscriber);
         t.Add(r.lastSessionSubscribed);
         t.AddList(r.snomonUnlocked);
         // Defaults to absent, not empty, and is required: a record entering at "4.0" or newer
         // cannot be digested until this list is set.
         t.AddList(r.lastGemRewardArray);
         t.Add(r.snowmonVisitTimer);
         t.AddDate(r.subStartDate);
         t.AddDate(r.subEndDate);
         t.AddDate(r.subLastDrawDate);
         t.Add(r.furnaceBoostLevel);
         t.Add(r.chestFcycle);
         // One call turns all three lists into a single text, so one absent list leaves out the
         // whole text and marks the record undigestable.
         t.Require(r.RecordIntList && r.RecordDoubleList && r.RecordStringList);
         if (r.RecordIntList && r.RecordDoubleList && r.RecordStringList)
             t.Add(RecordsController::GenerateSerializedString(*r.RecordIntList, *r.RecordDoubleList,
                                                               *r.RecordStringList));
     }},
    {{"3.9", "3.8", "3.7", "3.6", "3.5", "3.4"},
     [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) { t.AddList(r.SonosTracksListenedTo); }},
    {{"3.1"}, [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) { t.Add(r.AnvilStackCount); }},
    {{"3.0"},
     [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) {
         t.AddList(r.legacyRelicLevels);
         // Goes in as one number: 5 pearls and 7 dust add "12", not "57". Splitting a sum into
         // separate Add calls would fail the existing saves.
         t.AddSum({r.enderPearls, r.artDust});
         t.Add(r.isBetaSave);
         t.AddList(r.skillLevels);
         t.Add(r.skillPointsEarned);
         t.Add(r.skillPointsPending);
         t.Add(r.LastAbilityUsed);
         t.AddList(r.AbilitiesEquipped);
         t.AddList(r.AbilityCooldowns);
         t.AddList(r.rareKeyLevels);
         t.Require(r.AbilityContainers && r.AbilityAdditionalSlots && r.ArtifactAdditionalSlots);
         if (r.AbilityContainers && r.AbilityAdditionalSlots && r.ArtifactAdditionalSlots)
             t.Add(AbilitySaveTexts::GenerateSerializedString(*r.AbilityContainers, *r.AbilityAdditionalSlots,
                                                              r.BucketState, *r.ArtifactAdditionalSlots));
         t.Add(r.furnaceBlock);
         t.Add(r.furnaceQueueCount);
         t.Add(r.furnaceRemainingSecondsOnOp);
         t.Add(r.furnaceWasActive);
         // These four also form one sum. A large shuffle seed can push it past the 32-bit range,
         // where the wrap in AddSum decides the text.
         t.AddSum({r.chestShuffleSeed, r.chestDiscoverIndex, r.chestDiscoverProgress, r.artifactSlots});
         t.AddList(r.chestMemory);
         // A record with the default timers adds "-2,-2,-2,-2" here, so the number of entries
         // counts as much as their values.
         t.AddList(r.chestTimers);
         t.AddList(r.chestSizes);
         t.AddList(r.freeChestTimers);
         t.AddList(r.artifactSeeds);
         t.AddList(r.artifactPower);
         t.AddList(r.artifactState);
         t.AddList(r.artifactCreateId);
         t.AddList(r.skillTreePrestigeLevels);
         t.Add(r.furnaceBoostTime);
         t.Add(r.furnaceQueueTotal);
     }},
    {{"2.23"},
     [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) {
         t.AddList(r.easterUIEggsCollected);
         t.Add(r.bunnyDefeats);
     }},
    {{"2.22", "2.20", "2.19"}, [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) { t.Add(r.ocelotsPetted); }},
    {{"2.18"},
     [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) {
         t.Add(r.customID);
         t.Add(r.totalRunicEarnedFromOfferwall);
         t.AddSum({r.daysRewardedStreak, r.lastDailyDayRewarded, r.maxRewardStreak});
     }},
    {{"2.15"},
     [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) {
         t.Add(r.chestMemPickaxeLg);
         t.Add(r.HopperLevel);
     }},
    {{"2.14"},
     [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) {
         t.Add(r.totalRunicFound);
         t.Add(r.runicFoundInThreshold);
         t.Add(r.validIAPsPurchased);
         t.AddDate(r.runicThreshold);
         t.Add(r.chestMemPickaxe);
         t.Add(r.chestMemUpgrade);
         t.Add(r.totalAdViews);
         // The drill counter is not part of this sum; it goes in by itself in the "2.00" link.
         t.AddSum({r.potionUsageCounter, r.spellUsageCounter, r.tntUsageCounter});
         t.Add(r.touchPicks);
         t.Add(r.critStrikes);
     }},
    {{"2.00"},
     [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) {
         t.Add(r.runicSaleOffered);
         t.Add(r.runicSaleEnabled);
         t.Add(r.critHitPotionCounter);
         t.Add(r.drillUsageCounter);
         t.AddSum({r.tumbleweedKilled, r.starfishKilled, r.guardianKilled, r.asteroidKilled});
         t.Add(r.pendingPicks);
         t.AddList(r.pickaxeLevels);
         t.AddList(r.ppsEquipmentLevels);
         t.AddList(r.ppsCompanionLevels);
         t.AddList(r.seasonalItemLevels);
         t.AddList(r.chestTreasures);
         t.AddList(r.seasonalTreasures);
         t.Add(r.prestigeLevel);
         t.Add(r.BlockDoublerLevel);
         t.Add(r.tntLevel);
         t.Add(r.potionLevel);
         t.Add(r.enchantLevel);
         t.Add(r.drillLevel);
         t.AddSum({r.potionCoolDown, r.tntCoolDown, r.enchantCoolDown, r.drillCoolDown});
         t.AddList(r.biomeItems);
         t.Add(r.totalRunicEarned);
         t.Add(r.runicDust);
         // The name of the writing game version is digested, so it must be set before EncryptSalt
         // runs and be loaded back unchanged.
         t.Add(r.AppVersion);
     }},
    {{"1.18", "1.17", "1.16", "1.15"},
     [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) {
         t.Add(r.validatedIAPpurchased);
         t.Add(r.processingPendingIAPS);
     }},
    {{"1.14", "1.13"},
     [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) {
         t.Add(r.user_guid);
         // Because this flag is digested, CheckForLoad may clear it only after the digest has been
         // compared.
         t.Add(r.updateRequired);
         t.Add(r.specialEventList);
     }},
    {{"1.12", "1.11", "1.10", "1.09"}, [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) { t.Add(r.magicCrumbs); }},
    {{"1.08", "1.07", "1.06"},
     [](DigestWriter& t, const EncryptPrefs& r, const EncryptPrefs::DigestKeys&) {
         // Every digestable record ends with this link, so SaveVersion both picks the entry link
         // and stands in the text. finalHash is in no link, which lets Snapshot store it after
         // digesting.
         t.Add(r.SaveVersion);
         t.Add(r.iAPsPurchased);
     }},
};

// The 23 oldest versions begin with the base text; the others carry it in link 13 or not at all.
bool StartsWithBaseText(std::string_view v) {
    // Exactly the versions whose links come after the "3.9" to "3.4" one. The texts are compared
    // whole, not as numbers, so "1.10" and "2.00" must keep their zeros. A new version does not
    // belong here, as it receives the base text through the "4.0" link.
    for (std::string_view old : {"3.1", "3.0", "2.23", "2.22", "2.20", "2.19", "2.18", "2.15", "2.14", "2.00", "1.18",
                                 "1.17", "1.16", "1.15", "1.14", "1.13", "1.12", "1.11", "1.10", "1.09", "1.08", "1.07",
                                 "1.06"})
        if (v == old) return true;
    return false;
}

// The link a version enters at, or nothing for a text that is no version.
std::optional<size_t> EntryLink(const EncryptPrefs::Text& version) {
    // A record without a version is treated like one of unknown version.
    if (!version) return std::nullopt;
    // The first match wins, so a version must be listed in one link only; listed twice, it would
    // enter at the newer link and take on text its saves were not made with.
    for (size_t i = 0; i < std::size(kChain); ++i)
        for (std::string_view v : kChain[i].versions)
            if (v == *version) return i;
    return std::nullopt;
}

} // namespace

// ---- Digest ----

std::optional<std::string> EncryptPrefs::EncryptSalt() {
    // Clearing first keeps a second call from appending to the text of the first, which matters
    // because CheckForLoad digests a known version twice. After an unknown version, DigestText()
    // is empty.
    digestText_.clear();
    const auto entry = EntryLink(SaveVersion);
    if (!entry) {
        // A version this build does not know enters no link and is never digested, so no stored
        // digest (not even that of the empty text) can make it pass.
        ResetNewVariables();
        return std::nullopt;
    }
    digestText_.reserve(4096);
    // Writes straight into the member, so DigestText() still shows the partial text of a record
    // that turned out incomplete.
    DigestWriter text(digestText_);
    if (StartsWithBaseText(*SaveVersion)) AddBaseText(text, *this, digestKeys_);
    // Runs from the entry link to the end without a stop: "1.14" takes its own link and the two
    // after it, "5.4" takes the whole chain.
    for (size_t i = *entry; i < std::size(kChain); ++i) kChain[i].append(text, *this, digestKeys_);
    if (!text.Complete()) return std::nullopt;
    return SecurityController::SHAEncrypt(digestText_);
}

// Takes the record by non-const reference because digesting rewrites its digest text and, for an
// unknown version, puts newer members back to their defaults.
bool EncryptPrefs::checkHash(EncryptPrefs& record) {
    const auto digest = record.EncryptSalt();
    // A missing digest on either side fails the check. The comparison is exact, so a stored digest
    // in upper-case hex would not match.
    return digest && record.finalHash && *digest == *record.finalHash;
}

EncryptPrefs::LoadCheck EncryptPrefs::CheckForLoad(EncryptPrefs& record) {
    // A known version that cannot be digested lacks a list; an unknown one simply never passes.
    if (save_version::IndexOf(record.SaveVersion) >= 0 && !record.EncryptSalt()) return LoadCheck::Incomplete;
    // Digests again, with the same result for a known version, since nothing changed in between.
    // An unknown version skips the test above, gets no digest here and ends as DigestMismatch.
    if (!checkHash(record)) return LoadCheck::DigestMismatch;
    // Must follow the check: from version "1.13" on the flag is part of the digested text. If it
    // was set, the record no longer matches its finalHash afterwards, so a second check of the
    // same object would fail.
    if (record.SaveVersion != kSaveVersion) record.updateRequired = false;
    return LoadCheck::Passed;
}
