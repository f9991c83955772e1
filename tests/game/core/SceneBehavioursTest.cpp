/*
 * Tests four small scene components by building objects, stepping frames and reading the resulting
 * transforms, colours and logs. Util_TransformModifier writes to its target on every frame, so its
 * results depend on the number of frames. Util_ChangeColorAtRuntime passes its colour on per frame
 * too, while RotateObject runs a looping tween and is measured in seconds. QZ_Language is only
 * loaded from a template to see that its references resolve.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/tween/Tweens.h"
#include "game/core/QZ_Language.h"
#include "game/core/RotateObject.h"
#include "game/core/Util_ChangeColorAtRuntime.h"
#include "game/core/Util_TransformModifier.h"
#include "tests/support/EngineTest.h"

namespace kelvorn {
namespace {

using ke::test::StepFrames;
using ke::test::StepSeconds;

// Angle of the object's x axis about z, in degrees within (-180, 180].
float AngleOf(ke::Quat q) {
    // Only the x and y parts of the turned axis are used, so the result is a true angle just for
    // turns about z. Three quarters of a turn reads as -90, not 270.
    ke::Vec3 right = q * ke::Vec3{1, 0, 0};
    return std::atan2(right.y, right.x) * 180.0f / 3.14159265f;
}

void ExpectNear(ke::Vec3 a, ke::Vec3 b, const std::string& what) {
    // Compares by distance, because positions and scales that went through a parent or several
    // additions carry rounding errors.
    EXPECT_LT(ke::Vec3::Distance(a, b), 1e-4f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

// ---- Util_TransformModifier ----

class TransformModifierTest : public ke::test::EngineTest {
protected:
    // Sets the target before any frame runs, as a frame without one logs a warning. Use one
    // modifier at a time: a second in the scene destroys its own object.
    Util_TransformModifier* Modifier(ke::Transform* target) {
        auto* m = ke::GameObject::Create("Modifier")->AddComponent<Util_TransformModifier>();
        m->targetTransform = target;
        return m;
    }
};

TEST_F(TransformModifierTest, AbsolutePositionPinsTheTargetEvenWhenMovedElsewhere) {
    ke::Transform* parent = ke::GameObject::Create("Parent")->transform();
    // The parent's offset tells world from local: world x 3 below a parent at x 10 is local x -7.
    parent->SetPosition({10, 0, 0});
    ke::Transform* t = ke::GameObject::Create("Target", parent)->transform();
    t->SetLocalScale({2, 2, 2});
    Util_TransformModifier* m = Modifier(t);
    m->absoluteChange = {3, 4, 0};
    StepFrames(1);
    ExpectNear(t->position(), {3, 4, 0}, "pinned");
    // Stands for other code moving the target; the next frame must put it back.
    t->SetPosition({9, 9, 9});
    StepFrames(1);
    ExpectNear(t->position(), {3, 4, 0}, "pinned again");
    ExpectNear(t->localPosition(), {-7, 4, 0}, "in the world, not below the parent");
    ExpectNear(t->localScale(), {2, 2, 2}, "scale untouched");
    EXPECT_NEAR(AngleOf(t->rotation()), 0, 1e-4f);
}

TEST_F(TransformModifierTest, SetAndAddModesOverThreeFrames) {
    // Position, scale and angle are what the target should have after three frames. The target
    // starts at (1, 0, 0) with scale 1 and no rotation, so fields a case leaves alone must keep
    // those values.
    struct Case {
        const char* what;
        std::function<void(Util_TransformModifier&)> setUp;
        ke::Vec3 position, scale;
        float angle;
    };
    const Case cases[] = {
        {"add to position",
         [](Util_TransformModifier& m) {
             // Each frame adds the increment: x goes 1 + 3 × 1 = 4 and y 3 × 0.5 = 1.5. The
             // absolute vector is filled in to show that add mode ignores it.
             m.useIncrementalChange = true;
             m.incrementalChange = {1, 0.5f, 0};
             m.absoluteChange = {7, 7, 7};
         },
         {4, 1.5f, 0}, {1, 1, 1}, 0},
        {"set scale",
         [](Util_TransformModifier& m) {
             // Position changes are on by default, so they are switched off for the cases that
             // test something else.
             m.changePosition = false;
             m.changeScale = true;
             m.absoluteChange = {2, 3, 1};
         },
         {1, 0, 0}, {2, 3, 1}, 0},
        {"add to scale",
         [](Util_TransformModifier& m) {
             m.changePosition = false;
             m.changeScale = true;
             m.useIncrementalChange = true;
             // Added to the scale, not multiplied: 1 + 3 × 0.5 = 2.5.
             m.incrementalChange = {0.5f, 0, 0};
         },
         {1, 0, 0}, {2.5f, 1, 1}, 0},
        {"set rotation",
         [](Util_TransformModifier& m) {
             m.changePosition = false;
             m.changeRotation = true;
             m.absoluteChange = {0, 0, 30};
         },
         {1, 0, 0}, {1, 1, 1}, 30},
        {"add to rotation",
         [](Util_TransformModifier& m) {
             m.changePosition = false;
             m.changeRotation = true;
             m.useIncrementalChange = true;
             // One degree a frame makes 3 after three frames.
             m.incrementalChange = {0, 0, 1};
         },
         {1, 0, 0}, {1, 1, 1}, 3},
        {"individual inputs win over the vectors",
         [](Util_TransformModifier& m) {
             m.useIndividualInputs = true;
             m.useIncrementalChange = true;
             // Must have no effect: the separate values win, so y falls by 1 a frame to -3 and x
             // stays at 1.
             m.incrementalChange = {5, 5, 5};
             m.xChange = 0;
             m.yChange = -1;
             m.zChange = 0;
         },
         {1, -3, 0}, {1, 1, 1}, 0},
    };
    for (const Case& c : cases) {
        ke::Transform* t = ke::GameObject::Create("Target")->transform();
        t->SetPosition({1, 0, 0});
        Util_TransformModifier* m = Modifier(t);
        c.setUp(*m);
        StepFrames(3);
        ExpectNear(t->position(), c.position, std::string(c.what) + " position");
        ExpectNear(t->localScale(), c.scale, std::string(c.what) + " scale");
        EXPECT_NEAR(AngleOf(t->rotation()), c.angle, 1e-3f) << c.what;
        // The modifier must be gone before the next case makes its own, or the new one would count
        // as a second and destroy its object. The frame comes after both Destroy calls and before
        // the next pair is built.
        ke::Destroy(m->gameObject());
        ke::Destroy(t->gameObject());
        StepFrames(1);
    }
}

TEST_F(TransformModifierTest, SetRotationIsWorldAndAddTurnsAboutTheOwnAxes) {
    ke::Transform* parent = ke::GameObject::Create("Parent")->transform();
    // The tilted parent separates the two readings: a world angle of 30 below a parent at 10
    // leaves a local angle of 20.
    parent->SetEulerAngles({0, 0, 10});
    ke::Transform* pinned = ke::GameObject::Create("Pinned", parent)->transform();
    Util_TransformModifier* m = Modifier(pinned);
    m->changePosition = false;
    m->changeRotation = true;
    m->absoluteChange = {0, 0, 30};
    StepFrames(1);
    EXPECT_NEAR(AngleOf(pinned->rotation()), 30, 1e-3f);
    EXPECT_NEAR(AngleOf(pinned->localRotation()), 20, 1e-3f);

    // Tipped over about x, the object's own z axis is the world's -y: adding
    // about z keeps that axis and turns the others round it.
    m->targetTransform = ke::GameObject::Create("Tipped")->transform();
    ke::Transform* tipped = m->targetTransform.Get();
    tipped->SetEulerAngles({90, 0, 0});
    // Taken before the turning starts, to compare with the axis after three frames.
    ke::Vec3 forward = tipped->TransformVector({0, 0, 1});
    m->useIncrementalChange = true;
    m->incrementalChange = {0, 0, 1};
    StepFrames(3);
    ExpectNear(tipped->TransformVector({0, 0, 1}), forward, "own z axis kept");
    ke::Vec3 right = tipped->TransformVector({1, 0, 0});
    // The tip about x left the x axis on the world's x, so the arc cosine of its x part is the
    // angle turned: 3 frames of 1 degree. AngleOf would not do, as this turn is not about the
    // world's z. The clamp keeps rounding from pushing the value past 1, where acos gives NaN.
    EXPECT_NEAR(std::acos(std::clamp(right.x, -1.0f, 1.0f)) * 180.0f / 3.14159265f, 3, 1e-2f);
}

TEST_F(TransformModifierTest, WithoutATargetItWarnsEveryFrame) {
    ke::GameObject::Create("Modifier")->AddComponent<Util_TransformModifier>();
    ke::LogCapture log;
    StepFrames(3);
    // One line a frame, with no limit after the first. The count must hold before the loop, which
    // would pass on an empty log.
    ASSERT_EQ(log.Lines().size(), 3u);
    for (const ke::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.level, ke::LogLevel::Warning);
        EXPECT_EQ(line.text, "Target Transform is not assigned!");
    }
}

TEST_F(TransformModifierTest, ASecondOneInTheSceneDestroysItsOwnObject) {
    ke::Transform* t = ke::GameObject::Create("Target")->transform();
    Util_TransformModifier* first = Modifier(t);
    // A Ref turns false when its object is destroyed, which a plain pointer could not show.
    ke::Ref<ke::GameObject> second = ke::GameObject::Create("Second");
    second->AddComponent<Util_TransformModifier>();
    // No frame was stepped, so the second modifier gave itself up while it was being added.
    EXPECT_FALSE(second);
    EXPECT_EQ(Util_TransformModifier::instance.Get(), first);
}

TEST_F(TransformModifierTest, ReadsItsFieldsFromATemplate) {
    // The target is given by the name of a child, so loading has to turn that name into the
    // child's transform.
    auto tpl = ke::ObjectTemplate::Parse(ke::Json::parse(R"({"format": 1, "root": {"name": "Root",
        "components": [{"type": "Util_TransformModifier", "fields": {"targetTransform": {"ref": "Target"},
            "changePosition": false, "changeScale": true, "useIncrementalChange": true,
            "incrementalChange": [0.25, 0, 0]}}],
        "children": [{"name": "Target"}]}})"),
                                         "modifier");
    ASSERT_TRUE(tpl);
    ke::GameObject* root = ke::Instantiate(*tpl);
    ke::Transform* target = root->transform()->Find("Target");
    // Two frames of 0.25 take the x scale from 1 to 1.5.
    StepFrames(2);
    ExpectNear(target->localScale(), {1.5f, 1, 1}, "scale");
}

// ---- Util_ChangeColorAtRuntime ----

class ChangeColorTest : public ke::test::EngineTest {
protected:
    static ke::SpriteRenderer* Tinted(const char* name) {
        auto* r = ke::GameObject::Create(name)->AddComponent<ke::SpriteRenderer>();
        // The sprites use the same shared material, so a tint written to the material would show
        // on all of them.
        r->SetSharedMaterial(ke::Materials::Find("Tinted"));
        return r;
    }
    // Reads the value as this renderer sees it. If the property is missing, the expectation fails
    // but the test goes on with a default colour.
    static ke::Color MainColor(const ke::Renderer* r) {
        ke::Color c;
        EXPECT_TRUE(r->TryGetProperty("_MainColor", c));
        return c;
    }
};

TEST_F(ChangeColorTest, TintsOnlyItsOwnRendererAndLeavesTheSharedMaterial) {
    ke::SpriteRenderer* red = Tinted("Red");
    ke::SpriteRenderer* blue = Tinted("Blue");
    ke::SpriteRenderer* plain = Tinted("Plain");
    ke::LogCapture log;
    // The colour is set after the component is added but before the first frame, which is when it
    // gets applied.
    red->gameObject()->AddComponent<Util_ChangeColorAtRuntime>()->newColor = {1, 0, 0, 1};
    blue->gameObject()->AddComponent<Util_ChangeColorAtRuntime>();  // opaque blue by default
    StepFrames(1);
    EXPECT_EQ(MainColor(red), ke::Color(1, 0, 0, 1));
    EXPECT_EQ(MainColor(blue), ke::Color(0, 0, 1, 1));
    // This sprite has no tinting component, so it would change only if the shared material had
    // been altered.
    EXPECT_EQ(MainColor(plain), ke::Color(1, 1, 1, 1));
    // The tint has to be an override on the renderer and not a private copy of the material.
    EXPECT_FALSE(red->HasMaterialInstance());
    EXPECT_EQ(red->sharedMaterial().GetColor("_MainColor"), ke::Color(1, 1, 1, 1));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ChangeColorTest, FollowsANewColourTheNextFrame) {
    ke::SpriteRenderer* r = Tinted("Sprite");
    auto* c = r->gameObject()->AddComponent<Util_ChangeColorAtRuntime>();
    StepFrames(1);
    c->newColor = {0, 1, 0, 0.5f};
    // Setting the field alone changes nothing; the old blue stays until a frame has run.
    EXPECT_EQ(MainColor(r), ke::Color(0, 0, 1, 1));
    StepFrames(1);
    EXPECT_EQ(MainColor(r), ke::Color(0, 1, 0, 0.5f));
}

TEST_F(ChangeColorTest, WithoutARendererItLogsOnceAndDoesNothing) {
    ke::LogCapture log;
    ke::GameObject::Create("Bare")->AddComponent<Util_ChangeColorAtRuntime>();
    // Several frames but one warning, unlike Util_TransformModifier, which repeats its warning on
    // each frame.
    StepFrames(5);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, ke::LogLevel::Warning);
    EXPECT_TRUE(log.Contains("Bare"));
}

// ---- RotateObject ----

class RotateObjectTest : public ke::test::EngineTest {
protected:
    static RotateObject* Spinner(bool isRight) {
        auto* go = ke::GameObject::Create("Spinner");
        // The object is inactive while it is set up, because the turn begins on enable. Otherwise
        // it could start before isRight has its value.
        go->SetActive(false);
        auto* r = go->AddComponent<RotateObject>();
        r->isRight = isRight;
        go->SetActive(true);
        return r;
    }
    static float LocalAngle(const RotateObject* r) { return AngleOf(r->transform()->localRotation()); }
};

TEST_F(RotateObjectTest, TurnsCounterclockwiseOrClockwiseWhenIsRight) {
    // Angles expected after a quarter and three quarters of a turn, within AngleOf's range: 270
    // degrees counterclockwise reads as -90.
    struct Case {
        bool isRight;
        float quarter, threeQuarters;
    };
    for (Case c : {Case{false, 90, -90}, Case{true, -90, 90}}) {
        RotateObject* r = Spinner(c.isRight);
        // A full turn takes 2 s, so 0.5 s is 90 degrees. At 180 degrees a second, the slack of 4
        // degrees is about 22 ms.
        StepSeconds(0.5f);
        EXPECT_NEAR(LocalAngle(r), c.quarter, 4) << "isRight " << c.isRight;
        StepSeconds(1.0f);
        EXPECT_NEAR(LocalAngle(r), c.threeQuarters, 4) << "isRight " << c.isRight;
        ke::Destroy(r->gameObject());
        StepFrames(1);
    }
}

TEST_F(RotateObjectTest, LoopsWithoutEnd) {
    RotateObject* r = Spinner(false);
    // Ten full turns plus a quarter, so the angle must be 90 again and the tween must still be
    // running.
    StepSeconds(2.0f * 10 + 0.5f);
    EXPECT_NEAR(LocalAngle(r), 90, 4);
    EXPECT_TRUE(ke::Tweens::IsTweening(ke::Ref<ke::Object>(r->transform())));
}

TEST_F(RotateObjectTest, EachEnableRestartsFromNoRotation) {
    struct Case {
        const char* what;
        std::function<void(RotateObject*, bool)> toggle;
    };
    // Both ways of switching off have to restart the turn in the same manner.
    const Case cases[] = {
        {"object", [](RotateObject* r, bool on) { r->gameObject()->SetActive(on); }},
        {"component", [](RotateObject* r, bool on) { r->SetEnabled(on); }},
    };
    for (const Case& c : cases) {
        RotateObject* r = Spinner(false);
        // Leaves the object at 135 degrees, far from the zero that enabling must bring back.
        StepSeconds(0.75f);
        c.toggle(r, false);
        StepSeconds(0.5f);  // the old turn runs on while off
        c.toggle(r, true);
        // Checked before a frame is stepped, so enabling itself has to reset the rotation.
        EXPECT_NEAR(LocalAngle(r), 0, 1e-3f) << c.what;
        // The turn that ran on while off must be replaced; two tweens on one transform would both
        // set its rotation.
        EXPECT_EQ(ke::Tweens::ActiveCount(), 1) << c.what;
        StepSeconds(0.25f);
        // 0.25 s from zero is 45 degrees. The old turn would be 1.5 s along by now and read -90.
        EXPECT_NEAR(LocalAngle(r), 45, 4) << c.what;
        // Clears the spinner away so that the next case's count of active tweens starts from none.
        ke::Destroy(r->gameObject());
        StepFrames(1);
    }
}

// ---- QZ_Language ----

TEST(QZ_LanguageTest, ReadsItsFlagAndLabelFromATemplate) {
    // Must exist before the template is instantiated, and lives to the end of the test.
    ke::Engine engine;
    // Each reference names a child and the component wanted on it, so a field receives the UIImage
    // or Text and not the child object.
    auto tpl = ke::ObjectTemplate::Parse(ke::Json::parse(R"({"format": 1, "root": {"name": "Language",
        "rect": {"sizeDelta": [200, 80]},
        "components": [{"type": "QZ_Language", "fields": {"_Flag": {"ref": "Flag", "component": "UIImage"},
                                                           "_Text": {"ref": "Label", "component": "Text"}}}],
        "children": [{"name": "Flag", "rect": {"sizeDelta": [60, 40]}, "components": [{"type": "UIImage"}]},
                     {"name": "Label", "rect": {"sizeDelta": [120, 40]}, "components": [{"type": "Text"}]}]}})"),
                                         "language");
    ASSERT_TRUE(tpl);
    ke::GameObject* root = ke::Instantiate(*tpl);
    ASSERT_NE(root, nullptr);
    auto* lang = root->GetComponent<QZ_Language>();
    ASSERT_NE(lang, nullptr);
    // The names of the owning objects show that the two references were not swapped.
    EXPECT_EQ(lang->_Flag->gameObject()->name(), "Flag");
    EXPECT_EQ(lang->_Text->gameObject()->name(), "Label");
    // Runs the loaded component for a while, as a check that it gets through its first frames.
    ke::test::StepFrames(2);
}

}  // namespace
}  // namespace kelvorn
