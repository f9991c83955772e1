// Builds a sample popup from the UI widgets alone (a card with a title, body
// text, a slider, a short scrolled list with icons and two buttons) over a
// dimmed backdrop, and renders it offscreen to a PNG, to judge the look.
#include "game/art/GameContent.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/authoring/offline/ToolArgs.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include <chrono>
#include <string>

namespace {

using namespace ke;

// Both anchors sit on one point, so the size passed is the rect's real size and pos is its offset
// from that point. Callers that want a stretched rect pass a zero size and set wider anchors
// afterwards.
RectTransform* Node(const std::string& name, Transform* parent, Vec2 pos, Vec2 size, Vec2 anchor = {0.5f, 0.5f}) {
    RectTransform* rt = GameObject::CreateUI(name, parent)->transform()->AsRect();
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// Built on Node, so the image is centred on its parent unless pos moves it. Slicing is on by
// default for panels and bars whose corners must keep their shape; circles, glows and flat fills
// turn it off.
UIImage* Img(const std::string& name, Transform* parent, Vec2 pos, Vec2 size, const char* sprite, Color c,
             bool sliced = true) {
    RectTransform* rt = Node(name, parent, pos, size);
    UIImage* img = rt->gameObject()->AddComponent<UIImage>();
    // With a null name the sprite stays unset and only the colour shows, which is how the backdrop
    // and the dim layer are made.
    if (sprite) img->sprite = DefaultSprites().Get(sprite);
    img->type = sliced ? ImageType::Sliced : ImageType::Simple;
    img->color = c;
    return img;
}

Text* Label(const std::string& name, Transform* parent, Vec2 pos, Vec2 size, const std::string& s, int px, bool bold,
            Color c, TextAnchor a = TextAnchor::MiddleCenter) {
    Text* t = Node(name, parent, pos, size)->gameObject()->AddComponent<Text>();
    t->text = s;
    t->fontSize = px;
    t->fontWeight = bold ? FontWeight::Bold : FontWeight::Regular;
    t->color = c;
    t->alignment = a;
    return t;
}

// Scales the three colour channels and keeps alpha. A factor of 0.55 turns a channel of 1.0 into
// 0.55; nothing is clamped, so a factor above 1 could push a channel past 1.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The shadow is a sibling created before the face so that it lies behind it. It is 70 larger in
// each direction, 35 per side, and 14 lower: a 330 x 130 button gets a 400 x 200 shadow. The
// caption is a child of the face and moves with it, while the shadow does not.
Button* GameButton(const std::string& name, Transform* parent, Vec2 pos, Vec2 size, const std::string& caption,
                   Color colour, int px = 54) {
    Img(name + "Shadow", parent, pos + Vec2{0, -14}, size + Vec2{70, 70}, "panel_shadow", Color(1, 1, 1, 0.55f));
    UIImage* face = Img(name, parent, pos, size, "button", colour);
    Button* b = face->gameObject()->AddComponent<Button>();
    Text* t = Label("Caption", face->transform(), {0, 4}, size, caption, px, true, Color::White());
    t->outlineWidth = 4;
    // The outline is a darker tone of the face colour, so a new button colour needs no second
    // colour chosen by hand.
    t->outlineColor = Shade(colour, 0.55f);
    return b;
}

// ---- the kit page ----

// A popup composed of kit pieces the way a screen template does it.
constexpr const char* kKitPopup = R"({"format": 1, "root": {
  "template": "UI/Kit/Card", "name": "Popup", "rect": {"anchoredPosition": [0, 210], "sizeDelta": [860, 760]},
  "children": [
    {"template": "UI/Kit/RibbonTitle", "name": "Ribbon", "rect": {"anchoredPosition": [0, 380]},
     "overrides": [{"path": "Title", "component": "Text", "fields": {"text": "DAILY REWARD"}}]},
    {"template": "UI/Kit/CloseButton", "name": "Close", "rect": {"anchoredPosition": [410, 370]}},
    {"name": "Body", "rect": {"anchoredPosition": [0, 150], "sizeDelta": [700, 140]},
     "components": [{"type": "Text", "fields": {"text": "Come back every day for a bigger gift!", "fontSize": 44,
       "fontWeight": "Bold", "color": "#4A4670", "alignment": "MiddleCenter", "wrap": true, "bestFit": true}}]},
    {"template": "UI/Kit/Counter", "name": "Reward", "rect": {"anchoredPosition": [0, -20], "sizeDelta": [360, 110]},
      "overrides": [{"path": "Icon", "component": "UIImage", "fields": {"sprite": "gem"}},
                   {"path": "Value", "component": "Text", "fields": {"text": "+25"}},
                   {"path": "Plus", "active": false},
                   {"path": "Value", "rect": {"anchoredPosition": [32, 2], "sizeDelta": [-96, -20]}}]},
    {"template": "UI/Kit/Button", "name": "Later", "rect": {"anchoredPosition": [-200, -250], "sizeDelta": [320, 130]},
     "overrides": [{"path": "Face", "component": "UIImage", "fields": {"color": "#4696FF"}},
                   {"path": "Caption", "component": "Text", "fields": {"text": "Later", "outlineColor": "#1B4F9E"}}]},
    {"template": "UI/Kit/Button", "name": "Claim", "rect": {"anchoredPosition": [200, -250], "sizeDelta": [320, 130]},
     "overrides": [{"path": "Caption", "component": "Text", "fields": {"text": "Claim"}}]}
  ]}})";

// One kit piece at pos, with overrides in the template syntax.
GameObject* Piece(Transform* parent, const char* path, const std::string& name, Vec2 pos, Json overrides = Json::array(),
                  Json rect = Json::object()) {
    // The position always comes from pos and replaces one given in rect; other keys, such as
    // sizeDelta, pass through unchanged.
    rect["anchoredPosition"] = {pos.x, pos.y};
    Json root = {{"template", path}, {"name", name}, {"rect", rect}};
    // The key is left out when there are no overrides, so a plain piece is just a template, a name
    // and a rect.
    if (!overrides.empty()) root["overrides"] = std::move(overrides);
    auto tpl = ObjectTemplate::Parse(Json{{"format", 1}, {"root", root}}, "ui_sample " + name);
    // A failed parse gives nullptr, which callers test as a bool to abandon the page.
    return tpl ? Instantiate(*tpl, parent) : nullptr;
}

// Overrides for a kit button: the face's colour, then the caption's text and outline. The double
// braces after "fields" matter: they make an object with named fields, where a single pair would
// make a two-element array.
Json Recolour(const char* face, const char* outline, const char* text) {
    return Json::array({{{"path", "Face"}, {"component", "UIImage"}, {"fields", {{"color", face}}}},
                        {{"path", "Caption"}, {"component", "Text"}, {"fields", {{"text", text}, {"outlineColor", outline}}}}});
}

// The same override shape as Recolour, aimed at the counter's Icon and Value children, so those
// names must exist in the template.
Json CounterOf(const char* sprite, const char* value) {
    return Json::array({{{"path", "Icon"}, {"component", "UIImage"}, {"fields", {{"sprite", sprite}}}},
                        {{"path", "Value"}, {"component", "Text"}, {"fields", {{"text", value}}}}});
}

// One page on the phone's canvas over the blue backdrop: `compose` adds the
// page's pieces under the canvas; the first frame is saved to `out`.
template <class Compose>
int DrawPage(const std::string& out, bool glow, Compose compose) {
    // Locals are destroyed in reverse order, so the text renderer goes before the device it was
    // built on, and the engine goes last.
    Engine engine;
    auto device = CreateOffscreenDevice();
    if (!device) return 1;
    TextRenderer text(*device);
    GameObject* root = GameObject::CreateUI("Canvas");
    root->AddComponent<Canvas>();
    Transform* c = root->transform();
    Img("Backdrop", c, {0, 0}, {1080, 1920}, nullptr, Color::FromBytes(74, 128, 214), false);
    // At 1400 wide the glow reaches 160 past each side of the 1080 screen, so its outer edge is
    // cut off at the sides.
    if (glow) Img("BackdropGlow", c, {0, 200}, {1400, 1400}, "glow", Color(1, 1, 1, 0.35f), false);
    // A false result ends the run with exit code 1 before anything is drawn, so no partial page is
    // saved.
    if (!compose(c)) return 1;
    // The screen size has to be set before the step, so that the one frame run here already works
    // with the phone's dimensions.
    Application::SetScreenSize({1080, 1920});
    engine.Step(1.0f / 60);
    RenderContext ctx{*device, text, DefaultSprites()};
    RenderFrame(ctx);
    // The path is printed only after the save succeeds, so output on stdout means the file was
    // written.
    if (!device->SaveScreenshot(out)) return 1;
    fmt::print("{}\n", out);
    return 0;
}

// Every piece is chained through ok with &&. After the first failure the later pieces are not
// created, and DrawPage returns 1.
int KitPage(const std::string& out) {
    return DrawPage(out, true, [](Transform* c) {
        // The currency bar: counters with and without their plus button.
        bool ok = Piece(c, "UI/Kit/Counter", "Energy", {-260, 820}, CounterOf("energy", "5")) &&
                  Piece(c, "UI/Kit/Counter", "Coins", {260, 820}, CounterOf("coin", "1,250"));
        // A popup composed as a screen template would compose it.
        auto popup = ObjectTemplate::Parse(Json::parse(kKitPopup), "ui_sample popup");
        // The order of the tests matters: popup is checked before it is dereferenced.
        ok = ok && popup && Instantiate(*popup, c);
        // The button in the palette's colours, a lone close button, ribbon colours.
        const Json palette[] = {Recolour("#45C05A", "#1C6B2C", "Play"), Recolour("#4696FF", "#1B4F9E", "Retry"),
                                Recolour("#FF9A1F", "#93400A", "Shop"), Recolour("#F0483F", "#8A1C16", "Quit")};
        // The centres fall at -390, -130, 130 and 390. With a width of 230 that leaves gaps of 30,
        // and the outer edges at 505 stay inside the half width of 540. The loop count must match
        // the palette's entries.
        for (int i = 0; i < 4; ++i)
            ok = ok && Piece(c, "UI/Kit/Button", fmt::format("Palette{}", i), {-390.0f + 260 * i, -420}, palette[i],
                             {{"sizeDelta", {230, 110}}});
        // Centred at -110 and 560 wide, the ribbon ends at x = 170, which leaves room for the
        // close button at 330 on the same line.
        ok = ok && Piece(c, "UI/Kit/RibbonTitle", "Level", {-110, -650},
                         Json::array({{{"path", "Title"}, {"component", "Text"}, {"fields", {{"text", "LEVEL 12"}}}},
                                      {{"path", "Face"}, {"component", "UIImage"}, {"fields", {{"color", "#9556EE"}}}},
                                      {{"path", "Title"}, {"component", "Text"}, {"fields", {{"outlineColor", "#43168A"}}}}}),
                         {{"sizeDelta", {560, 140}}});
        // No rect or overrides are given, so only the name and position differ from the template.
        ok = ok && Piece(c, "UI/Kit/CloseButton", "Close", {330, -650});
        ok = ok && Piece(c, "UI/Kit/Button", "Wide", {0, -840},
                         Json::array({{{"path", "Caption"}, {"component", "Text"}, {"fields", {{"text", "Continue"}}}}}),
                         {{"sizeDelta", {600, 140}}});
        return ok;
    });
}

// One shipped screen template over the backdrop, as laid out on a phone.
int TemplatePage(const std::string& out, const std::string& path) {
    // This Instantiate takes a template path instead of a parsed template, and its null result
    // becomes exit code 1. Capturing path by reference works because DrawPage calls the lambda
    // before it returns.
    return DrawPage(out, false, [&path](Transform* c) { return Instantiate(path, c) != nullptr; });
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    bool pressed = false, kit = false;
    std::string templatePath;
    int timed = 0;
    kelvorn::ToolArgs args("ui_sample",
                           "ui_sample [OUT.png] [--pressed | --time N | --kit | --template PATH]\n"
                           "  --pressed  the claim button held down\n"
                           "  --time N   prints the mean time of N more frames, stepped and drawn, after the first\n"
                           "  --kit      every piece of the UI kit (UI/Kit) instead, composed through template\n"
                           "             overrides (ui_kit.png by default)\n"
                           "  --template PATH  one screen template (e.g. UI/Popups/Victory) instead");
    // The options are bound to the locals above, which keep their initial values when an option is
    // absent.
    args.Word("OUT.png", out, false).Flag("--pressed", pressed).Option("--time", timed).Flag("--kit", kit).Option("--template", templatePath);
    // A value from Parse means the run ends here with that exit code; an empty one means carry on.
    if (auto rc = args.Parse(argc, argv)) return *rc;
    // Registered before any template is instantiated, and before the branches below, so all the
    // modes share it.
    kelvorn::RegisterGameContent();
    // Counts how many modes were asked for: --pressed with --kit gives 2 and is refused. --time
    // counts as given when its number is not zero.
    if ((pressed ? 1 : 0) + (timed ? 1 : 0) + (kit ? 1 : 0) > 1) return args.Fail("one of --pressed, --time and --kit");
    if (timed < 0) return args.Fail("--time counts frames: 1 or more");
    if (!templatePath.empty()) return TemplatePage(out.empty() ? "template.png" : out, templatePath);
    if (kit) return KitPage(out.empty() ? "ui_kit.png" : out);
    // Each kind of page has its own default file name, so a kit run does not overwrite the sample
    // picture.
    if (out.empty()) out = "ui_sample.png";
    // The sample page does its own setup instead of calling DrawPage, because --pressed and --time
    // need the engine, device and context for more frames than the single one DrawPage runs.
    Engine engine;
    auto device = CreateOffscreenDevice();
    if (!device) return 1;
    TextRenderer text(*device);

    GameObject* root = GameObject::CreateUI("Canvas");
    root->AddComponent<Canvas>();
    Transform* c = root->transform();

    // Something behind the popup: a bright backdrop with a few shapes, then the dim.
    Img("Backdrop", c, {0, 0}, {1080, 1920}, nullptr, Color::FromBytes(74, 128, 214), false);
    Img("BackdropGlow", c, {0, 300}, {1400, 1400}, "glow", Color(1, 1, 1, 0.35f), false);
    const Color shapes[] = {Color::FromBytes(255, 92, 120), Color::FromBytes(255, 200, 70), Color::FromBytes(90, 220, 140)};
    // Six squares from x = -380 to 370 in steps of 150, alternating between y = -830 and -790; i %
    // 3 goes through the three colours twice.
    for (int i = 0; i < 6; ++i)
        Img("Shape", c, {-380.0f + 150 * i, -830.0f + (i % 2) * 40}, {130, 130}, "rounded_rect_32",
            shapes[i % 3].WithAlpha(0.8f));
    // Created after the shapes and before the popup, so it darkens the backdrop but not the card.
    Img("Dim", c, {0, 0}, {1080, 1920}, nullptr, Color(0.03f, 0.04f, 0.12f, 0.5f), false);

    // The card.
    RectTransform* popup = Node("Popup", c, {0, -20}, {900, 1300});
    Transform* p = popup;
    // The shadow is 55 larger on each side and 24 lower, so it shows 79 below the card but only 31
    // above it.
    Img("Shadow", p, {0, -24}, {1010, 1410}, "panel_shadow", Color(1, 1, 1, 0.9f));
    Img("Card", p, {0, 0}, {900, 1300}, "panel", Color::FromBytes(255, 250, 240));

    // Ribbon title over the top edge.
    const Color purple = Color::FromBytes(150, 90, 235);
    Img("RibbonShadow", p, {0, 628}, {720, 210}, "panel_shadow", Color(1, 1, 1, 0.6f));
    // y = 650 is exactly the card's top edge, so half of the 140-high ribbon stands above it.
    Img("Ribbon", p, {0, 650}, {640, 140}, "button", purple);
    Text* title = Label("Title", p, {0, 656}, {600, 120}, "DAILY QUESTS", 66, true, Color::White());
    title->outlineWidth = 5;
    title->outlineColor = Shade(purple, 0.45f);
    title->bestFit = true;
    // The right edge is at 408 + 56 = 464, so the button overhangs the card by 14.
    Img("Close", p, {408, 598}, {112, 112}, "close_button", Color::White(), false)
        ->gameObject()->AddComponent<Button>();

    Text* body = Label("Body", p, {0, 470}, {740, 120},
                       "Finish quests to earn coins, gems and gifts. New quests arrive every day!", 36, false,
                       Color::FromBytes(70, 82, 120));
    body->wrap = true;

    // A volume slider with its label and value.
    const Color green = Color::FromBytes(88, 200, 96);
    Label("MusicLabel", p, {-250, 330}, {240, 60}, "Music", 40, true, Color::FromBytes(60, 70, 110),
          TextAnchor::MiddleLeft);
    RectTransform* track = Img("Track", p, {70, 330}, {440, 40}, "rounded_rect_16", Color::FromBytes(196, 205, 228))
                               ->rectTransform();
    RectTransform* fillArea = Node("FillArea", track, {0, 0}, {0, 0});
    // Anchors at opposite corners with a zero size make the area cover the whole track, whatever
    // the track's size.
    fillArea->SetAnchors({0, 0}, {1, 1});
    RectTransform* fill = Node("Fill", fillArea, {0, 0}, {0, 0});
    // Both x anchors are 0 and the size is 0, so the fill starts with no width; the slider gives
    // it one through fillRect. The pivot on the left edge keeps that side in place.
    fill->SetAnchors({0, 0}, {0, 1});
    fill->SetPivot({0, 0.5f});
    fill->gameObject()->AddComponent<UIImage>()->sprite = DefaultSprites().Get("rounded_rect_16");
    fill->GetComponent<UIImage>()->type = ImageType::Sliced;
    fill->GetComponent<UIImage>()->color = green;
    RectTransform* handleArea = Node("HandleArea", track, {0, 0}, {0, 0});
    handleArea->SetAnchors({0, 0}, {1, 1});
    // The handle has no image of its own. Its shadow and face are children, so both travel with it
    // when the slider moves it.
    RectTransform* handle = Node("Handle", handleArea, {0, 0}, {76, 76});
    Img("HandleShadow", handle, {0, -6}, {100, 100}, "shadow", Color(1, 1, 1, 0.8f), false);
    Img("HandleFace", handle, {0, 0}, {76, 76}, "screw_top", Color::White(), false);
    Slider* slider = track->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    // Set after both rects are assigned, so that the value has a fill and a handle to act on. The
    // "65%" label beside the slider is fixed text and must be changed along with this number.
    slider->SetValue(0.65f);
    Label("MusicValue", p, {360, 330}, {120, 60}, "65%", 38, true, Color::FromBytes(60, 70, 110));

    // A short list of quests: rows with an icon, a title, a progress bar and a button.
    UIImage* viewImg = Img("List", p, {0, -60}, {780, 560}, "rounded_rect_24", Color::FromBytes(214, 222, 242));
    // The mask sits on the list's own background image, so rows are cut off at its 780 x 560
    // shape.
    viewImg->gameObject()->AddComponent<Mask>();
    RectTransform* view = viewImg->rectTransform();
    RectTransform* content = Node("Content", view, {0, 0}, {0, 0});
    // Anchored across the viewport's top edge with the pivot at the top centre, so the content
    // takes the viewport's width and grows downwards as rows are added.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->paddingTop = column->paddingBottom = 20;
    column->spacing = 16;
    // Five rows of 134, four gaps of 16 and two paddings of 20 come to 774, which is 214 more than
    // the 560 viewport, so there is something to scroll.
    column->fitContent = true;
    struct Quest { const char* icon; const char* title; int done, goal; const char* reward; };
    const Quest quests[] = {{"coin", "Win 3 levels", 3, 3, "+50"},
                            {"hammer", "Use a hammer", 1, 2, "+20"},
                            {"gem", "Unscrew 200 screws", 132, 200, "+5"},
                            {"energy", "Play 5 levels", 2, 5, "+30"},
                            {"gift", "Open the wheel", 0, 1, "+1"}};
    for (int i = 0; i < 5; ++i) {
        const Quest& q = quests[i];
        // The zero position is a placeholder, since the layout group stacks the rows; only the
        // size matters here.
        RectTransform* row = Node(fmt::format("Row{}", i), content, {0, 0}, {740, 134});
        Img("RowShadow", row, {0, -6}, {780, 176}, "panel_shadow", Color(1, 1, 1, 0.35f));
        Img("RowBg", row, {0, 0}, {740, 134}, "rounded_rect_24", Color::White());
        Img("IconBg", row, {-300, 0}, {104, 104}, "circle", Color::FromBytes(236, 240, 252), false);
        Img("Icon", row, {-300, 2}, {84, 84}, q.icon, Color::White(), false)->preserveAspect = true;
        Label("Name", row, {-40, 26}, {360, 50}, q.title, 34, true, Color::FromBytes(50, 60, 100),
              TextAnchor::MiddleLeft)
            ->bestFit = true;
        RectTransform* bar = Img("Bar", row, {-50, -26}, {340, 30}, "rounded_rect_8", Color::FromBytes(210, 216, 234))
                                 ->rectTransform();
        // The bar's fill stretches by its anchors, so its rounded ends stay round.
        RectTransform* barFill = Node("BarFill", bar, {0, 0}, {0, 0});
        // The cast avoids integer division, which would turn 1/2 into 0. For 132 of 200 the anchor
        // is 0.66, about 224 of the bar's 340. The goal must not be zero, and done should not
        // exceed it or the fill would run past the bar.
        barFill->SetAnchors({0, 0}, {static_cast<float>(q.done) / q.goal, 1});
        UIImage* fillImg = barFill->gameObject()->AddComponent<UIImage>();
        fillImg->sprite = DefaultSprites().Get("rounded_rect_8");
        fillImg->type = ImageType::Sliced;
        fillImg->color = Color::FromBytes(255, 190, 40);
        // Created after the fill so that the numbers lie on top of it.
        Label("Count", bar, {0, 0}, {340, 28}, fmt::format("{}/{}", q.done, q.goal), 22, true, Color::White())
            ->outlineWidth = 2;
        // A finished quest such as 3/3 gets a green "Claim" button; an unfinished one shows its
        // reward on blue.
        bool complete = q.done >= q.goal;
        GameButton("Go", row, {268, 0}, {170, 96}, complete ? "Claim" : q.reward,
                   complete ? green : Color::FromBytes(70, 150, 255), 36);
    }
    ScrollRect* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    // Measured from the top anchor, a positive y lifts the content. Of the 40, the top padding
    // takes 20, so 20 of the first row is hidden.
    content->SetAnchoredPosition({0, 40});  // scrolled a little: the first row tucks under the top edge

    // The two actions.
    GameButton("Later", p, {-210, -500}, {330, 130}, "Later", Color::FromBytes(70, 150, 255));
    // The button is kept because --pressed needs its position later.
    Button* claim = GameButton("ClaimAll", p, {210, -500}, {330, 130}, "Claim", green);

    Application::SetScreenSize({1080, 1920});
    // This first step must come before the press below, which reads the claim button's position on
    // the canvas.
    engine.Step(1.0f / 60);
    if (pressed) {
        Vec3 at = claim->transform()->position();
        UIInput::Press(at.xy());
        // Ten steps cover a sixth of a second, giving the button time to react. No release is
        // sent, so it is still held when the frame is drawn.
        for (int i = 0; i < 10; ++i) engine.Step(1.0f / 60);
    }
    RenderContext ctx{*device, text, DefaultSprites()};
    // This frame is drawn before the timing starts, so first-use costs stay out of the mean.
    RenderFrame(ctx);
    if (timed > 0) {
        using Clock = std::chrono::steady_clock;
        double stepMs = 0, drawMs = 0;
        for (int i = 0; i < timed; ++i) {
            // Three clock readings split each frame into step and draw; the middle one ends the
            // first span and starts the second, so no time is lost between them.
            auto t0 = Clock::now();
            engine.Step(1.0f / 60);
            auto t1 = Clock::now();
            RenderFrame(ctx);
            auto t2 = Clock::now();
            stepMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
            drawMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
        }
        // The totals are divided by the frame count, which the enclosing test keeps above zero.
        fmt::print("{} frames: step {:.3f} ms, offscreen draw {:.2f} ms per frame\n", timed, stepMs / timed,
                   drawMs / timed);
    }
    // Saved after any timed frames, so with --time the picture shows the last of them and not the
    // first.
    if (!device->SaveScreenshot(out)) return 1;
    fmt::print("{}\n", out);
    return 0;
}
