#include "game/Core/ISController.h"

namespace Velto {

engine::async::Task<> ISController::TryShowInterstitial(engine::async::CancellationTokenSource& /*source*/) {
    ++_requests;
    return {};
}

}  // namespace Velto
