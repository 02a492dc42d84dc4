#pragma once

#include "game/CameraController/CamBase/CamBase.h"

// The battle's view: the whole field from behind the player's board.
class BattleCam final : public CamBase {};
