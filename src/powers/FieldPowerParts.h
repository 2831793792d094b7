#pragma once
// What the powers that work the field themselves add to their pickaxes' models: the laser rig, the
// music record, the build-up and rare-hunt breakers, the berries, the summoners and the chance
// rewards, with their values and placeholder looks. Registered with the other power parts.
namespace FieldPowerParts {
void Register();
}
