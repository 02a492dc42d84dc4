/*
 * Owns a scene's root objects in a vector whose order is the sibling order. Adopting and releasing
 * pass a root's unique_ptr between owners, so a root sits in one list at a time. Creating an
 * object first makes this scene the build target, which the scene manager prefers over the active
 * scene.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace engine {

Scene::Scene(World& world, std::string name, int buildIndex, int handle)
    : _world(&world), _name(std::move(name)), _buildIndex(buildIndex), _handle(handle) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> result;
    result.reserve(_roots.size());
    for (const auto& root : _roots) {
        // A destroyed root stays in the list until it is released, so rootCount still counts it.
        if (root->IsAlive()) {
            result.push_back(root.get());
        }
    }
    return result;
}

GameObject& Scene::CreateGameObject(std::string name) {
    SceneManager::BuildTarget target(_world->Scenes(), *this);
    return GameObject::Create(std::move(name));
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> root, int index) {
    if (index < 0 || index >= static_cast<int>(_roots.size())) {
        _roots.push_back(std::move(root));
    } else {
        _roots.insert(_roots.begin() + index, std::move(root));
    }
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject& root) {
    // From the back: unloading and most destructions take recent roots.
    for (auto it = _roots.rbegin(); it != _roots.rend(); ++it) {
        if (it->get() == &root) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            // The base of a reverse iterator lies one past its element, hence the step by one.
            _roots.erase(std::next(it).base());
            return owned;
        }
    }
    return nullptr;
}

int Scene::RootIndex(const GameObject& root) const {
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        if (_roots[i].get() == &root) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Scene::MoveRoot(GameObject& root, int index) {
    const int from = RootIndex(root);
    if (from < 0) {
        return;
    }
    const int to = std::clamp(index, 0, static_cast<int>(_roots.size()) - 1);
    auto begin = _roots.begin();
    if (from < to) {
        // Moving index 1 to 3 in [A, B, C, D] gives [A, C, D, B]; the others keep their order.
        std::rotate(begin + from, begin + from + 1, begin + to + 1);
    } else if (to < from) {
        std::rotate(begin + to, begin + from, begin + from + 1);
    }
}

}  // namespace engine
