#pragma once
// The parts RegisterGameContent registers, one per kind of content.
namespace kelvorn {

void RegisterGameSounds();
void RegisterGameHaptics();
void RegisterGameMaterials();
void RegisterGameSprites();
void RegisterGameLayers();

}  // namespace kelvorn
