#pragma once
// Conversions and random helpers shared by screens.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace kelvorn {

class Utility {
public:
    // The x and y of the world point the camera sees at the screen point, at depth 100.
    static ke::Vec2 GetScreenToWorldPosition(const ke::Camera* worldCamera, ke::Vec2 position);
    // Six or eight hex digits (after every "0x" and "#" is removed); anything
    // else gives opaque white and a warning.
    static ke::Color HexToColor(std::string hex);
    static std::string ColorToHex(ke::Color color);
    static std::string ChangeThousandsSeparator(int myScore);
    static ke::SpriteRef GetItemSprite(const std::vector<ke::SpriteRef>& sprites, std::string_view name);
    static bool CheckInternet();
    static bool CanIGetYes(int percent);
    static float GetBallHitVolume(float magnituge);
    static float GetBoundaryHitVolume(float magnituge);
    static bool RandomBool();

    // A new list in random order; the input ends empty. Each call uses a new
    // generator with the default seed.
    template <class T>
    static std::vector<T> ShuffleList(std::vector<T>& inputList) {
        ke::Random rng;
        std::vector<T> out;
        out.reserve(inputList.size());
        while (!inputList.empty()) {
            int i = rng.Range(0, static_cast<int>(inputList.size()));
            out.push_back(std::move(inputList[static_cast<size_t>(i)]));
            inputList.erase(inputList.begin() + i);
        }
        return out;
    }
};

}  // namespace kelvorn
