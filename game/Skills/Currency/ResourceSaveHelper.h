#pragma once

#include <map>

#include "engine/di/Args.h"
#include "game/Core/Extension/BoundedStack.h"
#include "game/Skills/Currency/ConvertedResourceSaveData.h"
#include "game/Skills/Currency/IResourceSaver.h"
#include "game/Skills/Currency/TypeResource.h"

namespace Velto::Velto_Runeclash::Skills {

// Converts between the controller's in-memory currencies and the saved record.
class ResourceSaveHelper {
public:
    using Inject = engine::di::Args<IResourceSaver*>;

    // Throws ArgumentNullException("resourceSaver") when the saver is missing.
    explicit ResourceSaveHelper(IResourceSaver* resourceSaver);

    // Each stored history (oldest first) becomes a stack of capacity stackSize with the newest on top;
    // a longer history keeps its newest stackSize changes.
    ConvertedResourceSaveData Load(int stackSize);
    // Keeps the stored record's version; writes each history oldest first.
    void Save(const std::map<TypeResource, int>& resources,
              const std::map<TypeResource, BoundedStack<int>>& lastAddedResources);

private:
    IResourceSaver* _resourceSaver;
};

}  // namespace Velto::Velto_Runeclash::Skills
