#pragma once

#include <memory>
#include <string>

#include "engine/core/Template.h"

namespace engine {

// A template whose root carries a component T (the typed form a pool or a spawner keeps).
template <class T>
class TemplateRef {
public:
    TemplateRef() = default;
    TemplateRef(Template t) : _template(std::move(t)) {}

    const Template& get() const { return _template; }
    const std::string& name() const { return _template.name(); }
    bool IsValid() const { return _template.IsValid(); }
    explicit operator bool() const { return IsValid(); }

private:
    Template _template;
};

}  // namespace engine
