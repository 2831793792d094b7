#pragma once
// A stand-in for the localisation package: term tables by language, read from
// data/terms/<Language>.json (a flat object of term -> text), the current language, look-up with
// named parameters written "{[NAME]}", and the text bindings that UI texts carry.
//
// A term missing from the current language falls back to English; missing there too, the
// look-up gives the empty string and a bound text shows the term itself, so a gap is visible on
// screen rather than blank.
#include <map>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Object.h"

namespace engine {

class Text;

class LocalizationManager {
public:
    static constexpr const char* kDefaultLanguage = "English";

    static const std::string& CurrentLanguage();
    // Switches the language (its table is read on first use) and re-localises every bound text.
    // False, with the language unchanged, when there is no table for it.
    static bool SetLanguage(const std::string& language);
    static bool HasLanguage(const std::string& language);

    static bool TryGetTranslation(const std::string& term, std::string& out);
    // The translation, or "" for a missing term.
    static std::string GetTranslation(const std::string& term);
    // Replaces every "{[NAME]}" whose name is in params.
    static std::string ApplyParameters(std::string text, const std::map<std::string, std::string>& params);

    // Raised after the language changed.
    static Event<>& OnLocalizeEvent();

    // Tables added in code (tests, generated terms); they win over the file's texts.
    static void AddTerms(const std::string& language, const std::map<std::string, std::string>& terms);
    // Back to English with the tables read again from the data folder.
    static void ResetForTests();
};

// Named parameters of the localised texts on the same object.
class LocalizationParamsManager : public Component {
public:
    void SetParameterValue(const std::string& name, const std::string& value, bool localize = true);
    const std::map<std::string, std::string>& Parameters() const { return params_; }

protected:
    bool WantsUpdate() const override { return false; }

private:
    std::map<std::string, std::string> params_;
};

// Binds the Text on its object to a term: the text shows the term's translation with the
// parameters of the object's LocalizationParamsManager, again whenever the language changes.
class Localize : public Component {
public:
    const std::string& Term() const { return term_; }
    void SetTerm(const std::string& term);
    // Fills the text now.
    void OnLocalize();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    std::string term_;
    bool subscribed_ = false;
};

// A button of the language list: a tap switches to its language.
class SetLanguage : public Component {
public:
    std::string _Language;
    void ApplyLanguage() { LocalizationManager::SetLanguage(_Language); }

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace engine
