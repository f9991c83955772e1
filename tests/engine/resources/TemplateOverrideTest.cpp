// Nested templates changing objects below their root: by path, by sibling
// index, object keys, component fields; refused overrides; the round trip.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/Resources.h"
#include "tests/engine/resources/ResourcesFixture.h"

namespace ke {
namespace {

// Face carries two of these, so the tests can tell the first component of a type from the second.
struct OvBody : Component {
    Color tint;
    std::string label;
    static void Reflect(TypeBuilder<OvBody>& t) { t.Field("tint", &OvBody::tint).Field("label", &OvBody::label); }
};
KE_REGISTER_COMPONENT(OvBody);

struct OvLayer : Component {
    int id = 0;
    static void Reflect(TypeBuilder<OvLayer>& t) { t.Field("id", &OvLayer::id); }
};
KE_REGISTER_COMPONENT(OvLayer);

// Bump is registered with Method so that an event binding in a template can call it by name. Both
// the outer root and the nested root carry a counter, which shows which of the two a binding
// reached.
struct OvCounter : Component {
    int bumps = 0;
    void Bump() { ++bumps; }
    static void Reflect(TypeBuilder<OvCounter>& t) { t.Method("Bump", &OvCounter::Bump); }
};
KE_REGISTER_COMPONENT(OvCounter);

struct OvButton : Component {
    Event<> onClick;
    static void Reflect(TypeBuilder<OvButton>& t) { t.Field("onClick", &OvButton::onClick); }
};
KE_REGISTER_COMPONENT(OvButton);

// The reference is set by the outer template and points at a component inside the nested copy.
struct OvScreen : Component {
    Ref<OvBody> face;
    static void Reflect(TypeBuilder<OvScreen>& t) { t.Field("face", &OvScreen::face); }
};
KE_REGISTER_COMPONENT(OvScreen);

using TemplateOverrideTest = test::ResourcesTest;

GameObject* Child(GameObject* go, std::string_view path) {
    Transform* t = go->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// The i-th child, whatever its name.
GameObject* Nth(GameObject* go, int i) { return go->transform()->GetChild(i)->gameObject(); }

// Returns the OvBody at the given position among those on the object, counted from 0, or null when
// there are fewer. The object itself must exist, as it is used without a check.
OvBody* Body(GameObject* go, int index = 0) {
    auto bodies = go->GetComponents<OvBody>();
    return index < static_cast<int>(bodies.size()) ? bodies[static_cast<size_t>(index)] : nullptr;
}

TEST_F(TemplateOverrideTest, OverridesChangeFieldsBelowTheNestedRootByPath) {
    GameObject* v = Instantiate("Overrides/Variant");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->name(), "Variant");
    // A field of a component below the root; the second component of a type by its index.
    GameObject* face = Child(v, "Face");
    ASSERT_NE(face, nullptr);
    // Green replaces the red that Widget's own Face has, as checked on w below. The label "red" is
    // the template's text and stays, since only the tint was overridden.
    EXPECT_EQ(Body(face, 0)->tint, Color::FromBytes(0, 255, 0));
    EXPECT_EQ(Body(face, 0)->label, "red");  // fields not overridden keep the template's values
    EXPECT_EQ(Body(face, 1)->label, "changed");
    // Two levels down, with "enabled".
    OvBody* caption = Body(Child(v, "Button/Caption"));
    EXPECT_EQ(caption->label, "Play");
    EXPECT_FALSE(caption->enabled());
    // The template itself is unchanged.
    GameObject* w = Instantiate("Overrides/Widget");
    ASSERT_NE(w, nullptr);
    // Widget is instantiated after Variant, so an override written into the shared template
    // instead of the copy would show up here.
    EXPECT_EQ(Body(Child(w, "Face"))->tint, Color::FromBytes(255, 0, 0));
    EXPECT_EQ(Body(Child(w, "Button/Caption"))->label, "OK");
    EXPECT_TRUE(Body(Child(w, "Button/Caption"))->enabled());
}

TEST_F(TemplateOverrideTest, SiblingIndexNamesTheNthObjectOfThatName) {
    GameObject* v = Instantiate("Overrides/Variant");
    ASSERT_NE(v, nullptr);
    // Children: Face, Slot, Slot (renamed Spare), Slot, Button. "Slot[2]" was the third Slot.
    EXPECT_EQ(Nth(v, 1)->GetComponent<OvLayer>()->id, 0);
    // The slots are taken by child position because names cannot tell them apart. The index in a
    // path starts at 0 and counts only siblings of that name: Slot[2] is child 3, since Face
    // stands before the slots.
    EXPECT_EQ(Nth(v, 2)->GetComponent<OvLayer>()->id, 1);
    EXPECT_EQ(Nth(v, 3)->GetComponent<OvLayer>()->id, 42);
}

TEST_F(TemplateOverrideTest, ObjectKeysOfAnObjectBelowTheRoot) {
    GameObject* v = Instantiate("Overrides/Variant");
    ASSERT_NE(v, nullptr);
    // Taken by position, so that the rename is itself checked and not needed to find the object.
    GameObject* spare = Nth(v, 2);
    EXPECT_EQ(spare->name(), "Spare");
    EXPECT_FALSE(spare->activeSelf());
    EXPECT_EQ(spare->layer(), 5);
    auto* button = Child(v, "Button")->transform()->AsRect();
    EXPECT_EQ(button->anchoredPosition(), Vec2(10, -50));
    EXPECT_EQ(button->sizeDelta(), Vec2(150, 44));
    EXPECT_EQ(button->anchorMin(), Vec2(0.5f, 0.5f));  // keys not given stay
}

TEST_F(TemplateOverrideTest, OuterTemplateBindsAndReachesIntoAVariantOfAVariant) {
    GameObject* s = Instantiate("Overrides/Screen");
    ASSERT_NE(s, nullptr);
    GameObject* hud = Child(s, "Hud");
    ASSERT_NE(hud, nullptr);
    // The inner variant's own overrides hold, and its rename is what the outer paths see.
    EXPECT_EQ(Body(Child(hud, "Face"))->tint, Color::FromBytes(0, 255, 0));
    // The variant alone leaves 1 on this object, as the sibling test shows, so the 7 comes from
    // the outer template.
    EXPECT_EQ(Child(hud, "Spare")->GetComponent<OvLayer>()->id, 7);
    // "Slot[1]" is now the second object called Slot: the one the inner variant set to 42.
    EXPECT_EQ(Nth(hud, 3)->GetComponent<OvLayer>()->id, 99);
    // The first Slot is still 0, so neither level's indexed override hit the wrong object.
    EXPECT_EQ(Nth(hud, 1)->GetComponent<OvLayer>()->id, 0);
    // An event override replaces the bindings and names methods from the outer root.
    hud->transform()->Find("Button")->GetComponent<OvButton>()->onClick.Invoke();
    // One Invoke runs two bindings, both on the outer root's counter. The nested root has a
    // counter too, and its 0 shows that no earlier binding was left in place and that the names
    // were not looked up from there.
    EXPECT_EQ(s->GetComponent<OvCounter>()->bumps, 2);
    EXPECT_EQ(hud->GetComponent<OvCounter>()->bumps, 0);
    // Children added under the nested root come after its own.
    ASSERT_EQ(hud->transform()->childCount(), 6);
    EXPECT_EQ(Nth(hud, 5)->name(), "Extra");
    EXPECT_EQ(Body(Nth(hud, 5))->label, "added");
    // The outer template's own references reach into the copy.
    EXPECT_EQ(s->GetComponent<OvScreen>()->face.Get(), Body(Child(hud, "Face")));

    auto tpl = Resources::LoadTemplate("Overrides/Screen");
    ASSERT_NE(tpl, nullptr);
    // The counts include the nested content: Screen, Hud, Hud's six children and the Caption under
    // Button make 9.
    EXPECT_EQ(tpl->ObjectCount(), 9);
    // Two components on Screen, one on Hud, two on Face, one on each of the three slots, and one
    // each on Button, Caption and Extra make 11. Transforms are not counted.
    EXPECT_EQ(tpl->ComponentCount(), 11);
}

TEST_F(TemplateOverrideTest, SerializedCopyKeepsTheOverriddenValues) {
    GameObject* first = Instantiate("Overrides/Screen");
    ASSERT_NE(first, nullptr);
    Json written = Serialize(first);
    // The second argument is the name that error lines use for the source, as the bad override
    // cases below show.
    auto tpl = ObjectTemplate::Parse(written, "written");
    ASSERT_NE(tpl, nullptr);
    GameObject* second = Instantiate(*tpl);
    ASSERT_NE(second, nullptr);
    // Equal JSON shows that nothing was lost between the two writings. A value dropped by the
    // first Serialize would be missing from both, so the checks below look at the objects
    // themselves.
    EXPECT_EQ(Serialize(second), written);
    GameObject* hud = Child(second, "Hud");
    EXPECT_EQ(Body(Child(hud, "Face"))->tint, Color::FromBytes(0, 255, 0));
    EXPECT_EQ(Body(Child(hud, "Face"), 1)->label, "changed");
    EXPECT_EQ(Child(hud, "Spare")->GetComponent<OvLayer>()->id, 7);
    EXPECT_FALSE(Child(hud, "Spare")->activeSelf());
    EXPECT_EQ(Child(hud, "Button")->transform()->AsRect()->anchoredPosition(), Vec2(10, -50));
    EXPECT_EQ(Nth(hud, 5)->name(), "Extra");
    // The reference must lead to the second copy's own Face, not back to the first copy, which is
    // still alive.
    EXPECT_EQ(second->GetComponent<OvScreen>()->face.Get(), Body(Child(hud, "Face")));
}

// Each case makes one mistake in the overrides of a nested Widget. Entries in the list are
// numbered from 1 in the messages, but sibling and component indexes start at 0: with three slots
// "Slot[3]" is the first index out of range, and with two bodies so is "OvBody[2]". One bad entry
// refuses the whole template, even after a good one, as in the case that reports override 2.
TEST_F(TemplateOverrideTest, BadOverridesGiveNoneAndOneErrorLine) {
    struct Case {
        const char* overrides;  // the list given to a copy of Overrides/Widget
        const char* what;       // in the line, after the file's name
    } cases[] = {
        {R"([{"path": "Nope", "active": false}])",
         "Hud, override 1 at \"Nope\": no object at this path below the root of 'Overrides/Widget'"},
        {R"([{"path": "Button/Caption/Deeper", "active": false}])", "override 1 at \"Button/Caption/Deeper\": no object"},
        {R"([{"path": "Slot[3]", "active": false}])", "override 1 at \"Slot[3]\": no object at this path below the root"},
        {R"([{"path": "Face", "component": "NoSuchThing", "fields": {"x": 1}}])",
         "override 1 at \"Face\": unknown component type 'NoSuchThing'"},
        {R"([{"path": "Face", "component": "OvLayer", "fields": {"id": 1}}])",
         "override 1 at \"Face\": the object 'Face' has no OvLayer"},
        {R"([{"path": "Face", "component": "OvBody[2]", "fields": {"label": "x"}}])",
         "override 1 at \"Face\": the object 'Face' has only 2 OvBody"},
        {R"([{"path": "Face", "component": "OvBody", "fields": {"colour": "#FFFFFF"}}])",
         "override 1 at \"Face\", OvBody.colour: unknown field"},
        {R"([{"path": "Face", "component": "OvBody", "fields": {"tint": 5}}])",
         "Hud, override 1 at \"Face\", OvBody.tint: expected a list of 3 to 4 numbers"},
        {R"([{"path": "Slot", "component": "OvLayer", "fields": {"id": "one"}}])",
         "override 1 at \"Slot\", OvLayer.id: expected a whole number, found text"},
        {R"([{"path": "Button", "component": "OvButton", "fields": {"onClick": [{"ref": "Nowhere", "component": "OvCounter", "method": "Bump"}]}}])",
         "override 1 at \"Button\", OvButton.onClick"},
        {R"([{"path": "Face", "active": "no"}])", "override 1 at \"Face\": \"active\" must be true or false"},
        {R"([{"path": "Face", "layer": 40}])", "\"layer\" must be a whole number from 0 to 31"},
        {R"([{"path": "Face", "name": 3}])", "\"name\" must be text"},
        {R"([{"path": "Face", "transform": {"position": [1, 2]}}])", "the object is a UI object: override it with \"rect\""},
        {R"([{"path": "Face", "rect": {"sizeDelta": [1]}}])", "\"sizeDelta\""},
        {R"([{"path": "Face", "component": "Transform", "fields": {}}])", "overridden by \"transform\" or \"rect\""},
        {R"([{"active": false}])", "override 1: an override needs a \"path\""},
        {R"([{"path": "Face", "colour": "#FFFFFF"}])", "override 1: unknown key \"colour\""},
        {R"([{"path": "Face", "fields": {"label": "x"}}])", "need the \"component\" they change"},
        {R"([{"path": "Face"}])", "override 1 at \"Face\": the override changes nothing"},
        {R"([{"path": "Face", "active": true}, "Face"])", "override 2: an override must be an object"},
        {R"({"Face": {"active": false}})", "\"overrides\" must be a list"},
    };
    // Taken before any case runs and compared after each, so a case that leaves objects behind is
    // named by its own trace.
    const size_t liveBefore = engine->LiveObjectCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.overrides);
        Json doc = Json::parse(R"({"format": 1, "root": {"name": "Screen", "children": [
            {"template": "Overrides/Widget", "name": "Hud"}]}})");
        // Puts the case's list on the Hud child, which is why some of the expected messages start
        // with "Hud".
        doc["root"]["children"][0]["overrides"] = Json::parse(c.overrides);
        LogCapture log;
        auto tpl = ObjectTemplate::Parse(doc, "Screens/Bad.json");
        // A mistake may be found by Parse or only by Instantiate. Either way copy ends up null, so
        // the cases need not say which step refuses them.
        GameObject* copy = tpl ? Instantiate(*tpl) : nullptr;
        EXPECT_EQ(copy, nullptr);
        // Exactly one line: a mistake must not be reported again by the steps that follow it.
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines()[0].text;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_NE(line.find("Screens/Bad.json: "), std::string::npos) << line;
        // Only a part of the line is compared, so a case can leave out the words around it.
        EXPECT_NE(line.find(c.what), std::string::npos) << line;
        // Checked without running a frame first, so objects made before the mistake was found must
        // already be gone.
        EXPECT_EQ(engine->LiveObjectCount(), liveBefore);
    }
    // After a frame has run, the scene must still have no root objects, so nothing from the failed
    // copies turns up late.
    test::StepFrames(1);
    EXPECT_EQ(engine->ActiveScene()->rootCount(), 0);
}

// The mistake lies one file deeper than the one asked for. The single line must name both files,
// the nesting one so the user can find the place, and BadVariant.json with the object, override
// number and path that failed.
TEST_F(TemplateOverrideTest, ABadVariantFileIsNamedWithTheFileThatNestsIt) {
    const size_t liveBefore = engine->LiveObjectCount();
    LogCapture log;
    EXPECT_EQ(Instantiate("Overrides/NestsBadVariant"), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines()[0].text;
    EXPECT_NE(line.find("NestsBadVariant.json"), std::string::npos) << line;
    EXPECT_NE(line.find("Overrides/BadVariant.json: Widget, override 1 at \"Face/Missing\": no object"),
              std::string::npos)
        << line;
    // The failure inside the nested template must also leave no objects of the outer one behind.
    EXPECT_EQ(engine->LiveObjectCount(), liveBefore);
}

}  // namespace
}  // namespace ke
