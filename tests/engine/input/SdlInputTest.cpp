// SDL's pointer events as the input module takes them: button numbers, the
// wheel, fingers, and the copies SDL makes of one kind from the other.
#include "engine/input/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/EngineTest.h"

namespace ke {
namespace {

using test::StepFrames;

// Zeroing the whole event first leaves the fields not set here at 0. The default `which` of 0
// stands for a real mouse; passing SDL_TOUCH_MOUSEID marks the event as SDL's copy of a touch.
SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event Motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// SDL carries the turn twice, as whole steps and as a precise float. The cast drops a fraction, so
// 0.5 would give y 0 and preciseY 0.5; the tests here pass whole numbers, where both agree.
SDL_Event Wheel(float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.preciseY = y;
    e.wheel.direction = direction;
    e.wheel.which = which;
    return e;
}

// Finger positions are fractions of the window, 0 to 1 with y down, not pixels. The default device
// only has to differ from SDL_MOUSE_TOUCHID.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

using SdlInputTest = test::EngineTest;

struct ButtonCase {
    Uint8 sdlButton;
    int button;
};

class SdlButtonTest : public test::EngineTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SdlButtonTest, ButtonsHaveTheNumbersInputStates) {
    const ButtonCase c = GetParam();
    EXPECT_TRUE(FeedSdlPointerEvent(Button(SDL_MOUSEBUTTONDOWN, c.sdlButton, 100, 300)));
    StepFrames(1);
    // Looking at all the buttons, not just the expected one, also fails a press that lands on two
    // numbers.
    for (int b = 0; b < Input::kButtonCount; ++b) EXPECT_EQ(Input::GetMouseButtonDown(b), b == c.button) << b;
    FeedSdlPointerEvent(Button(SDL_MOUSEBUTTONUP, c.sdlButton, 100, 300));
    StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(c.button));
}

// SDL counts left 1, middle 2, right 3, while Input has right as 1 and middle as 2, so subtracting
// one would swap those two.
INSTANTIATE_TEST_SUITE_P(Buttons, SdlButtonTest,
                         ::testing::Values(ButtonCase{SDL_BUTTON_LEFT, 0}, ButtonCase{SDL_BUTTON_RIGHT, 1},
                                           ButtonCase{SDL_BUTTON_MIDDLE, 2}));

TEST_F(SdlInputTest, PositionsFlipToTheGamesYUpScreen) {
    FeedSdlPointerEvent(Motion(100, 300));
    StepFrames(1);
    EXPECT_EQ(Input::mousePosition().x, 100.0f);
    // SDL measures y down from the top: on a screen 1000 high, 300 becomes 700.
    EXPECT_EQ(Input::mousePosition().y, Application::ScreenSize().y - 300);
}

TEST_F(SdlInputTest, OtherButtonsAndOtherEventsAreLeftAlone) {
    FeedSdlPointerEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 10, 10));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(FeedSdlPointerEvent(key));
    StepFrames(1);
    for (int b = 0; b < Input::kButtonCount; ++b) EXPECT_FALSE(Input::GetMouseButtonDown(b));
}

TEST_F(SdlInputTest, WheelTurnsCountAwayFromThePlayerEvenWhenFlipped) {
    FeedSdlPointerEvent(Wheel(2));
    StepFrames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), 2.0f);
    // The second turn must read -2, not 0, so this also shows that the delta starts afresh with
    // the new frame.
    FeedSdlPointerEvent(Wheel(2, SDL_MOUSEWHEEL_FLIPPED));
    StepFrames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), -2.0f);
}

TEST_F(SdlInputTest, MouseEventsMadeFromTouchesAreDropped) {
    // The result is true although the press is dropped: the event counts as handled.
    EXPECT_TRUE(FeedSdlPointerEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 540, 960, SDL_TOUCH_MOUSEID)));
    FeedSdlPointerEvent(Motion(10, 10, SDL_TOUCH_MOUSEID));
    FeedSdlPointerEvent(Wheel(1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID));
    StepFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition().x, 0.0f);
    EXPECT_EQ(Input::mouseScrollDelta(), 0.0f);
}

TEST_F(SdlInputTest, AFingerIsThePointerAndTouchesMadeFromTheMouseAreDropped) {
    // No window: a finger's place maps over the whole screen.
    EXPECT_TRUE(FeedSdlPointerEvent(Finger(SDL_FINGERDOWN, 3, 0.25f, 0.75f)));
    StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, Application::ScreenSize().x * 0.25f);
    // 0.75 down from the top is 0.25 up from the bottom.
    EXPECT_FLOAT_EQ(Input::mousePosition().y, Application::ScreenSize().y * 0.25f);
    FeedSdlPointerEvent(Finger(SDL_FINGERMOTION, 3, 0.5f, 0.5f));
    StepFrames(1);
    EXPECT_FLOAT_EQ(Input::mousePosition().x, Application::ScreenSize().x * 0.5f);
    FeedSdlPointerEvent(Finger(SDL_FINGERUP, 3, 0.5f, 0.5f));
    StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // Finger 3 is already up, so only the device id can keep this new finger from pressing.
    FeedSdlPointerEvent(Finger(SDL_FINGERDOWN, 4, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));
    StepFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

// Counts the events a listener gets, because two presses within one frame would look like one
// through GetMouseButtonDown.
TEST_F(SdlInputTest, ATouchAndItsMouseCopyPressOnce) {
    int downs = 0, ups = 0;
    InputSystem::Current().AddPointerListener([&](const PointerEvent& e) {
        downs += e.type == PointerEventType::Down;
        ups += e.type == PointerEventType::Up;
    });
    FeedSdlPointerEvent(Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f));
    FeedSdlPointerEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 540, 960, SDL_TOUCH_MOUSEID));
    StepFrames(1);
    FeedSdlPointerEvent(Finger(SDL_FINGERUP, 9, 0.5f, 0.5f));
    FeedSdlPointerEvent(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 540, 960, SDL_TOUCH_MOUSEID));
    StepFrames(1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

}  // namespace
}  // namespace ke
