#pragma once

#include "engine/di/Container.h"
#include "engine/di/IInjectable.h"

namespace engine::di {

// Opts a component into tree injection; its injection method (see InjectTraits.h) does the rest:
//     class EntryPoint : public engine::Component, public engine::di::Injectable<EntryPoint> {
//     public:
//         void Construct(GameBalance* balance, Level* level);
//     };
// A derived class that adds an injection method of its own overrides InjectFrom in the same way
// (`container.Inject(*this);`) and declares `using InjectBase = Base;`.
template <class T>
class Injectable : public IInjectable {
public:
    void InjectFrom(Container& container) override { container.Inject(static_cast<T&>(*this)); }
};

}  // namespace engine::di
