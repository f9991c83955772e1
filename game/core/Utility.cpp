/*
 * Stateless helpers that convert screen points, colours and scores, look up sprites, and work out
 * hit volumes and random choices. ColorToHex writes eight digits without a prefix, a form
 * HexToColor reads back.
 */
#include "game/core/Utility.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace kelvorn {

ke::Vec2 Utility::GetScreenToWorldPosition(const ke::Camera* worldCamera, ke::Vec2 position) {
    // Without a camera the screen point comes back unconverted.
    if (!worldCamera) return position;
    ke::Vec3 w = worldCamera->ScreenToWorldPoint({position.x, position.y, 100.0f});
    return {w.x, w.y};
}

ke::Color Utility::HexToColor(std::string hex) {
    for (std::string_view cut : {"0x", "#"}) {
        size_t at;
        while ((at = hex.find(cut)) != std::string::npos) hex.erase(at, cut.size());
    }
    // This check keeps std::stoi below from throwing on bad digits; the cast is needed because
    // isxdigit is undefined for negative char values.
    bool ok = (hex.size() == 6 || hex.size() == 8) &&
              std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!ok) {
        ke::Log::Warn("'{}' is not a hexadecimal colour; using white", hex);
        return ke::Color::White();
    }
    // "#FF8000" gives bytes 255, 128 and 0, so about (1, 0.502, 0), with alpha 1 for want of a
    // fourth pair.
    auto byte = [&](size_t i) { return static_cast<float>(std::stoi(hex.substr(i * 2, 2), nullptr, 16)) / 255.0f; };
    return {byte(0), byte(1), byte(2), hex.size() == 8 ? byte(3) : 1.0f};
}

std::string Utility::ColorToHex(ke::Color color) {
    // Halves round to the even neighbour, like the rest of the game's rounding.
    auto b = [](float v) { return static_cast<int>(std::nearbyint(ke::Clamp01(v) * 255.0f)); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", b(color.r), b(color.g), b(color.b), b(color.a));
}

std::string Utility::ChangeThousandsSeparator(int myScore) {
    // Widened first, since negating the lowest int would overflow.
    long long v = myScore;
    bool negative = v < 0;
    std::string digits = std::to_string(negative ? -v : v);
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 has 7 digits, so
        // before i = 1 and i = 4, giving 1,234,567.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[static_cast<size_t>(i)];
    }
    return negative ? "-" + out : out;
}

ke::SpriteRef Utility::GetItemSprite(const std::vector<ke::SpriteRef>& sprites, std::string_view name) {
    for (const auto& s : sprites)
        if (s && s->name == name) return s;
    return nullptr;
}

bool Utility::CheckInternet() {
    return ke::Application::InternetReachability() != ke::NetworkReachability::NotReachable;
}

bool Utility::CanIGetYes(int percent) { return ke::Random::Shared().Range(0, 100) > percent; }

// Linear up to full volume at 30: 15 gives 0.5, and anything below 1.2 stays at the 0.04 floor.
float Utility::GetBallHitVolume(float magnituge) { return std::clamp(magnituge / 30.0f, 0.04f, 1.0f); }

float Utility::GetBoundaryHitVolume(float magnituge) { return std::clamp(magnituge / 45.0f, 0.06f, 1.0f); }

bool Utility::RandomBool() { return ke::Random::Shared().Value() >= 0.5f; }

}  // namespace kelvorn
