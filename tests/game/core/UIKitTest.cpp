// The shared UI templates (UI/ and the kit under UI/Kit/): each copies
// cleanly, composes through overrides, follows its root when resized and
// draws in its colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInput.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/GameTest.h"

namespace kelvorn {
namespace {

using ke::test::StepFrames;

// GoogleTest takes ownership of the environment and deletes it, so it is made with a plain new and
// never deleted here.
const ::testing::Environment* const kNoDisplay =
    ::testing::AddGlobalTestEnvironment(new ke::test::NoDisplayEnvironment);

// Stands in for a screen's component: counts the taps bound to it.
struct KitProbe : ke::Component {
    int plays = 0, closes = 0;
    void Play() { ++plays; }
    void Close() { ++closes; }
    // These strings are what the onClick entries in the templates below name, so a renamed method
    // must change there too.
    static void Reflect(ke::TypeBuilder<KitProbe>& t) { t.Method("Play", &KitProbe::Play).Method("Close", &KitProbe::Close); }
};
KE_REGISTER_COMPONENT(KitProbe);

// Gives resource paths without the extension, as Instantiate takes them: Button.json in "UI/Kit"
// becomes "UI/Kit/Button". Subfolders are not entered, so each folder needs its own call.
std::vector<std::string> TemplatesIn(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(ke::Resources::ResourcesFolder() / folder))
        if (e.path().extension() == ".json") out.push_back(folder + "/" + e.path().stem().string());
    // Directory iteration promises no order; sorting gives the same one on every machine.
    std::sort(out.begin(), out.end());
    return out;
}

class UIKitTest : public ke::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ke::GameObject* root = ke::GameObject::CreateUI("Canvas");
        root->AddComponent<ke::Canvas>();
        canvas = root->transform();
    }
    // A template holding one nested kit piece (or more), parsed inline.
    ke::GameObject* Compose(const char* children) {
        // Anchors from 0 to 1 with a zero sizeDelta stretch the screen over the whole canvas.
        // KitProbe sits on this root, where an empty "ref" in a handler finds it. The children
        // text must be a complete JSON array.
        std::string doc = std::string(R"({"format": 1, "root": {"name": "Screen",
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "KitProbe"}], "children": )") + children + "}}";
        auto tpl = ke::ObjectTemplate::Parse(ke::Json::parse(doc), "screen");
        // A template that does not parse gives null, so the tests assert on the result before
        // using it.
        return tpl ? ke::Instantiate(*tpl, canvas) : nullptr;
    }
    // Press and release each get a frame of their own, so the input sees a button go down and then
    // come up at the same point.
    static void Tap(ke::Transform* at) {
        ke::Vec2 p = at->position().xy();
        ke::UIInput::Press(p);
        StepFrames(1);
        ke::UIInput::Release(p);
        StepFrames(1);
    }
    // The path must name an existing descendant that has a rect, as nothing on the way is checked
    // for null.
    static ke::Vec2 Size(ke::GameObject* go, const char* path) { return go->transform()->Find(path)->AsRect()->size(); }

    ke::Transform* canvas = nullptr;
};

TEST_F(UIKitTest, EveryShippedUITemplateCopiesWithoutAComplaint) {
    std::vector<std::string> all = TemplatesIn("UI");
    for (const std::string& p : TemplatesIn("UI/Kit")) all.push_back(p);
    const std::vector<std::string> kit = {"UI/Kit/Button", "UI/Kit/Card", "UI/Kit/CloseButton", "UI/Kit/Counter",
                                          "UI/Kit/RibbonTitle"};
    // The loop below covers just the files it finds, so a deleted or renamed kit piece would pass
    // unnoticed without this fixed list.
    for (const std::string& k : kit) EXPECT_NE(std::find(all.begin(), all.end(), k), all.end()) << k;
    for (const std::string& path : all) {
        SCOPED_TRACE(path);
        // A new capture for each template keeps one template's messages out of the next one's
        // count.
        ke::LogCapture log;
        ke::GameObject* go = ke::Instantiate(path, canvas);
        // A failed copy does not stop the loop, so the other templates are still tried; hence the
        // null check before Destroy.
        EXPECT_NE(go, nullptr);
        StepFrames(1);
        EXPECT_EQ(log.Count(ke::LogLevel::Warning) + log.Count(ke::LogLevel::Error), 0)
            << (log.Lines().empty() ? "" : log.Lines()[0].text);
        if (go) ke::Destroy(go);
        StepFrames(1);
    }
}

TEST_F(UIKitTest, KitButtonsCallTheHandlersTheScreenBinds) {
    // An empty "path" in an override means the kit piece's own root, while "Caption" is a child
    // below it. The empty "ref" in onClick leads instead to the screen's root, which carries the
    // probe.
    ke::GameObject* s = Compose(R"([
        {"template": "UI/Kit/Button", "name": "Play", "rect": {"anchoredPosition": [0, -300]},
         "overrides": [{"path": "", "component": "Button",
                        "fields": {"onClick": [{"ref": "", "component": "KitProbe", "method": "Play"}]}},
                       {"path": "Caption", "component": "Text", "fields": {"text": "Play"}}]},
        {"template": "UI/Kit/CloseButton", "rect": {"anchoredPosition": [400, 600]},
         "overrides": [{"path": "", "component": "Button",
                        "fields": {"onClick": [{"ref": "", "component": "KitProbe", "method": "Close"}]}}]}])");
    ASSERT_NE(s, nullptr);
    StepFrames(1);
    KitProbe* probe = s->GetComponent<KitProbe>();
    EXPECT_EQ(s->transform()->Find("Play/Caption")->GetComponent<ke::Text>()->text, "Play");
    // The tap lands on the button's face and reaches the button on its root.
    Tap(s->transform()->Find("Play"));
    EXPECT_EQ(probe->plays, 1);
    // Both counters are read after each tap, so handlers bound the wrong way round would fail.
    EXPECT_EQ(probe->closes, 0);
    // This piece was given no name above, so it is found under the name its template's root
    // carries.
    Tap(s->transform()->Find("Close"));
    EXPECT_EQ(probe->closes, 1);
    EXPECT_EQ(probe->plays, 1);
}

TEST_F(UIKitTest, KitPiecesFollowTheSizeTheScreenGivesThem) {
    // Just the roots are resized here, so every size checked below has to come from the children's
    // own anchors and insets.
    ke::GameObject* s = Compose(R"([
        {"template": "UI/Kit/Card", "rect": {"sizeDelta": [600, 400]}},
        {"template": "UI/Kit/RibbonTitle", "rect": {"sizeDelta": [500, 120]}},
        {"template": "UI/Kit/Button", "rect": {"sizeDelta": [300, 100]}},
        {"template": "UI/Kit/Counter", "rect": {"sizeDelta": [400, 100]}}])");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Size(s, "Card/Face"), ke::Vec2(600, 400));
    // The shadow reaches 60 past each edge: 600 + 120 = 720 and 400 + 120 = 520.
    EXPECT_EQ(Size(s, "Card/Shadow"), ke::Vec2(720, 520));
    EXPECT_EQ(Size(s, "Ribbon/Face"), ke::Vec2(500, 120));
    // The title is inset by 80 in width and 36 in height: 500 - 80 = 420 and 120 - 36 = 84.
    EXPECT_EQ(Size(s, "Ribbon/Title"), ke::Vec2(420, 84));
    // The sparkles keep to the ribbon's corners.
    ke::Transform* ribbon = s->transform()->Find("Ribbon");
    // Position is the ribbon's centre and y points up, so the corners lie half of 500 by 120 away
    // from it.
    ke::Vec2 topLeft = ribbon->position().xy() + ke::Vec2(-250, 60);
    ke::Vec2 bottomRight = ribbon->position().xy() + ke::Vec2(250, -60);
    EXPECT_EQ(ribbon->Find("SparkleL")->position().xy() - topLeft, ke::Vec2(30, -8));
    EXPECT_EQ(ribbon->Find("SparkleR")->position().xy() - bottomRight, ke::Vec2(-12, 18));
    EXPECT_EQ(Size(s, "Button/Face"), ke::Vec2(300, 100));
    // The caption loses 60 in width and 34 in height to its margins: 300 - 60 = 240 and 100 - 34 =
    // 66.
    EXPECT_EQ(Size(s, "Button/Caption"), ke::Vec2(240, 66));
    // The counter's value takes the room between its icon and its plus button.
    EXPECT_EQ(Size(s, "Counter/Value"), ke::Vec2(240, 80));
    ke::Transform* counter = s->transform()->Find("Counter");
    // Half of the width of 400 is 200, so the plus sits 44 inside the right edge and the icon 10
    // inside the left.
    EXPECT_EQ(counter->Find("Plus")->position().x - counter->position().x, 200 - 44);
    EXPECT_EQ(counter->Find("Icon")->position().x - counter->position().x, -200 + 10);
}

TEST_F(UIKitTest, KitPiecesDrawInTheirColours) {
    // The texts are emptied so that no glyph covers a sampled pixel. The blue button tints its
    // Face; the green one keeps the template's colour.
    ke::GameObject* s = Compose(R"([
        {"template": "UI/Kit/Card", "rect": {"anchoredPosition": [0, 300], "sizeDelta": [800, 500]}},
        {"template": "UI/Kit/RibbonTitle", "rect": {"anchoredPosition": [0, 560]},
         "overrides": [{"path": "Title", "component": "Text", "fields": {"text": ""}}]},
        {"template": "UI/Kit/CloseButton", "rect": {"anchoredPosition": [400, 560]}},
        {"template": "UI/Kit/Button", "name": "Green", "rect": {"anchoredPosition": [-220, -200]},
         "overrides": [{"path": "Caption", "component": "Text", "fields": {"text": ""}}]},
        {"template": "UI/Kit/Button", "name": "Blue", "rect": {"anchoredPosition": [220, -200]},
         "overrides": [{"path": "Caption", "component": "Text", "fields": {"text": ""}},
                       {"path": "Face", "component": "UIImage", "fields": {"color": "#4696FF"}}]},
        {"template": "UI/Kit/Counter", "rect": {"anchoredPosition": [0, -500]},
         "overrides": [{"path": "Value", "component": "Text", "fields": {"text": ""}}]}])");
    ASSERT_NE(s, nullptr);
    // At the design size one canvas unit is one pixel, so the offsets in the template serve
    // directly as pixel offsets.
    ke::Application::SetScreenSize({ke::Application::kDesignWidth, ke::Application::kDesignHeight});
    StepFrames(1);
    auto device = ke::CreateOffscreenDevice();
    ASSERT_NE(device, nullptr);
    ke::TextRenderer text(*device);
    ke::RenderContext ctx{*device, text, ke::DefaultSprites()};
    ke::RenderFrame(ctx);
    ke::Image f = device->ReadPixels();
    // Canvas pixels are y up from the lower-left; the centre of the screen is (540, 960).
    auto at = [&](float x, float y) { return f.At(static_cast<int>(540 + x), static_cast<int>(960 - y)); };
    using ke::test::Str;
    // The close sample, (380, 524), also lies inside the card, which reaches to x 400 and y 550,
    // so it reads red just if the later sibling is drawn on top. The plus sample starts from the
    // counter's centre.
    ke::Rgba8 card = at(-300, 200), ribbon = at(-200, 560), close = at(400 - 20, 560 - 36), green = at(-320, -200),
              blue = at(320, -200), back = at(0, -500), plus = at(160 - 44 - 20, -500 - 22);
    // Wide channel bounds tell the colours apart without fixing exact shades.
    EXPECT_TRUE(card.r > 235 && card.g > 228 && card.b > 210) << Str(card);
    EXPECT_TRUE(ribbon.r > 200 && ribbon.g > 90 && ribbon.g < 170 && ribbon.b < 80) << Str(ribbon);
    EXPECT_TRUE(close.r > 180 && close.g < 110 && close.b < 110) << Str(close);
    EXPECT_TRUE(green.g > 150 && green.r < 120 && green.b < 130) << Str(green);
    // The tint #4696FF has red 70 and blue 255, well inside these bounds.
    EXPECT_TRUE(blue.b > 200 && blue.r < 110) << Str(blue);
    EXPECT_TRUE(back.r > 235 && back.g > 228 && back.b > 210) << Str(back);
    EXPECT_TRUE(plus.g > 140 && plus.r < 120) << Str(plus);
}

}  // namespace
}  // namespace kelvorn
