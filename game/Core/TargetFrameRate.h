/*
 * Frame rate choices, stored as 0 and 1, not as frames per second.
 */
#pragma once

enum class TargetFrameRate { Frame_Rate_30 = 0, Frame_Rate_60 = 1 };
