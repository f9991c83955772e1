#pragma once
// The game's content as the engine knows it by name: generated sprites,
// sounds, haptic clips, materials, sorting layers and physics layer names.
// Every executable (the app, tools, tests, benchmarks) calls this first,
// before any template or configuration is read, so no field reader refuses
// a template for a sprite, material or clip it has not heard of yet.
namespace kelvorn {

// Registers everything once; later calls do nothing.
void RegisterGameContent();

}  // namespace kelvorn
