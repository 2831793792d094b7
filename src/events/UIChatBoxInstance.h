#pragma once
// One speech bubble: types its line a character at a time (the voice restarting on each), holds
// the written pauses, and removes itself two seconds after the last character. A tap on it raises
// clickBlockEvent; it blocks taps to what lies behind only when its bubble says so. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/Delegate.h"
#include "engine/Routine.h"
#include "ui/UIScreenManager.h"

class ChatBoxData;
namespace engine {
class AudioSource;
class Image;
class Text;
} // namespace engine

class UIChatBoxInstance : public UIScreenManager::UIScreen {
public:
    static constexpr float DELAY_BTWN_CHAR = 0.08f;
    static constexpr float DELAY_AFTER_PLAY = 2.0f;

    engine::Handle<engine::Text> text;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> clickBlock;
    engine::Event<> clickBlockEvent;
    std::shared_ptr<ChatBoxData> m_data;
    bool m_playing = false;
    int32_t m_textIndex = 0;
    std::string m_locText;
    engine::AudioSource* m_source = nullptr;  // lent by the audio service until this bubble goes
    std::map<int32_t, float> m_Delays;

    void SetData(std::shared_ptr<ChatBoxData> data) { m_data = std::move(data); }
    void Play();
    void OnClicked() { clickBlockEvent.Invoke(); }
    // Shows the whole line at once and starts the closing wait.
    void PlayComplete();

    void OnDestroy() override;

    static void RegisterTemplate();

private:
    engine::Routine TypeText();
    engine::Routine CloseAfterPlay();
    uint64_t typing_ = 0;
};
