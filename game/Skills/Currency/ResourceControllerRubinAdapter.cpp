/*
 * Narrows the shared resource controller to one currency: calls are forwarded with RESOURSE_TYPE
 * filled in, and the controller's change event is passed on only for that type. No amount is held
 * here.
 */
#include "game/Skills/Currency/ResourceControllerRubinAdapter.h"

#include <climits>

#include "engine/di/ArgumentNullException.h"

namespace Velto::Velto_Runeclash::Skills {

ResourceControllerRubinAdapter::ResourceControllerRubinAdapter(ResourceController* resourceController)
    : _resourceController(resourceController) {
    if (resourceController == nullptr) {
        throw engine::di::ArgumentNullException("resourceController");
    }
    // The handler captures this, so it has to be removed before the object goes; the controller
    // must still exist at that moment.
    _subscription = _resourceController->ResChangedEvent().Add([this](int, TypeResource type) {
        if (type == RESOURSE_TYPE) {
            _valueUpdatedEvent.Invoke();
        }
    });
}

ResourceControllerRubinAdapter::~ResourceControllerRubinAdapter() {
    Dispose();
}

int ResourceControllerRubinAdapter::Get() {
    return _resourceController->Get(RESOURSE_TYPE);
}

bool ResourceControllerRubinAdapter::Have(int value) {
    return _resourceController->Have(RESOURSE_TYPE, value);
}

void ResourceControllerRubinAdapter::Add(int value) {
    _resourceController->Add(RESOURSE_TYPE, value);
}

// -INT_MIN does not fit an int; the controller would clamp the sum to the largest int anyway.
void ResourceControllerRubinAdapter::Reduce(int value) {
    // A negative value adds: Reduce(-5) becomes Add(5).
    Add(value == INT_MIN ? INT_MAX : -value);
}

void ResourceControllerRubinAdapter::Dispose() {
    // An id of 0 means not subscribed, so the destructor may follow an earlier Dispose without
    // removing twice.
    if (_subscription != 0) {
        _resourceController->ResChangedEvent().Remove(_subscription);
        _subscription = 0;
    }
}

}  // namespace Velto::Velto_Runeclash::Skills
