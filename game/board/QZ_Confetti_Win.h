#pragma once
// The win confetti: two bursts shot up from the bottom corners of the view.
#include "engine/core/Ref.h"
#include "game/core/InstanceOF.h"

namespace ke {
class ParticleSystem;
template <class T>
class TypeBuilder;
}  // namespace ke

namespace kelvorn {

class QZ_Confetti_Win : public InstanceOF<QZ_Confetti_Win> {
public:
    ke::Ref<ke::ParticleSystem> left_Confetti;
    ke::Ref<ke::ParticleSystem> right_Confetti;

    void PlayConfetti();

    static void Reflect(ke::TypeBuilder<QZ_Confetti_Win>& t);
};

}  // namespace kelvorn
