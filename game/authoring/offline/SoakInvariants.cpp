/*
 * Compares the live board with a set of rules and returns one line of text per breach. One walk
 * over the scene collects the pieces, then the passes cross-read links kept at both ends, the
 * screw's slot against the slot's screwAssigned. The screws found once a toolbox is active form a
 * census, kept between calls until the screws manager changes or goes away. The screw pass fills
 * the maps that the place and toolbox passes read, so it has to run first.
 */
#include "game/authoring/offline/SoakInvariants.h"

#include <fmt/format.h>

#include <map>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/board/QZ_GenericSlotsManager.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ScrewsManager.h"
#include "game/board/QZ_Slot.h"
#include "game/board/QZ_ToolBoxController.h"
#include "game/board/QZ_ToolBoxManager.h"

namespace kelvorn {

namespace {

std::string NameOf(const QZ_ScrewController* s) { return fmt::format("screw {} ({})", s->screwID, s->name()); }

std::string NameOf(const QZ_Slot* p) {
    const ke::Transform* parent = p->transform()->parent();
    return fmt::format("place {}/{} ({})", parent ? parent->gameObject()->name() : "-", p->name(), ToString(p->slotType));
}

// Check collects each state that fits a screw and reports the screw unless exactly one does, so no
// state takes precedence over another.
enum class ScrewState { InHole, Flying, Placed, Stranded };

// The board's pieces, in one walk over the level's scene (the board lives
// there whole: its screws, holes, temporary row and toolboxes).
struct Pieces {
    std::vector<QZ_ScrewController*> screws;
    std::vector<QZ_Slot*> places;
    std::vector<QZ_ToolBoxController*> boxes;
};

enum class Kind { Other, Screw, Place, Box };

// What a component is, decided once per concrete type: a cast per
// component per frame would cost more than the frame it checks.
Kind KindOf(ke::Component* c) {
    // Keyed by the address of the type_info. Should one type ever show two addresses, that costs a
    // second entry with the same answer.
    static std::unordered_map<const std::type_info*, Kind> known;
    const std::type_info* type = &typeid(*c);
    auto it = known.find(type);
    if (it != known.end()) return it->second;
    // The casts also match derived classes, so a subclass of a screw counts as a screw.
    Kind k = dynamic_cast<QZ_ScrewController*>(c)    ? Kind::Screw
             : dynamic_cast<QZ_Slot*>(c)             ? Kind::Place
             : dynamic_cast<QZ_ToolBoxController*>(c) ? Kind::Box
                                                      : Kind::Other;
    known.emplace(type, k);
    return k;
}

Pieces Gather(const QZ_ScrewsManager* sm) {
    Pieces out;
    ke::Scene* scene = sm->gameObject()->scene();
    if (!scene) return out;
    for (ke::GameObject* root : scene->GetRootGameObjects()) {
        // The level's HUD canvas holds no piece of the board, and most of the scene's parts.
        if (root->GetComponent<ke::Canvas>()) continue;
        // KindOf has already proved the type with a dynamic_cast, so a static_cast is enough in
        // each case.
        for (ke::Component* c : root->GetComponentsInChildren<ke::Component>(true)) {
            switch (KindOf(c)) {
                case Kind::Screw: out.screws.push_back(static_cast<QZ_ScrewController*>(c)); break;
                case Kind::Place: out.places.push_back(static_cast<QZ_Slot*>(c)); break;
                case Kind::Box: out.boxes.push_back(static_cast<QZ_ToolBoxController*>(c)); break;
                case Kind::Other: break;
            }
        }
    }
    return out;
}

}  // namespace

// Clearing load_ makes the next Check treat whatever manager it finds as a new load.
void BoardInvariants::Reset() {
    load_ = nullptr;
    census_.clear();
    counted_.clear();
}

std::vector<std::string> BoardInvariants::Check() {
    std::vector<std::string> out;
    QZ_ScrewsManager* sm = QZ_ScrewsManager::instance.Get();
    QZ_ToolBoxManager* tbm = QZ_ToolBoxManager::instance.Get();
    // With either manager gone the census is dropped, so screws that went with the old level are
    // not reported as destroyed.
    if (!sm || !tbm) {
        Reset();
        return out;
    }
    // Also true after Reset. While no toolbox is active load_ stays unset, so each call tries
    // again and reports nothing.
    if (load_.Get() != sm) {
        Reset();
        // The census waits for a set-up board: screws are made while it sets up.
        if (!tbm->activeToolBox) return out;
        load_ = sm;
        for (QZ_ScrewController* s : Gather(sm).screws) {
            // The refs in census_ show a loss by turning null; the raw pointers in counted_ are
            // compared, never followed, and show a newcomer.
            census_.push_back(s);
            counted_.insert(s);
        }
    }

    // Made or lost within the load.
    for (const auto& r : census_)
        if (!r) out.push_back("a screw of the level was destroyed");
    Pieces pieces = Gather(sm);
    const std::vector<QZ_ScrewController*>& screws = pieces.screws;
    for (QZ_ScrewController* s : screws)
        if (!counted_.count(s)) out.push_back(NameOf(s) + " was made after the level had set up");

    std::unordered_set<const QZ_ScrewController*> stranded;
    if (QZ_GenericSlotsManager* row = QZ_GenericSlotsManager::instance.Get())
        for (const auto& r : row->Stranded())
            if (QZ_ScrewController* s = r.Get()) stranded.insert(s);

    // Each screw's one state, and the places screws say they hold.
    std::map<const QZ_Slot*, std::vector<const QZ_ScrewController*>> heldBy;
    std::map<const QZ_Slot*, int> placedIn;
    for (QZ_ScrewController* s : screws) {
        QZ_Slot* p = s->slot.Get();
        std::vector<ScrewState> states;
        // An unclicked screw bound to a panel hole that names another screw, or to a place outside
        // the panel, gets no state here.
        if (!s->_clicked && (!p || (p->slotType == SLOT_TYPE::PANEL && p->screwAssigned.Get() == s))) states.push_back(ScrewState::InHole);
        if (s->_clicked && p && p->slotType != SLOT_TYPE::PANEL && p->screwAssigned.Get() == s) {
            // Occupied is tested first, so a place both booked and occupied gives Placed alone and
            // not two states.
            if (p->isOccupied) {
                states.push_back(ScrewState::Placed);
            } else if (p->isBooked) {
                states.push_back(ScrewState::Flying);
            }
        }
        if (stranded.count(s)) states.push_back(ScrewState::Stranded);
        // A clicked screw with no place that is not in the row's stranded list has 0 states; one
        // flying to a booked place while still listed there has 2. Both are reported.
        if (states.size() != 1)
            out.push_back(fmt::format("{} is in {} states (clicked={} place={})", NameOf(s), states.size(), s->_clicked,
                                      p ? NameOf(p) : "none"));
        // This takes the screw's word alone, so two screws claiming one place both count, even
        // though the place can name just one of them.
        if (p && (s->_clicked || p->slotType == SLOT_TYPE::PANEL)) heldBy[p].push_back(s);
        if (p && s->_clicked && p->isOccupied && p->screwAssigned.Get() == s) ++placedIn[p];
    }

    // Each place: one screw at most, its booking kept.
    std::map<const QZ_ScrewController*, int> placesOf;
    for (QZ_Slot* p : pieces.places) {
        if (auto it = heldBy.find(p); it != heldBy.end() && it->second.size() > 1)
            out.push_back(fmt::format("{} holds {} screws", NameOf(p), it->second.size()));
        if (!p->isBooked && !p->isOccupied) continue;
        QZ_ScrewController* s = p->screwAssigned.Get();
        if (!s) {
            out.push_back(NameOf(p) + " is booked without a screw");
            continue;
        }
        if (s->slot.Get() != p) out.push_back(fmt::format("{} is booked for {}, which is bound elsewhere", NameOf(p), NameOf(s)));
        // The opposite count to heldBy: here the places name the screw. Two places naming one
        // screw give 2, and since its slot can match only one of them, the line above reports the
        // other.
        ++placesOf[s];
    }
    for (const auto& [s, n] : placesOf)
        if (n > 1) out.push_back(fmt::format("{} is held by {} places", NameOf(s), n));

    // Toolboxes: their occupied places are their placed screws.
    for (QZ_ToolBoxController* box : pieces.boxes) {
        int occupied = 0, placed = 0, places = 0;
        for (const auto& r : box->slotsList) {
            const QZ_Slot* p = r.Get();
            if (!p) continue;
            // Entries whose place is gone are not counted, so a full box is measured against the
            // places that remain.
            ++places;
            if (p->isOccupied) ++occupied;
            if (auto it = placedIn.find(p); it != placedIn.end()) placed += it->second;
        }
        // A flying screw counts on neither side, as its place is not occupied yet. Three occupied
        // places with two screws placed in them are a breach.
        if (occupied != placed)
            out.push_back(fmt::format("toolbox {} has {} occupied places but {} screws placed in it", box->name(), occupied, placed));
        // The test runs one way: a box with all places occupied but not marked full passes.
        if (box->isFilled && occupied != places)
            out.push_back(fmt::format("toolbox {} is marked full with {} of {} places occupied", box->name(), occupied, places));
    }
    return out;
}

}  // namespace kelvorn
