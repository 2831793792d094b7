// The registration unit of the backend session; nothing to register yet (the session lives in
// the installed backend, which the reset list uninstalls).
#include "core/GameModule.h"

extern const GameModule kBackendModule{
    .name = "backend",
};
