#pragma once
// Physics layers 0..31, the project's collision matrix and the per-collider
// overrides, with the two rules the contact filter applies. Kept apart from
// the solver so the rules can be read and tested on their own.
#include <array>
#include <cstdint>

namespace ke {

using LayerMask = uint32_t;

constexpr int kLayerCount = 32;
constexpr LayerMask kNoLayers = 0u;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

constexpr bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
constexpr LayerMask LayerBit(int layer) { return IsValidLayer(layer) ? (1u << layer) : 0u; }

// Per-collider changes to what the matrix decides.
struct LayerOverrides {
    LayerMask includeLayers = kNoLayers;         // contact with these even when the matrix says no
    LayerMask excludeLayers = kNoLayers;         // never contact these, whatever else says yes
    LayerMask forceSendLayers = kAllLayers;      // may push colliders of these layers
    LayerMask forceReceiveLayers = kAllLayers;   // may be pushed by colliders of these layers
    LayerMask contactCaptureLayers = kAllLayers; // contacts listed by the touching query
    LayerMask callbackLayers = kAllLayers;       // contacts reported to this collider as events
    constexpr bool operator==(const LayerOverrides&) const = default;
};

// Symmetric 32 x 32 table of which layers make contacts; all pairs by default.
class CollisionMatrix {
public:
    CollisionMatrix() { rows_.fill(kAllLayers); }

    void Set(int a, int b, bool collide) {
        if (!IsValidLayer(a) || !IsValidLayer(b)) return;
        if (collide) {
            rows_[a] |= LayerBit(b);
            rows_[b] |= LayerBit(a);
        } else {
            rows_[a] &= ~LayerBit(b);
            rows_[b] &= ~LayerBit(a);
        }
    }
    bool Get(int a, int b) const { return IsValidLayer(a) && IsValidLayer(b) && (rows_[a] & LayerBit(b)) != 0; }
    // The layers that layer a makes contacts with.
    LayerMask Row(int a) const { return IsValidLayer(a) ? rows_[a] : kNoLayers; }
    void SetAll(bool collide) { rows_.fill(collide ? kAllLayers : kNoLayers); }
    bool operator==(const CollisionMatrix&) const = default;

private:
    std::array<LayerMask, kLayerCount> rows_{};
};

// A contact exists when the matrix (or either side's include list) allows the
// pair and neither side excludes the other.
inline bool LayersMayContact(const CollisionMatrix& m, int la, const LayerOverrides& a, int lb, const LayerOverrides& b) {
    bool allowed = m.Get(la, lb) || (a.includeLayers & LayerBit(lb)) || (b.includeLayers & LayerBit(la));
    bool excluded = (a.excludeLayers & LayerBit(lb)) || (b.excludeLayers & LayerBit(la));
    return allowed && !excluded;
}

// Forces flow through an existing contact when one side may send to the other
// and that other may receive from it. The solver's contacts are symmetric, so
// a one-way allowance still lets both sides push each other.
inline bool ForcesMayFlow(int la, const LayerOverrides& a, int lb, const LayerOverrides& b) {
    bool aToB = (a.forceSendLayers & LayerBit(lb)) && (b.forceReceiveLayers & LayerBit(la));
    bool bToA = (b.forceSendLayers & LayerBit(la)) && (a.forceReceiveLayers & LayerBit(lb));
    return aToB || bToA;
}

// Whether a contact could change anything: push, be reported to either side
// or be listed by either side's touching query. One that can do none of these
// is not made at all, which keeps stacked layers that pass through each other
// from costing the solver a contact per overlapping piece.
inline bool ContactIsObservable(int la, const LayerOverrides& a, int lb, const LayerOverrides& b) {
    return ForcesMayFlow(la, a, lb, b) || (a.callbackLayers & LayerBit(lb)) || (b.callbackLayers & LayerBit(la)) ||
           (a.contactCaptureLayers & LayerBit(lb)) || (b.contactCaptureLayers & LayerBit(la));
}

}  // namespace ke
