#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Velto::Runeclash::Data {
class SoundsConfig;
}

namespace Velto::Runeclash::Sounds {

// The game's sounds, made at start from arithmetic so that it needs no sound files: every clip that the
// sound configuration names, and the battle's clips that the unit, tower and die components name. Each is
// registered in the resources as an engine::audio::AudioClipPtr under its name; a name that is registered
// already (a real recording) is left alone.
//
//   SoundClipLibrary::RegisterClips(balance.Sounds.get());
//   engine::audio::AudioClipPtr hit = SoundClipLibrary::Find("Hit");
class SoundClipLibrary {
public:
    static constexpr const char* kHit = "Hit";
    static constexpr const char* kShot = "Shot";
    static constexpr const char* kUnitSpawn = "UnitSpawn";
    static constexpr const char* kUnitDie = "UnitDie";
    static constexpr const char* kTowerExplosion = "TowerExplosion";
    static constexpr const char* kFlipCube = "FlipCube";
    static constexpr const char* kGroundContact = "GroundContact";
    // The unit skills' hits.
    static constexpr const char* kHitPiercingShot = "HitPiercingShot";
    static constexpr const char* kHitMultiShot = "HitMultiShot";
    static constexpr const char* kHitSniperFocus = "HitSniperFocus";
    static constexpr const char* kHitPoisonMastery = "HitPoisonMastery";
    static constexpr const char* kHitStunChance = "HitStunChance";

    // The battle's clip names above.
    static const std::vector<std::string>& BattleClipNames();
    // The clip names of the configuration (its mixer group names are not clips); empty names left out.
    static std::vector<std::string> ConfigClipNames(const Data::SoundsConfig& config);

    // Makes and registers the configuration's clips (none without a configuration) and the battle's
    // clips; returns how many were made.
    static int RegisterClips(const Data::SoundsConfig* config);
    // The registered clip of that name; nullptr when none.
    static engine::audio::AudioClipPtr Find(std::string_view name);

private:
    enum class Recipe;
    // Each clip field of the configuration with what it should sound like.
    static std::vector<std::pair<std::string, Recipe>> ConfigClips(const Data::SoundsConfig& config);
    static engine::audio::AudioClipPtr Make(const std::string& name, Recipe recipe);
    static bool RegisterOne(const std::string& name, Recipe recipe);
};

}  // namespace Velto::Runeclash::Sounds
