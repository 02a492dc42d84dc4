/*
 * Runs a template's builder on a root; without one, does nothing.
 */
#include "engine/core/Template.h"

#include "engine/core/GameObject.h"

namespace engine {

void Template::Build(GameObject& root) const {
    if (_builder) {
        _builder(root);
    }
}

}  // namespace engine
