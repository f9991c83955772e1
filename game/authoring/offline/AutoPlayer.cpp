/*
 * Plays a level by itself through simulated taps and reports whether and how it ended. PlayLevel
 * repeats a level with different timings until one attempt wins, and each attempt gets its own
 * engine and preferences before the level is loaded. Player then loops: it checks for an end,
 * answers a message box, chooses a screw from the live state of the board's managers, taps it and
 * steps the engine. Choosing never changes the board; the game does that in response to the tap,
 * so the loop checks afterwards whether the tap took effect.
 */
#include "game/authoring/offline/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/PopupSlide.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_GenericSlotsManager.h"
#include "game/board/QZ_InGameTimer.h"
#include "game/board/QZ_LayersManager.h"
#include "game/board/QZ_LockKeyManager.h"
#include "game/board/QZ_PanelController.h"
#include "game/board/QZ_ScrewBomb.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ScrewIce.h"
#include "game/board/QZ_ScrewKey.h"
#include "game/board/QZ_ScrewLock.h"
#include "game/board/QZ_ScrewRope.h"
#include "game/board/QZ_ScrewShutter.h"
#include "game/board/QZ_ScrewsManager.h"
#include "game/board/QZ_Slot.h"
#include "game/board/QZ_ToolBoxController.h"
#include "game/board/QZ_ToolBoxManager.h"
#include "game/board/Util_CircleCollisionChecker.h"
#include "game/core/InfoMaster.h"
#include "game/core/Popup_Message.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_StatsData.h"
#include "game/scenes/GameHost.h"
#include "game/screens/QZ_SceneManager.h"

namespace kelvorn {

using namespace ke;

namespace {

using kelvorn::COLOR_TYPE;
using kelvorn::QZ_PanelController;
using kelvorn::QZ_ScrewController;
using kelvorn::QZ_Slot;
using kelvorn::QZ_ToolBoxController;
using kelvorn::SCREW_COVER;
using kelvorn::SCREW_TYPE;

// Enough for a freed panel to fall clear of what it covered.
constexpr float kFallWait = 0.9f;
// Nothing tappable and nothing moving for this long: the player is stuck.
constexpr float kStallSeconds = 12.0f;

// Accepts null. A screw that was tapped but is still shown counts as alive, so callers test
// _clicked as well.
bool Alive(QZ_ScrewController* s) { return s && s->gameObject()->activeInHierarchy(); }

// What lies over a screw: the owners (a panel or a screw) of the colliders of
// the layers above within its covered-test circle. Empty: uncovered.
std::vector<Component*> Blockers(QZ_ScrewController* s) {
    std::vector<Component*> out;
    auto* checker = s->_circleCollisionChecker.Get();
    if (!checker) checker = s->GetComponent<kelvorn::Util_CircleCollisionChecker>();
    // With no checker or no layer to test, the screw counts as uncovered.
    if (!checker || checker->layerMask == 0) return out;
    LayerMask mask = Layers::GetMask(checker->OtherLayerCheck);
    Vec3 p = s->transform()->position();
    for (Collider2D* c : Physics2D::OverlapCircleAll({p.x, p.y}, checker->radius, mask)) {
        // A collider belongs to the screw it sits under, else to the panel, else to itself. Each
        // owner is listed once, so a panel with two colliders is one blocker; the count of
        // blockers a move removes is compared with this list's size.
        Component* owner = c->GetComponentInParent<QZ_ScrewController>();
        if (!owner) owner = c->GetComponentInParent<QZ_PanelController>();
        if (!owner) owner = c;
        if (std::find(out.begin(), out.end(), owner) == out.end()) out.push_back(owner);
    }
    return out;
}

int FreePlaces(QZ_ToolBoxController* box, SCREW_TYPE type) {
    if (!box) return 0;
    int n = 0;
    for (const auto& r : box->slotsList)
        if (QZ_Slot* slot = r.Get(); slot && slot->IsFree() && slot->screwType_Assigned == type) ++n;
    return n;
}

// A missing box counts as full, so callers wait for one instead of tapping.
bool BoxTakesNothing(QZ_ToolBoxController* box) {
    if (!box || box->isFilled) return true;
    for (const auto& r : box->slotsList)
        if (QZ_Slot* slot = r.Get(); slot && slot->IsFree()) return false;
    return true;
}

// One possible move. A roped pair is one candidate that stands for both screws, so fits is true
// only when both go to the toolbox, and then rowCost is 0. Scores are compared only within the
// pass that set them.
struct Candidate {
    QZ_ScrewController* screw = nullptr;
    bool fits = false;       // goes to the active toolbox
    int rowCost = 0;         // temporary places it (and a roped partner) takes
    double score = 0;
};

// Holds the state of one run, so each run needs a new Player. The board itself is read afresh at
// every choice, and only times and recently refused taps are remembered between choices.
class Player {
public:
    explicit Player(const AutoPlayOptions& o) : opt_(o) {}

    AutoPlayResult Run() {
        AutoPlayResult res;
        Engine& e = Engine::Current();
        const double start = e.UnscaledTime();
        auto now = [&] { return static_cast<float>(e.UnscaledTime() - start); };
        // The board sets itself up and the first toolbox comes in.
        while (now() < 5.0f && !Active()) Step();
        // Extra frames before the first tap shift the play against the board's own motion, which
        // lets a repeated attempt run differently.
        for (int i = 0; i < opt_.startDelaySteps; ++i) Step();
        if (auto* sm = kelvorn::QZ_ScrewsManager::instance.Get()) res.screws = static_cast<int>(sm->screwsList.size());
        if (auto* lm = kelvorn::QZ_LayersManager::instance.Get()) res.timed = lm->hasTimer;
        float lastProgress = now();
        while (true) {
            auto* tbm = kelvorn::QZ_ToolBoxManager::instance.Get();
            auto* gm = kelvorn::QZ_GameManager::instance.Get();
            // Victory is tested before game over, so a board that reports both counts as won.
            if (tbm && tbm->VictoryDeclared()) {
                res.won = true;
                break;
            }
            if (!gm || gm->isGameOver) {
                res.reason = gm ? "lost" : "no game manager";
                break;
            }
            if (now() > opt_.limitSeconds) {
                res.reason = "time limit";
                break;
            }
            // lastProgress moves on after a tap that took effect, an answered message or something
            // in motion, so this measures time in which none of these happened.
            if (now() - lastProgress > kStallSeconds) {
                res.reason = "stuck";
                break;
            }
            // A negative maxTaps means no limit, and 0 stops before the first tap. Refused taps
            // count too.
            if (opt_.maxTaps >= 0 && res.taps >= opt_.maxTaps) {
                res.reason = "stopped";
                break;
            }
            // A message may lie over the board, so it is dealt with before a screw is chosen. The
            // end conditions are then tested again, as frames have passed.
            if (AnswerMessage()) {
                lastProgress = now();
                continue;
            }
            t_ = now();
            if (QZ_ScrewController* choice = Choose()) {
                // The board may go during the tap's frames (a restart, a leave, a blast).
                Ref<QZ_ScrewController> picked = choice;
                Tap(choice);
                ++res.taps;
                for (int i = 0; i < opt_.pauseSteps; ++i) Step();
                QZ_ScrewController* pick = picked.Get();
                if (!pick) continue;
                // _clicked shows that the screw took the tap; a screw that is still roped is
                // accepted without it. Otherwise the time is noted in refused_, and Choose passes
                // over that screw for 0.3 seconds so another one gets a turn.
                if (pick->_clicked || pick->_cover == SCREW_COVER::ROPE) {
                    lastTap_ = now();
                    lastProgress = now();
                } else {
                    // The press went elsewhere (something flew over it).
                    refused_[pick] = now();
                }
            } else {
                // With nothing to tap, one frame passes and the choice is made again. Motion holds
                // off the stall limit, since a landing screw or a new toolbox may open a move.
                Step();
                if (Moving()) lastProgress = now();
            }
        }
        res.seconds = now();
        if (std::getenv("KE_AUTOPLAY_TRACE")) Dump();
        // "lost" is only a first label, narrowed down here while the final board can still be
        // read.
        if (!res.won && res.reason == "lost") res.reason = LossReason();
        return res;
    }

private:
    // Prints the final state to stderr: the places of the toolbox and the row, then each screw
    // with its cover, its rope partner and what lies over it. It changes nothing on the board, so
    // tracing does not alter the result.
    static void Dump() {
        auto* sm = kelvorn::QZ_ScrewsManager::instance.Get();
        QZ_ToolBoxController* active = Active();
        std::fprintf(stderr, "active box: %s\n", active ? kelvorn::ToString(active->_ColorType).c_str() : "none");
        if (active)
            for (const auto& r : active->slotsList)
                if (QZ_Slot* s = r.Get()) std::fprintf(stderr, "  place booked=%d occupied=%d type=%d\n", s->isBooked, s->isOccupied, (int)s->screwType_Assigned);
        if (auto* row = kelvorn::QZ_GenericSlotsManager::instance.Get())
            for (const auto& r : row->slotsList)
                if (QZ_Slot* s = r.Get())
                    std::fprintf(stderr, "  row booked=%d occupied=%d %s\n", s->isBooked, s->isOccupied,
                                 s->screwAssigned ? kelvorn::ToString(s->screwAssigned->_ColorType).c_str() : "-");
        if (!sm) return;
        for (const auto& r : sm->screwsList) {
            QZ_ScrewController* s = r.Get();
            if (!s) continue;
            Vec3 p = s->transform()->position();
            std::fprintf(stderr, "%s %s alive=%d clicked=%d cover=%s type=%d at (%.2f %.2f) blockers=%zu panel=%s\n", s->name().c_str(),
                         kelvorn::ToString(s->_ColorType).c_str(), Alive(s), s->_clicked, kelvorn::ToString(s->_cover).c_str(),
                         (int)s->_type, p.x, p.y, Alive(s) ? Blockers(s).size() : 0, s->_panelController ? s->_panelController->name().c_str() : "-");
            if (auto* rope = s->_ropeAssigned.Get(); rope && s->_cover == SCREW_COVER::ROPE) {
                QZ_ScrewController* o = rope->_screw1.Get() == s ? rope->_screw2.Get() : rope->_screw1.Get();
                std::fprintf(stderr, "    roped to %s\n", o ? o->name().c_str() : "-");
            }
            if (Alive(s) && !s->_clicked)
                for (Component* b : Blockers(s)) {
                    Vec3 q = b->transform()->position();
                    std::fprintf(stderr, "    under %s at (%.2f %.2f)\n", b->name().c_str(), q.x, q.y);
                }
        }
    }

    // Null while no toolbox is active, for instance before the first one comes in.
    static QZ_ToolBoxController* Active() {
        auto* tbm = kelvorn::QZ_ToolBoxManager::instance.Get();
        return tbm ? tbm->activeToolBox.Get() : nullptr;
    }

    // Infers the cause from what is left on the board. The row is looked at first, so a full row
    // is the answer even if the timer has stopped as well.
    static std::string LossReason() {
        if (auto* row = kelvorn::QZ_GenericSlotsManager::instance.Get()) {
            int occupied = 0;
            for (const auto& r : row->slotsList)
                if (QZ_Slot* s = r.Get(); s && s->isOccupied) ++occupied;
            if (occupied == static_cast<int>(row->slotsList.size())) return "row full";
        }
        if (auto* lm = kelvorn::QZ_LayersManager::instance.Get(); lm && lm->hasTimer) {
            if (auto* timer = kelvorn::QZ_InGameTimer::instance.Get(); timer && timer->timerRunning == false) return "time up or bomb";
        }
        return "bomb or time";
    }

    // Something is still on its way: a screw in flight or a box not yet in.
    static bool Moving() {
        auto* sm = kelvorn::QZ_ScrewsManager::instance.Get();
        if (!sm) return false;
        for (const auto& r : sm->screwsList)
            if (QZ_ScrewController* s = r.Get(); Alive(s) && s->_clicked)
                if (QZ_Slot* d = s->slot.Get(); d && d->isBooked && !d->isOccupied) return true;
        // A missing toolbox also counts as motion. The stall limit then never builds up, and such
        // a run lasts until it is won, lost or out of time.
        return Active() == nullptr;
    }

    // Tells whether a tap on the screw can take it now. The caller passes in whether something
    // lies over it, because Choose has already worked that out for the whole board.
    bool Valid(QZ_ScrewController* s, bool covered) const {
        if (covered || s->_clicked || kelvorn::QZ_Global::_hammerActive) return false;
        switch (s->_cover) {
            case SCREW_COVER::LOCK: return false;  // its key frees it
            case SCREW_COVER::ICE:
                // The cover stays ICE after the ice has broken, so the ice itself is asked; with
                // no ice object the screw is free.
                if (auto* ice = s->_iceAssigned.Get(); ice && !ice->hasBroken) return false;
                return true;
            case SCREW_COVER::SHUTTER:
                if (auto* sh = s->_shutterAssigned.Get(); sh && sh->gameObject()->activeSelf() && !sh->isOpen) return false;
                return true;
            case SCREW_COVER::KEY: {
                auto* lk = kelvorn::QZ_LockKeyManager::instance.Get();
                // A key can be taken only while there is an active lock for it to open.
                return lk && lk->FindActiveLock();
            }
            default: return true;
        }
    }

    // Gives null for a screw that is not roped, so the result also tells whether a move takes two
    // screws.
    QZ_ScrewController* Partner(QZ_ScrewController* s) const {
        if (s->_cover != SCREW_COVER::ROPE) return nullptr;
        auto* rope = s->_ropeAssigned.Get();
        if (!rope) return nullptr;
        QZ_ScrewController* a = rope->_screw1.Get();
        QZ_ScrewController* b = rope->_screw2.Get();
        return a == s ? b : a;
    }

    // Picks the next screw, or null to wait a frame. It first gathers what covers what, then lists
    // the valid moves and tries them in order of urgency: a bomb close to its end, a move into the
    // active toolbox, and last a screw parked in the row.
    QZ_ScrewController* Choose() {
        QZ_ToolBoxController* active = Active();
        auto* tbm = kelvorn::QZ_ToolBoxManager::instance.Get();
        auto* sm = kelvorn::QZ_ScrewsManager::instance.Get();
        auto* row = kelvorn::QZ_GenericSlotsManager::instance.Get();
        if (!active || !sm || !row || !tbm) return nullptr;
        // A box is coming in: wait for it rather than park.
        if (BoxTakesNothing(active)) return nullptr;

        int rowUsed = 0;
        for (const auto& r : row->slotsList)
            if (QZ_Slot* s = r.Get(); s && !s->IsFree()) ++rowUsed;
        // One place is held back so that parking never fills the row. With 5 places and 2 in use,
        // the room is 2.
        const int rowRoom = static_cast<int>(row->slotsList.size()) - 1 - rowUsed;

        // What lies over what, and who is still on the board.
        std::vector<QZ_ScrewController*> board;
        std::map<QZ_ScrewController*, std::vector<Component*>> blockers;
        std::map<QZ_PanelController*, int> heldBy;
        for (const auto& r : sm->screwsList) {
            QZ_ScrewController* s = r.Get();
            // Tapped screws are left out, so heldBy counts only the screws that still hold each
            // panel and blockers has entries only for screws that can still be chosen.
            if (!Alive(s) || s->_clicked) continue;
            board.push_back(s);
            blockers[s] = Blockers(s);
            if (QZ_PanelController* p = s->_panelController.Get()) ++heldBy[p];
        }
        // A freed panel still falling may uncover more: give it a moment.
        bool settling = t_ - lastTap_ < kFallWait;

        // Colours by how soon their box comes.
        std::map<COLOR_TYPE, int> soon;
        for (size_t i = 0; i < tbm->toolBoxList.size(); ++i) {
            QZ_ToolBoxController* b = tbm->toolBoxList[i].Get();
            if (!b || b->isFilled) continue;
            // The right side is evaluated before the new key goes in, so ranks start at 0. Open
            // boxes of colours A, B, A give A rank 0 and B rank 1; the first box of a colour
            // decides.
            if (!soon.count(b->_ColorType)) soon[b->_ColorType] = static_cast<int>(soon.size());
        }
        QZ_ToolBoxController* next = tbm->nextActiveToolBox.Get();
        // Without this, the bonus for the next box's colour could go to the colour of the active
        // one.
        if (next == active) next = nullptr;

        // The screws a take would free: those only it (and its panel, when it
        // is the panel's last screw) lie over.
        auto frees = [&](QZ_ScrewController* s, COLOR_TYPE* colour) {
            // A panel with one screw left goes when that screw is taken. If a screw lies under
            // both s and its panel, taking s frees it fully when s is the panel's last screw (2 of
            // 2 blockers gone) and partly when another still holds it (1 of 2). The colour narrows
            // only the first number, not the partial one.
            QZ_PanelController* p = s->_panelController.Get();
            bool panelGoes = p && heldBy[p] <= 1;
            int n = 0, partial = 0;
            for (QZ_ScrewController* c : board) {
                const auto& b = blockers[c];
                if (b.empty() || c == s) continue;
                int gone = 0;
                for (Component* o : b)
                    if (o == s || (panelGoes && o == p)) ++gone;
                if (gone == 0) continue;
                if (gone == static_cast<int>(b.size())) {
                    if (!colour || c->_ColorType == *colour) ++n;
                } else {
                    ++partial;
                }
            }
            return std::pair{n, partial};
        };

        std::vector<Candidate> cands;
        for (QZ_ScrewController* s : board) {
            // The map's keys are only looked up and never followed, so an entry for a screw that
            // is gone does no harm.
            if (auto it = refused_.find(s); it != refused_.end() && t_ - it->second < 0.3f) continue;
            if (!Valid(s, !blockers[s].empty())) continue;
            Candidate c;
            c.screw = s;
            int free = FreePlaces(active, s->_type);
            c.fits = s->_ColorType == active->_ColorType && free > 0;
            c.rowCost = c.fits ? 0 : 1;
            if (QZ_ScrewController* other = Partner(s)) {
                // Both ends of a rope are taken by one move, so a partner that cannot be taken
                // rules out the pair.
                if (!Alive(other) || other->_clicked || !Valid(other, !blockers[other].empty())) continue;
                // If the first screw uses a place of the same type, the partner needs a second
                // one. For two matching screws and one free place, 1 > 1 is false, so the move
                // costs one place in the row and no longer counts as fitting.
                bool otherFits = other->_ColorType == active->_ColorType &&
                                 FreePlaces(active, other->_type) > (c.fits && other->_type == s->_type ? 1 : 0);
                c.rowCost += otherFits ? 0 : 1;
                c.fits = c.fits && otherFits;
            }
            cands.push_back(c);
        }
        if (cands.empty()) return nullptr;

        // 1. A bomb about to blow goes anywhere (taking it defuses it).
        for (Candidate& c : cands)
            if (auto* bomb = c.screw->_bombAssigned.Get(); bomb && !bomb->hasFused && bomb->blastCounter <= 2 && c.rowCost <= rowRoom)
                return c.screw;

        COLOR_TYPE activeColour = active->_ColorType;
        // 2. Into the active toolbox.
        Candidate* best = nullptr;
        for (Candidate& c : cands) {
            if (!c.fits) continue;
            auto [n, partial] = frees(c.screw, nullptr);
            // Freeing 2 screws and partly uncovering 1 scores 21. The 1000 added for an open
            // shutter outweighs such sums, and on a tie the earlier screw in the list stays.
            c.score = n * 10.0 + partial;
            // An open shutter closes again at the next move.
            if (c.screw->_cover == SCREW_COVER::SHUTTER && c.screw->_shutterAssigned) c.score += 1000.0;
            if (!best || c.score > best->score) best = &c;
        }
        if (best) return best->screw;
        // A move into the toolbox costs no place in the row, so it need not wait. Parking does,
        // because a falling panel may uncover a screw that fits.
        if (settling) return nullptr;

        // 3. Park what frees the most, best what the active box waits for.
        // The row's last free place but one is kept for a move that opens a
        // shutter the active box waits on, or that frees one of its screws.
        bool lockNeeded = false, shutterWaits = false;
        // Only uncovered screws of the active colour count here, since opening a lock or shutter
        // on a buried one would not yet help the toolbox.
        for (QZ_ScrewController* s : board) {
            if (s->_cover == SCREW_COVER::LOCK && s->_ColorType == activeColour && blockers[s].empty()) lockNeeded = true;
            if (s->_cover == SCREW_COVER::SHUTTER && s->_ColorType == activeColour && blockers[s].empty())
                if (auto* sh = s->_shutterAssigned.Get(); sh && sh->gameObject()->activeSelf() && !sh->isOpen) shutterWaits = true;
        }
        for (Candidate& c : cands) {
            auto [nActive, partialAll] = frees(c.screw, &activeColour);
            // Nothing else has moved for a while: the kept place is all there is.
            bool waited = t_ - lastTap_ > 3.0f;
            bool urgent = waited || shutterWaits || nActive > 0 || (c.screw->_cover == SCREW_COVER::KEY && lockNeeded);
            // With 5 places and 2 in use, a single screw may be parked at any time, but a roped
            // pair that costs 2 only when urgent. With 3 in use a single screw must be urgent too,
            // and with 4 nothing is parked.
            if (c.rowCost > rowRoom - (urgent ? 0 : 1)) {
                c.score = -1e9;
                continue;
            }
            auto [nAll, partial] = frees(c.screw, nullptr);
            (void)partialAll;
            // Screws freed for the active toolbox weigh most. Freeing one of them and nothing else
            // gives 108; the next box's colour adds 40, rank 1 takes 3 and a panel's last screw
            // adds 6, for 151 in all.
            double s = nActive * 100.0 + nAll * 8.0 + partial * 2.0;
            if (next && c.screw->_ColorType == next->_ColorType) s += 40.0;
            auto it = soon.find(c.screw->_ColorType);
            // A colour no open box asks for counts as rank 30 and loses 90, as its screw would
            // block a place in the row for long.
            s -= (it != soon.end() ? it->second : 30) * 3.0;
            // Lifts the key above ordinary parking while a locked screw is wanted by the active
            // toolbox.
            if (c.screw->_cover == SCREW_COVER::KEY && lockNeeded) s += 500.0;
            if (QZ_PanelController* p = c.screw->_panelController.Get()) s += 6.0 / std::max(1, heldBy[p]);
            // Candidates that reach this point cost 1 or 2 places, so only a pair that needs both
            // pays 30.
            s -= (c.rowCost - 1) * 30.0;
            c.score = s;
        }
        // Moves ruled out above carry -1e9 and fall below the limit used here; if no others
        // remain, the answer is to wait.
        best = nullptr;
        for (Candidate& c : cands)
            if (c.score > -1e8 && (!best || c.score > best->score)) best = &c;
        return best ? best->screw : nullptr;
    }

    // All waiting in Player goes through here, so afterFrame runs after each frame it plays.
    void Step() {
        Engine::Current().Step(opt_.step);
        if (opt_.afterFrame) opt_.afterFrame();
    }

    // Goes through the pointer input at the screw's place on screen instead of calling the screw,
    // so whatever lies on top there can take the press, as in real play.
    void Tap(QZ_ScrewController* s) {
        Camera* cam = Camera::main();
        Vec3 p = cam->WorldToScreenPoint(s->transform()->position());
        TapAt({p.x, p.y});
    }

    // Press and release fall in separate frames so the game sees each of them. A tap therefore
    // takes two steps.
    void TapAt(Vec2 screen) {
        Input::FeedPointerDown(0, screen);
        Step();
        Input::FeedPointerUp(0, screen);
        Step();
    }

    // A message box over the board (a challenge level's task) is answered as
    // a player would: its button, once the box has slid in, then the board
    // again once it has slid out. True while a message is up.
    bool AnswerMessage() {
        auto* msg = kelvorn::Popup_Message::instance.Get();
        GameObject* box = msg ? msg->_parent.Get() : nullptr;
        if (!box || !box->activeInHierarchy()) return false;
        Transform* action = box->transform()->Find("Card/Action");
        const RectTransform* button = action ? action->AsRect() : nullptr;
        // Until the box is within 0.5 of the centre, or while it has no button, one frame passes
        // and the message still counts as up.
        if (!button || std::fabs(box->transform()->position().x - PopupSlide::CentreX()) > 0.5f) {
            Step();
            return true;
        }
        Vec3 corners[4];
        button->GetWorldCorners(corners);
        // Corners 0 and 2 are opposite, so their mean is the button's centre.
        TapAt((corners[0].xy() + corners[2].xy()) * 0.5f);
        // Waits at most 300 frames for the box to close. If it is still up then, the next round of
        // Run taps it again.
        for (int i = 0; i < 300 && box->activeInHierarchy(); ++i) Step();
        return true;
    }

    AutoPlayOptions opt_;
    // The time at which the current choice began, set by Run before each Choose, so all ages in
    // one choice are measured from the same moment.
    float t_ = 0;
    // Starts at -10 so that at time 0 the last tap seems 10 seconds old. That is past both the
    // fall wait and the 3 seconds after which parking may use the kept place.
    float lastTap_ = -10;
    std::map<QZ_ScrewController*, float> refused_;
};

}  // namespace

AutoPlayResult PlayLoadedLevel(const AutoPlayOptions& options) { return Player(options).Run(); }

std::vector<AutoPlayLevel> ShippedLevelConditions(kelvorn::LevelKind kind, int number) {
    // A normal level is its own counter value, so one run covers it. The other kinds can be met at
    // different points of progress, so each is tried with the counter at 1, 25, 36 and 60, the
    // last with all features turned on.
    if (kind == kelvorn::LevelKind::Normal) return {{kind, number, number, false}};
    return {{kind, number, 1, false}, {kind, number, 25, false}, {kind, number, 36, false}, {kind, number, 60, true}};
}

// Works through the attempt styles in order and stops at the first win. Each style's delays are
// added to the caller's, and the result is that of the last attempt made, with attempts telling
// how many it took: a win on the second gives 2.
AutoPlayResult PlayLevel(const AutoPlayLevel& level, const std::optional<std::filesystem::path>& overlay,
                         const AutoPlayOptions& options) {
    AutoPlayResult res;
    int attempts = 0;
    for (const AttemptStyle& style : kAttempts) {
        AutoPlayOptions o = options;
        o.startDelaySteps += style.startDelaySteps;
        o.pauseSteps += style.pauseSteps;
        res = PlayLevelOnce(level, overlay, o);
        res.attempts = ++attempts;
        if (res.won) break;
    }
    return res;
}

AutoPlayResult PlayLevelOnce(const AutoPlayLevel& level, const std::optional<std::filesystem::path>& overlay,
                             const AutoPlayOptions& options) {
    // Starts empty and in memory, so an attempt neither reads nor changes stored progress, and no
    // attempt sees what an earlier one left. It is installed before the engine exists so that
    // setup already uses it.
    PrefStore store;
    store.OpenInMemory();
    Prefs::Install(&store);
    AutoPlayResult res;
    {
        // The inner scope ends the engine's life before the preferences are uninstalled and the
        // store goes, so objects torn down with it can still reach them.
        Engine engine;
        engine.UseManualClock();
        // Set before the host is built and the level loaded, so both find the overlay's files.
        // Each call sets it anew, and an empty value means none.
        Resources::SetOverlayFolder(overlay);
        BuildGameHost();
        LoadLevelAsPlayer(level);
        res = PlayLoadedLevel(options);
    }
    Prefs::Install(nullptr);
    return res;
}

// Needs the game host built first, since it uses the InfoMaster and scene manager instances. The
// counters and features are written before the scene is loaded, so the level can read them as it
// sets itself up.
void LoadLevelAsPlayer(const AutoPlayLevel& level) {
    // A normal level is the one the counter names.
    QZ_StatsData::_LevelOn(level.kind == LevelKind::Normal ? level.number : level.levelOn);
    if (level.allFeatures) TurnOnEveryFeature();
    InfoMaster* info = InfoMaster::instance.Get();
    std::string scene = info->scene_game;
    if (level.kind == LevelKind::Wooden) {
        // Wooden and special levels have counters of their own, which pick the level, while the
        // main counter set above stands for the player's progress.
        QZ_StatsData::_WoodenLevelOn(level.number);
        scene = info->scene_wooden;
    } else if (level.kind == LevelKind::Special) {
        QZ_StatsData::_SplLevelOn(level.number);
        scene = info->scene_special;
    }
    QZ_SceneManager::instance->LoadSceneAdditive(scene);
}

// A feature switch added to QZ_StatsData needs a line here too, or runs that ask for all features
// leave it as it was.
void TurnOnEveryFeature() {
    using kelvorn::QZ_StatsData;
    QZ_StatsData::_Feature_Shutter(true);
    QZ_StatsData::_Feature_Ice(true);
    QZ_StatsData::_Feature_Bombo(true);
    QZ_StatsData::_Feature_Rope(true);
    QZ_StatsData::_Feature_Pattern(true);
    QZ_StatsData::_Feature_LockKey(true);
    QZ_StatsData::_Feature_TIMED(true);
}

}  // namespace kelvorn
