#pragma once

#include <functional>
#include <string>
#include <utility>

#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// A named builder of an object tree. Instantiating it makes a fresh root named after the template and lets
// the builder fill it (components, children). Pools tell templates apart by name.
class Template {
public:
    using Builder = std::function<void(GameObject&)>;

    Template() = default;
    Template(std::string name, Builder builder, glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
        : _name(std::move(name)), _builder(std::move(builder)), _rotation(rotation) {}

    const std::string& name() const { return _name; }
    // The root's authored rotation (used when a caller asks for "the template's rotation").
    const glm::quat& rotation() const { return _rotation; }
    bool IsValid() const { return static_cast<bool>(_builder); }
    explicit operator bool() const { return IsValid(); }

    // Runs the builder on an existing root; Instantiate is the usual way in.
    void Build(GameObject& root) const;

private:
    std::string _name;
    Builder _builder;
    glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
