// Every suite starts as the game does: its content registered before any
// template is read.
#include "game/art/GameContent.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    kelvorn::RegisterGameContent();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
