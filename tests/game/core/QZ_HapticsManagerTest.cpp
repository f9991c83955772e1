/*
 * Plays effects through QZ_HapticsManager on a test engine and reads back what reached the audio
 * device and the haptics player. The fixture builds the manager from its configuration, and each
 * test then calls its play methods and looks at the recorded sounds. Volume and the haptics switch
 * are changed through QZ_StatsData between calls, which shows that the manager picks them up at
 * play time.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/resources/Config.h"
#include "engine/sdk/Haptics.h"
#include "game/core/QZ_HapticsManager.h"
#include "game/core/QZ_StatsData.h"
#include "tests/support/GameTest.h"

namespace kelvorn {
namespace {

class QZ_HapticsManagerTest : public ke::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto* go = ke::GameObject::Create("sound");
        // A new engine has heard and felt nothing yet.
        hm = ke::AddConfiguredComponent<QZ_HapticsManager>(go, "QZ_HapticsManager");
    }
    // Needs at least one earlier play, since back() on an empty list is undefined.
    const ke::PlayedSound& LastSound() { return ke::Audio::Device().Played().back(); }
    QZ_HapticsManager* hm = nullptr;
};

TEST_F(QZ_HapticsManagerTest, EveryConfiguredClipExists) {
    ASSERT_NE(hm, nullptr);
    ke::WriteContext wc;
    // Writing the fields out through the registered type covers each serialized clip without
    // naming it here.
    ke::Json j = ke::WriteFields(*ke::TypeRegistry::Instance().Find("QZ_HapticsManager"), hm, wc);
    for (auto it = j.begin(); it != j.end(); ++it) EXPECT_TRUE(it.value().is_string()) << it.key();
}

TEST_F(QZ_HapticsManagerTest, VolumeIsEffectVolumeTimesFactorReadOnEachCall) {
    hm->PlayButtonTap();
    EXPECT_EQ(LastSound().clip, "sfx_buttonTap");
    EXPECT_FLOAT_EQ(LastSound().volume, 0.2f);
    QZ_StatsData::_SfxVolume(0.5f);
    hm->Play_ShutterToggle();
    // Effect volume 0.5 times this clip's factor 0.25 gives 0.125.
    EXPECT_FLOAT_EQ(LastSound().volume, 0.125f);
    hm->Play_UnScrew();
    hm->Play_Covered();
    EXPECT_EQ(ke::Audio::Device().Played().size(), 4u);  // overlapping effects both sound
}

TEST_F(QZ_HapticsManagerTest, HapticsOnlyWhenSwitchedOnEvenWhenSilent) {
    QZ_StatsData::_Haptics(false);
    hm->Play_UnScrew();
    EXPECT_EQ(ke::Haptics::Player().PlayCount(), 0u);
    EXPECT_EQ(LastSound().clip, "sfx_unscrew");
    QZ_StatsData::_Haptics(true);
    QZ_StatsData::_SfxVolume(0.0f);
    hm->Play_UnScrew();
    EXPECT_EQ(ke::Haptics::Player().PlayCount(), 1u);
    EXPECT_EQ(ke::Haptics::Player().Played().back().clip, "hfx_unscrew");
    // Volume zero still records a play, so the sound is sent silently and not skipped.
    EXPECT_FLOAT_EQ(LastSound().volume, 0.0f);
}

}  // namespace
}  // namespace kelvorn
