#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Implemented by components that react to the event; the event system calls the first object, from the
// touched element up its parents, that has one.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
