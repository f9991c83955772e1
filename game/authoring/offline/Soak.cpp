/*
 * Plays one level at a time with seeded random input and gathers counts and breach lines.
 * SoakLevel sets up an in-memory store and an engine; Run::Play then loads the level and, pass by
 * pass, rolls for a player move, a random tap, a power-up, a restart, a leave or some idle frames.
 * Run steps the engine in Frame, while the automatic player reports its own frames through a hook,
 * and both ways count the frame and check the board. The remaining functions name a level, seed it
 * and choose which levels to run.
 */
#include "game/authoring/offline/Soak.h"

#include <fmt/format.h>

#include <filesystem>
#include <random>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "game/authoring/offline/LevelGenerator.h"
#include "game/authoring/offline/SoakInvariants.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_InGame.h"
#include "game/board/QZ_PowerBtn.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ScrewsManager.h"
#include "game/board/QZ_Slot.h"
#include "game/board/QZ_ToolBoxController.h"
#include "game/board/QZ_ToolBoxManager.h"
#include "game/core/QZ_StatsData.h"
#include "game/scenes/GameHost.h"
#include "game/scenes/Hub.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_SceneManager.h"

namespace kelvorn {

namespace {

// Enough of every power-up and of energy that a random press or restart is
// never turned away for want of stock: the run is about the board, not the shop.
constexpr int kStock = 100000;
// A level that has ended is restarted or left after this long (its popups up).
constexpr int kEndFrames = 100;

// One level's run, used once: the counts, the breach lines already seen and the random stream all
// build up over restarts and leaves. Its random choices draw from rng_ in order, so adding,
// removing or moving a single Pick changes everything a given seed plays afterwards.
class Run {
public:
    Run(const AutoPlayLevel& level, const SoakOptions& o) : level_(level), opt_(o), rng_(SoakLevelSeed(o.seed, level)) {}

    SoakResult Play() {
        ke::Engine& e = ke::Engine::Current();
        BuildGameHost();
        hub_ = BuildHub();
        Supply();
        LoadLevelAsPlayer(level_);
        ++res_.loads;
        // A run that stops making frames is a fault of its own, not a hang.
        const int frameCap = opt_.randomTaps * 60 + 3000;
        int endFrames = 0, awayFrames = 0;
        // The limits are tested between passes, so a pass that makes several frames can overshoot
        // the cap a little. With 500 taps the cap is 500 * 60 + 3000 = 33000 frames.
        while (res_.randomTaps < opt_.randomTaps && res_.frames < frameCap &&
               static_cast<int>(res_.faults.size()) < opt_.maxFaultLines) {
            QZ_SceneManager* sm = QZ_SceneManager::instance.Get();
            QZ_GameManager* gm = QZ_GameManager::instance.Get();
            QZ_ToolBoxManager* tbm = QZ_ToolBoxManager::instance.Get();
            // The managers are looked up afresh on each pass, because a restart or a leave can
            // replace them. While either is missing the loop only makes frames; awayFrames grows
            // only when no switch is going on and no scene is loaded, and the 31st such pass
            // brings the level back.
            if (!gm || !tbm) {
                // Left (or between loads): come back once the switch is over.
                if (sm && !sm->IsSwitching() && sm->loadedScenes.empty() && ++awayFrames > 30) {
                    awayFrames = 0;
                    Return();
                }
                Frame();
                continue;
            }
            awayFrames = 0;
            const bool ended = gm->isGameOver || tbm->VictoryDeclared();
            if (ended) {
                // The result is counted on the first pass that sees the level ended, and a
                // declared victory wins over isGameOver.
                if (endFrames == 0) (tbm->VictoryDeclared() ? res_.wins : res_.losses) += 1;
                // This counts passes, not frames: a pass that taps makes two frames or more. If
                // the level comes back to life meanwhile, the count starts again from zero.
                if (++endFrames > kEndFrames) {
                    endFrames = 0;
                    Chance(70) ? Restart() : Leave();
                    continue;
                }
            } else {
                endFrames = 0;
            }
            // While the level is on, the shares are 35% player moves, 45% random taps, 6%
            // power-ups, 1% restarts, 1% leaves and 12% waits of 1 to 20 frames. Once it has
            // ended, rolls under 35 become random taps as well, so the popups get pressed.
            const int roll = Pick(100);
            if (roll < 35 && !ended) {
                PlayerMove();
            } else if (roll < 80) {
                RandomTap();
            } else if (roll < 86) {
                PowerUp();
            } else if (roll < 87) {
                Restart();
            } else if (roll < 88) {
                Leave();
            } else {
                for (int n = 1 + Pick(20); n > 0; --n) Frame();
            }
        }
        if (res_.frames >= frameCap) Fault("the run made no headway (frame cap reached)");
        (void)e;
        return res_;
    }

private:
    // n must be at least 1, so callers test a list for being empty before picking from it. The
    // standard fixes the engine's numbers but not how a distribution uses them, so a seed may play
    // differently with another standard library.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool Chance(int percent) { return Pick(100) < percent; }

    void Supply() {
        QZ_StatsData::_ExtraSlot(kStock);
        QZ_StatsData::_HammerOnGlass(kStock);
        QZ_StatsData::_ExtraToolBox(kStock);
        QZ_StatsData::_FreezeTime(kStock);
        QZ_StatsData::_Energy(kStock);
        QZ_StatsData::_Coins(kStock);
    }

    // The counters the player brings, again: a won level moves them on.
    void Counters() {
        if (level_.kind == LevelKind::Normal) QZ_StatsData::_LevelOn(level_.number);
        if (level_.kind == LevelKind::Wooden) QZ_StatsData::_WoodenLevelOn(level_.number);
        if (level_.kind == LevelKind::Special) QZ_StatsData::_SplLevelOn(level_.number);
    }

    void Fault(const std::string& what) {
        // Breaches are told apart by their text without the frame number: one that lasts 200
        // frames gives a single line, with the frame where it first showed. maxFaultLines
        // therefore counts different texts.
        if (seen_.insert(what).second) res_.faults.push_back(fmt::format("{} frame {}: {}", SoakLevelName(level_), res_.frames, what));
    }

    void Check() {
        for (const std::string& b : board_.Check()) Fault(b);
    }

    void Frame() {
        ke::Engine::Current().Step(opt_.step);
        ++res_.frames;
        Check();
    }

    // Press and release get a step each, so a tap costs two frames, both checked.
    void TapAt(ke::Vec2 screen) {
        ke::Input::FeedPointerDown(0, screen);
        Frame();
        ke::Input::FeedPointerUp(0, screen);
        Frame();
    }

    // Without a main camera no tap and no frame is made. RandomTap has already counted itself by
    // then, so the run still moves towards its end.
    void TapWorld(ke::Vec3 world) {
        ke::Camera* cam = ke::Camera::main();
        if (!cam) return;
        ke::Vec3 s = cam->WorldToScreenPoint(world);
        TapAt({s.x, s.y});
    }

    // For a rect this is the midpoint of corners 0 and 2, taken as opposite: (10, 20) and (110,
    // 60) give (60, 40). Callers pass the result straight to TapAt, so it must already be in
    // screen coordinates.
    static ke::Vec2 Centre(ke::Transform* t) {
        if (const ke::RectTransform* r = t->AsRect()) {
            ke::Vec3 c[4];
            r->GetWorldCorners(c);
            return (c[0].xy() + c[2].xy()) * 0.5f;
        }
        return t->position().xy();
    }

    // The automatic player steps the engine itself, so the hook has to do what Frame does after a
    // step: count and check. Anything added to Frame for each frame belongs in the hook too.
    void PlayerMove() {
        AutoPlayOptions o;
        o.step = opt_.step;
        o.maxTaps = 1;
        o.limitSeconds = 2.0f;
        o.afterFrame = [this] {
            ++res_.frames;
            Check();
        };
        res_.playerTaps += PlayLoadedLevel(o).taps;
    }

    // The shares are 30% screws on the board, 15% in flight, 10% placed, 10% toolboxes, 20%
    // buttons and 15% anywhere. A kind with nothing to tap falls through to the next one that has
    // something: with no screw on the board, a roll of 20 tries the flying ones, then the placed
    // ones, and so on down to a point on the screen.
    void RandomTap() {
        ++res_.randomTaps;
        std::vector<QZ_ScrewController*> onBoard, flying, placed;
        if (QZ_ScrewsManager* sm = QZ_ScrewsManager::instance.Get())
            for (const auto& r : sm->screwsList) {
                QZ_ScrewController* s = r.Get();
                if (!s || !s->gameObject()->activeInHierarchy()) continue;
                QZ_Slot* p = s->slot.Get();
                // A clicked screw is in flight while its slot is booked but not yet occupied. Any
                // other clicked screw, one without a slot included, goes with the placed ones.
                if (!s->_clicked) {
                    onBoard.push_back(s);
                } else if (p && p->isBooked && !p->isOccupied) {
                    flying.push_back(s);
                } else {
                    placed.push_back(s);
                }
            }
        auto any = [&](const std::vector<QZ_ScrewController*>& v) { return v[static_cast<size_t>(Pick(static_cast<int>(v.size())))]; };
        const int kind = Pick(100);
        if (kind < 30 && !onBoard.empty()) return TapWorld(any(onBoard)->transform()->position());  // covered ones too
        if (kind < 45 && !flying.empty()) return TapWorld(any(flying)->transform()->position());
        if (kind < 55 && !placed.empty()) return TapWorld(any(placed)->transform()->position());
        if (kind < 65) {
            std::vector<QZ_ToolBoxController*> boxes;
            for (QZ_ToolBoxController* b : ke::Engine::Current().FindObjectsOfType<QZ_ToolBoxController>(false)) boxes.push_back(b);
            if (!boxes.empty()) return TapWorld(boxes[static_cast<size_t>(Pick(static_cast<int>(boxes.size())))]->transform()->position());
        }
        if (kind < 85) {
            std::vector<ke::Button*> buttons;
            for (ke::Button* b : ke::Engine::Current().FindObjectsOfType<ke::Button>(false))
                if (b->IsInteractable()) buttons.push_back(b);
            if (!buttons.empty()) return TapAt(Centre(buttons[static_cast<size_t>(Pick(static_cast<int>(buttons.size())))]->transform()));
        }
        ke::Vec2 size = ke::Application::ScreenSize();
        // Values inside braces are worked out left to right, so x is drawn before y. As plain
        // function arguments their order would be open, and a seed could play differently.
        TapAt({std::uniform_real_distribution<float>(0, size.x)(rng_), std::uniform_real_distribution<float>(0, size.y)(rng_)});
    }

    void PowerUp() {
        QZ_InGame* hud = QZ_InGame::instance.Get();
        if (!hud) return Frame();
        QZ_PowerBtn* buttons[] = {hud->_PowerBtn_Slots.Get(), hud->_PowerBtn_Hammer.Get(), hud->_PowerBtn_ToolBox.Get(),
                                  hud->_PowerBtn_FreezeTime.Get()};
        QZ_PowerBtn* btn = buttons[Pick(4)];
        ke::Button* b = btn ? btn->_button.Get() : nullptr;
        // A missing or hidden button is not counted as a power-up but still costs a frame, so the
        // run keeps moving.
        if (!b || !b->gameObject()->activeInHierarchy()) return Frame();
        ++res_.powerUps;
        // The second tap below may follow any of the four buttons, not just the hammer. It lands
        // 0.3 up and to the right of a random screw, to hit the panel beside it and not the screw.
        TapAt(Centre(b->transform()));
        // An armed hammer wants a panel: often it gets one at once.
        if (QZ_ScrewsManager* sm = QZ_ScrewsManager::instance.Get(); sm && Chance(60) && !sm->screwsList.empty())
            if (QZ_ScrewController* s = sm->screwsList[static_cast<size_t>(Pick(static_cast<int>(sm->screwsList.size())))].Get())
                TapWorld(s->transform()->position() + ke::Vec3{0.3f, 0.3f, 0});
    }

    // The counters are put back before the hub restarts, so that after a win the same level is
    // played again.
    void Restart() {
        if (!hub_) return Frame();
        ++res_.restarts;
        Counters();
        hub_->Restart();
        Frame();
    }

    // Only leaves; Play notices that the managers are gone and calls Return later.
    void Leave() {
        if (!hub_) return Frame();
        ++res_.leaves;
        hub_->Click_LeaveGame();
        Frame();
    }

    // Makes no frame of its own: Play steps right after the call.
    void Return() {
        Counters();
        LoadLevelAsPlayer(level_);
        if (QZ_Commons* hub = hub_.Get()) hub->ShowGame();
        ++res_.loads;
    }

    AutoPlayLevel level_;
    SoakOptions opt_;
    std::mt19937_64 rng_;
    ke::Ref<QZ_Commons> hub_;
    BoardInvariants board_;
    SoakResult res_;
    std::set<std::string> seen_;
};

}  // namespace

std::string SoakLevelName(const AutoPlayLevel& l) {
    std::string s = fmt::format("{}{}", LevelPrefix(l.kind), l.number);
    if (l.kind != LevelKind::Normal) s += fmt::format("@{}", l.levelOn);
    if (l.allFeatures) s += "+all";
    return s;
}

// The level's fields are mixed in with different multipliers, and unsigned arithmetic wraps by
// definition, so large seeds are fine. Changing any constant here gives each level another stream,
// and breaches noted under a seed no longer replay.
uint64_t SoakLevelSeed(uint64_t runSeed, const AutoPlayLevel& level) {
    // splitmix64 over the run's seed and the level's identity
    uint64_t z = runSeed + 0x9E3779B97F4A7C15ull * (1 + static_cast<uint64_t>(level.kind) * 1000003ull +
                                                     static_cast<uint64_t>(level.number) * 131ull +
                                                     static_cast<uint64_t>(level.levelOn) * 7ull + (level.allFeatures ? 1 : 0));
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The order matters: the store is installed before the engine starts and taken out after the inner
// block has ended it, so the engine never outlives its store. Run is a temporary, gone before the
// engine, and so is its reference to the hub.
SoakResult SoakLevel(const AutoPlayLevel& level, const SoakOptions& options) {
    ke::PrefStore store;
    store.OpenInMemory();
    ke::Prefs::Install(&store);
    SoakResult res;
    {
        ke::Engine engine;
        engine.UseManualClock();
        ke::Resources::SetOverlayFolder(std::nullopt);
        res = Run(level, options).Play();
    }
    ke::Prefs::Install(nullptr);
    return res;
}

std::vector<AutoPlayLevel> SoakShippedLevels() {
    std::vector<AutoPlayLevel> out;
    const std::filesystem::path root = ke::Resources::ResourcesFolder();
    for (LevelKind kind : {LevelKind::Normal, LevelKind::Wooden, LevelKind::Special}) {
        const char* prefix = LevelPrefix(kind);
        // Numbers 0 to 999 are all tried, so a gap in the numbering is skipped and does not end
        // the search.
        for (int n = 0; n < 1000; ++n) {
            if (!std::filesystem::exists(root / fmt::format("{}/{}{}.json", prefix, prefix, n))) continue;
            for (AutoPlayLevel l : ShippedLevelConditions(kind, n)) {
                out.push_back(l);
                if (kind == LevelKind::Normal) {
                    // l is a copy, so the entry already pushed keeps its own setting and a normal
                    // level goes in twice per condition.
                    l.allFeatures = true;
                    out.push_back(l);
                }
            }
        }
    }
    return out;
}

std::vector<AutoPlayLevel> SoakSlice(int count) {
    // Normal levels over their whole range (obstacles come in with the
    // counter), wooden and special ones at a late counter with every feature.
    std::vector<AutoPlayLevel> all;
    // Even normal levels get every feature and odd ones do not, so 12 has them and 37 has not.
    for (int n : {2, 12, 24, 37, 49, 61, 74, 86, 98}) all.push_back({LevelKind::Normal, n, n, n % 2 == 0});
    for (int n : {3, 14, 25}) all.push_back({LevelKind::Wooden, n, 60, true});
    for (int n : {1, 6, 10}) all.push_back({LevelKind::Special, n, 36, n != 6});
    std::vector<AutoPlayLevel> out;
    if (count <= 0) return out;
    // Evenly over the list, keeping its ends.
    const size_t total = all.size();
    const size_t want = std::min(total, static_cast<size_t>(count));
    // With all 15 entries and a count of 4, the indexes are 0, 4, 9 and 14: normal 2, normal 49,
    // wooden 3 and special 10. A count of 1 takes the first entry, as the formula would divide by
    // zero, and a count above 15 gives the whole list.
    for (size_t i = 0; i < want; ++i) out.push_back(all[want == 1 ? 0 : i * (total - 1) / (want - 1)]);
    return out;
}

}  // namespace kelvorn
