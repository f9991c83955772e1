/*
 * Builds a whole settings screen from one JSON text and checks that the live objects carry what
 * the text says, down to a tap on a button that moves a slider. The text goes through Json::parse,
 * ObjectTemplate::Parse and Instantiate, and a frame is stepped before anything is read back. The
 * second test sends broken texts down the same path and wants no object, plus a logged error that
 * names the source. UITest supplies the engine, the frame stepping and the tap.
 */
#include "engine/core/Log.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UITestSupport.h"

namespace ke {
namespace {

using test::StepFrames;

// A settings card as the game's templates would write it.
const char* kScreen = R"({
  "format": 1,
  "root": {
    "name": "Screen",
    "rect": {},
    "components": [{"type": "Canvas", "fields": {"sortingOrder": 3}}],
    "children": [
      {"name": "Card", "rect": {"sizeDelta": [800, 900]},
       "components": [
         {"type": "UIImage", "fields": {"sprite": "rounded_rect_48", "type": "Sliced", "color": "#FFF4E0"}},
         {"type": "CanvasGroup", "fields": {"alpha": 1, "interactable": true, "blocksRaycasts": true}}],
       "children": [
         {"name": "Title", "rect": {"anchoredPosition": [0, 380], "sizeDelta": [700, 120]},
          "components": [{"type": "Text", "fields": {"text": "Settings", "fontWeight": "Bold", "fontSize": 80,
            "alignment": "UpperCenter", "outlineColor": [0.2, 0.1, 0.4, 1], "outlineWidth": 5,
            "wrap": false, "bestFit": true, "minFontSize": 30}}]},
         {"name": "Music", "rect": {"anchoredPosition": [0, 100], "sizeDelta": [600, 50]},
          "components": [
            {"type": "UIImage", "fields": {"color": [0, 0, 0, 0.3]}},
            {"type": "Slider", "fields": {"fillRect": {"ref": "Card/Music/Fill"}, "handleRect": {"ref": "Card/Music/Handle"},
              "direction": "LeftToRight", "minValue": 0, "maxValue": 1, "wholeNumbers": false, "value": 0.5,
              "interactable": true, "pressedScale": 1}}],
          "children": [
            {"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [0, 0]},
             "components": [{"type": "UIImage", "fields": {"color": "#40C060"}}]},
            {"name": "Handle", "rect": {"sizeDelta": [60, 70]},
             "components": [{"type": "UIImage", "fields": {"sprite": "circle"}}]}]},
         {"name": "Reset", "rect": {"anchoredPosition": [0, -300], "sizeDelta": [360, 120]},
          "components": [
            {"type": "UIImage", "fields": {"sprite": "rounded_rect_32", "type": "Sliced", "color": [1, 0.6, 0.2, 1]}},
            {"type": "Button", "fields": {"targetGraphic": {"ref": "Card/Reset", "component": "UIImage"},
              "pressedColor": [0.8, 0.8, 0.8, 1],
              "onClick": [{"ref": "Card/Music", "component": "Slider", "method": "SetValue", "arg": 0.25}]}}]},
         {"name": "List", "rect": {"anchoredPosition": [0, -120], "sizeDelta": [600, 150]},
          "components": [
            {"type": "UIImage", "fields": {"raycastTarget": true}},
            {"type": "Mask", "fields": {"showMaskGraphic": false}},
            {"type": "ScrollRect", "fields": {"content": {"ref": "Card/List/Content"}, "vertical": true,
              "horizontal": false, "movementType": "Clamped", "elasticity": 0.1, "inertia": false,
              "decelerationRate": 0.135, "scrollSensitivity": 50}}],
          "children": [
            {"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 400]}}]},
         {"name": "Ring", "rect": {"anchoredPosition": [300, 380], "sizeDelta": [80, 80]},
          "components": [{"type": "UIImage", "fields": {"sprite": "ring", "type": "Filled", "fillMethod": "Radial360",
            "fillOrigin": "Top", "fillClockwise": false, "fillAmount": 0.3, "preserveAspect": true, "sliceScale": 1}}]}
       ]}
    ]
  }
})";

class UITemplateTest : public test::UITest {};

// Paths in a ref start below the root, so "Card/Music/Fill" leaves out Screen. Music's slider
// names Fill and Handle, which are its own children and come later in the text, so a ref can be
// resolved only once those objects exist.
TEST_F(UITemplateTest, ScreenBuiltFromATemplateWorks) {
    // The second argument is only a label for the source; the text itself comes from kScreen. The
    // other test looks for this label in the error log.
    auto tpl = ObjectTemplate::Parse(Json::parse(kScreen), "Screen.json");
    ASSERT_NE(tpl, nullptr);
    GameObject* root = Instantiate(*tpl);
    ASSERT_NE(root, nullptr);
    StepFrames(1);

    auto* screen = root->GetComponent<Canvas>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->sortingOrder, 3);
    // The card sits in the middle of the screen, in pixels.
    Transform* card = root->transform()->Find("Card");
    // Card keeps the default anchoring and gives no anchoredPosition, so it lands on the middle of
    // the 1080 by 1920 canvas, which is (540, 960).
    EXPECT_EQ(card->position().xy(), Vec2(540, 960));

    auto* title = card->Find("Title")->GetComponent<Text>();
    EXPECT_EQ(title->text, "Settings");
    EXPECT_EQ(title->fontWeight, FontWeight::Bold);
    EXPECT_EQ(title->alignment, TextAnchor::UpperCenter);
    EXPECT_TRUE(title->bestFit);

    auto* slider = card->Find("Music")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    // The slider shows its value by moving the fill's right anchor: (0.5 - 0) / (1 - 0) = 0.5. The
    // template wrote 0 there, so this also proves that the slider has driven its fillRect.
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 0.5f);
    // Music is 600 wide and centred on x = 540, so it spans 240 to 840, and half way along is 540
    // again. The tolerance leaves room for float rounding in the layout.
    EXPECT_NEAR(slider->handleRect->position().x, 540, 1e-3f);

    auto* ring = card->Find("Ring")->GetComponent<UIImage>();
    EXPECT_EQ(ring->fillMethod, FillMethod::Radial360);
    EXPECT_EQ(ring->fillOrigin, FillOrigin::Top);
    EXPECT_FALSE(ring->fillClockwise);
    // The sprite was given by name, so a failed lookup would leave it null; stop here rather than
    // read its name through a null pointer.
    ASSERT_NE(ring->sprite, nullptr);
    EXPECT_EQ(ring->sprite->name, "ring");

    auto* list = card->Find("List")->GetComponent<ScrollRect>();
    EXPECT_EQ(list->movementType, MovementType::Clamped);
    EXPECT_FALSE(list->GetComponent<Mask>()->showMaskGraphic);

    // The button's bound listener sets the slider through its method.
    Tap({540, 660});
    // Reset sits 300 below the card's centre, 960 - 300 = 660, and is 120 high, so it covers y
    // from 600 to 720 and the tap hits its middle. List ends at 765, so it can't take the tap. The
    // slider moves from 0.5 to the 0.25 bound as arg.
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
}

TEST_F(UITemplateTest, UnknownNamesAreReported) {
    // Each text has a single mistake: an unknown value for the image type, an unknown value for
    // the alignment, and a misspelt field name.
    const char* bad[] = {
        R"({"format": 1, "root": {"rect": {}, "components": [{"type": "UIImage", "fields": {"type": "Tiled"}}]}})",
        R"({"format": 1, "root": {"rect": {}, "components": [{"type": "Text", "fields": {"alignment": "Middle"}}]}})",
        R"({"format": 1, "root": {"rect": {}, "components": [{"type": "Slider", "fields": {"valu": 1}}]}})",
    };
    for (const char* doc : bad) {
        // A new capture for each text, opened before parsing, so an error logged for one text
        // can't satisfy the check for the next.
        LogCapture log;
        auto tpl = ObjectTemplate::Parse(Json::parse(doc), "Bad.json");
        // Either stage may turn the text down: Parse by returning null, or Instantiate by making
        // nothing. Both end as a null object here.
        GameObject* made = tpl ? Instantiate(*tpl) : nullptr;
        EXPECT_EQ(made, nullptr) << doc;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Bad.json")) << doc;
    }
}

}  // namespace
}  // namespace ke
