#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class SceneManager;
class World;

// A loaded set of root objects. Owned by the scene manager. After it is unloaded a Scene stays readable
// (isLoaded() false, no objects) until the end of the next frame, so code that unloaded it can still look at
// it; then it is freed. Keep a scene past that by its name or build index, not by pointer.
class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return _name; }
    int buildIndex() const { return _buildIndex; }  // -1 for scenes outside the build list
    int handle() const { return _handle; }
    bool isLoaded() const { return _loaded; }

    int rootCount() const { return static_cast<int>(_roots.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;
    // A new root object in this scene.
    GameObject& CreateGameObject(std::string name = "GameObject");

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class World;

    Scene(World& world, std::string name, int buildIndex, int handle);

    // Takes ownership of a root at the given sibling index (end when out of range).
    void AdoptRoot(std::unique_ptr<GameObject> root, int index = -1);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject& root);
    int RootIndex(const GameObject& root) const;
    void MoveRoot(GameObject& root, int index);

    World* _world = nullptr;
    std::string _name;
    int _buildIndex = -1;
    int _handle = 0;
    bool _loaded = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
