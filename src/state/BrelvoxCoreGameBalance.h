#pragma once
// The balance editing tools: gather the data assets' fields that carry a balance mark (types
// registered with ReflectionHelpers as deriving from "ScriptableSingleton"), preview them, and
// hand them to the balance controller; write defaults from the controller back into the fields.
// An asset with shouldDecoupleListAsGameBalance also gets one entry per named element of each
// marked list ("<name>_<element name>"), which defaults do not write back. No field of the game
// carries a mark and the controller does nothing, so in this game the tools gather nothing and
// change nothing; nothing in play depends on them. Main thread only.
//
// A data-asset type's field getters and setters receive its asset (the engine::Asset loaded from
// "ScriptableObjects/<type>") as their object.
#include <any>
#include <string>

#include "engine/Delegate.h"
#include "state/GameBalanceBaseController.h"

namespace engine {
class Asset;
}
struct ReflectedField;
struct ReflectedList;
struct ReflectedType;

class BrelvoxCoreGameBalance {
public:
    // The base type name the data assets are registered under.
    static constexpr const char* kDataAssetBase = "ScriptableSingleton";

    struct GameBalanceEntry {
        std::string typeOfEntry;                        // the field's type name
        std::any valueOfEntry;                          // its value when gathered
        const ReflectedField* baseFieldInfo = nullptr;
        void* classObjectOfEntry = nullptr;             // the object that owns the field
        bool shouldDecoupleLists = false;
        const void* ListObjectThisBelongsTo = nullptr;  // none for a field entry
    };

    // In the order gathered; a name gathered again keeps its place.
    OrderedMap<std::string, GameBalanceEntry> GameBalanceFieldsCached;
    GameBalanceBaseController::Defaults DefaultGameBalanceDictionary;  // balance name -> value text
    std::any GameBalanceDerivedObject;                                // not used
    static inline engine::Event<> OnGameBalanceRefreshed{};

    static BrelvoxCoreGameBalance& Instance();
    static void ResetForTests();

    // Gathers the marked fields of every data-asset type, then the controller's defaults.
    void Init();
    void InitDefaults();
    // Gathers the marked fields of one object.
    void CacheSingleClassAttributes(const ReflectedType& type, void* instance);
    // Writes each default that has a field entry back into its field, then raises the refresh.
    void RefreshData();
    // The gathered values of the entries the core object itself owns.
    GameBalanceBaseController::Values GetDictionaryValuesForClassInstance() const;
    // A value of the type made from a stored value's text: a boolean is parsed ("True", "false",
    // ...); anything else is read as a JSON document (held as JSON). A text that cannot be read
    // comes back unchanged.
    static std::any DeserializeObjectFromType(const std::string& value, const std::string& type);

    // ---- the data assets' tool operations (Brelvox::ScriptableSingleton) ----
    static void UploadGameBalance(const engine::Asset& asset, bool wipeConditionals);
    static void DownloadGameBalance(const engine::Asset& asset, bool& showPreview);
    static void TogglePreviewGameBalance(const engine::Asset& asset, bool& showPreview, std::string& previewString);

private:
    void CacheTypeAttributes(const ReflectedType& type, void* owner, bool isAsset);
    // Element entries "<name>_<element name>" of a list the asset splits.
    void CacheListElements(const std::string& name, const ReflectedField& field, const ReflectedList& list, void* owner);
    GameBalanceBaseController::Values ValuesOwnedBy(const void* owner) const;
};
