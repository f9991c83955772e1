// Renders every registered sprite into a contact sheet PNG with its name,
// followed by a few compositions (screws on glass, a toolbox, a button), to
// judge the generated art.
#include "game/art/GameContent.h"
#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/resources/Resources.h"
#include "game/authoring/offline/ToolArgs.h"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace ke;

// Lays out one tall image from the top down: a grid of sprites, then mock game pieces placed by
// fixed offsets from the grid's end. The sprite count sets the height, so the registry is filled
// before the device is created. The helpers draw straight to that device, and what is drawn later
// covers what came before, so the order of calls is the layering. The frame is begun, filled,
// presented and then saved.
constexpr int kColumns = 6;
// Six cells of 180 make a row 1080 wide.
constexpr float kCell = 180.0f;
// The sprite's box takes y 10 to 160 of the cell; the remaining 40 hold the two lines of text,
// centred at 174 and 192.
constexpr float kCellH = 200.0f;

// A checker so translucent sprites show what they let through.
void DrawChecker(RenderDevice& d, Rect r) {
    std::vector<Vertex> v;
    std::vector<uint32_t> idx;
    const float s = 20;
    for (float y = r.y; y < r.yMax(); y += s)
        for (float x = r.x; x < r.xMax(); x += s) {
            // Column plus row decides the shade, counted from the rectangle's own corner, so each
            // box starts with a light square: column 1, row 0 is dark, column 1, row 1 light
            // again.
            bool dark = (static_cast<int>((x - r.x) / s) + static_cast<int>((y - r.y) / s)) % 2 == 1;
            Rgba8 c = dark ? Rgba8{150, 160, 176, 255} : Rgba8{176, 186, 202, 255};
            // Taken before the four corners are appended, so it is the index of this square's
            // first vertex.
            uint32_t b = static_cast<uint32_t>(v.size());
            // Clips the last squares to the edge: in a box of 150 the eighth column starts at 140
            // and is only 10 wide.
            float x1 = std::min(x + s, r.xMax()), y1 = std::min(y + s, r.yMax());
            v.insert(v.end(), {{{x, y}, c, {}}, {{x1, y}, c, {}}, {{x1, y1}, c, {}}, {{x, y1}, c, {}}});
            idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
    d.DrawGeometry(0, v, idx);
}

// A glass panel: translucent tinted rounded shape with a lighter border and a
// hole for each screw (triangulated as a fan of quads between two rings).
void DrawGlassRing(RenderDevice& d, Vec2 c, float outer, float inner, Color glass, Color border) {
    std::vector<Vertex> v;
    std::vector<uint32_t> idx;
    const int n = 48;
    // Appends one band between two radii to the shared lists, so that all three bands go out in a
    // single draw. Each of the 48 directions adds an inner and then an outer vertex, which puts
    // inner ones at base + 2i and outer ones at base + 2i + 1.
    auto ring = [&](float r0, float r1, Color col) {
        uint32_t base = static_cast<uint32_t>(v.size());
        Rgba8 k = Rgba8::From(col);
        for (int i = 0; i < n; ++i) {
            float a = 2 * kPi * i / n;
            Vec2 dir{std::cos(a), std::sin(a)};
            v.push_back({c + dir * r0, k, {}});
            v.push_back({c + dir * r1, k, {}});
        }
        for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i) {
            // Wraps at the end: segment 47 joins back to direction 0 and closes the ring.
            uint32_t j = (i + 1) % n;
            idx.insert(idx.end(), {base + 2 * i, base + 2 * j, base + 2 * j + 1, base + 2 * i, base + 2 * j + 1,
                                   base + 2 * i + 1});
        }
    };
    // The bands meet without overlapping, as translucent colours would show a seam where they
    // doubled. For outer 78 and inner 40 the glass runs from 46 to 70, with borders at 70 to 78
    // and 40 to 46. The outer radius must exceed the inner by more than 14, or no glass is left
    // between the borders. Inside the inner radius nothing is drawn.
    ring(inner + 6, outer - 8, glass);
    ring(outer - 8, outer, border);
    ring(inner, inner + 6, border);
    d.DrawGeometry(0, v, idx);
}

// Stacks the screw from back to front: shadow, head, pattern, shine. The registry must hold each
// of these names, since the results of Get are dereferenced directly.
void DrawScrew(RenderDevice& d, const SpriteRegistry& s, Vec2 at, float size, Color colour, bool star) {
    // Sprites are 1.28 units across (128 pixels at 100 per unit).
    const float k = size / 1.28f;
    // The negative y scale turns the sprite over, because y grows downward on the sheet. A size of
    // 70 gives k of about 54.7, which makes 1.28 units span 70 pixels.
    Affine2 xf = Affine2::Translate(at) * Affine2::Scale({k, -k});
    d.DrawSprite(*s.Get("shadow"), Affine2::Translate(at + Vec2{4, 8}) * Affine2::Scale({k * 1.1f, -k * 1.1f}),
                 Color(1, 1, 1, 0.7f));
    // Only the head takes the screw's colour; pattern and shine are drawn untinted over it.
    d.DrawSprite(*s.Get("screw_top"), xf, colour);
    // The rotation stands on the right, so it applies before the scaling and the move, and the
    // pattern turns in place.
    d.DrawSprite(*s.Get(star ? "screw_pattern_star" : "screw_pattern_plus"), xf * Affine2::Rotate(star ? 0 : 20));
    d.DrawSprite(*s.Get("screw_shine"), xf);
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = "sprite_sheet.png";
    std::string assets = ke::Resources::AssetsRoot().string();
    kelvorn::ToolArgs args("sprite_sheet", "sprite_sheet [OUT.png] [ASSETS_DIR]");
    args.Word("OUT.png", out, false).Word("ASSETS_DIR", assets, false);
    if (auto rc = args.Parse(argc, argv)) return *rc;
    kelvorn::RegisterGameContent();
    SpriteRegistry sprites = CreateDefaultSprites(assets);
    std::vector<std::string> names = sprites.Names();
    // Rounds up so that a part-filled row counts: 12 sprites need 2 rows, 13 need 3.
    const int rows = (static_cast<int>(names.size()) + kColumns - 1) / kColumns;
    // The 900 covers everything below the grid: 20 of gap, 450 down to the HUD and 420 to the end
    // of the button shadows come to 890. Anything placed lower needs a larger figure.
    const int height = static_cast<int>(rows * kCellH) + 900;

    auto device = CreateOffscreenDevice(kDesignWidth, height);
    if (!device) return 1;
    {
        TextRenderer text(*device);
        device->BeginFrame(Color::FromBytes(40, 46, 66));
        TextStyle label{FontWeight::Regular, 17};
        for (size_t i = 0; i < names.size(); ++i) {
            const Sprite& sp = *sprites.Get(names[i]);
            // Fills row by row: sprite 7 lands in column 1, row 1, at (180, 200).
            Rect cell{(i % kColumns) * kCell, (i / kColumns) * kCellH, kCell, kCellH};
            Rect box{cell.x + 15, cell.y + 10, 150, 150};
            DrawChecker(*device, box);
            Vec2 px = sp.PixelSize();
            // Sliced sprites are stretched to a fixed 140 by 90, to show how they look at a size
            // other than their own.
            if (sp.Sliced()) {
                device->DrawSpriteRect(sp, {box.x + 5, box.y + 30, 140, 90}, Color::White());
            } else {
                // The smaller ratio keeps the proportions and fits both sides into 140: a sprite
                // of 256 by 128 is drawn at 140 by 70. Small sprites are enlarged, so the size
                // printed below is the true one.
                float k = std::min(140.0f / px.x, 140.0f / px.y);
                Vec2 sz = px * k;
                device->DrawSpriteRect(sp, {box.center().x - sz.x / 2, box.center().y - sz.y / 2, sz.x, sz.y},
                                       Color::White());
            }
            text.DrawAt(names[i], label, {cell.center().x, cell.y + 174}, {0.5f, 0.5f}, Color::White());
            text.DrawAt(fmt::format("{}x{}", px.x, px.y), TextStyle{FontWeight::Regular, 14},
                        {cell.center().x, cell.y + 192}, {0.5f, 0.5f}, Color(1, 1, 1, 0.6f));
        }

        // A board corner: glass rings over a background with screws in holes.
        float top = rows * kCellH + 20;
        Rect board{20, top, 1040, 420};
        std::vector<Vertex> bg = {{{board.x, board.y}, Rgba8{92, 130, 196, 255}, {}},
                                  {{board.xMax(), board.y}, Rgba8{92, 130, 196, 255}, {}},
                                  {{board.xMax(), board.yMax()}, Rgba8{56, 82, 150, 255}, {}},
                                  {{board.x, board.yMax()}, Rgba8{56, 82, 150, 255}, {}}};
        const uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
        device->DrawGeometry(0, bg, quad);
        const Color colours[] = {Color::FromBytes(255, 80, 80), Color::FromBytes(80, 200, 110),
                                 Color::FromBytes(70, 150, 255), Color::FromBytes(255, 205, 60),
                                 Color::FromBytes(190, 110, 255), Color::FromBytes(255, 140, 40)};
        // Centres lie 168 apart and the rings are 156 across, which leaves 12 between neighbours.
        for (int i = 0; i < 6; ++i) {
            Vec2 c{110.0f + i * 168, top + 110};
            // The hole is 80 wide to fill the ring's open middle of radius 40.
            device->DrawSpriteRect(*sprites.Get("screw_hole"), {c.x - 40, c.y - 40, 80, 80});
            // Shifting the colour by two sets each screw against glass of another colour: the red
            // first screw sits in blue glass, and the fifth wraps round to red.
            DrawGlassRing(*device, c, 78, 40, colours[(i + 2) % 6].WithAlpha(0.45f),
                          Color::Lerp(colours[(i + 2) % 6], Color::White(), 0.5f).WithAlpha(0.8f));
            DrawScrew(*device, sprites, c, 70, colours[i], i == 4);
        }
        // A toolbox with its places and two screws in, a temporary row.
        Color boxColour = Color::FromBytes(70, 150, 255);
        Rect tb{60, top + 220, 330, 227};
        device->DrawSpriteRect(*sprites.Get("toolbox"), {tb.x, tb.y, 330, 227}, boxColour);
        // The middle place falls at x = 225, the centre of the box; the third one, a star place,
        // stays empty.
        for (int i = 0; i < 3; ++i) {
            Vec2 c{tb.x + 85 + i * 80.0f, tb.y + 115};
            device->DrawSpriteRect(*sprites.Get(i == 2 ? "toolbox_place_star" : "toolbox_place"),
                                   {c.x - 34, c.y - 34, 68, 68});
            if (i < 2) DrawScrew(*device, sprites, c, 62, boxColour, false);
        }
        // The first two slots are filled, with colours 0 and 3.
        for (int i = 0; i < 5; ++i) {
            Vec2 c{470.0f + i * 110, top + 330};
            device->DrawSpriteRect(*sprites.Get("slot"), {c.x - 50, c.y - 50, 100, 100});
            if (i < 2) DrawScrew(*device, sprites, c, 64, colours[i * 3], false);
        }
        // HUD pieces: a currency bar and buttons with labels.
        float hud = top + 450;
        TextStyle title{FontWeight::Bold, 64, 4};
        text.DrawAt("Level 12", title, {540, hud + 40}, {0.5f, 0.5f}, Color::White(), Color::FromBytes(30, 40, 90));
        device->DrawSpriteRect(*sprites.Get("panel"), {40, hud + 90, 1000, 170}, Color::White());
        device->DrawSpriteRect(*sprites.Get("rounded_rect_32"), {80, hud + 130, 280, 80}, Color(0, 0, 0, 0.35f));
        // Drawn after its dark plate and starting 20 further left, so the icon overlaps the
        // plate's end. It reaches x = 160, which is why the amount is centred at 250 and not at
        // the plate's middle, 220.
        device->DrawSpriteRect(*sprites.Get("coin"), {60, hud + 120, 100, 100});
        text.DrawAt("1,250", TextStyle{FontWeight::Bold, 44, 3}, {250, hud + 170}, {0.5f, 0.5f}, Color::White(),
                    Color::FromBytes(60, 40, 10));
        device->DrawSpriteRect(*sprites.Get("rounded_rect_32"), {420, hud + 130, 240, 80}, Color(0, 0, 0, 0.35f));
        device->DrawSpriteRect(*sprites.Get("gem"), {400, hud + 120, 100, 100});
        text.DrawAt("35", TextStyle{FontWeight::Bold, 44, 3}, {570, hud + 170}, {0.5f, 0.5f}, Color::White(),
                    Color::FromBytes(60, 10, 40));
        device->DrawSpriteRect(*sprites.Get("energy"), {700, hud + 120, 100, 100});
        text.DrawAt("5", TextStyle{FontWeight::Bold, 44, 3}, {830, hud + 170}, {0.5f, 0.5f}, Color::White(),
                    Color::FromBytes(80, 40, 0));
        device->DrawSpriteRect(*sprites.Get("plus_button"), {920, hud + 135, 70, 70});
        struct Btn { const char* label; Color colour; float x; };
        for (const Btn& b : {Btn{"PLAY", Color::FromBytes(90, 205, 80), 60}, Btn{"Shop", Color::FromBytes(255, 170, 40), 400},
                             Btn{"Retry", Color::FromBytes(70, 150, 255), 740}}) {
            // Drawn before the button and 20 wider on each side, so that its rim shows around it.
            device->DrawSpriteRect(*sprites.Get("panel_shadow"), {b.x - 20, hud + 270, 320, 150});
            device->DrawSpriteRect(*sprites.Get("button"), {b.x, hud + 280, 280, 120}, b.colour);
            text.DrawAt(b.label, TextStyle{FontWeight::Bold, 52, 3}, {b.x + 140, hud + 332}, {0.5f, 0.5f},
                        Color::White(), Color(0, 0, 0, 0.45f));
        }
        device->Present();
        if (!device->SaveScreenshot(out)) return 1;
    }
    fmt::print("{} sprites -> {}\n", names.size(), out);
    return 0;
}
