#pragma once
// The model parts of the later power families, each registered with the model's builder at boot
// beside PowerModelParts.
namespace StatPowerParts {
void Register();
}
namespace LookPowerParts {
void Register();
}
namespace FestivePowerParts {
void Register();
}
