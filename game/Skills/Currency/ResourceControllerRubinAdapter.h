#pragma once

#include "engine/core/Event.h"
#include "engine/di/Args.h"
#include "game/Skills/Currency/ICurrency.h"
#include "game/Skills/Currency/ResourceController.h"

namespace Velto::Velto_Runeclash::Skills {

// The gems alone, for the spell book. A service of the game scene: Dispose() drops its subscription
// to the project-wide controller when the scene goes.
class ResourceControllerRubinAdapter : public ICurrency {
public:
    static constexpr TypeResource RESOURSE_TYPE = TypeResource::Rubin;

    using Inject = engine::di::Args<ResourceController*>;

    // Throws ArgumentNullException("resourceController") when the controller is missing.
    explicit ResourceControllerRubinAdapter(ResourceController* resourceController);
    ResourceControllerRubinAdapter(const ResourceControllerRubinAdapter&) = delete;
    ResourceControllerRubinAdapter& operator=(const ResourceControllerRubinAdapter&) = delete;
    ~ResourceControllerRubinAdapter() override;

    // Raised after every change of the gems; changes of other currencies are ignored.
    engine::Event<>& ValueUpdatedEvent() override { return _valueUpdatedEvent; }
    int Get() override;
    bool Have(int value) override;
    void Add(int value) override;
    void Reduce(int value) override;

    void Dispose();

private:
    ResourceController* _resourceController;
    engine::EventHandlerId _subscription = 0;
    engine::Event<> _valueUpdatedEvent;
};

}  // namespace Velto::Velto_Runeclash::Skills
