#pragma once
// The level scenes (normal, wooden, special): the loader of the level's
// template, the toolbox queue with its points, the temporary row, the
// obstacle managers, the kill zone below the board, the camera preset, the
// strip of fallen panels and the in-game HUD on its own canvas.
// The editor scene loads a template as authored, without set-up.
#include "engine/core/Scene.h"

namespace kelvorn {

enum class LevelKind { Normal, Wooden, Special };

void BuildLevelScene(ke::Scene& scene, LevelKind kind);
void BuildLevelEditorScene(ke::Scene& scene);

// Registers every scene of the game with the engine under the names of the
// app's configuration.
void RegisterGameScenes();

}  // namespace kelvorn
