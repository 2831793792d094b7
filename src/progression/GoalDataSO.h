#pragma once
// The goal definitions asset. Until the missions bring their goals, the asset holds none.
#include "core/ScriptableSingleton.h"

class GoalDataSO : public Brelvox::ScriptableSingleton<GoalDataSO> {};
