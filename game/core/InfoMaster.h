/*
 * Declares the scene enum with its name conversions and the component that holds the configured
 * strings. Callers ask GetSceneName for a scene by type and read the other strings straight from
 * the public fields.
 */
#pragma once
// The app's fixed information: store and policy addresses, scene names.
// Values come from configuration (assets/config/InfoMaster.json).
#include <string>

#include "engine/core/Registry.h"
#include "game/core/Singleton.h"

namespace kelvorn {

// Values run from 0 without gaps because ToString uses them as table positions.
enum class SceneType : int { None = 0, Splash = 1, Title = 2, Tutorial = 3, Home = 4, Play = 5, Result = 6 };
std::string_view ToString(SceneType v);
bool TryParse(std::string_view name, SceneType& out);

class InfoMaster : public Singleton<InfoMaster> {
public:
    std::string appName;
    std::string appPackage;
    std::string appAndroidUrl;
    std::string appIOSUrl;
    std::string appWebLink;
    std::string devWebsite;
    std::string devPageAndroid;
    std::string devPageIOS;
    std::string devYoutubeUrl;
    std::string devInstagramUrl;
    std::string devFacebookUrl;
    std::string devPinterestUrl;
    std::string fileName_levels;
    std::string fileName_userLevelrewards;
    std::string dbUrl;
    std::string supportEmail;
    std::string privacyUrl;
    std::string termsUrl;
    std::string dataDeletionUrl;
    std::string scene_splash;
    std::string scene_title;
    std::string scene_tutorial;
    std::string scene_home;
    // Returned for SceneType::Play; the field's name differs from the enumerator's.
    std::string scene_game;
    std::string scene_gameover;
    // No SceneType leads to this field or the next, so GetSceneName has no case for them.
    std::string scene_special;
    std::string scene_wooden;

    std::string GetSceneName(SceneType sceneType) const;

    static void Reflect(ke::TypeBuilder<InfoMaster>& t);
};

}  // namespace kelvorn
