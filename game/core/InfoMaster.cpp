/*
 * Converts scene types to and from their names, and picks the configured scene string for a type.
 * The name table is indexed by the enum's integer value, so the enum, the table and both
 * conversions have to change together. GetSceneName reads string fields that Reflect registers by
 * name.
 */
#include "game/core/InfoMaster.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(InfoMaster);

namespace {
// Position is the enum value: entry 4 is "Home" because SceneType::Home is 4. Both functions below
// write out the length 7.
constexpr std::string_view kSceneTypeNames[] = {"None", "Splash", "Title", "Tutorial", "Home", "Play", "Result"};
}

std::string_view ToString(SceneType v) {
    int i = static_cast<int>(v);
    // A value outside 0 to 6, such as one cast from a stray integer, gives an empty view instead
    // of an index past the table.
    return i >= 0 && i < 7 ? kSceneTypeNames[i] : std::string_view{};
}

bool TryParse(std::string_view name, SceneType& out) {
    for (int i = 0; i < 7; ++i)
        if (kSceneTypeNames[i] == name) {
            // Only an exact, case-sensitive match writes to out; after a failure it still holds
            // the caller's value.
            out = static_cast<SceneType>(i);
            return true;
        }
    return false;
}

std::string InfoMaster::GetSceneName(SceneType sceneType) const {
    switch (sceneType) {
        case SceneType::Splash: return scene_splash;
        case SceneType::Title: return scene_title;
        case SceneType::Tutorial: return scene_tutorial;
        case SceneType::Home: return scene_home;
        case SceneType::Play: return scene_game;
        case SceneType::Result: return scene_gameover;
        // None and values outside the enum end here with an empty string.
        default: return "";
    }
}

void InfoMaster::Reflect(ke::TypeBuilder<InfoMaster>& t) {
    t.Field("appName", &InfoMaster::appName)
        .Field("appPackage", &InfoMaster::appPackage)
        .Field("appAndroidUrl", &InfoMaster::appAndroidUrl)
        .Field("appIOSUrl", &InfoMaster::appIOSUrl)
        .Field("appWebLink", &InfoMaster::appWebLink)
        .Field("devWebsite", &InfoMaster::devWebsite)
        .Field("devPageAndroid", &InfoMaster::devPageAndroid)
        .Field("devPageIOS", &InfoMaster::devPageIOS)
        .Field("devYoutubeUrl", &InfoMaster::devYoutubeUrl)
        .Field("devInstagramUrl", &InfoMaster::devInstagramUrl)
        .Field("devFacebookUrl", &InfoMaster::devFacebookUrl)
        .Field("devPinterestUrl", &InfoMaster::devPinterestUrl)
        .Field("fileName_levels", &InfoMaster::fileName_levels)
        .Field("fileName_userLevelrewards", &InfoMaster::fileName_userLevelrewards)
        .Field("dbUrl", &InfoMaster::dbUrl)
        .Field("supportEmail", &InfoMaster::supportEmail)
        .Field("privacyUrl", &InfoMaster::privacyUrl)
        .Field("termsUrl", &InfoMaster::termsUrl)
        .Field("dataDeletionUrl", &InfoMaster::dataDeletionUrl)
        .Field("scene_splash", &InfoMaster::scene_splash)
        .Field("scene_title", &InfoMaster::scene_title)
        .Field("scene_tutorial", &InfoMaster::scene_tutorial)
        .Field("scene_home", &InfoMaster::scene_home)
        .Field("scene_game", &InfoMaster::scene_game)
        .Field("scene_gameover", &InfoMaster::scene_gameover)
        .Field("scene_special", &InfoMaster::scene_special)
        .Field("scene_wooden", &InfoMaster::scene_wooden);
}

}  // namespace kelvorn
