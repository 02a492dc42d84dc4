/*
 * Synthesises the game's clips and stores them in the resources by name. RegisterClips takes the
 * configuration's pairs and then the battle table, and passes each name and recipe to RegisterOne,
 * which stores what Make builds. Find reads the same store, so a synthesised clip can be found
 * only after RegisterClips has run. The first registration of a name wins, so a recording has to
 * be registered before that call to replace a synthesised clip.
 */
#include "game/Sounds/SoundClipLibrary.h"

#include <utility>

#include "engine/audio/AudioSynth.h"
#include "engine/core/Resources.h"
#include "game/Configs/SoundsConfig.h"

namespace Velto::Runeclash::Sounds {

using engine::audio::AudioClipPtr;
using engine::audio::AudioSynth;
using engine::audio::Waveform;

// What a clip sounds like, by its part in the game rather than by its name, which the configuration owns.
enum class SoundClipLibrary::Recipe {
    Click,
    ArrowClick,
    OpenScreen,
    OpenWindow,
    CardClick,
    CardsAppear,
    Upgrade,
    RewardCell,
    AnimationEnd,
    ReceiveExp,
    BattleWin,
    BattleLose,
    ChestFall,
    ChestThrow,
    ChestOpen,
    ChestDrop,
    PointEnable,
    Cloud,
    Ambient,
    BattleMusic,
    // From here on the recipes belong to the fixed battle names in RegisterClips; those above are
    // paired with configuration fields in ConfigClips.
    Hit,
    Shot,
    UnitSpawn,
    UnitDie,
    TowerExplosion,
    FlipCube,
    GroundContact,
    PiercingHit,
    MultiHit,
    SniperHit,
    PoisonHit,
    StunHit,
};

namespace {

// Notes of a plain scale, in hertz.
constexpr float kC4 = 261.63f;
constexpr float kE4 = 329.63f;
constexpr float kG4 = 392.0f;
// The other notes follow from this one in equal temperament, where a semitone multiplies by
// 2^(1/12): C5 is three semitones up, 440 * 2^(3/12) = 523.25.
constexpr float kA4 = 440.0f;
constexpr float kC5 = 523.25f;
constexpr float kE5 = 659.25f;
constexpr float kG5 = 783.99f;
constexpr float kC6 = 1046.5f;

AudioClipPtr Notes(const std::string& name, const std::vector<float>& notes, float each, Waveform waveform,
                   float volume) {
    std::vector<AudioClipPtr> parts;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        parts.push_back(AudioSynth::Tone(name + "." + std::to_string(i), notes[i], each, waveform, volume));
    }
    return AudioSynth::Sequence(name, parts);
}

}  // namespace

// Builds a new clip on each call; RegisterOne keeps it from running for a name already taken. The
// switch looks at the recipe and never at the name, so a clip renamed in the configuration keeps
// its recipe. Mix layers parts that sound together, while Sequence puts them one after another.
AudioClipPtr SoundClipLibrary::Make(const std::string& name, Recipe recipe) {
    // Prefix for the parts of layered clips, so that they differ from the whole: "Boom" gives
    // "Boom.noise" and "Boom.thud".
    const std::string part = name + ".";
    switch (recipe) {
        case Recipe::Click:
            return AudioSynth::Tone(name, 1200.0f, 0.04f, Waveform::Square, 0.25f);
        case Recipe::ArrowClick:
            return AudioSynth::Tone(name, 900.0f, 0.04f, Waveform::Square, 0.25f);
        case Recipe::OpenScreen:
            return AudioSynth::Sweep(name, 400.0f, 800.0f, 0.12f, Waveform::Sine, 0.4f);
        case Recipe::OpenWindow:
            return AudioSynth::Sweep(name, 500.0f, 1000.0f, 0.1f, Waveform::Triangle, 0.4f);
        case Recipe::CardClick:
            return AudioSynth::Tone(name, 1500.0f, 0.05f, Waveform::Triangle, 0.35f);
        case Recipe::CardsAppear:
            return AudioSynth::Sweep(name, 300.0f, 900.0f, 0.25f, Waveform::Sine, 0.35f);
        case Recipe::Upgrade:
            return Notes(name, {kE5, kG5}, 0.08f, Waveform::Triangle, 0.4f);
        case Recipe::RewardCell:
            return AudioSynth::Tone(name, 1320.0f, 0.1f, Waveform::Sine, 0.35f);
        case Recipe::AnimationEnd:
            return AudioSynth::Tone(name, 990.0f, 0.12f, Waveform::Sine, 0.3f);
        case Recipe::ReceiveExp:
            return AudioSynth::Sweep(name, 800.0f, 1600.0f, 0.1f, Waveform::Sine, 0.3f);
        case Recipe::BattleWin:
            // A rising C major chord, four notes of 0.15 or 0.6 in all; the losing tune below
            // falls through G, E and C instead.
            return Notes(name, {kC5, kE5, kG5, kC6}, 0.15f, Waveform::Triangle, 0.45f);
        case Recipe::BattleLose:
            return Notes(name, {kG4, kE4, kC4}, 0.22f, Waveform::Triangle, 0.45f);
        case Recipe::ChestFall:
            return AudioSynth::Mix(name, {AudioSynth::NoiseBurst(part + "noise", 0.2f, 11, 0.3f),
                                          AudioSynth::Sweep(part + "thud", 200.0f, 80.0f, 0.2f)});
        case Recipe::ChestThrow:
            return AudioSynth::Sweep(name, 600.0f, 1200.0f, 0.15f, Waveform::Sine, 0.3f);
        case Recipe::ChestOpen:
            // A sequence, not a mix: the shine starts when the lid's 0.12 is over, which makes
            // 0.32 in all.
            return AudioSynth::Sequence(name, {AudioSynth::Sweep(part + "lid", 300.0f, 600.0f, 0.12f),
                                               AudioSynth::Tone(part + "shine", 900.0f, 0.2f)});
        case Recipe::ChestDrop:
            return AudioSynth::Mix(name, {AudioSynth::NoiseBurst(part + "noise", 0.15f, 12, 0.3f),
                                          AudioSynth::Tone(part + "thud", 120.0f, 0.15f)});
        case Recipe::PointEnable:
            return AudioSynth::Tone(name, 1000.0f, 0.06f, Waveform::Sine, 0.3f);
        case Recipe::Cloud:
            return AudioSynth::NoiseBurst(name, 0.5f, 13, 0.15f);
        // Half of A4 is A3 at 220 Hz, and E4 at 329.63 is about 1.5 times that, the ratio of a
        // fifth. Both layers last 2.0, so they end together when the loop restarts.
        case Recipe::Ambient:
            // A soft fifth that loops.
            return AudioSynth::Mix(name,
                                   {AudioSynth::Tone(part + "a", kA4 / 2.0f, 2.0f, Waveform::Sine, 0.08f),
                                    AudioSynth::Tone(part + "e", kE4, 2.0f, Waveform::Sine, 0.05f)});
        case Recipe::BattleMusic:
            // Eight notes of 0.25 make a phrase of 2.0, which AmbientStarter plays in a loop.
            // Changing the number of notes or their length changes the loop's period.
            return Notes(name, {kC4, kG4, kE4, kG4, kA4 / 2.0f, kE4, kC4, kE4}, 0.25f, Waveform::Square,
                         0.12f);
        case Recipe::Hit:
            return AudioSynth::Mix(name,
                                   {AudioSynth::NoiseBurst(part + "noise", 0.06f, 21, 0.35f),
                                    AudioSynth::Tone(part + "body", 180.0f, 0.06f, Waveform::Saw, 0.2f)});
        case Recipe::Shot:
            return AudioSynth::Sweep(name, 900.0f, 300.0f, 0.08f, Waveform::Square, 0.2f);
        case Recipe::UnitSpawn:
            return AudioSynth::Sweep(name, 300.0f, 700.0f, 0.1f, Waveform::Sine, 0.3f);
        case Recipe::UnitDie:
            return AudioSynth::Sweep(name, 400.0f, 120.0f, 0.25f, Waveform::Triangle, 0.35f);
        case Recipe::TowerExplosion:
            return AudioSynth::Mix(
                name, {AudioSynth::NoiseBurst(part + "noise", 0.8f, 31, 0.5f),
                       AudioSynth::Sweep(part + "boom", 120.0f, 40.0f, 0.8f, Waveform::Saw, 0.3f)});
        case Recipe::FlipCube:
            return AudioSynth::Sweep(name, 500.0f, 900.0f, 0.08f, Waveform::Triangle, 0.3f);
        case Recipe::GroundContact:
            // The thud lasts 0.08 against the noise's 0.05, so the low tone is what remains at the
            // end.
            return AudioSynth::Mix(name,
                                   {AudioSynth::NoiseBurst(part + "noise", 0.05f, 41, 0.3f),
                                    AudioSynth::Tone(part + "thud", 150.0f, 0.08f, Waveform::Sine, 0.4f)});
        case Recipe::PiercingHit:
            return AudioSynth::Sweep(name, 1800.0f, 3200.0f, 0.07f, Waveform::Saw, 0.18f);
        case Recipe::MultiHit:
            return Notes(name, {kE5, kG5, kC6}, 0.045f, Waveform::Triangle, 0.25f);
        case Recipe::SniperHit:
            return AudioSynth::Mix(
                name, {AudioSynth::NoiseBurst(part + "crack", 0.04f, 51, 0.6f),
                       AudioSynth::Sweep(part + "snap", 1400.0f, 200.0f, 0.05f, Waveform::Square, 0.3f)});
        case Recipe::PoisonHit:
            return AudioSynth::Mix(
                name, {AudioSynth::NoiseBurst(part + "hiss", 0.3f, 61, 0.2f),
                       AudioSynth::Sweep(part + "wet", 260.0f, 180.0f, 0.12f, Waveform::Sine, 0.25f)});
        case Recipe::StunHit:
            // The ring lasts 0.35 and the bonk 0.08, so the quiet high tone carries on alone after
            // the strike.
            return AudioSynth::Mix(
                name, {AudioSynth::Sweep(part + "bonk", 420.0f, 220.0f, 0.08f, Waveform::Triangle, 0.4f),
                       AudioSynth::Tone(part + "ring", 1760.0f, 0.35f, Waveform::Sine, 0.12f)});
    }
    // Each recipe returns from its own case, so only a value outside the enum gets this plain
    // tone. With no default case, a compiler can warn when a new recipe has no case.
    return AudioSynth::Tone(name, kA4, 0.1f);
}

const std::vector<std::string>& SoundClipLibrary::BattleClipNames() {
    // Built once, on the first call, so the returned reference stays valid between calls. The
    // battle table in RegisterClips lists the same twelve names, and a new battle clip has to be
    // added to both.
    static const std::vector<std::string> names = {kHit,
                                                   kShot,
                                                   kUnitSpawn,
                                                   kUnitDie,
                                                   kTowerExplosion,
                                                   kFlipCube,
                                                   kGroundContact,
                                                   kHitPiercingShot,
                                                   kHitMultiShot,
                                                   kHitSniperFocus,
                                                   kHitPoisonMastery,
                                                   kHitStunChance};
    return names;
}

// The one place that ties configuration fields to recipes: a field left out here gets no clip from
// RegisterClips and no entry in ConfigClipNames. Names are copied as they are, empty or repeated,
// and the callers deal with that. When two fields share a name, the earlier pair decides the
// sound.
std::vector<std::pair<std::string, SoundClipLibrary::Recipe>> SoundClipLibrary::ConfigClips(
    const Data::SoundsConfig& c) {
    return {
        {c.ButtonClick, Recipe::Click},         {c.ArrowClick, Recipe::ArrowClick},
        {c.OpenScreen, Recipe::OpenScreen},     {c.OpenWindow, Recipe::OpenWindow},
        {c.CardClick, Recipe::CardClick},       {c.CardsAppear, Recipe::CardsAppear},
        {c.UpgradeBtn, Recipe::Upgrade},        {c.RewardCell, Recipe::RewardCell},
        {c.AnimationEnd, Recipe::AnimationEnd}, {c.ReceiveExp1, Recipe::ReceiveExp},
        {c.BattleWin, Recipe::BattleWin},       {c.BattleLose, Recipe::BattleLose},
        {c.ChestFall, Recipe::ChestFall},       {c.ChestThrowXP, Recipe::ChestThrow},
        {c.ChestOpen, Recipe::ChestOpen},       {c.ChestDrop, Recipe::ChestDrop},
        {c.PointEnable, Recipe::PointEnable},   {c.Cloud, Recipe::Cloud},
        {c.Ambient, Recipe::Ambient},           {c.BattleMusic, Recipe::BattleMusic},
    };
}

std::vector<std::string> SoundClipLibrary::ConfigClipNames(const Data::SoundsConfig& config) {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : ConfigClips(config)) {
        // Only empty names are dropped; a name shared by two fields appears twice.
        if (!name.empty()) {
            names.push_back(name);
        }
    }
    return names;
}

bool SoundClipLibrary::RegisterOne(const std::string& name, Recipe recipe) {
    // Checked before Make, so no clip is synthesised just to be thrown away. It also means a
    // second RegisterClips with the same configuration makes nothing and returns 0.
    if (name.empty() || engine::Resources::Contains(name)) {
        return false;
    }
    // Stored as AudioClipPtr, the type Find asks for; the two have to stay the same.
    engine::Resources::Register<AudioClipPtr>(name, Make(name, recipe));
    return true;
}

// Counts the clips made, not the names seen. With none of the names taken, a null configuration
// gives 12, and one with twenty distinct, non-empty names that match no battle name gives 32.
int SoundClipLibrary::RegisterClips(const Data::SoundsConfig* config) {
    int made = 0;
    if (config != nullptr) {
        for (const auto& [name, recipe] : ConfigClips(*config)) {
            made += RegisterOne(name, recipe) ? 1 : 0;
        }
    }
    // Registered after the configuration's clips, so a configuration field that uses a battle
    // name, such as "Hit", keeps that name with its own recipe.
    const std::pair<const char*, Recipe> battle[] = {
        {kHit, Recipe::Hit},
        {kShot, Recipe::Shot},
        {kUnitSpawn, Recipe::UnitSpawn},
        {kUnitDie, Recipe::UnitDie},
        {kTowerExplosion, Recipe::TowerExplosion},
        {kFlipCube, Recipe::FlipCube},
        {kGroundContact, Recipe::GroundContact},
        {kHitPiercingShot, Recipe::PiercingHit},
        {kHitMultiShot, Recipe::MultiHit},
        {kHitSniperFocus, Recipe::SniperHit},
        {kHitPoisonMastery, Recipe::PoisonHit},
        {kHitStunChance, Recipe::StunHit},
    };
    for (const auto& [name, recipe] : battle) {
        made += RegisterOne(name, recipe) ? 1 : 0;
    }
    return made;
}

AudioClipPtr SoundClipLibrary::Find(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    const AudioClipPtr* clip = engine::Resources::Load<AudioClipPtr>(name);
    // Load gives a pointer to the stored handle, or null for an unknown name, so it is tested
    // before the handle is copied out.
    return clip != nullptr ? *clip : nullptr;
}

}  // namespace Velto::Runeclash::Sounds
