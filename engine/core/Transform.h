#pragma once
// Position, rotation (Euler degrees, applied z, x, then y) and scale of an
// object, relative to its parent; ordered children; cached world matrix.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ke {

class RectTransform;

class Transform : public Component {
public:
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 p);
    Vec3 position() const { return LocalToWorld().Translation(); }
    void SetPosition(Vec3 p);

    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    Vec3 localEulerAngles() const;
    void SetLocalEulerAngles(Vec3 e);
    Quat rotation() const;
    void SetRotation(Quat q);
    Vec3 eulerAngles() const { return rotation().ToEuler(); }
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    // Turns by Euler angles about the object's own axes.
    void Rotate(Vec3 eulerDegrees);

    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);
    // World scale, ignoring rotation's skew.
    Vec3 lossyScale() const;

    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world position, rotation and
    // (as near as can be) scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;

    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;

    // Child by name, or by a path of names separated by '/'.
    Transform* Find(std::string_view path) const;

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const { return LocalToWorld().InverseAffine(); }
    Vec3 TransformPoint(Vec3 p) const { return LocalToWorld().MultiplyPoint(p); }
    Vec3 InverseTransformPoint(Vec3 p) const { return WorldToLocal().MultiplyPoint(p); }
    Vec3 TransformVector(Vec3 v) const { return LocalToWorld().MultiplyVector(v); }

    // Grows whenever the world transform of this object may have changed.
    uint64_t ChangeStamp() const { return changeStamp_; }

    bool IsRect() const { return isRect_; }
    RectTransform* AsRect();
    const RectTransform* AsRect() const;

protected:
    friend class GameObject;
    friend class Engine;
    friend class RectTransform;
    void MarkDirty();
    // Local translation that the layout gives (rect transforms) or the stored one.
    Vec3 LayoutLocalPosition() const;

    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localEulerHint_{};
    bool eulerHintValid_ = true;
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Mat4 world_{};
    mutable Quat worldRotation_{};
    mutable bool dirty_ = true;
    uint64_t changeStamp_ = 0;
    bool isRect_ = false;
};

}  // namespace ke
