#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Args.h"
#include "game/Core/Extension/BoundedStack.h"
#include "game/Skills/Currency/IResourceController.h"
#include "game/Skills/Currency/ResourceSaveHelper.h"
#include "game/Skills/Currency/TypeResource.h"

namespace Velto::Velto_Runeclash::Skills {

// The amount of each currency, its last changes and its change event. Every change is saved at once.
class ResourceController : public IResourceController {
public:
    static constexpr int MEMORY_COUNT = 5;  // the capacity of each currency's history

    using Inject = engine::di::Args<ResourceSaveHelper*>;

    // Throws ArgumentNullException("resourceSaveHelper") when the helper is missing. Nothing is read
    // until the first use.
    explicit ResourceController(ResourceSaveHelper* resourceSaveHelper);

    int Get(TypeResource typeResource) override;
    bool Have(TypeResource type, int value) override;
    // The only way an amount changes; a spend is a negative value. The amount stays within 0 and the
    // largest int; the history keeps the value passed. Raises ResChangedEvent, then saves. A handler that
    // throws ends the event there; the change is saved all the same and the handler's error goes on to the
    // caller.
    void Add(TypeResource type, int value) override;
    // The newest count changes, newest first (fewer when the history is shorter). Throws
    // std::out_of_range("The value cannot be lower than zero") for a negative count.
    std::vector<int> GetLastAddedValue(TypeResource typeResource, int count) override;
    // Emptying a history changes memory only; the file follows with the next Add.
    void ResetLastEddedValue(TypeResource typeResource);
    void ResetAllLastEddedValue() override;

    // (new amount, currency), raised by every Add before the save.
    engine::Event<int, TypeResource>& ResChangedEvent() { return _resChangedEvent; }

    const std::map<TypeResource, int>& Resources();
    const std::map<TypeResource, BoundedStack<int>>& LastAddedValue();

private:
    BoundedStack<int>& History(TypeResource type);

    ResourceSaveHelper* _resourceSaveHelper;
    std::optional<std::map<TypeResource, int>> _resources;
    std::optional<std::map<TypeResource, BoundedStack<int>>> _lastAddedValue;
    engine::Event<int, TypeResource> _resChangedEvent;
};

}  // namespace Velto::Velto_Runeclash::Skills
