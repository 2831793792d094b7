/*
 * Plays one chat line in a bubble and builds the bubble's objects. Play turns the data into a
 * final string and a table of pauses, then starts the typing coroutine, which works from those two
 * members. Typing that runs out and PlayComplete both end in the same closing wait, which removes
 * the screen. The data must be set before Play, which otherwise does nothing.
 */
#include "events/UIChatBoxInstance.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "engine/Audio.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/ChatBoxController.h"
#include "state/GameDataEvents.h"
#include "ui/PopupLook.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

void UIChatBoxInstance::Play() {
    if (!m_data) return;
    std::string term = m_data->GetLocalizedText();
    // A boss code is recorded the first time its line plays; from then on the alternative text
    // takes the line's place.
    if (m_data->isSpecialBossCode) {
        auto& codes = GameData::BossSecretCodes;
        if (std::find(codes.begin(), codes.end(), m_data->bossCode) != codes.end()) term = m_data->alternativeText;
        else codes.push_back(m_data->bossCode);
    }
    if (Image* portrait = icon.get()) portrait->sprite = m_data->icon;
    // Emptied first, so pauses of an earlier line can't fall into this one.
    m_Delays.clear();
    m_locText = ChatBoxController::ChatifyText(LocalizationManager::GetTranslation(term), m_Delays);
    m_textIndex = 0;
    if (Text* t = text.get()) t->text.clear();
    if (Image* blocker = clickBlock.get()) blocker->raycastTarget = m_data->shouldClickBlock;
    // A replay keeps the source it already borrowed, so there is one to give back in OnDestroy.
    if (!m_source) m_source = AudioManager::GetInterruptableAudioSource();
    if (m_source) {
        m_source->set_clip(m_data->voice.empty() ? nullptr : Resources::Load<AudioClip>(m_data->voice));
        m_source->dopplerLevel = 0;
    }
    // Also ends a closing wait left from an earlier play, which would otherwise remove the bubble
    // in the middle of the new line.
    StopAllCoroutines();
    typing_ = StartCoroutine(TypeText());
    m_playing = true;
}

Routine UIChatBoxInstance::TypeText() {
    // Seconds between characters, so a larger value types slower.
    const float speed = m_data ? m_data->speed : DELAY_BTWN_CHAR;
    for (size_t k = 0; k < m_locText.size(); ++k) {
        if (Text* t = text.get()) t->text += m_locText[k];
        ++m_textIndex;
        if (m_source && m_source->clip()) m_source->Play();
        // The last character skips both waits, so a pause written at its index is not held.
        if (k + 1 == m_locText.size()) break;
        co_await WaitForSeconds{speed};
        // Keyed by the index of the character just shown and added to the normal wait: at speed
        // 0.08, a pause of 0.5 at index 3 brings character 4 after about 0.58 s.
        if (const auto pause = m_Delays.find(static_cast<int32_t>(k)); pause != m_Delays.end()) co_await WaitForSeconds{pause->second};
    }
    m_playing = false;
    StartCoroutine(CloseAfterPlay());
}

void UIChatBoxInstance::PlayComplete() {
    // Stopped before the text is set, or the coroutine would go on appending characters to the
    // full line.
    StopCoroutine(typing_);
    if (Text* t = text.get()) t->text = m_locText;
    m_textIndex = static_cast<int32_t>(m_locText.size());
    m_playing = false;
    StartCoroutine(CloseAfterPlay());
}

Routine UIChatBoxInstance::CloseAfterPlay() {
    co_await WaitForSeconds{DELAY_AFTER_PLAY};
    RemoveSelf();
}

void UIChatBoxInstance::OnDestroy() {
    if (m_source) AudioManager::ReturnInterruptableAudioSource(m_source);
    m_source = nullptr;
    UIScreen::OnDestroy();
}

// ---- template ----

namespace {

GameObject* Build(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, ChatBoxController::ChatBoxPrefabName, false);
    GameObject* catcher = ScreenTemplates::Panel(root->transform(), "ClickBlock", 0, 0, 0, 0);
    RectOf(catcher)->StretchToParent();
    // Invisible, but it still covers the screen for taps; Play switches that on or off for each
    // line.
    catcher->GetComponent<Image>()->color = Color::Clear();
    GameObject* bubble = ScreenTemplates::Panel(root->transform(), "Bubble", 0, 0, 0, 0);
    ScreenTemplates::Place(bubble, {0.5f, 0}, {0, 230}, {500, 150});
    bubble->GetComponent<Image>()->color = PopupLook::kPanel;
    // The box, portrait and text all ignore taps, which leaves the catcher as the one target.
    bubble->GetComponent<Image>()->raycastTarget = false;
    GameObject* portrait = ScreenTemplates::Panel(bubble->transform(), "Portrait", 0, 0, 0, 0);
    ScreenTemplates::Place(portrait, {0, 0.5f}, {70, 0}, {110, 110});
    portrait->GetComponent<Image>()->color = Color::White();
    portrait->GetComponent<Image>()->raycastTarget = false;
    GameObject* line = CreateUIObject("Text", bubble->transform());
    ScreenTemplates::Place(line, {0, 0.5f}, {320, 0}, {340, 130});
    auto* t = line->AddComponent<Text>();
    t->fontSize = 20;
    t->alignment = TextAlign::MiddleLeft;
    t->raycastTarget = false;
    auto* chat = root->AddComponent<UIChatBoxInstance>();
    chat->isModal = true;  // over whatever screen is up, which stays
    chat->useLandscapeModalRoot = true;
    chat->text = t;
    chat->icon = portrait->GetComponent<Image>();
    chat->clickBlock = catcher->GetComponent<Image>();
    catcher->AddComponent<Button>()->onClick.Add(Action(chat, &UIChatBoxInstance::OnClicked));
    return root;
}

} // namespace

void UIChatBoxInstance::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ChatBoxController::ChatBoxPrefabName), Build);
}
