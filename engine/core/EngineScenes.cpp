// Scenes: the build list, single and additive loads, unloads and their asynchronous forms.
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace ke {

// Adds an empty scene without making it active. Handles count up and are not reused, so a pending
// unload cannot mistake a newer scene for the one it was meant for.
Scene* Engine::NewScene(std::string name, int buildIndex) {
    auto s = std::make_unique<Scene>();
    s->name_ = std::move(name);
    s->buildIndex_ = buildIndex;
    s->handle_ = nextSceneHandle_++;
    Scene* raw = s.get();
    scenes_.push_back(std::move(s));
    return raw;
}

// Registering a known name replaces its builder in place, so the build index of each scene stays
// the same.
void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    for (auto& [n, b] : buildList_)
        if (n == name) {
            b = std::move(builder);
            return;
        }
    buildList_.push_back({std::move(name), std::move(builder)});
}

std::string Engine::SceneNameInBuildList(int index) const {
    if (index < 0 || index >= SceneCountInBuildList()) return {};
    return buildList_[static_cast<size_t>(index)].first;
}

bool Engine::HasScene(std::string_view name) const {
    for (auto& [n, b] : buildList_)
        if (n == name) return true;
    return false;
}

// A stack, because a builder may itself load a scene: objects then go to the inner scene until its
// builder returns, and to the outer one again afterwards.
void Engine::BuildScene(Scene* scene, const SceneBuilder& builder) {
    buildingScenes_.push_back(scene);
    if (builder) builder(*scene);
    buildingScenes_.pop_back();
}

void Engine::DestroySceneObjects(Scene* scene) {
    // Copied because destroying a root removes it from roots_. The check below covers roots that a
    // callback of an earlier one has already destroyed.
    auto roots = scene->roots_;
    for (GameObject* r : roots)
        if (!r->IsDestroyed()) DestroyGameObjectNow(r);
}

// Frees nothing yet: the scene's memory goes at the end of the frame, with its objects'.
void Engine::RemoveScene(Scene* scene) {
    scene->loaded_ = false;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    if (it != scenes_.end()) {
        deadScenes_.push_back(std::move(*it));
        scenes_.erase(it);
    }
    // The last remaining scene that is not persistent takes over. If there is none, an empty one
    // with build index -1 is created, so activeScene_ is not left null.
    if (activeScene_ == scene) {
        activeScene_ = nullptr;
        for (auto& s : scenes_)
            if (!s->persistent_) activeScene_ = s.get();
        if (!activeScene_) activeScene_ = NewScene("Untitled", -1);
    }
}

// An unknown name is rejected before anything is destroyed, so a failed single load leaves the
// current scenes intact.
void Engine::LoadScene(std::string_view name, LoadSceneMode mode) {
    int index = -1;
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].first == name) index = static_cast<int>(i);
    if (index < 0) {
        Log::Error("Scene '{}' is not in the build list; nothing was loaded", name);
        return;
    }
    if (mode == LoadSceneMode::Single) {
        std::vector<Scene*> old;
        for (auto& s : scenes_)
            if (!s->persistent_) old.push_back(s.get());
        // Objects of all old scenes are destroyed before the first scene is removed, so OnDisable
        // and OnDestroy still find those scenes in the list.
        for (Scene* s : old) DestroySceneObjects(s);
        // The new scene becomes the active one, so none is picked meanwhile.
        activeScene_ = nullptr;
        for (Scene* s : old) RemoveScene(s);
    }
    Scene* s = NewScene(std::string(name), index);
    // An additive load keeps the current active scene; after a single load the pointer is null
    // here and the new scene takes its place before its builder runs.
    if (!activeScene_) activeScene_ = s;
    // The builder list may change while a builder runs; keep a copy.
    SceneBuilder builder = buildList_[static_cast<size_t>(index)].second;
    BuildScene(s, builder);
}

// The request is queued even for an unknown name, so that the returned operation still completes.
// The name is looked up again when the request is processed.
AsyncOperation Engine::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    AsyncOperation op;
    if (!HasScene(name)) Log::Error("Scene '{}' is not in the build list; nothing will be loaded", name);
    sceneOps_.push_back({SceneOp::Load, std::string(name), mode, nullptr, 0, frameCount_, op});
    return op;
}

AsyncOperation Engine::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(FindLoadedScene(name));
}

AsyncOperation Engine::UnloadSceneAsync(Scene* scene) {
    AsyncOperation op;
    if (!scene || scene->persistent_) {
        Log::Error("Unload of a scene that is not loaded");
        // Queued with no scene, so the operation completes on a later frame without unloading
        // anything.
        sceneOps_.push_back({SceneOp::Unload, {}, LoadSceneMode::Single, nullptr, 0, frameCount_, op});
        return op;
    }
    sceneOps_.push_back({SceneOp::Unload, scene->name_, LoadSceneMode::Single, scene, scene->handle_, frameCount_, op});
    return op;
}

void Engine::UnloadScene(Scene* scene) {
    if (!scene || scene->persistent_ || !scene->loaded_) return;
    DestroySceneObjects(scene);
    RemoveScene(scene);
}

// Handles only requests from earlier frames: one made in frame 10 stays queued through frame 10
// and runs in frame 11 at the earliest.
void Engine::ProcessSceneOps() {
    if (sceneOps_.empty()) return;
    std::vector<SceneOp> ready;
    auto it = std::stable_partition(sceneOps_.begin(), sceneOps_.end(),
                                    [this](const SceneOp& op) { return op.requestedFrame >= frameCount_; });
    // Moved out of the queue first, because builders and destroy callbacks may request further
    // scene operations while these run.
    ready.assign(std::make_move_iterator(it), std::make_move_iterator(sceneOps_.end()));
    sceneOps_.erase(it, sceneOps_.end());
    for (auto& op : ready) {
        if (op.kind == SceneOp::Load) {
            if (HasScene(op.name)) LoadScene(op.name, op.mode);
        } else if (op.scene) {
            // The scene may have been unloaded meanwhile; match it by handle.
            for (auto& s : scenes_)
                if (s->handle_ == op.handle) {
                    UnloadScene(s.get());
                    break;
                }
        }
        // Completes whether or not a scene was loaded or unloaded, so code waiting on the
        // operation does not hang. Completion is no proof of success.
        op.op.state()->Complete();
    }
}

// A null, unloaded or persistent scene is ignored silently and the active scene stays.
void Engine::SetActiveScene(Scene* scene) {
    if (scene && scene->loaded_ && !scene->persistent_) activeScene_ = scene;
}

std::string Engine::ActiveSceneName() const { return activeScene_ ? activeScene_->name_ : std::string(); }

// Leaves out one entry, the first in scenes_, which LoadedSceneAt skips as well.
int Engine::LoadedSceneCount() const { return static_cast<int>(scenes_.size()) - 1; }

// With three entries in scenes_, indices 0 and 1 return the second and third, and index 2 returns
// null.
Scene* Engine::LoadedSceneAt(int index) const {
    if (index < 0 || index + 1 >= static_cast<int>(scenes_.size())) return nullptr;
    return scenes_[static_cast<size_t>(index + 1)].get();
}

// Several loaded scenes can share a name after additive loads; the one loaded first is returned.
Scene* Engine::FindLoadedScene(std::string_view name) const {
    for (auto& s : scenes_)
        if (!s->persistent_ && s->name_ == name) return s.get();
    return nullptr;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* g : roots_)
        if (!g->IsDestroyed()) out.push_back(g);
    return out;
}

}  // namespace ke
