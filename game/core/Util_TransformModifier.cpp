/*
 * Applies one change to a target transform on each Update. One vector is picked first, then each
 * enabled property takes it, either as its new value or added to its current one, so position,
 * scale and rotation share the same numbers.
 */
#include "game/core/Util_TransformModifier.h"

#include "engine/core/Log.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(Util_TransformModifier);

void Util_TransformModifier::Reflect(ke::TypeBuilder<Util_TransformModifier>& t) {
    t.Field("targetTransform", &Util_TransformModifier::targetTransform)
        .Field("changePosition", &Util_TransformModifier::changePosition)
        .Field("changeScale", &Util_TransformModifier::changeScale)
        .Field("changeRotation", &Util_TransformModifier::changeRotation)
        .Field("useIncrementalChange", &Util_TransformModifier::useIncrementalChange)
        .Field("absoluteChange", &Util_TransformModifier::absoluteChange)
        .Field("incrementalChange", &Util_TransformModifier::incrementalChange)
        .Field("useIndividualInputs", &Util_TransformModifier::useIndividualInputs)
        .Field("xChange", &Util_TransformModifier::xChange)
        .Field("yChange", &Util_TransformModifier::yChange)
        .Field("zChange", &Util_TransformModifier::zChange);
}

void Util_TransformModifier::Update() {
    ke::Transform* t = targetTransform.Get();
    // An unset target skips the frame, and the warning repeats on each Update until one is
    // assigned.
    if (!t) {
        ke::Log::Warn("Target Transform is not assigned!");
        return;
    }
    // The individual inputs win over both vectors, but useIncrementalChange still decides below
    // whether they add or replace. With xChange 2, an x of 5 becomes 7 when incremental and 2
    // otherwise.
    ke::Vec3 change = useIndividualInputs    ? ke::Vec3{xChange, yChange, zChange}
                      : useIncrementalChange ? incrementalChange
                                             : absoluteChange;
    if (changePosition) t->SetPosition(useIncrementalChange ? t->position() + change : change);
    if (changeScale) t->SetLocalScale(useIncrementalChange ? t->localScale() + change : change);
    if (changeRotation) {
        if (useIncrementalChange) t->Rotate(change);
        else t->SetEulerAngles(change);
    }
}

}  // namespace kelvorn
