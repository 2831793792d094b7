/*
 * Looks terms up in per-language tables and writes the results into bound texts. All manager state
 * sits in one LocState, where a language's file is read on the first look-up and then kept.
 * TryGetTranslation tries the current language and then the default one, and in each the terms
 * added in code come before the file's. SetLanguage raises the event that Localize components
 * subscribe to in Awake, and each of them then looks its own term up again.
 */
#include "engine/ui/Localization.h"

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/JsonParseError.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

struct LocState {
    std::string current = LocalizationManager::kDefaultLanguage;
    std::map<std::string, std::map<std::string, std::string>> tables;  // read from files
    std::map<std::string, std::map<std::string, std::string>> added;
    std::map<std::string, bool> known;  // language -> a table file exists
    Event<> onLocalize;
};

// Built on first use, so it is ready however early another static object asks for it.
LocState& L() {
    static LocState s;
    return s;
}

// Reads the language's table from the data folder once.
const std::map<std::string, std::string>* Table(const std::string& language) {
    auto& s = L();
    if (auto it = s.tables.find(language); it != s.tables.end()) return &it->second;
    std::map<std::string, std::string> table;
    bool found = false;
    const std::string file = Application::DataPath() + "/terms/" + language + ".json";
    if (auto text = Resources::LoadText("terms/" + language)) {
        nlohmann::json doc;
        bool parsed = true;
        try {
            doc = nlohmann::json::parse(text->text);
        } catch (const nlohmann::json::parse_error& e) {
            parsed = false;
            Debug::LogError("Localisation: " + JsonParseErrorText(file, text->text, e.byte, e.what()) +
                            "; its texts show their terms");
        }
        // After a parse error doc is still null, so it is no object either; the parsed flag keeps
        // that case from being reported a second time below.
        if (doc.is_object()) {
            found = true;
            std::string notTexts;
            int skipped = 0;
            for (auto& [term, value] : doc.items()) {
                if (value.is_string()) {
                    table[term] = value.get<std::string>();
                } else if (++skipped <= 5) {
                    notTexts += (notTexts.empty() ? "\"" : ", \"") + term + "\"";
                }
            }
            if (skipped > 0)
                Debug::LogError("Localisation: " + file + ": " + std::to_string(skipped) +
                                " terms are not texts and show their terms: " + notTexts + (skipped > 5 ? ", ..." : ""));
        } else if (parsed) {
            Debug::LogError("Localisation: " + file + " is not a JSON object of terms; its texts show their terms");
        }
    } else if (language == LocalizationManager::kDefaultLanguage) {
        // The fallback of every language: without it every text on screen is its raw term.
        Debug::LogError("Localisation: no term table at " + file + "; texts show their terms");
    } else {
        Debug::LogWarning("Localisation: no term table for " + language + " at " + file);
    }
    s.known[language] = found;
    // An empty table is stored after a failure too, so the file is not tried and reported again at
    // each look-up. The returned pointer survives later insertions, since map elements do not
    // move.
    return &(s.tables[language] = std::move(table));
}

bool Lookup(const std::string& language, const std::string& term, std::string& out) {
    auto& s = L();
    if (auto a = s.added.find(language); a != s.added.end())
        if (auto it = a->second.find(term); it != a->second.end()) {
            out = it->second;
            return true;
        }
    const auto* table = Table(language);
    if (auto it = table->find(term); it != table->end()) {
        out = it->second;
        return true;
    }
    return false;
}

} // namespace

const std::string& LocalizationManager::CurrentLanguage() { return L().current; }

bool LocalizationManager::HasLanguage(const std::string& language) {
    // Called for its effect: it fills in the known entry read on the next line.
    Table(language);
    return L().known[language] || L().added.count(language) > 0;
}

bool LocalizationManager::SetLanguage(const std::string& language) {
    if (!HasLanguage(language)) return false;
    L().current = language;
    // Raised after current is set, because the listeners translate with the new language straight
    // away.
    OnLocalizeEvent().Invoke();
    return true;
}

bool LocalizationManager::TryGetTranslation(const std::string& term, std::string& out) {
    if (term.empty()) return false;
    if (Lookup(L().current, term, out)) return true;
    // Skipped when the default language is the current one, as the same look-up has just failed.
    return L().current != kDefaultLanguage && Lookup(kDefaultLanguage, term, out);
}

std::string LocalizationManager::GetTranslation(const std::string& term) {
    std::string out;
    TryGetTranslation(term, out);
    return out;
}

std::string LocalizationManager::ApplyParameters(std::string text, const std::map<std::string, std::string>& params) {
    size_t pos = 0;
    while ((pos = text.find("{[", pos)) != std::string::npos) {
        size_t end = text.find("]}", pos + 2);
        if (end == std::string::npos) break;
        auto it = params.find(text.substr(pos + 2, end - pos - 2));
        if (it == params.end()) {
            // An unknown name stays in the text as written, and the search goes on behind it.
            pos = end + 2;
            continue;
        }
        // With NAME set to Bob, "Hi {[NAME]}!" has pos 3 and end 9: 8 characters are replaced and
        // the search resumes at 6.
        text.replace(pos, end + 2 - pos, it->second);
        pos += it->second.size();  // a value is never read for parameters again
    }
    return text;
}

Event<>& LocalizationManager::OnLocalizeEvent() { return L().onLocalize; }

// Merges into the terms added before, with a later value replacing an earlier one. No event is
// raised, so texts already shown keep their wording until they are localised again.
void LocalizationManager::AddTerms(const std::string& language, const std::map<std::string, std::string>& terms) {
    auto& t = L().added[language];
    for (auto& [k, v] : terms) t[k] = v;
}

void LocalizationManager::ResetForTests() {
    auto& s = L();
    s.current = kDefaultLanguage;
    s.tables.clear();
    s.added.clear();
    s.known.clear();
    s.onLocalize.Clear();
}

// ---- components ----------------------------------------------------------------------------

void LocalizationParamsManager::SetParameterValue(const std::string& name, const std::string& value, bool localize) {
    params_[name] = value;
    // Passing false lets several parameters be set before the texts are filled once.
    if (!localize) return;
    for (Localize* l : gameObject()->GetComponents<Localize>()) l->OnLocalize();
}

void Localize::SetTerm(const std::string& term) {
    term_ = term;
    OnLocalize();
}

void Localize::OnLocalize() {
    Text* text = GetComponent<Text>();
    if (!text || term_.empty()) return;
    std::string value;
    if (!LocalizationManager::TryGetTranslation(term_, value)) {
        text->text = term_;
        return;
    }
    if (auto* p = GetComponent<LocalizationParamsManager>()) value = LocalizationManager::ApplyParameters(value, p->Parameters());
    text->text = value;
}

void Localize::Awake() {
    // The flag keeps a repeated Awake from subscribing twice, and tells OnDestroy whether there is
    // anything to remove.
    if (!subscribed_) {
        LocalizationManager::OnLocalizeEvent().Add(Action(this, &Localize::OnLocalize));
        subscribed_ = true;
    }
}

void Localize::OnEnable() { OnLocalize(); }

void Localize::OnDestroy() {
    if (subscribed_) LocalizationManager::OnLocalizeEvent().Remove(Action(this, &Localize::OnLocalize));
    subscribed_ = false;
}

} // namespace engine
