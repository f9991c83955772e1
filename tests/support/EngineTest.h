#pragma once
// A fresh engine per test, driven frame by frame with a fixed step.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"

namespace ke::test {

constexpr float kFrame = 1.0f / 60.0f;

inline void StepFrames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) Engine::Current().Step(dt);
}

// Steps until at least `seconds` of unscaled time have passed.
inline void StepSeconds(float seconds, float dt = kFrame) {
    int n = static_cast<int>(seconds / dt + 0.5f);
    StepFrames(n < 1 ? 1 : n, dt);
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine = std::make_unique<Engine>(); }
    void TearDown() override { engine.reset(); }
    std::unique_ptr<Engine> engine;
};

}  // namespace ke::test
