/*
 * Turns the spell book's authored JSON into a SpellBookLayout, checking each value as it is read
 * and stopping at the first one refused. LoadFromAssets reads the file and passes it to FromJson,
 * which reads the plain texts itself and leaves each animation clip to Clip. The file name and a
 * field path such as "openClip.events[1].time" travel along solely to make the error messages
 * exact.
 */
#include "game/Templates/SpellBookLayout.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/Templates/AuthoredJsonFile.h"
#include "game/UI/SpellBook/OpenSkillPanel.h"

namespace {

using Fields = AuthoredJsonFile;

// A missing key leaves the default from the struct in place. A key that is present must hold a
// valid text, so a wrong value is reported, not replaced by the default.
void OptionalText(const nlohmann::json& json, const std::string& key, const std::string& file,
                  std::string& into) {
    if (const auto it = json.find(key); it != json.end()) {
        into = Fields::Text(*it, file, key);
    }
}

// The clip's name comes from the caller, not from the JSON; `field` is the path that starts each
// error message.
engine::anim::AnimationClip Clip(const nlohmann::json& json, const std::string& name, const std::string& file,
                                 const std::string& field) {
    if (!json.is_object()) {
        Fields::Fail(file, field, json, "is not an object");
    }
    engine::anim::AnimationClip clip;
    clip.name = name;
    clip.length = Fields::Number(Fields::Field(json, "length", file, field + ".length"), file,
                                 field + ".length", 0.01f);
    // The list itself is required but may be empty, which gives a clip without events.
    const nlohmann::json& events = Fields::Field(json, "events", file, field + ".events");
    if (!events.is_array()) {
        Fields::Fail(file, field + ".events", events, "is not a list");
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string at = field + ".events[" + std::to_string(i) + "]";
        const nlohmann::json& event = events[i];
        if (!event.is_object()) {
            Fields::Fail(file, at, event, "is not an object");
        }
        engine::anim::AnimationEvent parsed;
        parsed.time =
            Fields::Number(Fields::Field(event, "time", file, at + ".time"), file, at + ".time", 0.0f);
        parsed.function =
            Fields::Text(Fields::Field(event, "function", file, at + ".function"), file, at + ".function");
        // The event joins the clip before the check, because the panel judges the clip as a whole,
        // with its name and length already set. Checking after each addition lets the error point
        // at the event that broke it: if the second is refused, the path ends in "events[1]".
        clip.events.push_back(parsed);
        std::string why;
        if (!Velto::Runeclash::UI::OpenSkillPanel::IsPlayable(clip, &why)) {
            Fields::Fail(file, at, event, why);
        }
    }
    return clip;
}

}  // namespace

SpellBookLayout SpellBookLayout::FromJson(const nlohmann::json& json, const std::string& file) {
    // Checked first because a key search in a JSON value that isn't an object finds nothing, and
    // the optional texts would silently keep their defaults.
    if (!json.is_object()) {
        Fields::Fail(file, "(root)", json, "is not an object");
    }
    SpellBookLayout layout;
    OptionalText(json, "title", file, layout.title);
    OptionalText(json, "buyLabel", file, layout.buyLabel);
    OptionalText(json, "freeLabel", file, layout.freeLabel);
    OptionalText(json, "nextButtonText", file, layout.nextButtonText);
    OptionalText(json, "nextButtonLastPageText", file, layout.nextButtonLastPageText);
    OptionalText(json, "openAudioClip", file, layout.openAudioClip);
    OptionalText(json, "upgradeAudioClip", file, layout.upgradeAudioClip);
    layout.slotConfig = Velto::Velto_Runeclash::Skills::SkillBookSlotConfig::FromJson(
        Fields::Field(json, "slots", file, "slots"), file);
    const nlohmann::json& pages = Fields::Field(json, "helpPages", file, "helpPages");
    if (!pages.is_array() || pages.empty()) {
        Fields::Fail(file, "helpPages", pages, "is not a list of at least one page");
    }
    // Pages keep the order of the file.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string at = "helpPages[" + std::to_string(i) + "]";
        if (!pages[i].is_object()) {
            Fields::Fail(file, at, pages[i], "is not an object");
        }
        layout.helpPages.push_back(
            {Fields::Text(Fields::Field(pages[i], "title", file, at + ".title"), file, at + ".title"),
             Fields::Text(Fields::Field(pages[i], "text", file, at + ".text"), file, at + ".text")});
    }
    // The panel's own state names become the clip names, so the JSON never has to repeat them.
    layout.openClip = Clip(Fields::Field(json, "openClip", file, "openClip"),
                           Velto::Runeclash::UI::OpenSkillPanel::kOpenState, file, "openClip");
    layout.upgradeClip = Clip(Fields::Field(json, "upgradeClip", file, "upgradeClip"),
                              Velto::Runeclash::UI::OpenSkillPanel::kUpgradeState, file, "upgradeClip");
    return layout;
}

SpellBookLayout SpellBookLayout::LoadFromAssets(const std::filesystem::path& assetsDir) {
    const std::filesystem::path path = assetsDir / kFile;
    // Passes the full path, so errors name the file actually read and not the relative default.
    return FromJson(AuthoredJsonFile::Read(path), path.string());
}
