// Renders a level offscreen to a PNG, as a player reaching it would see it:
// the board set up for the given main level counter (its feature flags come
// from the game's own feature step), a moment after the load.
#include <fmt/format.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/art/GameContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/sdk/SdkSettings.h"
#include "game/authoring/offline/AutoPlayer.h"
#include "game/authoring/offline/LevelGenerator.h"
#include "game/authoring/offline/ToolArgs.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ScrewsManager.h"
#include "game/core/Popup_Message.h"
#include "game/core/QZ_ToastManager.h"
#include "game/scenes/GameHost.h"
#include "game/scenes/Hub.h"

namespace {

constexpr const char* kUsage =
    "level_shot LEVEL OUT.png [--level-on N] [--all-features] [--after S] [--taps K]\n"
    "                  [--overlay DIR] [--zoom X Y H] [--toast TEXT] [--message TITLE TEXT]\n"
    "  LEVEL           Ni30, WD5 or SP2\n"
    "  --level-on      the main level counter for wooden and special levels (default 1)\n"
    "  --all-features  every feature flag on before the level loads\n"
    "  --after         simulated seconds before the frame (default 1.5)\n"
    "  --taps          the automatic player's first K taps are made first (a board in play)\n"
    "  --overlay       a folder of templates read before the shipped ones\n"
    "  --zoom X Y H    the camera looks at world (X, Y) with half height H\n"
    "  --toast TEXT, --message TITLE TEXT   a toast and the message box over the board\n"
    "  --ads=..., --consent=...   how the stand-in phone services answer, as for the game";

}  // namespace

int main(int argc, char** argv) {
    std::string levelName, out;
    int levelOn = 1, taps = 0;
    bool all = false;
    float after = 1.5f;
    std::optional<std::filesystem::path> overlay;
    std::vector<float> zoom;  // world x, y and the camera's half height
    std::vector<std::string> messageTexts;
    std::string toast;
    kelvorn::ToolArgs args("level_shot", kUsage);
    args.Word("LEVEL", levelName)
        .Word("OUT.png", out)
        .Option("--level-on", levelOn)
        .Flag("--all-features", all)
        .Option("--after", after)
        .Option("--taps", taps)
        .Option("--overlay", overlay)
        .Option("--zoom", 3, zoom)
        .Option("--toast", toast)
        .Option("--message", 2, messageTexts);
    // The phone services' stand-ins take their own arguments (a ready rewarded
    // ad shows the victory gauge); the rest are the tool's.
    ke::SdkSettings sdk = ke::SdkSettings::Current();
    // Args.Parse gets this reduced list in place of argv, so it starts with the program name as
    // argv does.
    std::vector<char*> own{argv[0]};
    for (int i = 1; i < argc; ++i) {
        std::string sdkError;
        // True means the argument belonged to the phone services, even when its value was bad; the
        // error text tells the two apart. Arguments not taken here go on to the tool's own parser.
        if (sdk.ApplyArgument(argv[i], sdkError)) {
            if (!sdkError.empty()) return args.Fail(sdkError);
        } else {
            own.push_back(argv[i]);
        }
    }
    // Installed before the engine and the host are built, so that they start with the chosen
    // answers.
    ke::SdkSettings::Install(sdk);
    if (auto rc = args.Parse(static_cast<int>(own.size()), own.data())) return *rc;
    kelvorn::RegisterGameContent();
    std::optional<kelvorn::LevelKind> kind = kelvorn::LevelKindFromPrefix(levelName.substr(0, 2));
    // The length test keeps substr(2) from throwing on a name shorter than two characters; "Ni30"
    // gives 30.
    std::optional<int> number = kelvorn::ParseInt(levelName.size() > 2 ? levelName.substr(2) : "");
    if (!kind || !number || *number < 0) return args.Fail("\"" + levelName + "\" is not a level (Ni30, WD5, SP2)");
    if (levelOn < 1 || taps < 0 || after < 0) return args.Fail("--level-on is 1 or more, --taps and --after 0 or more");
    // The vector is empty unless --zoom was given. The third value becomes the camera's
    // orthographic size, which has to be above zero.
    if (zoom.size() == 3 && zoom[2] <= 0) return args.Fail("--zoom needs a positive half height");
    const std::string title = messageTexts.empty() ? "" : messageTexts[0];
    const std::string message = messageTexts.empty() ? "" : messageTexts[1];

    // An in-memory store keeps the picture independent of saved progress and leaves the player's
    // data alone. It is declared outside the block below so that it outlives the engine.
    ke::PrefStore store;
    store.OpenInMemory();
    ke::Prefs::Install(&store);
    int rc = 0;
    {
        // The engine lives only in this block, so its objects are gone before the preferences are
        // uninstalled and the store is destroyed.
        ke::Engine engine;
        engine.UseManualClock();
        // The overlay has to be set before the level loads, or its templates would come too late
        // to replace the shipped ones.
        ke::Resources::SetOverlayFolder(overlay);
        kelvorn::BuildGameHost();
        // The hub's banners (hard level, timed level) draw over the board.
        kelvorn::BuildHub();
        kelvorn::LoadLevelAsPlayer({*kind, *number, levelOn, all});
        // The taps are played before the --after frames are counted, so --after is the time
        // between the last tap's play and the picture.
        if (taps > 0) {
            kelvorn::AutoPlayOptions o;
            o.maxTaps = taps;
            kelvorn::PlayLoadedLevel(o);
        }
        const float step = 1.0f / 60.0f;
        // Adding 0.5 rounds to the nearest frame, so a quotient slightly under a whole number does
        // not lose one: 1.5 seconds makes 90 frames.
        const int frames = static_cast<int>(after / step + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // The feedback appears late enough to be fully grown in the frame.
            if (i == std::max(0, frames - 40)) {
                // With 90 frames this happens at i = 50, before that frame's step, which leaves 40
                // steps or about 0.67 seconds to animate. In runs of 40 frames or fewer it happens
                // on the first frame.
                if (!toast.empty()) kelvorn::QZ_ToastManager::instance->ShowToast(toast, kelvorn::TOAST_COLOR::GREEN);
                if (!title.empty())
                    kelvorn::Popup_Message::instance->ShowMessage(title, message, "OK", kelvorn::MESSAGE_ACTIONS::NONE);
            }
            engine.Step(step);
        }
        // Setting KE_SHOT_LIST prints each covered screw with its position; the world values can
        // be passed to --zoom. This runs before the zoom is applied, so the screen values fit the
        // picture taken without it.
        if (std::getenv("KE_SHOT_LIST"))
            if (auto* sm = kelvorn::QZ_ScrewsManager::instance.Get())
                for (const auto& r : sm->screwsList)
                    if (auto* s = r.Get(); s && s->_cover != kelvorn::SCREW_COVER::NONE) {
                        ke::Vec3 p = ke::Camera::main()->WorldToScreenPoint(s->transform()->position());
                        ke::Vec3 w = s->transform()->position();
                        // Screen y counts up from the bottom, while picture rows count down from
                        // the top, so it is flipped over the height of 1920: a y of 1800 prints as
                        // 120.
                        std::printf("%s %s at world (%.2f, %.2f), screen (%.0f, %.0f)\n", s->name().c_str(),
                                    kelvorn::ToString(s->_cover).c_str(), w.x, w.y, p.x, 1920 - p.y);
                    }
        // The camera moves after the last step, so the board has run under its normal view and no
        // later step can move the camera back. A half height of 3 shows 6 world units from top to
        // bottom.
        if (zoom.size() == 3) {
            ke::Camera* cam = ke::Camera::main();
            cam->transform()->SetPosition({zoom[0], zoom[1], -10});
            cam->orthographicSize = zoom[2];
        }
        // A failed save sets the exit status but does not return, so the cleanup below still runs.
        if (!ke::SaveOffscreenFrame(out)) rc = 1;
        else std::printf("%s saved at %.2f s\n", out.c_str(), engine.ScaledTime());
    }
    // Prefs holds a pointer to the local store, so it is cleared before the store goes out of
    // scope.
    ke::Prefs::Install(nullptr);
    return rc;
}
