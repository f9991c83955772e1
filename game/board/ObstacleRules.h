#pragma once
// What the per-move obstacles share: the screws they are placed on at set-up,
// and how one move advances them.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/resources/ObjectTemplate.h"
#include "game/board/QZ_ScrewController.h"
#include "game/core/QZ_DataManager.h"

namespace kelvorn::obstacles {

// Obstacle renderers draw in the front sorting layer of the screw hole's
// mask, like the screw; empty when the screw has no hole.
std::string FrontLayerOfHole(const QZ_ScrewController* screw);

// From the last index down, a copy of tpl goes on every screw still without
// a cover whose index is a multiple of modulus (at most maxCount when it is
// above 0), at the screw's position under parentOf(screw), in the screw's
// physics layer; link(item, screw, frontLayer) ties the two together.
template <class Item, class ParentFn, class LinkFn>
void Place(const std::vector<ke::Ref<QZ_ScrewController>>& screws, int modulus, int maxCount, const ke::TemplateRef& tpl,
           SCREW_COVER cover, std::vector<ke::Ref<Item>>& out, ParentFn parentOf, LinkFn link) {
    int placed = 0;
    for (int i = static_cast<int>(screws.size()) - 1; i >= 0; --i) {
        if (maxCount > 0 && placed >= maxCount) break;
        QZ_ScrewController* screw = screws[static_cast<size_t>(i)].Get();
        if (!screw || screw->_cover != SCREW_COVER::NONE || i % modulus != 0) continue;
        ke::Transform* parent = parentOf(screw);
        if (!parent) continue;
        ke::GameObject* go = ke::Instantiate(tpl, parent, screw->transform()->position());
        if (!go) continue;
        auto* item = go->GetComponent<Item>();
        if (!item) {
            ke::Destroy(go);
            continue;
        }
        go->SetLayer(screw->gameObject()->layer());
        link(item, screw, FrontLayerOfHole(screw));
        screw->_cover = cover;
        out.push_back(item);
        ++placed;
    }
}

// One move: gone entries and entries on covered screws are skipped, spent
// ones hidden, the rest advanced. True when any advanced.
template <class Item, class SpentFn, class StepFn>
bool Advance(const std::vector<ke::Ref<Item>>& items, SpentFn spent, StepFn step) {
    bool advanced = false;
    for (const auto& ref : items) {
        Item* item = ref.Get();
        if (!item) continue;
        QZ_ScrewController* screw = item->_screwAssigned.Get();
        if (screw && screw->_overlap) continue;
        if (spent(item)) {
            item->Hide();
            continue;
        }
        step(item);
        advanced = true;
    }
    return advanced;
}

}  // namespace kelvorn::obstacles
