/*
 * Translates between vectors stored oldest first and stacks read newest first. Load and Save must
 * reverse the order consistently, or the histories would flip at each run.
 */
#include "game/Skills/Currency/ResourceSaveHelper.h"

#include <vector>

#include "engine/di/ArgumentNullException.h"

namespace Velto::Velto_Runeclash::Skills {

ResourceSaveHelper::ResourceSaveHelper(IResourceSaver* resourceSaver) : _resourceSaver(resourceSaver) {
    if (resourceSaver == nullptr) {
        throw engine::di::ArgumentNullException("resourceSaver");
    }
}

ConvertedResourceSaveData ResourceSaveHelper::Load(int stackSize) {
    const auto record = _resourceSaver->Load();
    ConvertedResourceSaveData converted;
    converted.Resources = record.Resources;
    for (const auto& [type, history] : record.LastAddedValue) {
        BoundedStack<int> stack(stackSize);
        for (const int change : history) {
            // Pushing from the oldest on leaves the newest on top: with capacity 5, changes 1 to 7
            // leave 3 to 7.
            stack.Push(change);
        }
        converted.LastAddedValue.insert_or_assign(type, std::move(stack));
    }
    return converted;
}

void ResourceSaveHelper::Save(const std::map<TypeResource, int>& resources,
                              const std::map<TypeResource, BoundedStack<int>>& lastAddedResources) {
    // The stored record is read again so that fields not set below survive the write.
    auto record = _resourceSaver->Load();
    record.Resources = resources;
    // Without this, histories of currencies absent from the given map would linger in the record.
    record.LastAddedValue.clear();
    for (const auto& [type, stack] : lastAddedResources) {
        record.LastAddedValue[type] = std::vector<int>(stack.rbegin(), stack.rend());
    }
    _resourceSaver->Save(record);
}

}  // namespace Velto::Velto_Runeclash::Skills
