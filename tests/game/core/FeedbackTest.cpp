// Toasts, the message box and the busy overlay, built from their templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Config.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/PopupSlide.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIInput.h"
#include "game/core/QZ_HapticsManager.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_Toast.h"
#include "game/scenes/FeedbackUI.h"
#include "game/screens/QZ_RewardRoadmap.h"
#include "tests/support/GameTest.h"

namespace kelvorn {
namespace {

using ke::test::StepFrames;
using ke::test::StepSeconds;

// Counts the calls and does not call the base method, so the real roadmap screen stays out of
// these tests.
class CountingRoadmap : public QZ_RewardRoadmap {
public:
    void Show() override { ++shows; }
    int shows = 0;
};

// Builds the whole feedback canvas for each test and drives it as a player would, through taps and
// time. Sounds are read from the audio device's list of played clips.
class FeedbackTest : public ke::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ke::AddConfiguredComponent<QZ_HapticsManager>(ke::GameObject::Create("Sound"), "QZ_HapticsManager");
        ui = BuildFeedbackCanvas(0);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // three links without checking them.
        ASSERT_TRUE(ui.message && ui.loading && ui.toasts);
        StepFrames(1);
        // Whatever was played during the build is dropped, so the tests see only the sounds they
        // cause themselves.
        ke::Audio::Device().ClearPlayed();
    }

    ke::Transform* ToastLayer() const { return ui.toasts->transform(); }
    ke::Transform* QuestLayer() const { return ui.toasts->_questParent.Get(); }
    // New toasts are added as the last child. The result is null when the layer is empty or its
    // last child is not a toast.
    static QZ_Toast* Newest(ke::Transform* layer) {
        int n = layer->childCount();
        return n ? layer->GetChild(n - 1)->GetComponent<QZ_Toast>() : nullptr;
    }
    static std::vector<std::string> Sounds() {
        std::vector<std::string> out;
        for (const auto& s : ke::Audio::Device().Played()) out.push_back(s.clip);
        return out;
    }
    // Press and release get a frame each, so the input code sees them as two events. A tap
    // therefore moves time on by two frames.
    static void Tap(ke::Transform* at) {
        ke::Vec2 p = at->position().xy();
        ke::UIInput::Press(p);
        StepFrames(1);
        ke::UIInput::Release(p);
        StepFrames(1);
    }
    ke::GameObject* Box() const { return ui.message->_parent.Get(); }
    ke::Transform* Card(const char* child) const { return Box()->transform()->Find(std::string("Card/") + child); }
    ke::GameObject* Overlay() const { return ui.loading->_view.Get(); }

    FeedbackUI ui;
};

// ---- toasts ----

TEST_F(FeedbackTest, ToastOfEachColourComesFromItsTemplateUnderItsParent) {
    struct Case {
        TOAST_COLOR color;
        const char* tpl;
        bool quest;
    };
    const Case cases[] = {{TOAST_COLOR::RED, "Toast_Red", false},     {TOAST_COLOR::GREEN, "Toast_Green", false},
                          {TOAST_COLOR::GREY, "Toast_Grey", false},   {TOAST_COLOR::YELLOW, "Toast_Yellow", false},
                          {TOAST_COLOR::BLACK, "Toast_Black", false}, {TOAST_COLOR::QUEST, "Toast_Quest", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tpl);
        ke::Audio::Device().ClearPlayed();
        // Toasts of earlier passes are still up, as a pass is far shorter than their 2.5 s wait.
        // The counts are therefore compared with those from just before the call.
        const int layerBefore = ToastLayer()->childCount(), questBefore = QuestLayer()->childCount();
        ui.toasts->ShowToast("Hello", c.color);
        ke::Transform* layer = c.quest ? QuestLayer() : ToastLayer();
        // Both layers are checked, so a toast under the wrong parent, or under both, is noticed.
        EXPECT_EQ(ToastLayer()->childCount(), layerBefore + (c.quest ? 0 : 1));
        EXPECT_EQ(QuestLayer()->childCount(), questBefore + (c.quest ? 1 : 0));
        QZ_Toast* toast = Newest(layer);
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->name(), c.tpl);
        EXPECT_EQ(toast->_color, c.color);
        EXPECT_EQ(toast->_text->text, "Hello");
        // Read before any frame is stepped, so the toast must already be shrunk when ShowToast
        // returns and cannot flash up at full size.
        EXPECT_EQ(toast->transform()->localScale().x, 0);  // the grow-in starts from nothing
        ASSERT_EQ(ke::Audio::Device().Played().size(), 1u);
        EXPECT_EQ(ke::Audio::Device().Played().back().clip, "sfx_toastOpen");
        EXPECT_FLOAT_EQ(ke::Audio::Device().Played().back().volume, 0.5f);
        StepSeconds(QZ_Toast::kGrowTime + 0.05f);
        EXPECT_FLOAT_EQ(toast->transform()->localScale().x, 1);
    }
}

// Each colour is the one toast template with a few values of its own.
TEST_F(FeedbackTest, ToastVariantsAreTheOneTemplateWithTheirOwnLook) {
    struct Case {
        TOAST_COLOR color;
        const char* name;
        const char* face;
        const char* icon;  // none: no icon, the text spans the pill
        const char* outline;
    };
    const Case cases[] = {{TOAST_COLOR::RED, "Toast_Red", "#F0483F", "close_button", "#8A1C16"},
                          {TOAST_COLOR::GREEN, "Toast_Green", "#3FBF5A", "check_badge", "#17652A"},
                          {TOAST_COLOR::GREY, "Toast_Grey", "#8A93A6", nullptr, "#3F4656"},
                          {TOAST_COLOR::YELLOW, "Toast_Yellow", "#FFB424", "coin", "#8F5200"},
                          {TOAST_COLOR::BLACK, "Toast_Black", "#2A2E3D", nullptr, "#05060A"},
                          {TOAST_COLOR::QUEST, "Toast_Quest", "#9556EE", "star_gold", "#43168A"}};
    // Parses the expected colours with the engine's own reader, so they can be compared for
    // equality and not within a tolerance.
    const auto colour = [](const char* hex) {
        ke::Color c;
        ke::ReadContext ctx;
        ke::FieldIO<ke::Color>::Read(ke::Json(hex), c, ctx);
        return c;
    };
    // The order must follow the values of TOAST_COLOR, because the loop uses the colour as the
    // index into this array.
    const ke::TemplateRef* refs[] = {&ui.toasts->_toastRed,    &ui.toasts->_toastGreen, &ui.toasts->_toastGrey,
                                     &ui.toasts->_toastYellow, &ui.toasts->_toastBlack, &ui.toasts->_toastQuest};
    for (const Case& c : cases) {
        const std::string path = refs[static_cast<int>(c.color)]->path;
        SCOPED_TRACE(path);
        // One template plus overrides: the variant file nests the shared toast.
        auto doc = ke::Resources::LoadJson(path);
        ASSERT_TRUE(doc.has_value());
        EXPECT_EQ((*doc)["root"]["template"], "UI/Toast");
        // Made straight from the template and not through ShowToast, so the checks see the stored
        // values before any message or animation changes them.
        ke::GameObject* go = ke::Instantiate(path);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->name(), c.name);
        QZ_Toast* toast = go->GetComponent<QZ_Toast>();
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->_color, c.color);
        EXPECT_TRUE(toast->hasAutoHide);
        EXPECT_TRUE(toast->_isTemp);
        ke::Transform* t = go->transform();
        EXPECT_EQ(t->Find("Face")->GetComponent<ke::UIImage>()->color, colour(c.face));
        ke::Transform* icon = t->Find("Icon");
        EXPECT_EQ(icon->gameObject()->activeSelf(), c.icon != nullptr);
        EXPECT_EQ(t->Find("IconGlow")->gameObject()->activeSelf(), c.icon != nullptr);
        if (c.icon) {
            EXPECT_EQ(icon->GetComponent<ke::UIImage>()->sprite->name, c.icon);
        }
        ke::Text* text = t->Find("Text")->GetComponent<ke::Text>();
        EXPECT_EQ(text, toast->_text.Get());
        EXPECT_EQ(text->outlineColor, colour(c.outline));
        EXPECT_EQ(text->fontSize, 50);
        ke::RectTransform* textRect = t->Find("Text")->AsRect();
        // The icon takes its room from the left. With a centred pivot, the text spans -370 to 370
        // without an icon and -270 to 370 with one (50 - 320 and 50 + 320).
        EXPECT_EQ(textRect->anchoredPosition(), c.icon ? ke::Vec2(50, 6) : ke::Vec2(0, 6));
        EXPECT_EQ(textRect->sizeDelta(), c.icon ? ke::Vec2(640, 96) : ke::Vec2(740, 96));
        ke::Destroy(go);
    }
}

// TUTE has no toast of its own here, and a value outside the enum is treated the same way: nothing
// is created and nothing is played.
TEST_F(FeedbackTest, TuteToastCreatesNothingAndIsSilent) {
    const size_t objects = engine->LiveObjectCount();
    ui.toasts->ShowToast("Tap the screw", TOAST_COLOR::TUTE);
    ui.toasts->ShowToast("Out of range", static_cast<TOAST_COLOR>(42));
    // Gives anything created late a frame to show up in the object count.
    StepFrames(1);
    EXPECT_EQ(engine->LiveObjectCount(), objects);
    EXPECT_TRUE(ke::Audio::Device().Played().empty());
}

TEST_F(FeedbackTest, ThreeToastsInOneFrameAreAllUpWithTheirOwnAutoHide) {
    ui.toasts->ShowToast("One", TOAST_COLOR::RED);
    ui.toasts->ShowToast("Two", TOAST_COLOR::GREEN);
    ui.toasts->ShowToast("Three", TOAST_COLOR::QUEST);
    // Refs, because the toasts are destroyed before the last loop and must then test as empty.
    std::vector<ke::Ref<QZ_Toast>> toasts;
    // The quest toast is not among these children, hence two here, with the third added from its
    // own layer.
    for (ke::Transform* t : ToastLayer()->children())
        if (auto* toast = t->GetComponent<QZ_Toast>()) toasts.push_back(toast);
    ASSERT_EQ(toasts.size(), 2u);
    toasts.push_back(Newest(QuestLayer()));
    EXPECT_EQ(Sounds(), std::vector<std::string>(3, "sfx_toastOpen"));
    // 0.1 s before the automatic close at 2.5 s, so all three are still at full size with their
    // own call pending.
    StepSeconds(2.4f);
    for (const auto& t : toasts) {
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->gameObject()->activeInHierarchy());
        EXPECT_FLOAT_EQ(t->transform()->localScale().x, 1);
        EXPECT_TRUE(t->IsInvoking("CloseToast"));
    }
    // The remaining 0.1 s, the shrink and a small margin. None of the three may hold up or cancel
    // another's close.
    StepSeconds(0.1f + QZ_Toast::kShrinkTime + 0.05f);
    for (const auto& t : toasts) EXPECT_FALSE(t);
}

// The wait runs on real time but the shrink runs on scaled time. At scale 0.5 a toast still waits
// 2.5 s and then takes twice kShrinkTime to disappear.
TEST_F(FeedbackTest, AutoHideWaitsTwoAndAHalfSecondsOfRealTimeAtAnyTimeScale) {
    for (float scale : {1.0f, 2.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        engine->SetTimeScale(scale);
        ui.toasts->ShowToast("Saved", TOAST_COLOR::GREY);
        ke::Ref<QZ_Toast> toast = Newest(ToastLayer());
        StepSeconds(2.45f);  // steps are real time; scaled time runs `scale` times as fast
        ASSERT_TRUE(toast);
        EXPECT_FLOAT_EQ(toast->transform()->localScale().x, 1);
        EXPECT_TRUE(toast->IsInvoking("CloseToast"));
        // 2.45 + 0.05 reaches the 2.5 s mark. Dividing the shrink time by the scale turns it into
        // real time, and the rest is margin.
        StepSeconds(0.05f + QZ_Toast::kShrinkTime / scale + 0.05f);
        EXPECT_FALSE(toast);
    }
}

TEST_F(FeedbackTest, TapClosesAToastAtOnceAndCancelsItsAutoHide) {
    ui.toasts->ShowToast("Not enough coins!", TOAST_COLOR::RED);
    ke::Ref<QZ_Toast> toast = Newest(ToastLayer());
    StepSeconds(0.5f);
    // At 0.5 s the grow-in is over and the automatic close is still 2 s away, so the tap alone can
    // cause what follows.
    Tap(toast->transform());
    ASSERT_TRUE(toast);
    // The pending call has to go with the tap, or it would be left waiting on a toast that is
    // already closing.
    EXPECT_FALSE(toast->IsInvoking("CloseToast"));
    StepFrames(1);
    EXPECT_LT(toast->transform()->localScale().x, 1);
    StepSeconds(QZ_Toast::kShrinkTime + 0.02f);
    EXPECT_FALSE(toast);
}

TEST_F(FeedbackTest, PlacedToastIsKeptShrunkForItsNextShow) {
    // A toast put into the scene by hand keeps its default settings. It neither hides by itself
    // nor is destroyed on closing, unlike those made from the templates.
    ke::GameObject* go = ke::GameObject::CreateUI("TutorialToast", ToastLayer());
    auto* toast = go->AddComponent<QZ_Toast>();
    toast->_text = go->AddComponent<ke::Text>();
    toast->ShowToast("Tap a screw");
    // Twice the automatic wait, so a toast that hid by itself would be gone by now.
    StepSeconds(5);
    EXPECT_FALSE(toast->IsInvoking("CloseToast"));  // no auto-hide unless asked
    toast->CloseToast();
    StepSeconds(0.2f);
    ASSERT_TRUE(ke::Ref<ke::GameObject>(go));
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0);
    // The kept object has to grow again from zero and show its new text, which proves that closing
    // left it usable.
    toast->ShowToast("Now the next one");
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);
    EXPECT_EQ(toast->_text->text, "Now the next one");
}

// ---- message box ----

TEST_F(FeedbackTest, MessageBoxSlidesInWithItsTextsAndOutWhenClosed) {
    EXPECT_FALSE(Box()->activeSelf());
    ui.message->ShowMessage("TASK: Challenge", "Free the Santa & Unlock Exclusive Purchase!", "OK",
                            MESSAGE_ACTIONS::NONE);
    EXPECT_TRUE(Box()->activeSelf());
    // Long enough for the slide-in to end, so the position can be compared with the centre
    // exactly.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Box()->transform()->position().x, ke::PopupSlide::CentreX());
    EXPECT_EQ(ui.message->_title->text, "TASK: Challenge");
    EXPECT_EQ(ui.message->_message->text, "Free the Santa & Unlock Exclusive Purchase!");
    EXPECT_EQ(ui.message->_button->text, "OK");

    Tap(Card("Close"));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"sfx_buttonTap"});
    StepSeconds(0.35f);
    EXPECT_FALSE(Box()->activeSelf());
    // The hidden box is left offscreen and not at the centre, ready for the next slide-in.
    EXPECT_FLOAT_EQ(Box()->transform()->position().x, ke::PopupSlide::OffscreenX());
}

TEST_F(FeedbackTest, SecondShowMessageReplacesTextsAndAction) {
    // The test never connects this object to the message box, which has to find the roadmap by
    // itself. The shop, in contrast, is reached through a listener.
    auto* roadmap = ke::GameObject::Create("Roadmap")->AddComponent<CountingRoadmap>();
    int shops = 0;
    ui.message->OnOpenShop.AddListener([&] { ++shops; });
    ui.message->ShowMessage("Shop", "Get more coins", "Shop", MESSAGE_ACTIONS::SHOP);
    StepFrames(5);
    // Shown again without a Hide in between. The texts and the action must be replaced together,
    // or the button would read OK and still open the shop.
    ui.message->ShowMessage("TASK: Challenge", "Free the Santa & Unlock Exclusive Purchase!", "OK",
                            MESSAGE_ACTIONS::ROADMAP);
    StepSeconds(0.5f);
    EXPECT_EQ(ui.message->_title->text, "TASK: Challenge");
    EXPECT_EQ(ui.message->_button->text, "OK");
    Tap(Card("Action"));
    EXPECT_EQ(roadmap->shows, 1);
    // The first message's SHOP action must be forgotten, although its listener is still bound.
    EXPECT_EQ(shops, 0);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"sfx_buttonTap"});
    StepSeconds(0.35f);
    EXPECT_FALSE(Box()->activeSelf());
}

TEST_F(FeedbackTest, ActionRoutesToTheBoundShopOrNowhere) {
    auto* roadmap = ke::GameObject::Create("Roadmap")->AddComponent<CountingRoadmap>();
    int shops = 0;
    ui.message->ShowMessage("Shop", "Get more coins", "Shop", MESSAGE_ACTIONS::SHOP);
    ui.message->Click_Action();  // no shop bound yet: nothing opens, nothing breaks
    // Bound after the first click, so that click is not counted and the total ends at 1.
    ui.message->OnOpenShop.AddListener([&] { ++shops; });
    ui.message->ShowMessage("Shop", "Get more coins", "Shop", MESSAGE_ACTIONS::SHOP);
    ui.message->Click_Action();
    ui.message->ShowMessage("Done", "Well played", "OK", MESSAGE_ACTIONS::NONE);
    ui.message->Click_Action();
    EXPECT_EQ(shops, 1);
    EXPECT_EQ(roadmap->shows, 0);
    // The button sounds on each of the three clicks, including the one without a listener and the
    // one with the action NONE.
    EXPECT_EQ(Sounds(), std::vector<std::string>(3, "sfx_buttonTap"));
}

TEST_F(FeedbackTest, ShowDuringTheSlideOutKeepsTheBoxUp) {
    ui.message->ShowMessage("A", "first", "OK", MESSAGE_ACTIONS::NONE);
    StepSeconds(0.5f);
    // The second message arrives 0.1 s into the slide-out, whose end would switch the box off.
    ui.message->Hide();
    StepSeconds(0.1f);
    ui.message->ShowMessage("B", "second", "OK", MESSAGE_ACTIONS::NONE);
    // Waits well past the moment when the interrupted slide-out would have ended, so a switch-off
    // left over from it would be caught.
    StepSeconds(1.0f);
    EXPECT_TRUE(Box()->activeSelf());
    EXPECT_FLOAT_EQ(Box()->transform()->position().x, ke::PopupSlide::CentreX());
}

TEST_F(FeedbackTest, HideDuringTheSlideInStillSlidesInNextTime) {
    ui.message->ShowMessage("A", "first", "OK", MESSAGE_ACTIONS::NONE);
    StepSeconds(0.1f);
    // Called 0.1 s into the slide-in, with the box still on its way. It must end hidden and fully
    // offscreen, not at the point where it was stopped.
    ui.message->Hide();
    StepSeconds(1.0f);
    EXPECT_FALSE(Box()->activeSelf());
    EXPECT_FLOAT_EQ(Box()->transform()->position().x, ke::PopupSlide::OffscreenX());
    ui.message->ShowMessage("B", "second", "OK", MESSAGE_ACTIONS::NONE);
    StepSeconds(0.2f);
    // After 0.2 s the box must still be more than 100 units right of the centre. Had it started
    // from the centre or close to it, it would already be there.
    EXPECT_GT(Box()->transform()->position().x, ke::PopupSlide::CentreX() + 100);
}

// ---- busy overlay ----

TEST_F(FeedbackTest, CollapsingOverlayHidesAtHalfASecondEvenAfterAShow) {
    ui.loading->ShowCollapsing("Ad Break");
    EXPECT_TRUE(Overlay()->activeSelf());
    EXPECT_EQ(ui.loading->_text->text, "Ad Break");
    // The half second runs from ShowCollapsing. The Show at 0.3 s changes the text but does not
    // restart the time: the overlay is still up at 0.45 s and gone at 0.55 s.
    StepSeconds(0.3f);
    ui.loading->Show("Loading...");
    EXPECT_EQ(ui.loading->_text->text, "Loading...");
    StepSeconds(0.15f);
    EXPECT_TRUE(Overlay()->activeSelf());
    StepSeconds(0.1f);
    EXPECT_FALSE(Overlay()->activeSelf());
}

TEST_F(FeedbackTest, HideDuringTheCollapseCancelsIt) {
    ui.loading->ShowCollapsing("Ad Break");
    StepSeconds(0.2f);
    // Has to cancel the pending call too. Otherwise it would come at 0.5 s and take down the
    // overlay shown again at 0.2 s.
    ui.loading->Hide();
    EXPECT_FALSE(Overlay()->activeSelf());
    EXPECT_FALSE(ui.loading->IsInvoking("Hide"));
    ui.loading->Show("Loading...");
    StepSeconds(1.0f);
    EXPECT_TRUE(Overlay()->activeSelf());
}

TEST_F(FeedbackTest, TapOnTheOverlayHidesIt) {
    ui.loading->Show("Loading...");
    StepFrames(2);
    // A bare screen point instead of the Tap helper, as the overlay reacts wherever it is touched
    // and not on one button.
    ke::UIInput::Press({540, 300});
    StepFrames(1);
    ke::UIInput::Release({540, 300});
    StepFrames(1);
    EXPECT_FALSE(Overlay()->activeSelf());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"sfx_buttonTap"});
    // The text's alpha changes while the overlay is up. Hiding must put it back to 1, or the next
    // show could start half faded.
    EXPECT_FLOAT_EQ(ui.loading->_text->color.a, 1);  // the pulse is over
}

}  // namespace
}  // namespace kelvorn
