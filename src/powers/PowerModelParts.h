#pragma once
// What each special pickaxe's power adds to its model template: the behaviours with their values
// and the placeholder effect objects they drive. Registered with the model's builder at boot.
namespace PowerModelParts {
void Register();
}
