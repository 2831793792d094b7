#pragma once
// The small type registry behind the balance editing tools: which game data types derive from
// which, which public fields carry a marker, and the value of a field by name. C++ has no
// reflection, so the game's data types register themselves here.
#include <any>
#include <functional>
#include <string>
#include <vector>

struct ReflectedField {
    std::string name;
    std::vector<std::string> markers;                   // marker types the field carries
    std::function<std::any(const void* object)> get;    // the field's value on an object
    // What each marker was given, by its position in markers (a balance mark's balance name).
    std::vector<std::string> markerArgs{};
    std::string typeName{};                             // "bool", "string", ... as the tools compare it
    // Sets the field on an object; throws (std::bad_any_cast) when the value has another type.
    std::function<void(void* object, const std::any& value)> set{};
};

// What the getter of a list field gives: the list and its elements, objects of a registered type
// (the balance tools name an element by its field "name").
struct ReflectedList {
    const void* list = nullptr;
    std::string elementType;
    std::vector<const void*> elements;
};

struct ReflectedType {
    std::string name;
    std::string module;  // registration group ("code module")
    std::string base;    // empty for none
    std::vector<ReflectedField> fields;
};

class ReflectionHelpers {
public:
    static void RegisterType(ReflectedType type);
    // A marker type and the marker it derives from (empty for none).
    static void RegisterMarker(const std::string& marker, const std::string& baseMarker = "");

    // Whether a marker is the wanted one or derives from it.
    static bool IsMarker(const std::string& marker, const std::string& wanted);

    static std::vector<std::string> GetAllAssemblies();
    static std::vector<const ReflectedType*> GetAllTypes();
    static std::vector<const ReflectedType*> GetAllDerivedTypes(const std::string& type);
    static bool CheckTypeForCustomAttributesInFields(const std::string& type, const std::string& marker);
    static std::vector<const ReflectedField*> GetAllFieldsWithCustomAttributesOnType(const std::string& type,
                                                                                      const std::string& marker);
    // The value of the first field of that name if it holds exactly a T; otherwise T's default.
    template <class T>
    static T ValueOfVariableByString(const std::string& name, const std::vector<const ReflectedField*>& fields,
                                     const void* object) {
        for (const ReflectedField* f : fields) {
            if (f->name != name) continue;
            if (!f->get || !object) return T{};
            std::any v = f->get(object);
            if (const T* typed = std::any_cast<T>(&v)) return *typed;
            return T{};
        }
        return T{};
    }

    static void ResetForTests();
};

// Reading settings of the balance tools: lists and nested objects in a document replace the
// object's defaults instead of being merged into them.
class BrelvoxJSONSettings {
public:
    enum class ObjectCreationHandling { Reuse, Replace };
    struct Settings {
        ObjectCreationHandling objectCreationHandling = ObjectCreationHandling::Replace;
    };
    static const Settings JsonGameBalanceSettings;
    // Applies a JSON document (text) to a JSON object (text) under those settings: members of the
    // document replace the object's members whole. Returns the merged text, or nothing when
    // either text is not a JSON object.
    static bool Apply(const std::string& documentJson, std::string& objectJson, std::string* error = nullptr);
};
