#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "engine/di/IInstaller.h"

namespace engine::di {

// A component that holds the installers of one scope. The installers are those added with AddInstaller, in
// that order, then every IInstaller component on the same object, in component order.
class Context : public Component {
public:
    ~Context() override;

    void AddInstaller(IInstaller& installer);

    // The scope built from this context; nullptr until built.
    Container* GetContainer() const { return _container; }

protected:
    // Runs the installers into a new child of parent (a root scope when parent is nullptr) and runs its built
    // steps. Throws std::logic_error when already built.
    std::unique_ptr<Container> BuildContainer(Container* parent);
    void ForgetContainer() { _container = nullptr; }

private:
    std::vector<IInstaller*> _installers;
    Container* _container = nullptr;
};

}  // namespace engine::di
