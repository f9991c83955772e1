#pragma once
// What a scene builder adds in place of one of the game's components, so a
// test can watch it: a subclass of that component, given by the test. The
// builder adds it where it would add the game's own, so it takes the same
// references and registers as the same shared instance, and the scene is
// otherwise the one players get.
#include <functional>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/GameObject.h"

namespace kelvorn {

class StandIns {
public:
    template <class Game, class StandIn>
    StandIns& Use() {
        static_assert(std::is_base_of_v<Game, StandIn>, "a stand-in is a subclass of the component it stands for");
        makers_[std::type_index(typeid(Game))] = [](ke::GameObject* go) -> ke::Component* { return go->AddComponent<StandIn>(); };
        return *this;
    }

    // The stand-in for T when one is given, else T itself.
    template <class T>
    T* Add(ke::GameObject* go) const {
        auto it = makers_.find(std::type_index(typeid(T)));
        if (it == makers_.end()) return go->AddComponent<T>();
        return static_cast<T*>(it->second(go));
    }

private:
    std::unordered_map<std::type_index, std::function<ke::Component*(ke::GameObject*)>> makers_;
};

}  // namespace kelvorn
