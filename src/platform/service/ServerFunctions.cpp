// The registry of server functions and the built-in ones the game calls. Their rules are written
// down in docs/backend.md; keep the two together.
#include "platform/service/ServerFunctions.h"

#include <cmath>
#include <limits>

#include "platform/service/BackendService.h"
#include "platform/service/ServiceJson.h"
#include "platform/service/Store.h"
#include "platform/service/TeamEvent.h"
#include "platform/service/TitleConfig.h"

namespace platform::service {

// Registering a name a second time replaces the earlier handler without an error, so the last
// registration wins.
void ServerFunctions::Register(const std::string& name, ServerFunction function) {
    functions_[name] = std::move(function);
}

// The pointer leads into the map's own node. Later registrations of other names leave it valid,
// and registering the same name again changes what it points to.
const ServerFunction* ServerFunctions::Find(const std::string& name) const {
    auto it = functions_.find(name);
    return it == functions_.end() ? nullptr : &it->second;
}

namespace {

// Both functions that touch the save use this key: CheckAndSave writes the record as base64 and
// VersionCheck hands that stored form out undecoded.
const char* kSaveKey = "saveData";
// The save record's JSON text; its base64 form must still fit a stored value.
const TextRule kSaveTextRule{1, ServiceLimits::kMaxValueBytes / 4 * 3, Charset::Any};
const TextRule kVersionRule{0, 32, Charset::Id};

// A call without an argument arrives as null and reads as an empty object. That object is static
// because a reference is returned; in the other case the result is the caller's own value and
// lives only as long as it does.
const json& ObjectArgs(const json& args) {
    static const json empty = json::object();
    if (args.is_null()) return empty;
    if (!args.is_object()) throw FunctionError("InvalidArguments", "the argument must be a JSON object");
    return args;
}

// None means either that the title has no such key or that its text does not parse, so callers
// treat a malformed value like an absent one. A stored JSON null does come back as a value, which
// is why callers test the type as well.
std::optional<json> TitleJson(StoreTx& tx, const char* key) {
    auto text = tx.GetTitleValue(key);
    if (!text) return std::nullopt;
    return ParseJson(*text, ServiceLimits::kMaxDepth);
}

// "4.18.10" is later than "4.18.9": dotted parts compare as numbers where both are numbers.
int CompareVersions(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        const size_t ei = std::min(a.find('.', i), a.size()), ej = std::min(b.find('.', j), b.size());
        const std::string pa = i < a.size() ? a.substr(i, ei - i) : "0", pb = j < b.size() ? b.substr(j, ej - j) : "0";
        const bool na = !pa.empty() && pa.find_first_not_of("0123456789") == std::string::npos;
        const bool nb = !pb.empty() && pb.find_first_not_of("0123456789") == std::string::npos;
        // Eighteen digits always fit a long long, so stoll cannot throw here. Longer parts and
        // parts with other characters are compared as text instead.
        if (na && nb && pa.size() <= 18 && pb.size() <= 18) {
            const long long x = std::stoll(pa), y = std::stoll(pb);
            if (x != y) return x < y ? -1 : 1;
        } else if (pa != pb) {
            return pa < pb ? -1 : 1;
        }
        // Stepping past the dot can put the index beyond the end of the shorter version. The find
        // above then gives npos, which min turns back into the size.
        i = ei + 1;
        j = ej + 1;
    }
    return 0;
}

// ---- the further-on rule of cloud copies ----

struct Progress {
    // These four fields are listed in the order in which FurtherOn weighs them; a later one counts
    // only when those before it are equal.
    int64_t pickaxeLevels = 0;
    int64_t missionsCompleted = 0;
    int64_t chestsOpened = 0;
    double totalBlocks = 0;
};

// Text, fractions, booleans and null count as 0, so one odd entry in a client's record does not
// fail the whole call.
int64_t WholeOr0(const json& v) { return v.is_number_integer() ? v.get<int64_t>() : 0; }

// Works on any JSON object: a member that is absent or of another type leaves its measure at 0.
// Pickaxe levels [3, 5, 2] add up to 10, and the missions are summed over the badges in the same
// way.
Progress Measure(const json& record) {
    Progress p;
    if (auto it = record.find("pickaxeLevels"); it != record.end() && it->is_array())
        for (const auto& level : *it) p.pickaxeLevels += WholeOr0(level);
    if (auto it = record.find("eventBadges"); it != record.end() && it->is_array())
        for (const auto& badge : *it)
            if (badge.is_object() && badge.contains("missionsCompleted")) p.missionsCompleted += WholeOr0(badge["missionsCompleted"]);
    if (auto it = record.find("chestsOpened"); it != record.end()) p.chestsOpened = WholeOr0(*it);
    if (auto it = record.find("totalBlocks"); it != record.end() && it->is_number()) p.totalBlocks = it->get<double>();
    return p;
}

// True when `a` is further on than `b`: the first measure that differs decides; equal on all
// four is not further on.
bool FurtherOn(const json& a, const json& b) {
    // Levels 10 with 0 missions beat levels 9 with 40 missions, because the first difference ends
    // the comparison. CheckAndSave passes the stored copy as `a`, so on a full tie the new copy is
    // written.
    const Progress x = Measure(a), y = Measure(b);
    if (x.pickaxeLevels != y.pickaxeLevels) return x.pickaxeLevels > y.pickaxeLevels;
    if (x.missionsCompleted != y.missionsCompleted) return x.missionsCompleted > y.missionsCompleted;
    if (x.chestsOpened != y.chestsOpened) return x.chestsOpened > y.chestsOpened;
    return x.totalBlocks > y.totalBlocks;
}

// ---- the functions ----

json UnixCheck(FunctionContext& ctx, const json&) { return {{"unixtime", ctx.nowMs / 1000}}; }

// Gathers what the client needs at start in one read-only call. A title value that is absent or
// does not parse leaves its member out of the answer instead of failing the call.
json VersionCheck(FunctionContext& ctx, const json& raw) {
    const json& args = ObjectArgs(raw);
    // The result is dropped on purpose: the call only refuses a platform that is not text or
    // breaks the rule.
    OptionalTextArg(args, "platform", kVersionRule);
    const std::string version = OptionalTextArg(args, "version", kVersionRule).value_or("");
    json out = {{"unixtime", ctx.nowMs / 1000}};
    // A session that logged in some other way is told the custom id its account is linked to.
    const auto custom = ctx.tx.Identities(ctx.playerId, IdKind::Custom);
    if (!custom.empty() && ctx.loginKind != IdKind::Custom) out["LinkedCustomID"] = custom.front();
    // The value goes out as it is stored, still in base64.
    if (auto save = ctx.tx.GetData(ctx.playerId, kSaveKey)) out["LoadData"] = save->value;
    if (auto v = TitleJson(ctx.tx, "rateDisabled"); v && v->is_boolean()) out["rateDisabled"] = *v;
    // This value is passed on as plain text, while the title values around it are parsed and
    // embedded as JSON.
    if (auto v = ctx.tx.GetTitleValue("EventPayload"); v && !v->empty()) out["EventPayload"] = *v;
    if (auto v = TitleJson(ctx.tx, "BossData")) out["BossData"] = *v;
    if (auto v = TitleJson(ctx.tx, "PickaxeData")) out["PickaxeData"] = *v;
    // The offerwall is open unless the title closes it.
    const auto offerwall = TitleJson(ctx.tx, "OfferwallAvailable");
    // Only a JSON boolean counts here. A missing value, or the text "false" in quotes, leaves it
    // open.
    out["OfferwallAvailable"] = offerwall && offerwall->is_boolean() ? offerwall->get<bool>() : true;
    if (auto v = TitleJson(ctx.tx, "AppVersions"); v && v->is_object() && !version.empty()) {
        const std::string latest = v->value("latest", "");
        // Strictly later only: a client on the latest version, or on one beyond it, gets none of
        // the update members.
        if (!latest.empty() && CompareVersions(latest, version) > 0) {
            out["UpdateAvailable"] = true;
            out["latest"] = latest;
            if (auto f = v->find("force-list"); f != v->end() && f->is_array()) out["force-list"] = *f;
            if (auto t = v->find("latest-text"); t != v->end() && t->is_string()) out["latest-text"] = *t;
        }
    }
    return out;
}

// Answers "saved", "not_saved" with the stored copy, or "need_customID_reauth"; only the first of
// these writes. The refusals that throw all come before the store is touched.
json CheckAndSave(FunctionContext& ctx, const json& raw) {
    const json& args = ObjectArgs(raw);
    // Base64 turns 3 bytes into 4 characters, so with a value limit of 1000 the text may take 750
    // bytes and encodes to exactly 1000.
    const std::string saveText = TextArg(args, "saveData", kSaveTextRule);
    if (auto key = OptionalTextArg(args, "saveDataKey", {1, 64, Charset::Id}); key && *key != kSaveKey)
        throw FunctionError("InvalidArguments", "saveDataKey must be \"saveData\"");
    OptionalTextArg(args, "custom_id", {0, 100, Charset::Id});
    // The linking form names the account the device used before; that account is not touched
    // here (a ticket reaches only its own player's data), so the id is only checked.
    const bool linking = OptionalTextArg(args, "previousPlayFabId", {0, 32, Charset::Id}).has_value();
    // Parsed only to prove that it is an object and to measure it. What gets stored is the
    // client's text byte for byte, which the comparison in the linking form relies on.
    const auto incoming = ParseJson(saveText, ServiceLimits::kMaxDepth);
    if (!incoming || !incoming->is_object()) throw FunctionError("InvalidSaveData", "saveData is not a save record");

    json out = json::object();
    const auto custom = ctx.tx.Identities(ctx.playerId, IdKind::Custom);
    if (!custom.empty()) out["custom_id"] = custom.front();
    // An account with a custom id takes ordinary saves only from sessions that logged in with one.
    // Other sessions are told which id to use, and nothing is written. The linking form skips this
    // test; an empty previous id still counts as linking, null does not.
    if (!linking && !custom.empty() && ctx.loginKind != IdKind::Custom) {
        out["resultMessage"] = "need_customID_reauth";
        out["linked_customID_reauth"] = custom.front();
        return out;
    }
    // With no stored copy there is nothing to lose, and the new one is written straight away.
    if (auto stored = ctx.tx.GetData(ctx.playerId, kSaveKey)) {
        auto text = Base64Decode(stored->value);
        auto record = text ? ParseJson(*text, ServiceLimits::kMaxDepth) : std::nullopt;
        if (!record || !record->is_object()) {
            ctx.Log("the stored copy did not decode; the new copy replaces it");
        } else if (linking ? *text != saveText : FurtherOn(*record, *incoming)) {
            // The stored text goes back decoded, in the same form as the client's own saveData, so
            // that both copies can be compared.
            out["resultMessage"] = "not_saved";
            out["conflictSave"] = *text;
            ctx.Log(linking ? "the account holds a copy: the player chooses" : "the stored copy is further on");
            return out;
        }
    }
    ctx.tx.PutData(ctx.playerId, kSaveKey, Base64Encode(saveText), "Private", ctx.nowMs);
    out["resultMessage"] = "saved";
    ctx.Log("saved");
    return out;
}

// A JSON null answer means there is nothing newer for this client; otherwise the whole document is
// returned.
json RetrieveGameBalance(FunctionContext& ctx, const json& raw) {
    const json& args = ObjectArgs(raw);
    const std::string version = TextArg(args, "gb_version_string", {0, 64, Charset::Any});
    // A client that sends no minor version counts as 0, so it receives a document numbered 1 or
    // higher.
    const int64_t minor = IntArg(args, "gb_minor_version_int", INT32_MIN, INT32_MAX, 0);
    auto doc = TitleJson(ctx.tx, "GameBalance");
    if (!doc || !doc->is_object()) return nullptr;
    // Only a newer copy of the client's own version: other versions do not fit its build.
    if (doc->value("GameBalanceVersionString", "") != version) return nullptr;
    // A document without a minor number reads as 0. Equal numbers also give null, so the same copy
    // is not sent twice.
    if (doc->value("GameBalanceMinorVersionNumber", int64_t{0}) <= minor) return nullptr;
    return *doc;
}

// Statistics are 32-bit: a fraction is cut off and a value past the range is held at its end.
int64_t ToStatistic(const json& v, const std::string& name) {
    // The unsigned case is tested first because a value above the signed 64-bit range would turn
    // negative in the conversion and end at the wrong limit. 3000000000 becomes 2147483647.
    if (v.is_number_integer()) {
        if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) return INT32_MAX;
        return std::clamp<int64_t>(v.get<int64_t>(), INT32_MIN, INT32_MAX);
    }
    // Truncation goes toward zero, so -7.9 gives -7. The clamp comes before the cast because
    // casting a double outside the target's range is undefined; NaN and infinities fall through to
    // the error.
    if (v.is_number_float() && std::isfinite(v.get<double>()))
        return static_cast<int64_t>(std::clamp(std::trunc(v.get<double>()), double(INT32_MIN), double(INT32_MAX)));
    throw FunctionError("InvalidStatistic", name + " must be a number");
}

json UpdateUserStatData(FunctionContext& ctx, const json& raw) {
    const json& args = ObjectArgs(raw);
    // The limit counts the team event's members too, since it is taken before they are set apart.
    if (args.size() > 64) throw FunctionError("InvalidArguments", "too many statistics");
    // The team event's members are its own (a choice, an addition); everything is checked first.
    const TeamStatUpdate team = TeamStatUpdate::Read(ctx, args);
    // Values are collected first and written in a second loop, so a bad name or value at the end
    // of the object throws before any statistic is put.
    std::vector<std::pair<std::string, int64_t>> values;
    for (const auto& [name, value] : args.items()) {
        if (TeamStatUpdate::IsTeamMember(name)) continue;
        if (!FitsRule(name, {1, 64, Charset::Name})) throw FunctionError("InvalidStatistic", "invalid statistic name");
        values.emplace_back(name, ToStatistic(value, name));
    }
    for (const auto& [name, value] : values) ctx.tx.PutStatistic(ctx.playerId, name, value, ctx.nowMs);
    // The count covers the plain statistics only. The answer is then handed to the team update,
    // which runs after they are written.
    json answer = {{"updated", values.size()}};
    team.Apply(ctx, answer);
    return answer;
}

// Adds to another account's statistics, where UpdateUserStatData sets the caller's own.
json UpdateOtherUserStatData(FunctionContext& ctx, const json& raw) {
    const json& args = ObjectArgs(raw);
    const std::string target = TextArg(args, "playerId", {16, 16, Charset::Id});
    // The target must pass two tests: the title lists it, and the store marks the account itself
    // as shared.
    const auto shared = SharedStatAccounts(ctx.tx);
    if (std::find(shared.begin(), shared.end(), target) == shared.end() || !ctx.tx.IsShared(target))
        throw FunctionError("NotSharedAccount", "only the title's shared accounts take statistics from players");
    auto stats = args.find("statistics");
    if (stats == args.end() || !stats->is_object() || stats->size() > 64)
        throw FunctionError("InvalidArguments", "statistics must be an object of increments");
    std::vector<std::pair<std::string, int64_t>> increments;
    const auto team = ReadTeamEvent(ctx.tx);
    for (const auto& [name, value] : stats->items()) {
        if (!FitsRule(name, {1, 64, Charset::Name})) throw FunctionError("InvalidStatistic", "invalid statistic name");
        // Without a team event no name is reserved. With one, both of its statistics are refused
        // here, or a client could raise them without contributing.
        if (team && (name == team->contributionStatistic || name == team->teamStatistic))
            throw FunctionError("InvalidStatistic", name + " is kept by the server: it moves only with contributions");
        // An unsigned value beyond the signed range reads as negative in the conversion and is
        // refused by the lower bound.
        if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > 1000000)
            throw FunctionError("InvalidStatistic", name + " must be a whole number from 0 to 1000000");
        increments.emplace_back(name, value.get<int64_t>());
    }
    // Many players add to one account: its row is held so no addition is lost.
    ctx.tx.LockPlayer(target);
    // The lock has to come before these reads. Otherwise two calls could both read 100, add 5 each
    // and both store 105.
    for (const auto& [name, add] : increments) {
        const int64_t now = ctx.tx.GetStatistic(target, name).value_or(0);
        // The sum is made in 64 bits and then held at the 32-bit end: 2147483000 plus 1000 is
        // stored as 2147483647.
        ctx.tx.PutStatistic(target, name, std::min<int64_t>(INT32_MAX, now + add), ctx.nowMs);
    }
    return {{"updated", increments.size()}};
}

} // namespace

// The flag is each handler's `writes`. A handler that begins to put data must be changed to true
// here, because false runs it in a read-only transaction.
void ServerFunctions::RegisterBuiltIns(ServerFunctions& functions) {
    functions.Register("UnixCheck", {false, UnixCheck});
    functions.Register("VersionCheck", {false, VersionCheck});
    functions.Register("CheckAndSave", {true, CheckAndSave});
    functions.Register("RetrieveGameBalance", {false, RetrieveGameBalance});
    functions.Register("UpdateUserStatData", {true, UpdateUserStatData});
    functions.Register("UpdateOtherUserStatData", {true, UpdateOtherUserStatData});
    RegisterSubscriptionFunctions(functions);
}

} // namespace platform::service
