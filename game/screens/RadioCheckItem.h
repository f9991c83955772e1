#pragma once
// One button of a tab strip: selected or not, with the background that marks
// the selected one.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace kelvorn {

class RadioCheckItem : public ke::Component {
public:
    bool isSelected = false;
    ke::Ref<ke::GameObject> activeBg;

    void Select();
    void UnSelect();

    static void Reflect(ke::TypeBuilder<RadioCheckItem>& t);

protected:
    void Start() override;

private:
    // A strip that chose before this button first ran has the last word.
    bool chosen_ = false;
};

}  // namespace kelvorn
