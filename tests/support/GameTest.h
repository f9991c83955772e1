#pragma once
// A fresh engine and an empty in-memory player store per test: each test
// starts like the first launch after an install.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/EngineTest.h"

namespace ke::test {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::make_unique<PrefStore>();
        store->OpenInMemory();
        Prefs::Install(store.get());
        engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        engine.reset();
        Prefs::Install(nullptr);
        store.reset();
    }
    std::unique_ptr<PrefStore> store;
    std::unique_ptr<Engine> engine;
};

}  // namespace ke::test
