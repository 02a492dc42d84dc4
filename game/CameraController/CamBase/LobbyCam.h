#pragma once

#include "game/CameraController/CamBase/CamBase.h"

// The lobby's view: the player's tower and board, closer.
class LobbyCam final : public CamBase {};
