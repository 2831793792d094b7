#pragma once
// The social network's app-events logger. Until the social network's SDK reports itself started
// nothing is sent and nothing is kept back. Events and parameter names are renamed to the
// network's own where it has one; entries whose text is empty are dropped. "AppOpen" becomes the
// app's activation and "PurchaseSuccess" a purchase.
#include <map>
#include <string>

#include "services/PlatformLoggerBase.h"

class FBAppEventLogger : public PlatformLoggerBase<FBAppEventLogger> {
public:
    static const std::map<std::string, std::string>& FacebookEventMapping();
    static const std::map<std::string, std::string>& FacebookParameterMapping();

    // Tells the SDK the app was activated, when it has started.
    static void FacebookAppActivate();
    // The amount is the "value" entry when it is a number, else 0; the currency the "currency"
    // text. The parameters go unrenamed.
    static void FacebookLogPurchase(const AnalyticsParams& parameters);

    void _Init() override;
    void LogEvent(const std::string& name, const AnalyticsParams& parameters) override;
    void UpdateUserProperty(const std::string& name, const std::string& value) override;
    void SetupPlayerId(const std::string& playerId) override;
};
