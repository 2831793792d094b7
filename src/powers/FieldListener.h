#pragma once
// A handler kept on one event of the mining field in play, and taken off that same field again,
// even when a scene change brought another field meanwhile. Its owner stops it when destroyed
// (the destructor does too).
#include <optional>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "mining/BlockLevelManager.h"

template <class... Args>
class FieldListener {
public:
    using Member = engine::Event<Args...> BlockLevelManager::*;
    using Handler = engine::Delegate<void(Args...)>;

    explicit FieldListener(Member event) : event_(event) {}
    FieldListener(const FieldListener&) = delete;
    FieldListener& operator=(const FieldListener&) = delete;
    ~FieldListener() { Stop(); }

    // On the field in play from now on (nothing without one); starting again is not listening twice.
    void Start(Handler handler) {
        Stop();
        if (BlockLevelManager* field = BlockLevelManager::Instance.get()) {
            (field->*event_).Add(handler);
            field_ = engine::Handle<BlockLevelManager>(field);
            handler_ = handler;
        }
    }
    void Stop() {
        if (BlockLevelManager* field = field_.get(); field && handler_) (field->*event_).Remove(*handler_);
        field_ = {};
        handler_.reset();
    }
    bool listening() const { return handler_.has_value() && field_; }

private:
    Member event_;
    engine::Handle<BlockLevelManager> field_;
    std::optional<Handler> handler_;
};
