/*
 * Stores position, rotation and scale relative to the parent and derives the world matrix from
 * them on demand. Setters change local values and call MarkDirty, which spreads to the children;
 * LocalToWorld later recomputes through the parents and clears the flag. World-space setters
 * convert through the parent and end in the local ones. A rect under a rect parent holds its x and
 * y as an offset from its anchors instead, so position reads and writes treat that case apart.
 */
#include "engine/core/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"

namespace ke {

RectTransform* Transform::AsRect() { return isRect_ ? static_cast<RectTransform*>(this) : nullptr; }
const RectTransform* Transform::AsRect() const { return isRect_ ? static_cast<const RectTransform*>(this) : nullptr; }

Vec3 Transform::LayoutLocalPosition() const {
    if (isRect_ && parent_ && parent_->isRect_) {
        const auto* r = static_cast<const RectTransform*>(this);
        // Here the x and y of localPosition_ go unused: an anchor reference of (100, 50) with an
        // anchored position of (10, -5) gives (110, 45).
        Vec2 p = r->AnchorReference() + r->anchoredPosition_;
        return {p.x, p.y, localPosition_.z};
    }
    return localPosition_;
}

Vec3 Transform::localPosition() const { return LayoutLocalPosition(); }

void Transform::SetLocalPosition(Vec3 p) {
    if (isRect_ && parent_ && parent_->isRect_) {
        auto* r = static_cast<RectTransform*>(this);
        r->anchoredPosition_ = p.xy() - r->AnchorReference();
        localPosition_.z = p.z;
    } else {
        localPosition_ = p;
    }
    MarkDirty();
}

void Transform::SetPosition(Vec3 p) {
    SetLocalPosition(parent_ ? parent_->WorldToLocal().MultiplyPoint(p) : p);
}

void Transform::SetLocalRotation(Quat q) {
    localRotation_ = q;
    // The remembered angles no longer match the rotation, so localEulerAngles must convert the
    // quaternion from now on.
    eulerHintValid_ = false;
    MarkDirty();
}

Vec3 Transform::localEulerAngles() const {
    return eulerHintValid_ ? localEulerHint_ : localRotation_.ToEuler();
}

void Transform::SetLocalEulerAngles(Vec3 e) {
    localEulerHint_ = e;
    eulerHintValid_ = true;
    localRotation_ = Quat::Euler(e);
    MarkDirty();
}

Quat Transform::rotation() const {
    // Called for its side effect: it brings worldRotation_ up to date.
    LocalToWorld();
    return worldRotation_;
}

void Transform::SetRotation(Quat q) {
    SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q);
}

void Transform::Rotate(Vec3 e) {
    // With x and y at zero, a turn about z simply adds to the angle, so the hint can follow it:
    // 350 turned by 20 reads back as 370.
    bool keepHint = eulerHintValid_ && e.x == 0 && e.y == 0 && localEulerHint_.x == 0 && localEulerHint_.y == 0;
    localRotation_ = localRotation_ * Quat::Euler(e);
    if (keepHint) {
        localEulerHint_.z += e.z;
    } else {
        eulerHintValid_ = false;
    }
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkDirty();
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vec3::Scale(s, p->localScale_);
    return s;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // IsChildOf also holds for the object itself, so this refuses self-parenting too. A cycle
    // would make the walks up the parents endless.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Cannot parent '{}' under its own descendant '{}'", name(), newParent->name());
        return;
    }
    if (newParent && newParent->IsDestroyed()) return;
    Vec3 worldPos{};
    Quat worldRot{};
    Vec3 worldScale{};
    if (worldPositionStays) {
        // Read before Reparent, while the old parent still determines the world values.
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }
    Engine::Current().Reparent(gameObject(), newParent);
    if (worldPositionStays) {
        Vec3 ps = newParent ? newParent->lossyScale() : Vec3::One();
        // A parent scale near zero cannot be divided out, so the world scale is then stored
        // unchanged. Otherwise a world scale of 6 under a parent scale of 2 becomes 3.
        auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-8f ? a / b : a; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
        MarkDirty();
        // Has to be read before SetRotation, which drops the hint.
        Vec3 euler = localEulerAngles();
        SetRotation(worldRot);
        // Keep readable angles when only the z rotation is involved.
        Vec3 e2 = localRotation_.ToEuler();
        if (e2.x == 0 && e2.y == 0 && euler.x == 0 && euler.y == 0) {
            localEulerHint_ = {0, 0, e2.z};
            eulerHintValid_ = true;
        }
        SetPosition(worldPos);
    } else {
        MarkDirty();
    }
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    std::vector<Transform*> roots;
    if (parent_) {
        list = &parent_->children_;
    } else {
        return Engine::Current().RootSiblingIndex(gameObject());
    }
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i] == this) return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        Engine::Current().SetRootSiblingIndex(gameObject(), index);
        return;
    }
    auto& v = parent_->children_;
    auto it = std::find(v.begin(), v.end(), this);
    if (it == v.end()) return;
    v.erase(it);
    // The object is already out of the list, so index counts among the remaining siblings: in A,
    // B, C, moving A to 1 gives B, A, C. The clamp also turns the huge index from SetAsLastSibling
    // into the end.
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" finds the same as "a/b", and an empty path returns
        // this object.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->name() == part) { next = c; break; }
        t = next;
    }
    return const_cast<Transform*>(t);
}

const Mat4& Transform::LocalToWorld() const {
    if (dirty_) {
        Mat4 local = Mat4::TRS(LayoutLocalPosition(), localRotation_, localScale_);
        if (parent_) {
            // This call also refreshes the parent's worldRotation_, so it must come before the
            // next line reads it.
            world_ = parent_->LocalToWorld() * local;
            worldRotation_ = parent_->worldRotation_ * localRotation_;
        } else {
            world_ = local;
            worldRotation_ = localRotation_;
        }
        dirty_ = false;
    }
    return world_;
}

void Transform::MarkDirty() {
    // Counted before the early return, so a change to a node that is still dirty shows in its
    // stamp too.
    ++changeStamp_;
    // A dirty node's descendants are dirty already: computing a child's world
    // matrix cleans its ancestors first.
    if (dirty_) return;
    dirty_ = true;
    for (Transform* c : children_) c->MarkDirty();
}

}  // namespace ke
