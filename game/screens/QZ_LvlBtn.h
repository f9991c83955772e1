#pragma once
// One level button of the level path or the special-levels list: its state
// (passed, current, locked) and the start of its level when it is the
// current one of its line.
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace kelvorn {

class QZ_LvlBtn : public ke::Component {
public:
    ke::Ref<ke::GameObject> path;
    ke::Ref<ke::Text> _levelNumber;
    int levelNumber = 0;
    ke::Ref<ke::UIImage> _bg;
    ke::Ref<ke::GameObject> _glow;
    ke::Ref<ke::GameObject> _hard;
    ke::Ref<ke::GameObject> _lock;
    ke::Ref<ke::GameObject> _check;
    bool isWood = false;
    bool isSpecial = false;

    void SetItem(int num);
    void OnClick();
    void Show();
    void Hide();

    static void Reflect(ke::TypeBuilder<QZ_LvlBtn>& t);
};

}  // namespace kelvorn
