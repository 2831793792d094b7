/*
 * Collects reflected fields marked as balance values into a table keyed by balance name, and
 * writes default values back through it. Init gathers the fields of the data assets and then loads
 * the defaults; RefreshData needs both, as it matches them by name, sets the fields on their
 * owners and tells the listeners. The upload, download and preview operations run Init again and
 * pick one asset's entries by comparing owner addresses. All of them work on the single instance
 * held by Core.
 */
#include "state/BrelvoxCoreGameBalance.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/ReflectionHelpers.h"
#include "core/ScriptableSingleton.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "state/GameBalanceAttribute.h"

namespace {

// The pointers lead into the type's own field list, so they are valid only as long as that type
// is.
std::vector<const ReflectedField*> FieldsOf(const ReflectedType& type) {
    std::vector<const ReflectedField*> fields;
    for (const ReflectedField& f : type.fields) fields.push_back(&f);
    return fields;
}

// Kept inside a function so that it exists from the first use, whatever the order in which other
// statics are set up.
std::unique_ptr<BrelvoxCoreGameBalance>& Core() {
    static std::unique_ptr<BrelvoxCoreGameBalance> core;
    return core;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    // For " True" followed by a line end, first is 1 and the last kept character is at 4, which
    // gives a length of 4. A last character is sure to exist, since a first one was found.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Booleans are read as the text "True" or "False" in any case, with surrounding blanks.
std::optional<bool> ParseBool(const std::string& text) {
    std::string t = Trimmed(text);
    // The unsigned parameter matters: tolower is undefined for negative char values.
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (t == "true") return true;
    if (t == "false") return false;
    return std::nullopt;
}

// The preview's line of a value: a text as it is, anything else as compact JSON.
std::string PreviewText(const std::any& value) {
    // Taken first, because dumping a text as JSON would put quotes round it.
    if (const auto* s = std::any_cast<std::string>(&value)) return *s;
    nlohmann::json j;
    if (const auto* b = std::any_cast<bool>(&value)) j = *b;
    else if (const auto* i = std::any_cast<int32_t>(&value)) j = *i;
    else if (const auto* l = std::any_cast<int64_t>(&value)) j = *l;
    else if (const auto* f = std::any_cast<float>(&value)) j = *f;
    else if (const auto* d = std::any_cast<double>(&value)) j = *d;
    else if (const auto* doc = std::any_cast<nlohmann::json>(&value)) j = *doc;
    // An empty value, or one of a type not tested above, such as a list, leaves the document null
    // and prints as null.
    return j.dump();
}

} // namespace

BrelvoxCoreGameBalance& BrelvoxCoreGameBalance::Instance() {
    if (!Core()) Core() = std::make_unique<BrelvoxCoreGameBalance>();
    return *Core();
}

// References from Instance are dead after this, and the next call builds an empty object. The
// event is static and would keep its listeners, so it is cleared separately.
void BrelvoxCoreGameBalance::ResetForTests() {
    Core().reset();
    OnGameBalanceRefreshed.Clear();
}

// ---- gathering ----

void BrelvoxCoreGameBalance::Init() {
    // The table is not emptied first: entries of the same name are replaced, and those added
    // through CacheSingleClassAttributes for other names stay.
    for (const ReflectedType* type : ReflectionHelpers::GetAllDerivedTypes(kDataAssetBase))
        CacheTypeAttributes(*type, nullptr, true);
    InitDefaults();
}

void BrelvoxCoreGameBalance::InitDefaults() {
    // Emptied first, so that a key missing from the new balance does not linger.
    DefaultGameBalanceDictionary.clear();
    GameBalanceBaseController::Instance().FormatGameBalanceDictionary(DefaultGameBalanceDictionary, true);
}

// Gathers from an object the caller owns, and its lists are not split. The object has to live as
// long as its entries are used, because RefreshData writes through the stored pointer.
void BrelvoxCoreGameBalance::CacheSingleClassAttributes(const ReflectedType& type, void* instance) {
    CacheTypeAttributes(type, instance, false);
}

void BrelvoxCoreGameBalance::CacheTypeAttributes(const ReflectedType& type, void* owner, bool isAsset) {
    std::shared_ptr<engine::Asset> asset;
    if (isAsset) {
        // The first asset of the type in the data-asset folder owns its fields.
        asset = engine::Resources::LoadAsset(Brelvox::kDataAssetFolder + type.name);
        // Stays null when the asset is not found; the entries are then still made, with empty
        // values, and RefreshData logs them as not settable.
        owner = asset.get();
    }
    for (const ReflectedField* field :
         ReflectionHelpers::GetAllFieldsWithCustomAttributesOnType(type.name, GameBalanceAttribute::kMarker)) {
        // A field with several balance marks is gathered once under each name.
        for (size_t m = 0; m < field->markers.size(); ++m) {
            if (!ReflectionHelpers::IsMarker(field->markers[m], GameBalanceAttribute::kMarker)) continue;
            // Marks and their arguments are matched by index; a mark beyond the end of the
            // arguments gets an empty one.
            GameBalanceAttribute mark{m < field->markerArgs.size() ? field->markerArgs[m] : std::string()};
            GameBalanceEntry entry;
            entry.typeOfEntry = field->typeName;
            entry.valueOfEntry = field->get && owner ? field->get(owner) : std::any();
            entry.baseFieldInfo = field;
            entry.classObjectOfEntry = owner;
            // An asset may ask for its lists to be split: one entry per named element besides the
            // list's own.
            const auto* list = std::any_cast<ReflectedList>(&entry.valueOfEntry);
            // The pointer form of the cast gives null for anything but a list instead of throwing.
            // A list can only have come from an owner, so the owner is not null when its flag is
            // read.
            entry.shouldDecoupleLists = isAsset && list && ReflectionHelpers::ValueOfVariableByString<bool>(
                                                               "shouldDecoupleListAsGameBalance", FieldsOf(type), owner);
            const std::string name = mark.GetName();
            // Copied and not moved, because list points into this entry's own value and is used on
            // the next line. A later field with the same name replaces an earlier one.
            GameBalanceFieldsCached[name] = entry;
            if (entry.shouldDecoupleLists) CacheListElements(name, *field, *list, owner);
        }
    }
}

// Adds nothing when the element type is unknown to reflection or has no field called "name", since
// the keys are made from that field.
void BrelvoxCoreGameBalance::CacheListElements(const std::string& name, const ReflectedField& field,
                                               const ReflectedList& list, void* owner) {
    const ReflectedType* elementType = nullptr;
    for (const ReflectedType* t : ReflectionHelpers::GetAllTypes())
        if (t->name == list.elementType) elementType = t;
    if (!elementType) return;
    const std::vector<const ReflectedField*> fields = FieldsOf(*elementType);
    const bool named = std::any_of(fields.begin(), fields.end(), [](const ReflectedField* f) { return f->name == "name"; });
    if (!named) return;
    for (const void* element : list.elements) {
        GameBalanceEntry entry;
        entry.typeOfEntry = elementType->name;
        entry.valueOfEntry = element;
        entry.baseFieldInfo = &field;
        // The owner is the asset and not the element, so ValuesOwnedBy finds the elements together
        // with the asset's other values.
        entry.classObjectOfEntry = owner;
        entry.ListObjectThisBelongsTo = list.list;
        // An element named Gold in a list cached as Chests gets the key Chests_Gold. Two elements
        // with the same name share a key, and the later one stays.
        GameBalanceFieldsCached[name + "_" + ReflectionHelpers::ValueOfVariableByString<std::string>("name", fields, element)] =
            std::move(entry);
    }
}

// ---- writing defaults back ----

void BrelvoxCoreGameBalance::RefreshData() {
    for (const auto& [key, value] : DefaultGameBalanceDictionary) {
        auto it = GameBalanceFieldsCached.find(key);
        // Elements of split lists are passed over: their field is the whole list, so setting one
        // would write a single element's value over it.
        if (it == GameBalanceFieldsCached.end() || it->second.ListObjectThisBelongsTo) continue;
        const GameBalanceEntry& entry = it->second;
        // Caught per key, so one value that cannot be set is logged and the rest are still
        // applied.
        try {
            if (!entry.baseFieldInfo || !entry.baseFieldInfo->set || !entry.classObjectOfEntry)
                throw std::runtime_error("the field cannot be set");
            entry.baseFieldInfo->set(entry.classObjectOfEntry, DeserializeObjectFromType(value, entry.typeOfEntry));
        } catch (const std::exception& e) {
            engine::Debug::Log("ERROR: Unable to set for " + key + " " + e.what());
        }
    }
    // Sent once, after the whole pass, even if some fields failed.
    OnGameBalanceRefreshed.Invoke();
}

// Text that cannot be read as the wanted form is returned as the plain string, leaving the field's
// setter to take or refuse it.
std::any BrelvoxCoreGameBalance::DeserializeObjectFromType(const std::string& value, const std::string& type) {
    if (type == "bool") {
        if (std::optional<bool> b = ParseBool(value)) return *b;
        return value;
    }
    // Parses without exceptions, and bad input is marked as discarded: 12 becomes a JSON number,
    // while a bare word falls through as text.
    nlohmann::json document = nlohmann::json::parse(value, nullptr, false);
    if (document.is_discarded()) return value;
    return document;
}

// ---- the data assets' tool operations ----

GameBalanceBaseController::Values BrelvoxCoreGameBalance::ValuesOwnedBy(const void* owner) const {
    GameBalanceBaseController::Values values;
    for (const auto& [key, entry] : GameBalanceFieldsCached)
        if (entry.classObjectOfEntry == owner) values[key] = entry.valueOfEntry;
    return values;
}

GameBalanceBaseController::Values BrelvoxCoreGameBalance::GetDictionaryValuesForClassInstance() const {
    return ValuesOwnedBy(this);
}

void BrelvoxCoreGameBalance::UploadGameBalance(const engine::Asset& asset, bool wipeConditionals) {
    BrelvoxCoreGameBalance& core = Instance();
    // The table holds values as they were when gathered, so it is rebuilt to send the asset's
    // present ones.
    core.Init();
    GameBalanceBaseController::Instance().UpdateServerGameBalanceValues(core.ValuesOwnedBy(&asset), wipeConditionals);
}

void BrelvoxCoreGameBalance::DownloadGameBalance(const engine::Asset& asset, bool& showPreview) {
    BrelvoxCoreGameBalance& core = Instance();
    core.Init();
    // An open preview would show the values from before the download, so it is closed.
    showPreview = false;
    GameBalanceBaseController::Instance().DownloadGameBalanceForValues(core.ValuesOwnedBy(&asset));
}

void BrelvoxCoreGameBalance::TogglePreviewGameBalance(const engine::Asset& asset, bool& showPreview,
                                                      std::string& previewString) {
    // The second press only closes the preview and gathers nothing.
    if (showPreview) {
        showPreview = false;
        previewString.clear();
        return;
    }
    BrelvoxCoreGameBalance& core = Instance();
    core.Init();
    previewString.clear();
    // One line per entry, with the value but not its name.
    for (const auto& [key, value] : core.ValuesOwnedBy(&asset)) previewString += PreviewText(value) + "\n";
    showPreview = true;
}
