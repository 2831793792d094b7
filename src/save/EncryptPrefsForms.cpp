// The save record's stored forms: the XML document of the save files and the platform's saved
// games, the JSON text of the cloud copy, and the XML as bytes. Both forms follow the one member
// list (EncryptPrefsFields.h); element names, number and date texts, the nil form and the item
// element names are the format, which files of every older build also use.
//
// Sections: XML writing, XML reading, JSON, the functions the game calls.
#include <cctype>
#include <cmath>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "engine/text/Format.h"
#include "save/EncryptPrefsFields.h"
#include "save/SaveReports.h"

namespace {

using codec::Fail;
using codec::Field;

// Written as the root element by ToXml and required by FromXml, which refuses a document whose
// root has another name.
constexpr const char* kRoot = "Prefs";
constexpr const char* kXsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* kXsdNamespace = "http://www.w3.org/2001/XMLSchema";

// The element name of one item of a list of T.
template <class T>
std::string ItemName() {
    // The writer and the reader both take the item name from here, so a list reads back only while
    // the two agree. An int32_t list of 3 and 5 is written as two "int" elements holding 3 and 5.
    if constexpr (std::is_same_v<T, bool>) return "boolean";
    else if constexpr (std::is_same_v<T, int32_t>) return "int";
    else if constexpr (std::is_same_v<T, int64_t>) return "long";
    else if constexpr (std::is_same_v<T, double>) return "double";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, std::string>) return "string";
    else if constexpr (std::is_enum_v<T>) return std::string(engine::EnumTypeName<T>());
    else return RecordTypeName(static_cast<const T*>(nullptr));
}

// ---- XML writing ----

template <class T>
void WriteValue(pugi::xml_node node, const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        node.text().set(v ? "true" : "false");
    } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
        node.text().set(std::to_string(v).c_str());
    } else if constexpr (std::is_floating_point_v<T>) {
        node.text().set(engine::text::FormatRoundTrip(v).c_str());
    } else if constexpr (std::is_same_v<T, std::string>) {
        // An empty text still gets its element, only without content, and reads back as an empty
        // string.
        if (!v.empty()) node.text().set(v.c_str());
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        node.text().set(codec::FormatIsoDateTime(v).c_str());
    } else if constexpr (std::is_enum_v<T>) {
        // The member's name is stored, not its number.
        node.text().set(std::string(engine::EnumName(v)).c_str());
    } else if constexpr (codec::Record<T>) {
        // VisitMembers is shared with the reader, which fills the record through it, so the
        // constness is cast away here; the callback takes each member as const and changes
        // nothing.
        VisitMembers(const_cast<T&>(v), [&](const Field& field, const auto& member) {
            using M = std::remove_cvref_t<decltype(member)>;
            if constexpr (codec::IsOptional<M>::value) {
                // An empty optional writes no element. On reading, a member without an element
                // keeps what a default record holds.
                if (member) WriteValue(node.append_child(field.ElementName()), *member);
            } else {
                // An empty list does write its element, so reading it back gives an empty list and
                // not the default record's one.
                WriteValue(node.append_child(field.ElementName()), member);
            }
        });
    } else {
        static_assert(codec::List<T>, "no XML form for this member type");
        using Item = typename T::value_type;
        const std::string itemName = ItemName<Item>();
        // A list of bool may hand out a proxy object instead of a bool; the cast makes sure
        // WriteValue is chosen for the item type itself.
        for (const auto& item : v) WriteValue(node.append_child(itemName.c_str()), static_cast<Item>(item));
    }
}

// ---- XML reading ----

class XmlReader {
public:
    // Bad values come in two grades. Fail throws and ends the whole read, while Reject under this
    // policy adds a note and the member keeps the value it had.
    explicit XmlReader(std::vector<std::string>* notes) : policy_{.keepDefaultOnBadValue = true, .notes = notes} {}

    // On entry `out` already holds its default, and branches that reject a value leave it so.
    // `path` grows with the recursion, as in "EncryptPrefs.Name[2]", and serves only the messages.
    template <class T>
    void Read(pugi::xml_node node, T& out, const std::string& path) {
        if constexpr (codec::IsOptional<T>::value) {
            // Nil must be looked for before the text: a nil element has no content, which a number
            // or date would fail on.
            if (IsNil(node)) {
                out.reset();
                return;
            }
            // Reading starts from the value already held, so a rejected number or a missing child
            // element keeps it. An optional that was empty starts from a zero value and is filled
            // afterwards.
            typename T::value_type value{};
            if (out) value = *out;
            Read(node, value, path);
            out = std::move(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            // Both spellings of an XML Schema boolean are taken, in lower case only; other text,
            // empty text included, ends the read.
            const std::string_view t = Trimmed(node);
            if (t == "true" || t == "1") out = true;
            else if (t == "false" || t == "0") out = false;
            else Fail(path, "expected true or false, not \"" + std::string(t) + "\"");
        } else if constexpr (std::is_same_v<T, int32_t>) {
            auto v = engine::text::ParseInt32(node.child_value());
            // Fail throws, so the next line is reached only with a value. Text that is no whole
            // number, or does not fit, ends the read and does not fall back to the default.
            if (!v) Fail(path, "expected a whole number, not \"" + std::string(node.child_value()) + "\"");
            out = *v;
        } else if constexpr (std::is_same_v<T, int64_t>) {
            auto v = engine::text::ParseInt64(node.child_value());
            if (!v) Fail(path, "expected a whole number, not \"" + std::string(node.child_value()) + "\"");
            out = *v;
        } else if constexpr (std::is_floating_point_v<T>) {
            ReadNumber(node, out, path);
        } else if constexpr (std::is_same_v<T, std::string>) {
            // A plain string has no null state, so nil becomes the empty text.
            out = IsNil(node) ? std::string() : std::string(node.child_value());
        } else if constexpr (std::is_same_v<T, engine::DateTime>) {
            auto v = codec::ParseIsoDateTime(std::string(Trimmed(node)));
            if (!v) Fail(path, "not a date and time: \"" + std::string(node.child_value()) + "\"");
            out = *v;
        } else if constexpr (std::is_enum_v<T>) {
            if (auto v = ParseMember<T>(node, path)) out = *v;
        } else if constexpr (codec::Record<T>) {
            // Looking children up by name makes their order in the file irrelevant. Elements that
            // no member asks for are ignored, and members without an element keep their defaults.
            const auto children = ChildrenByName(node);
            VisitMembers(out, [&](const Field& field, auto& member) {
                auto it = children.find(field.ElementName());
                if (it != children.end()) Read(it->second, member, path + "." + field.ElementName());
            });
        } else {
            static_assert(codec::List<T>, "no XML form for this member type");
            using Item = typename T::value_type;
            const std::string itemName = ItemName<Item>();
            // The items gather in a fresh list that replaces `out` at the end, so they are never
            // appended to a default list, and a throw halfway leaves `out` untouched.
            T list;
            size_t i = 0;
            for (pugi::xml_node child : node.children(itemName.c_str())) {
                // The index counts the elements with the item name, including enum items that are
                // then left out, so a path in a note points at the place in the file, not in the
                // finished list.
                const std::string itemPath = path + "[" + std::to_string(i++) + "]";
                if constexpr (std::is_enum_v<Item>) {
                    // An item naming no member is left out (or read as its enumeration's
                    // stand-in), not read as some other member.
                    using codec::UnknownListItem;
                    if (auto v = ParseMember<Item>(child, itemPath)) {
                        list.push_back(*v);
                    } else if (auto standIn = UnknownListItem(static_cast<const Item*>(nullptr))) {
                        list.push_back(*standIn);
                    }
                } else {
                    // A rejected number still takes its place as zero, so later items do not
                    // shift: 1.5, NaN, 2 reads as 1.5, 0, 2.
                    Item item{};
                    Read(child, item, itemPath);
                    list.push_back(item);
                }
            }
            out = std::move(list);
        }
    }

private:
    static bool IsNil(pugi::xml_node node) {
        // The namespace prefix is the document's own choice, so a name ending in ":nil" counts
        // whatever stands before it.
        for (pugi::xml_attribute a : node.attributes()) {
            const std::string_view name = a.name();
            if ((name == "xsi:nil" || name.ends_with(":nil") || name == "nil") && std::string_view(a.value()) == "true")
                return true;
        }
        return false;
    }

    static std::string_view Trimmed(pugi::xml_node node) {
        // The view points into the document's own memory and is valid only while that document
        // lives.
        std::string_view t = node.child_value();
        while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
        while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
        return t;
    }

    template <class T>
    void ReadNumber(pugi::xml_node node, T& out, const std::string& path) {
        const std::string_view t = Trimmed(node);
        // These spellings are caught before parsing so that they are rejected and the default
        // stays; left to the parser, they could end the whole read as text that is no number.
        if (t == "INF" || t == "-INF" || t == "NaN" || t == "Infinity" || t == "-Infinity")
            return codec::Reject(policy_, path, "number is not finite");
        const std::optional<double> v = engine::text::ParseDouble(t);
        if (!v) Fail(path, "expected a number, not \"" + std::string(t) + "\"");
        // A double beyond a float's range would become infinite.
        if (!std::isfinite(*v) || !std::isfinite(static_cast<T>(*v)))
            return codec::Reject(policy_, path, "number is not finite");
        // For 1.0000000596046447753906250001 the nearest double lies exactly halfway between two
        // floats and would round down to 1, while a direct reading gives about 1.00000012.
        if constexpr (std::is_same_v<T, float>) {
            // The float's own reading of the text, not the double's rounded again.
            out = engine::text::ParseFloat(t).value_or(static_cast<float>(*v));
        } else {
            out = *v;
        }
    }

    template <class E>
    std::optional<E> ParseMember(pugi::xml_node node, const std::string& path) {
        const std::string_view t = Trimmed(node);
        if (auto v = engine::EnumParse<E>(t)) return v;
        codec::Reject(policy_, path, "unknown " + std::string(engine::EnumTypeName<E>()) + " \"" + std::string(t) + "\"");
        return std::nullopt;
    }

    // Elements are matched by name; when a name repeats, the last one counts.
    static std::unordered_map<std::string_view, pugi::xml_node> ChildrenByName(pugi::xml_node node) {
        // The keys are views of names held by the document, so the map must not outlive it.
        std::unordered_map<std::string_view, pugi::xml_node> children;
        for (pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element) children[child.name()] = child;
        return children;
    }

    codec::ReadPolicy policy_;
};

// The first path of a number that is not finite, or nothing.
std::optional<std::string> NonFinitePath(const EncryptPrefs& record) {
    // ReplaceNonFinite changes the record it is given, so it works on a copy that is thrown away;
    // only its notes are wanted.
    EncryptPrefs copy = record;
    std::vector<std::string> notes;
    codec::ReplaceNonFinite(copy, EncryptPrefs(), "EncryptPrefs", notes);
    if (notes.empty()) return std::nullopt;
    return notes.front();
}

struct StringWriter : pugi::xml_writer {
    std::string text;
    // pugixml hands the document over in pieces, so each call must append.
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

} // namespace

// ---- The forms ----

std::optional<std::string> EncryptPrefs::ToXml(std::string* error) const {
    // Checked before anything is built: a number that is not finite would be rejected on reading
    // and come back as the default, so the record is refused as a whole.
    if (auto bad = NonFinitePath(*this)) {
        if (error) *error = *bad;
        return std::nullopt;
    }
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child(kRoot);
    // The writer itself uses neither prefix, as empty optionals are left out and not marked nil;
    // both declarations are part of the format.
    root.append_attribute("xmlns:xsd") = kXsdNamespace;
    root.append_attribute("xmlns:xsi") = kXsiNamespace;
    WriteValue(root, *this);
    StringWriter out;
    // The flag only stops pugixml from adding a default declaration; the declaration node built
    // above is still written.
    doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.text;
}

std::optional<EncryptPrefs> EncryptPrefs::FromXml(const std::string& text, std::string* error,
                                                  std::vector<std::string>* notes) {
    // Fail throws from deep inside the reader, and this is where it becomes an empty result. Notes
    // gathered before the throw stay in `notes`.
    try {
        pugi::xml_document doc;
        const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default,
                                                              pugi::encoding_utf8);
        if (!parsed) Fail("EncryptPrefs", std::string("not an XML document (") + parsed.description() + " at byte " +
                                              std::to_string(parsed.offset) + ")");
        const pugi::xml_node root = doc.document_element();
        if (std::string_view(root.name()) != kRoot)
            Fail("EncryptPrefs", "the document holds no save record (root \"" + std::string(root.name()) + "\")");
        // Starting from a default record lets a file that lacks some members load, with those
        // members at their defaults.
        EncryptPrefs record;
        XmlReader(notes).Read(root, record, "EncryptPrefs");
        return record;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::optional<std::string> EncryptPrefs::ToJson(std::string* error) const {
    if (auto bad = NonFinitePath(*this)) {
        if (error) *error = *bad;
        return std::nullopt;
    }
    try {
        return codec::Encode(*this).dump();
    } catch (const codec::Json::exception& e) {
        // A text that is not UTF-8 (read from a damaged file, say) has no JSON form.
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::optional<EncryptPrefs> EncryptPrefs::FromJson(const std::string& text, std::string* error,
                                                   std::vector<std::string>* notes) {
    try {
        // Malformed text throws here and ends in the handler below, like a failed check or decode.
        const codec::Json doc = codec::Json::parse(text);
        if (!doc.is_object()) Fail("EncryptPrefs", "the text holds no save record");
        EncryptPrefs record;
        codec::Decode(doc, record, "EncryptPrefs", {.keepDefaultOnBadValue = true, .notes = notes});
        return record;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::optional<std::string> EncryptPrefs::PrepareSaveDataForPF() {
    // This text is reported only when the snapshot has no digest; if ToJson fails, it puts its own
    // reason in its place.
    std::string error = "the snapshot could not be digested";
    EncryptPrefs snapshot = Snapshot();
    std::optional<std::string> json;
    if (snapshot.finalHash) json = snapshot.ToJson(&error);
    if (!json) SaveReports::Event("Error", {{"content", "SaveToPlayFab"}, {"type", "Exception"}, {"error", error}});
    return json;
}

std::optional<EncryptPrefs> EncryptPrefs::CreateFromJson(const std::string& json) {
    std::string error;
    std::vector<std::string> notes;
    auto record = FromJson(json, &error, &notes);
    // The notes are reported even when no record came out, since they may tell what was met before
    // the failure.
    SaveReports::Notes("cloud save record", notes);
    if (!record)
        SaveReports::Event("Error", {{"content", "Json Deserialize-EncryptPrefs"}, {"type", "Exception"}, {"error", error}});
    return record;
}

std::optional<std::string> EncryptPrefs::GetSaveFileInBytes() {
    EncryptPrefs snapshot = Snapshot();
    // A snapshot without a digest is not turned into bytes.
    if (!snapshot.finalHash) return std::nullopt;
    return snapshot.ToXml();
}

std::optional<EncryptPrefs> EncryptPrefs::CreateFromBytes(const std::string& bytes) {
    std::vector<std::string> notes;
    auto record = FromXml(bytes, nullptr, &notes);
    SaveReports::Notes("saved game", notes);
    return record;
}

// A record is returned only if the file opens, reads, parses and matches its digest. A mismatch is
// reported as an event, while the earlier failures return nothing without a report.
std::optional<EncryptPrefs> EncryptPrefs::LoadSingleFileFromDisk(const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    // An empty file leaves the text empty, which FromXml then refuses as no XML document.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    std::vector<std::string> notes;
    auto record = FromXml(text.str(), nullptr, &notes);
    if (!record) return std::nullopt;
    SaveReports::Notes(filePath, notes);
    if (!checkHash(*record)) {
        SaveReports::Event("HashError", {{"content", "EncryptPrefs"}});
        return std::nullopt;
    }
    return record;
}
