#pragma once

#include "engine/core/Component.h"

namespace Velto::Utility {

// Shows the application's version on the text of its own object when it is created.
class VersionText : public engine::Component {
public:
    void Awake() override;
};

}  // namespace Velto::Utility
