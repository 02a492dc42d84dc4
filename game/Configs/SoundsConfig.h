#pragma once

#include <string>

#include "game/Configs/VolumeCurve.h"

namespace Velto::Runeclash::Data {

// The game's audio: mixer group and clip names, and the volume curves.
class SoundsConfig {
public:
    std::string MixerMain;
    std::string MixerSfx;
    std::string MixerMusic;
    std::string Ambient;
    std::string BattleMusic;
    VolumeCurve CurveMultiplierMusic;  // music setting -> "MusicVolume" level
    VolumeCurve CurveMultiplierSound;  // sound setting -> "SFXVolume" level
    std::string ButtonClick;
    std::string ArrowClick;
    std::string OpenScreen;
    std::string OpenWindow;
    std::string CardClick;
    std::string CardsAppear;
    std::string UpgradeBtn;
    std::string RewardCell;
    std::string AnimationEnd;
    std::string ReceiveExp1;
    std::string BattleWin;
    std::string BattleLose;
    std::string ChestFall;
    std::string ChestThrowXP;
    std::string ChestOpen;
    std::string ChestDrop;
    std::string PointEnable;
    std::string Cloud;
};

}  // namespace Velto::Runeclash::Data
