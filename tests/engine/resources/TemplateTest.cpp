/*
 * Builds object trees from JSON templates, loaded through Resources or parsed inline, and checks
 * the copies, their references, their wake order and the log lines of failed loads. The template
 * files name the small component types registered here, so the registered type and field names are
 * part of the test data. Awake methods report through globals that SetUp clears before each
 * fixture test, while the decode counter is zeroed by the one test that reads it. Serialized trees
 * are compared as JSON, which works across copies because references are written as paths from the
 * written root.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/Resources.h"
#include "tests/engine/resources/ResourcesFixture.h"
#include "tests/support/TempDir.h"

namespace ke {
namespace {

// The strings given to Field are the keys templates use, so changing one breaks the JSON that
// names it even if the member keeps its name.
struct TplBody : Component {
    Color tint;
    std::string label;
    static void Reflect(TypeBuilder<TplBody>& t) { t.Field("tint", &TplBody::tint).Field("label", &TplBody::label); }
};
KE_REGISTER_COMPONENT(TplBody);

// Holds the three shapes of reference a template can fill: a list of objects, a component and a
// Transform. All of them should point inside the same copy of the panel.
struct TplPanel : Component {
    std::vector<Ref<GameObject>> holes;
    Ref<TplBody> body;
    Ref<Transform> bodyTransform;
    // The default differs from the 2.5 the panel template sets, so the check on speed fails if the
    // field is not read.
    float speed = 1;
    static void Reflect(TypeBuilder<TplPanel>& t) {
        t.Field("holes", &TplPanel::holes)
            .Field("body", &TplPanel::body)
            .Field("bodyTransform", &TplPanel::bodyTransform)
            .Field("speed", &TplPanel::speed);
    }
};
KE_REGISTER_COMPONENT(TplPanel);

struct TplLayer : Component {
    int id = 0;
    static void Reflect(TypeBuilder<TplLayer>& t) { t.Field("id", &TplLayer::id); }
};
KE_REGISTER_COMPONENT(TplLayer);

// Sits on the level's root and refers downwards: layers to an object of the level itself,
// panelBody to a component inside a nested template.
struct TplManager : Component {
    std::vector<Ref<TplLayer>> layers;
    float timer = 0;
    Ref<TplBody> panelBody;
    static void Reflect(TypeBuilder<TplManager>& t) {
        t.Field("layers", &TplManager::layers).Field("timer", &TplManager::timer).Field("panelBody", &TplManager::panelBody);
    }
};
KE_REGISTER_COMPONENT(TplManager);

// What each Awake saw, in order.
std::vector<std::string> g_wakes;
// Raised by WakeCounter::Awake and expected to stay 0, since that component is meant for copies
// that fail while being built.
int g_wakeCounter = 0;

// Counts t itself plus all its descendants: a leaf gives 1, a parent with two leaves gives 1 + 1 +
// 1 = 3. t must not be null.
int CountObjects(const Transform* t) {
    int n = 1;
    for (Transform* c : t->children()) n += CountObjects(c);
    return n;
}

struct WakeSibling : Component {
    std::string tag;
    static void Reflect(TypeBuilder<WakeSibling>& t) { t.Field("tag", &WakeSibling::tag); }
};
KE_REGISTER_COMPONENT(WakeSibling);

struct WakeParent : Component {
    int value = 0;
    Ref<WakeSibling> sibling;
    static void Reflect(TypeBuilder<WakeParent>& t) { t.Field("value", &WakeParent::value).Field("sibling", &WakeParent::sibling); }

protected:
    // Records the state at the moment of waking: "sibling=none" would mean the reference was not
    // yet set, and a low object count would mean children were still missing.
    void Awake() override {
        g_wakes.push_back(fmt::format("parent sibling={} objects={}", sibling ? sibling->tag : "none",
                                      CountObjects(transform())));
    }
};
KE_REGISTER_COMPONENT(WakeParent);

struct WakeChild : Component {
protected:
    void Awake() override {
        // The -1 for a missing parent differs from both WakeParent's default 0 and the 7 in the
        // template, so the log line tells the three situations apart.
        auto* p = GetComponentInParent<WakeParent>();
        g_wakes.push_back(fmt::format("{} parent value={}", name(), p ? p->value : -1));
    }
};
KE_REGISTER_COMPONENT(WakeChild);

struct WakeCounter : Component {
protected:
    void Awake() override { ++g_wakeCounter; }
};
KE_REGISTER_COMPONENT(WakeCounter);

struct TplCounter : Component {
    int bumps = 0;
    void Bump() { ++bumps; }
    // Registering the method by name is what lets an event in a template bind to it with "method":
    // "Bump".
    static void Reflect(TypeBuilder<TplCounter>& t) { t.Method("Bump", &TplCounter::Bump); }
};
KE_REGISTER_COMPONENT(TplCounter);

struct TplButton : Component {
    Event<> onClick;
    static void Reflect(TypeBuilder<TplButton>& t) { t.Field("onClick", &TplButton::onClick); }
};
KE_REGISTER_COMPONENT(TplButton);

// A value type whose codec counts how often its text is decoded.
struct TplCounted {
    int value = 0;
};
int g_countedReads = 0;

}  // namespace

// A specialization has to stand in the namespace of its primary template, so the unnamed namespace
// is closed before it and opened again after. It must also come before TplCopied::Reflect, which
// is the first use of the codec.
template <>
struct FieldIO<TplCounted> {
    // Marks the value as free of references, so later copies may take it from the first copy
    // instead of decoding the JSON again.
    static constexpr bool kPlainValue = true;
    static void Read(const Json& j, TplCounted& v, ReadContext&) {
        ++g_countedReads;
        v.value = j.get<int>();
    }
    static Json Write(const TplCounted& v, WriteContext&) { return v.value; }
};

namespace {

// Made of text and numbers alone, so a vector of these still counts as a plain value.
struct TplKeys {
    std::string name;
    std::vector<float> keys;
    static void Reflect(TypeBuilder<TplKeys>& t) { t.Field("name", &TplKeys::name).Field("keys", &TplKeys::keys); }
};

// The reference inside makes the whole record not plain: each copy must find its own target,
// though the name would be the same everywhere.
struct TplLink {
    std::string name;
    Ref<GameObject> target;
    static void Reflect(TypeBuilder<TplLink>& t) { t.Field("name", &TplLink::name).Field("target", &TplLink::target); }
};

// Mixes plain fields with a record that holds a reference, so one instantiation takes both the
// copying and the resolving path.
struct TplCopied : Component {
    TplCounted counted;
    std::vector<TplKeys> states;
    TplLink link;
    // The z of 5 shows what a two-number array does: reading [1, 2] gives (1, 2, 0), so the
    // missing z becomes 0 and does not keep this default.
    Vec3 offset{0, 0, 5};
    static void Reflect(TypeBuilder<TplCopied>& t) {
        t.Field("counted", &TplCopied::counted)
            .Field("states", &TplCopied::states)
            .Field("link", &TplCopied::link)
            .Field("offset", &TplCopied::offset);
    }
};
KE_REGISTER_COMPONENT(TplCopied);

class TemplateTest : public test::ResourcesTest {
protected:
    // The globals outlive a test, so wakes left by an earlier one would otherwise show up in the
    // next one's list.
    void SetUp() override {
        ResourcesTest::SetUp();
        g_wakes.clear();
        g_wakeCounter = 0;
    }
};

// Gives null when the path finds nothing; go itself must not be null.
GameObject* Child(GameObject* go, std::string_view path) {
    Transform* t = go->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// The level holds Layer0 with two nested copies of the panel, Left and Right, and a Hud with a
// Button. Right keeps the panel's own position (1, 2, 0), while Left overrides it with (-1, 0, 0).
TEST_F(TemplateTest, NestedTemplateKeepsFieldsReferencesAndOverrides) {
    GameObject* level = Instantiate("Levels/Level1");
    ASSERT_NE(level, nullptr);
    GameObject* left = Child(level, "Layer0/Left");
    GameObject* right = Child(level, "Layer0/Right");
    ASSERT_TRUE(left && right);

    // Overrides replace the nested root's name, position and active flag; the rest is the template's.
    EXPECT_EQ(left->transform()->localPosition(), Vec3(-1, 0, 0));
    EXPECT_EQ(right->transform()->localPosition(), Vec3(1, 2, 0));
    EXPECT_NEAR(left->transform()->localEulerAngles().z, 30, 1e-4);
    EXPECT_EQ(left->transform()->localScale(), Vec3(2, 2, 1));
    EXPECT_EQ(left->layer(), 6);
    EXPECT_TRUE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());

    // Each copy of the nested template points inside itself.
    for (GameObject* panel : {left, right}) {
        auto* p = panel->GetComponent<TplPanel>();
        ASSERT_NE(p, nullptr);
        EXPECT_FLOAT_EQ(p->speed, 2.5f);
        ASSERT_EQ(p->holes.size(), 2u);
        // Both holes are named Slot, so a lookup by name could not tell them apart; they are taken
        // by child index instead, at 1 and 2.
        const auto& slots = panel->transform()->children();
        EXPECT_EQ(p->holes[0].Get(), slots[1]->gameObject());
        EXPECT_EQ(p->holes[1].Get(), slots[2]->gameObject());
        EXPECT_EQ(p->body.Get(), Child(panel, "Body")->GetComponent<TplBody>());
        EXPECT_EQ(p->bodyTransform.Get(), Child(panel, "Body")->transform());
        EXPECT_EQ(p->body->label, "glass");
        EXPECT_EQ(p->body->tint, Color::FromBytes(255, 128, 0));
    }
    // The outer template reaches into the nested copy through its overridden name.
    auto* m = level->GetComponent<TplManager>();
    // An ASSERT, because the next lines index the list.
    ASSERT_EQ(m->layers.size(), 1u);
    EXPECT_EQ(m->layers[0].Get(), Child(level, "Layer0")->GetComponent<TplLayer>());
    EXPECT_EQ(m->panelBody.Get(), Child(left, "Body")->GetComponent<TplBody>());

    // UI rectangles: anchors, size and anchored position; "position" gives the depth under a rectangle.
    auto* hud = Child(level, "Hud")->transform()->AsRect();
    auto* button = Child(level, "Hud/Button")->transform()->AsRect();
    ASSERT_TRUE(hud && button);
    EXPECT_EQ(hud->anchorMin(), Vec2(0, 1));
    EXPECT_EQ(hud->sizeDelta(), Vec2(0, 120));
    EXPECT_EQ(hud->localPosition(), Vec3(0, 3, 0));
    EXPECT_EQ(button->anchoredPosition(), Vec2(5, 6));
    EXPECT_EQ(button->localPosition().z, -2);
    // The enabled flag of a component comes from the template too, separately from the active flag
    // of its object.
    EXPECT_FALSE(button->gameObject()->GetComponent<TplBody>()->enabled());
}

TEST_F(TemplateTest, SerializedCopyRebuildsTheSameTree) {
    GameObject* first = Instantiate("Levels/Level1");
    ASSERT_NE(first, nullptr);
    Json written = Serialize(first);
    // References come out as paths inside the written tree, the second hole by its index.
    const Json& panelFields = written["root"]["children"][0]["children"][0]["components"][0]["fields"];
    EXPECT_EQ(panelFields["holes"], Json::parse(R"([{"ref": "Layer0/Left/Slot"}, {"ref": "Layer0/Left/Slot[1]"}])"));
    EXPECT_EQ(panelFields["body"], Json::parse(R"({"ref": "Layer0/Left/Body", "component": "TplBody"})"));

    auto tpl = ObjectTemplate::Parse(written, "written");
    ASSERT_NE(tpl, nullptr);
    // The same 12 objects the level template counts with its nested panels, so flattening neither
    // loses nor adds any.
    EXPECT_EQ(tpl->ObjectCount(), 12);
    GameObject* second = Instantiate(*tpl);
    ASSERT_NE(second, nullptr);
    // The two trees hold different objects, yet the JSON is equal because references are written
    // relative to each tree's root.
    EXPECT_EQ(Serialize(second), written);
    // The rebuilt references point into the second copy.
    auto* m = second->GetComponent<TplManager>();
    EXPECT_EQ(m->panelBody.Get(), Child(second, "Layer0/Left/Body")->GetComponent<TplBody>());

    // Through a file as tools write it.
    test::TempDir dir;
    ASSERT_TRUE(SaveTemplate(first, dir.path() / "resources" / "Saved" / "Level.json"));
    // With the root moved to the temporary directory, "Saved/Level" resolves to
    // resources/Saved/Level.json, the file just written.
    Resources::SetAssetsRoot(dir.path());
    GameObject* third = Instantiate("Saved/Level");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(Serialize(third), written);
}

TEST_F(TemplateTest, CopyWakesOnlyOnceWholeWithReferencesSet) {
    GameObject* root = Instantiate("Wake/Tree");
    ASSERT_NE(root, nullptr);
    // The order is parent before child, down to Deep. The first line already shows 5 objects and
    // the sibling's tag, so the whole tree and its references were in place before any Awake ran.
    EXPECT_EQ(g_wakes, (std::vector<std::string>{"parent sibling=b objects=5", "A parent value=7",
                                                 "Deep parent value=7"}));
}

TEST_F(TemplateTest, CopyUnderAnInactiveParentWakesWhenShown) {
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    // The holder stays at the origin, so the given position (3, 4, 0) is also the world position
    // checked below.
    GameObject* root = Instantiate("Wake/Tree", holder->transform(), Vec3(3, 4, 0), Quat{});
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(g_wakes.empty());
    EXPECT_EQ(root->transform()->position(), Vec3(3, 4, 0));
    // No frame is stepped after this, so the delayed Awakes must run inside SetActive itself.
    holder->SetActive(true);
    EXPECT_EQ(g_wakes.size(), 3u);
    EXPECT_EQ(g_wakes[0], "parent sibling=b objects=5");
}

TEST_F(TemplateTest, MalformedFilesGiveNoneAndOneErrorLine) {
    // Each row gives the path to instantiate, the file the error must name and a piece of its
    // text. The file differs from the path where a nested template is at fault: Bad/NestedBroken
    // blames Bad/WrongFieldType.json. Refused and missing paths appear as given, without ".json".
    struct Case {
        const char* path;
        const char* file;  // named in the line
        const char* what;
    } cases[] = {
        {"Bad/BadJson", "Bad/BadJson.json", "not valid JSON"},
        {"Bad/WrongFormat", "Bad/WrongFormat.json", "format 2 is not known"},
        {"Bad/NoFormat", "Bad/NoFormat.json", "no \"format\""},
        {"Bad/UnknownComponent", "Bad/UnknownComponent.json", "X/Y: unknown component type 'NoSuchThing'"},
        {"Bad/UnknownField", "Bad/UnknownField.json", "X, TplLayer.idd: unknown field"},
        {"Bad/UnknownKey", "Bad/UnknownKey.json", "X/Y: unknown key \"colour\""},
        {"Bad/WrongFieldType", "Bad/WrongFieldType.json", "X/Y, TplLayer.id: expected a whole number"},
        {"Bad/Dangling", "Bad/Dangling.json", "X, TplPanel.body: reference to 'Nowhere/Body' names no object"},
        {"Bad/WrongComponentRef", "Bad/WrongComponentRef.json", "object 'Body' has no TplLayer"},
        {"Bad/CycleA", "Bad/CycleA.json", "cycle: Bad/CycleA -> Bad/CycleB -> Bad/CycleA"},
        {"Bad/NestedBroken", "Bad/WrongFieldType.json", "Outer/Inner: nested template 'Bad/WrongFieldType'"},
        {"Bad/NestedMissing", "Bad/NestedMissing.json", "nested template 'Parts/NoSuchPanel' does not exist"},
        {"Bad/LayerRange", "Bad/LayerRange.json", "\"layer\" must be a whole number from 0 to 31"},
        {"Bad/BothTransforms", "Bad/BothTransforms.json", "either \"transform\" or \"rect\""},
        {"Bad/Missing", "Bad/Missing", "no template"},
        {"../config/Links", "../config/Links", "refused"},
        {"/etc/passwd", "/etc/passwd", "refused"},
        {"Bad\\BadJson", "Bad\\BadJson", "refused"},
        {"Parts/../Parts/Panel", "Parts/../Parts/Panel", "refused"},
        {"./Parts/Panel", "./Parts/Panel", "refused"},
    };
    // Compared after each case without stepping a frame, so objects built before the error must be
    // gone by the time Instantiate returns.
    size_t liveBefore = engine->LiveObjectCount();
    for (const auto& c : cases) {
        // A fresh capture for each case, so the count of one line covers that case alone.
        LogCapture log;
        EXPECT_EQ(Instantiate(c.path), nullptr) << c.path;
        ASSERT_EQ(log.Lines().size(), 1u) << c.path;
        const std::string& line = log.Lines()[0].text;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error) << c.path;
        EXPECT_NE(line.find(c.file), std::string::npos) << c.path << " gave: " << line;
        EXPECT_NE(line.find(c.what), std::string::npos) << c.path << " gave: " << line;
        EXPECT_EQ(engine->LiveObjectCount(), liveBefore) << c.path;
    }
    // The NestedBroken line names the outer file as well.
    {
        LogCapture log;
        Instantiate("Bad/NestedBroken");
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].text.find("NestedBroken.json"), std::string::npos);
    }
    // Parts of failed copies were built but never woke, nor do they later.
    test::StepFrames(2);
    EXPECT_EQ(g_wakeCounter, 0);
    EXPECT_EQ(engine->ActiveScene()->rootCount(), 0);
}

TEST_F(TemplateTest, MissingTemplateIsQuietForLoadAndExists) {
    LogCapture log;
    // Loading a missing template returns null without a log line, whereas instantiating one, as
    // with "Bad/Missing" above, logs an error.
    EXPECT_EQ(Resources::LoadTemplate("Parts/NoSuchPanel"), nullptr);
    EXPECT_FALSE(Resources::Exists<ObjectTemplate>("Parts/NoSuchPanel"));
    EXPECT_TRUE(Resources::Exists<ObjectTemplate>("Parts/Panel"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TemplateTest, TemplatesAreParsedOnceUntilTheCacheIsCleared) {
    auto a = Resources::LoadTemplate("Levels/Level1");
    ASSERT_NE(a, nullptr);
    // The same pointer comes back, so the second load was served from the cache.
    EXPECT_EQ(Resources::LoadTemplate("Levels/Level1"), a);
    EXPECT_EQ(Resources::CachedTemplateCount(), 2u);  // with its nested panel
    // The counts include nested content. Objects: the root, Layer0, two panels with a Body and two
    // Slots each (8), Hud and Button, so 1 + 1 + 8 + 2 = 12. Components: the manager, the layer,
    // two panels, their two bodies and the button's body make 7.
    EXPECT_EQ(a->ObjectCount(), 12);
    EXPECT_EQ(a->ComponentCount(), 7);
    // Forgetting one path keeps the rest: the level is read again, its nested panel is not.
    Resources::ForgetTemplate("Levels/Level1");
    // The entry left is the nested panel, which the level brought into the cache when it was
    // loaded.
    EXPECT_EQ(Resources::CachedTemplateCount(), 1u);
    auto again = Resources::LoadTemplate("Levels/Level1");
    EXPECT_NE(again, a);
    EXPECT_EQ(Resources::CachedTemplateCount(), 2u);
    Resources::ClearCache();
    EXPECT_EQ(Resources::CachedTemplateCount(), 0u);
    EXPECT_NE(Resources::LoadTemplate("Levels/Level1"), again);
}

TEST_F(TemplateTest, TemplateRefAndParentPlaceTheCopy) {
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({10, 0, 0});
    GameObject* panel = Instantiate(TemplateRef{"Parts/Panel"}, holder->transform());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->parent(), holder->transform());
    EXPECT_EQ(panel->transform()->localPosition(), Vec3(1, 2, 0));
    // The template's position is kept as the local one under the holder: 10 + 1 = 11 in x.
    EXPECT_EQ(panel->transform()->position(), Vec3(11, 2, 0));

    LogCapture log;
    // An empty reference fails like a bad path, with null and one error line.
    EXPECT_EQ(Instantiate(TemplateRef{}), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(TemplateTest, ReferencesOutsideTheWrittenTreeBecomeNull) {
    GameObject* a = Instantiate("Parts/Panel");
    GameObject* b = Instantiate("Parts/Panel");
    ASSERT_TRUE(a && b);
    // Points a's panel at a body in b. No path from a's root leads there, so the writer can only
    // put null and warn once.
    a->GetComponent<TplPanel>()->body = b->GetComponentInChildren<TplBody>();
    LogCapture log;
    Json written = Serialize(a);
    EXPECT_TRUE(written["root"]["components"][0]["fields"]["body"].is_null());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(TemplateTest, EventsBindToMethodsInsideTheCopy) {
    // The empty "ref" names the template's root, so the button on Ok calls Bump on the TplCounter
    // of its parent.
    auto tpl = ObjectTemplate::Parse(Json::parse(R"({"format": 1, "root": {"name": "Popup",
        "components": [{"type": "TplCounter"}],
        "children": [{"name": "Ok", "components": [{"type": "TplButton", "fields": {
            "onClick": [{"ref": "", "component": "TplCounter", "method": "Bump"}]}}]}]}})"),
                                     "inline");
    ASSERT_NE(tpl, nullptr);
    GameObject* a = Instantiate(*tpl);
    GameObject* b = Instantiate(*tpl);
    ASSERT_TRUE(a && b);
    Child(a, "Ok")->GetComponent<TplButton>()->onClick.Invoke();
    EXPECT_EQ(a->GetComponent<TplCounter>()->bumps, 1);
    // The second copy staying at 0 shows that each copy's event is bound to its own counter and
    // not to one shared through the template.
    EXPECT_EQ(b->GetComponent<TplCounter>()->bumps, 0);
}

TEST_F(TemplateTest, LaterCopiesTakeTheFirstCopysValuesButResolveTheirOwnReferences) {
    // A level copies its screw dozens of times: plain values are decoded once,
    // references (also those inside records) are found in each copy.
    EXPECT_TRUE(PlainValue<std::vector<TplKeys>>());
    EXPECT_FALSE(PlainValue<TplLink>());
    auto tpl = ObjectTemplate::Parse(Json::parse(R"({"format": 1, "root": {"name": "Screw",
        "components": [{"type": "TplCopied", "fields": {"counted": 7, "offset": [1, 2],
            "states": [{"name": "spin", "keys": [0, 0.5]}], "link": {"name": "tip", "target": {"ref": "Tip"}}}}],
        "children": [{"name": "Tip"}]}})"),
                                     "inline");
    ASSERT_NE(tpl, nullptr);
    // Zeroed after parsing, so only decoding done by the three instantiations is counted.
    g_countedReads = 0;
    std::vector<GameObject*> copies;
    for (int i = 0; i < 3; ++i) copies.push_back(Instantiate(*tpl));
    EXPECT_EQ(g_countedReads, 1);
    for (GameObject* copy : copies) {
        ASSERT_NE(copy, nullptr);
        auto* c = copy->GetComponent<TplCopied>();
        EXPECT_EQ(c->counted.value, 7);
        EXPECT_EQ(c->offset, Vec3(1, 2, 0));
        ASSERT_EQ(c->states.size(), 1u);
        EXPECT_EQ(c->states[0].name, "spin");
        EXPECT_EQ(c->states[0].keys, (std::vector<float>{0, 0.5f}));
        EXPECT_EQ(c->link.name, "tip");
        // Compared with the Tip of the same copy; a target carried over from the first copy would
        // fail here for the second and third.
        EXPECT_EQ(c->link.target.Get(), Child(copy, "Tip"));
    }
}

// Needs no resource files, so it makes its own Engine, which must exist before the first
// GameObject is created.
TEST(TemplatePathTest, PathsFindChildrenByNameAndIndex) {
    Engine engine;
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root->transform());
    GameObject* slot0 = GameObject::Create("Slot", a->transform());
    GameObject* slot1 = GameObject::Create("Slot", a->transform());
    // The brackets are part of this name. "A/Odd[1]" must find it by exact name, since read as an
    // index it would look for a second child named "Odd", and there is none.
    GameObject* odd = GameObject::Create("Odd[1]", a->transform());
    // An index counts from 0 among siblings of the same name, and no index means the first. The
    // empty path gives the root, but an empty segment, as in "A/", "/A" or "A//Slot", matches
    // nothing.
    struct Case {
        const char* path;
        GameObject* expected;
    } cases[] = {
        {"", root},          {"A", a},          {"A/Slot", slot0}, {"A/Slot[0]", slot0}, {"A/Slot[1]", slot1},
        {"A/Slot[2]", nullptr}, {"A/Odd[1]", odd}, {"A/", nullptr}, {"/A", nullptr},      {"B", nullptr},
        {"A//Slot", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(FindByTemplatePath(root, c.path), c.expected) << c.path;
}

}  // namespace
}  // namespace ke
