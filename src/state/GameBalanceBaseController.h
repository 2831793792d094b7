#pragma once
// The balance controller of the editing tools: it would send gathered tuning values to a server
// and fetch them back. This game has no such server, so every operation does nothing; a tool
// build could install a controller of its own.
#include <any>
#include <memory>
#include <string>

#include "state/OrderedMap.h"

class GameBalanceBaseController {
public:
    using Values = OrderedMap<std::string, std::any>;     // balance name -> value
    using Defaults = OrderedMap<std::string, std::string>;  // balance name -> value text
    virtual ~GameBalanceBaseController() = default;

    // The controller in use, made on first use.
    static GameBalanceBaseController& Instance();
    // Replaces the controller in use (tools and tests).
    static void Install(std::unique_ptr<GameBalanceBaseController> controller);
    static void ResetForTests();

    virtual void DownloadAllGameBalance() {}
    virtual void DownloadGameBalanceForValues(const Values& /*values*/) {}
    virtual void UpdateServerGameBalanceValues(const Values& /*dictionaryContent*/, bool /*shouldWipeConditionals*/) {}
    // May fill the map with the server's defaults.
    virtual void FormatGameBalanceDictionary(Defaults& /*dictionaryGameBalance*/,
                                             bool /*shouldPopuplateDictionary*/) {}
    virtual void UploadAllServerGameBalanceValues() {}

private:
    static inline std::unique_ptr<GameBalanceBaseController> instance_{};
};
