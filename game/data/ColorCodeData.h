#pragma once
// A colour table: 22 colours, for screws and toolboxes (by colour type) or
// panels (by layer).
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace kelvorn {

struct ColorCodeData {
    ke::Color Color1{0.05f, 0.85f, 0.95f, 1};
    ke::Color Color2{1, 0.2f, 0.6f, 1};
    ke::Color Color3{0.35f, 1, 0.45f, 1};
    ke::Color Color4{1, 0.7f, 0.1f, 1};
    ke::Color Color5{0.95f, 0.95f, 0.15f, 1};
    ke::Color Color6{0.7f, 0.4f, 1, 1};
    ke::Color Color7{1, 0.1f, 0.1f, 1};
    ke::Color Color8{0.1f, 1, 0.95f, 1};
    ke::Color Color9{1, 0.4f, 0.8f, 1};
    ke::Color Color10{0.9f, 0.9f, 0.4f, 1};
    ke::Color Color11{0.3f, 1, 0.3f, 1};
    ke::Color Color12{1, 0.2f, 0.7f, 1};
    ke::Color Color13{1, 0.8f, 0.3f, 1};
    ke::Color Color14{0.4f, 0.8f, 1, 1};
    ke::Color Color15{0.2f, 1, 0.9f, 1};
    ke::Color Color16{1, 0.6f, 0.15f, 1};
    ke::Color Color17{0.6f, 0.8f, 1, 1};
    ke::Color Color18{0.9f, 0.6f, 1, 1};
    ke::Color Color19{0.3f, 0.9f, 0.6f, 1};
    ke::Color Color20{0.7f, 0.5f, 1, 1};
    ke::Color Color21{1, 0.8f, 0.2f, 1};
    ke::Color Color22{0.1f, 0.9f, 0.9f, 1};

    static constexpr int kCount = 22;

    // Colour number n (1..22); white outside.
    ke::Color Get(int n) const;

    // A table from the resources. A colour the file leaves out or gives
    // wrongly (not a colour, a channel outside 0..1) keeps its built-in value
    // above, so every colour type still has a colour; one line names the
    // file and the first such field.
    static ColorCodeData Load(std::string_view path);

    static void Reflect(ke::TypeBuilder<ColorCodeData>& t);

private:
    ke::Color* Slot(int n);
};

}  // namespace kelvorn
