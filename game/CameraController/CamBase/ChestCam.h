#pragma once

#include "game/CameraController/CamBase/CamBase.h"

// Where the end-of-battle reward chest is shown.
class ChestCam final : public CamBase {};
