#pragma once
// The base of the three analytics service loggers. A logger subscribes to the hub's three events
// when it initialises (never twice, however often) and decides what its service receives; each is
// a lazily created single instance, created by Analytics::Init and living until the game ends.
// The instance is initialised right after it is built, so the most derived _Init runs.
#include <memory>
#include <string>

#include "engine/ResetList.h"
#include "engine/TypeName.h"
#include "services/Analytics.h"

enum class AnalyticsPlatform : int32_t { Default = 0, Facebook = 1, Amplitude = 2, Firebase = 3 };

class PlatformLoggerBaseObject {
public:
    virtual ~PlatformLoggerBaseObject() = default;
    // Overrides call this first.
    virtual void _Init() {
        Analytics::OnLogCall.Remove({this, &PlatformLoggerBaseObject::LogEvent});
        Analytics::OnLogCall.Add({this, &PlatformLoggerBaseObject::LogEvent});
        Analytics::OnUserPropertyChangeCall.Remove({this, &PlatformLoggerBaseObject::UpdateUserProperty});
        Analytics::OnUserPropertyChangeCall.Add({this, &PlatformLoggerBaseObject::UpdateUserProperty});
        Analytics::OnPlayfabIDSet.Remove({this, &PlatformLoggerBaseObject::SetupPlayerId});
        Analytics::OnPlayfabIDSet.Add({this, &PlatformLoggerBaseObject::SetupPlayerId});
    }
    virtual void LogEvent(const std::string& /*name*/, const AnalyticsParams& /*parameters*/) {}
    virtual void UpdateUserProperty(const std::string& /*name*/, const std::string& /*value*/) {}
    virtual void SetupPlayerId(const std::string& /*playerId*/) {}

    AnalyticsPlatform m_platformType = AnalyticsPlatform::Default;
};

template <class T>
class PlatformLoggerBase : public PlatformLoggerBaseObject {
public:
    static T& Instance() {
        if (!_instance) {
            _instance = std::make_unique<T>();
            _instance->_Init();
            engine::ResetList::Add("PlatformLoggerBase<" + engine::TypeName<T>() + ">", [] { _instance.reset(); });
        }
        return *_instance;
    }
    static void Init() { Instance(); }
    static bool Exists() { return _instance != nullptr; }

private:
    static inline std::unique_ptr<T> _instance;
};

// The text a service sees of a value: numbers in the invariant general form, booleans as
// "True"/"False".
std::string AnalyticsText(const AnalyticsValue& value);
