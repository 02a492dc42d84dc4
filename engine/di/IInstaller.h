#pragma once

namespace engine::di {

class ContainerBuilder;

// Makes a scope's registrations. An installer may also add built steps (ContainerBuilder::OnBuilt).
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(ContainerBuilder& builder) = 0;
};

}  // namespace engine::di
