/*
 * Traces an enumeration value to the text a player sees: Localizer::GetTermKey makes a term of a
 * prefix and the member's name, and LocalizationManager looks the term up in the current language,
 * with English as the fallback. The early tests check the terms and their texts directly. The
 * later ones put the same lookup behind UI components and switch the language, expecting labels
 * and markers to follow by themselves. Language and term tables are static state shared by both
 * sides, so a switch made through one component is seen by the others.
 */
#include "core/Localizer.h"

#include <gtest/gtest.h>

#include "abilities/Rarity.h"
#include "chests/ChestSize.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/SpecialEvent.h"
#include "mining/BlockIndex.h"
#include "mining/Biomes.h"
#include "pickaxes/Pickaxe.h"
#include "state/Struts.h"
#include "support/EngineTest.h"
#include "tutorials/TutorialType.h"

using engine::LocalizationManager;

namespace {

class LocalizerTest : public tw::test::EngineTest {};

TEST_F(LocalizerTest, TermsArePrefixAndCapitalisedName) {
    EXPECT_EQ(Localizer::GetTermKey(Rarity::Legendary), "RARITY/LEGENDARY");
    EXPECT_EQ(Localizer::GetTermKey(Biomes::Plain), "BIOMES/PLAIN");
    EXPECT_EQ(Localizer::GetTermKey(Pickaxe::Wood), "PICKAXES/WOOD");
    for (auto v : engine::EnumValues<Struts::ChestTreasure>())
        EXPECT_EQ(Localizer::GetTermKey(v)->rfind("ITEMS/TREASURE_", 0), 0u);
    // Same number, different enumerations: different terms.
    EXPECT_NE(Localizer::GetTermKey(static_cast<BlockIndex>(5)), Localizer::GetTermKey(static_cast<Pickaxe>(5)));
    // An enumeration without terms, and a number that is no member, have none.
    EXPECT_FALSE(Localizer::GetTermKey(engine::EnumValues<TutorialType>()[0]).has_value());
    // The absent key becomes an empty string before the suffix is joined, so a composed
    // description term is just the suffix.
    EXPECT_EQ(Localizer::GetTermKey(engine::EnumValues<TutorialType>()[0]).value_or("") + "_DESC", "_DESC");
    EXPECT_FALSE(Localizer::GetTermKey(static_cast<Rarity>(99)).has_value());
    // With no term there is nothing to look up, and the text is empty. That differs from a term
    // missing in the tables, which a bound label shows as the term itself.
    EXPECT_EQ(Localizer::GetLocalString(static_cast<Rarity>(99)), "");
}

TEST_F(LocalizerTest, EveryTermHasAnEnglishText) {
    // The count is pinned exactly, so a change to the set of terms has to be matched here as well
    // as in the English texts.
    EXPECT_EQ(Localizer::TermCount(), 737u);
    for (const auto& term : Localizer::AllTerms()) {
        std::string text;
        EXPECT_TRUE(LocalizationManager::TryGetTranslation(term, text)) << term;
        EXPECT_FALSE(text.empty()) << term;
    }
    for (const char* term : {Localizer::EMPTY_TERM, Localizer::TWO_COMBO_TERM, Localizer::THREE_COMBO_TERM,
                             Localizer::GEAR_TWO_COMBO_TERM, Localizer::GEAR_THREE_COMBO_TERM})
        EXPECT_FALSE(LocalizationManager::GetTranslation(term).empty()) << term;
    EXPECT_EQ(Localizer::GetLocalString(Rarity::Legendary), "Legendary");
    // ApplyParameters works on a plain string: the pairs fill the two placeholders, here Gold and
    // then Chest. No component is involved.
    EXPECT_EQ(LocalizationManager::ApplyParameters(LocalizationManager::GetTranslation(Localizer::TWO_COMBO_TERM),
                                                   {{Localizer::ONE_KEY, "Gold"}, {Localizer::TWO_KEY, "Chest"}}),
              "Gold Chest");
}

TEST_F(LocalizerTest, ItemNamesFollowTheFlagOrder) {
    // Flags are only added in this test, never cleared, so each step shows which kind wins while
    // the earlier ones are still set: block over event, event over chest.
    ItemLocalization item;
    EXPECT_EQ(item.GetItemName(), "");
    item.IsChest = true;
    item.chestSize = engine::EnumValues<ChestSize>()[0];
    EXPECT_EQ(item.GetItemName(), Localizer::GetLocalString(item.chestSize));
    item.IsEvent = true;  // the event wins over the chest
    item.specialEvent = engine::EnumValues<SpecialEvent>()[1];
    EXPECT_EQ(item.GetItemName(), Localizer::GetLocalString(item.specialEvent));
    item.IsBlock = true;
    item.blockIndex = engine::EnumValues<BlockIndex>()[1];
    EXPECT_EQ(item.GetItemName(), Localizer::GetLocalString(item.blockIndex));
}

TEST_F(LocalizerTest, BoundTextsFollowTheLanguageAndParameters) {
    // Both languages define the same term, so a changed label can only come from the language
    // switch. {[NUM]} marks the place where the parameter NUM goes.
    LocalizationManager::AddTerms("English", {{"TEST/GREETING", "Hello {[NUM]} miners"}});
    LocalizationManager::AddTerms("Pirate", {{"TEST/GREETING", "Ahoy {[NUM]} mateys"}});
    // The three components cooperate through one object: Localize writes into its Text, using the
    // values held by its LocalizationParamsManager.
    engine::GameObject* go = engine::CreateUIObject("Label", nullptr);
    auto* text = go->AddComponent<engine::Text>();
    auto* params = go->AddComponent<engine::LocalizationParamsManager>();
    auto* loc = go->AddComponent<engine::Localize>();
    loc->SetTerm("TEST/GREETING");
    // Until NUM has a value, the placeholder stays in the text as written.
    EXPECT_EQ(text->text, "Hello {[NUM]} miners");
    // Setting a parameter refreshes the label at once, with no second SetTerm.
    params->SetParameterValue("NUM", "3");
    EXPECT_EQ(text->text, "Hello 3 miners");
    EXPECT_TRUE(LocalizationManager::SetLanguage("Pirate"));
    EXPECT_EQ(text->text, "Ahoy 3 mateys");
    // Pirate has no rarities: English fills in.
    EXPECT_EQ(Localizer::GetLocalString(Rarity::Rare), "Rare");
    // A refused switch must leave the current language alone, which the next check confirms.
    EXPECT_FALSE(LocalizationManager::SetLanguage("Klingon"));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Pirate");
    // A missing term shows itself.
    loc->SetTerm("TEST/NOPE");
    EXPECT_EQ(text->text, "TEST/NOPE");
}

} // namespace

namespace {

TEST_F(LocalizerTest, LanguageMarkerFollowsTheLanguage) {
    LocalizationManager::AddTerms("Pirate", {{"TEST/X", "x"}});
    std::vector<UISelectLanguageButton*> entries;
    std::vector<engine::GameObject*> markers;
    for (const char* language : {"English", "Pirate"}) {
        engine::GameObject* entry = engine::GameObject::Create(language);
        entry->SetActive(false);  // wired before it wakes, as the list's template is
        auto* set = entry->AddComponent<engine::SetLanguage>();
        set->_Language = language;
        // The marker is a child of the entry, and activeSelf reads its own flag, so the checks
        // below do not depend on the entry being active.
        engine::GameObject* marker = engine::GameObject::Create("Tick", entry->transform());
        auto* button = entry->AddComponent<UISelectLanguageButton>();
        button->setLangauge = set;
        button->toggledImage = marker;
        entry->SetActive(true);
        entries.push_back(button);
        markers.push_back(marker);
    }
    // Waking is enough to set the markers: each entry has compared its language with the current
    // one before anything is applied.
    EXPECT_TRUE(markers[0]->activeSelf());
    EXPECT_FALSE(markers[1]->activeSelf());
    // Only the second entry is used, yet the first must drop its marker too, so entries react to
    // the language change and not to their own click.
    entries[1]->setLangauge->ApplyLanguage();
    EXPECT_FALSE(markers[0]->activeSelf());
    EXPECT_TRUE(markers[1]->activeSelf());
}

} // namespace
