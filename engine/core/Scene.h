#pragma once
// A loaded scene: a name and its root objects in creation order.
#include <functional>
#include <string>
#include <vector>

namespace ke {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    const std::string& name() const { return name_; }
    // Position in the build list, -1 for scenes made at run time.
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    // Distinguishes two loads of the same scene.
    int handle() const { return handle_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class Engine;
    std::string name_;
    int buildIndex_ = -1;
    int handle_ = 0;
    bool loaded_ = true;
    bool persistent_ = false;  // the scene of objects kept across loads
    std::vector<GameObject*> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

}  // namespace ke
