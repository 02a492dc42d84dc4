#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"
#include "game/Skills/SkillBookSlotConfig.h"

// The authored data of the spell book (assets/ui/spell_book.json): the slot art per skill category, the help
// pages, the open panel's two clips (their lengths and event times) and its sounds.
struct SpellBookLayout {
    static constexpr const char* kFile = "ui/spell_book.json";

    struct HelpPage {
        std::string title;
        std::string text;
    };

    std::string title = "SPELL BOOK";
    std::string buyLabel = "BUY";
    std::string freeLabel = "FREE";
    Velto::Velto_Runeclash::Skills::SkillBookSlotConfig slotConfig;
    std::vector<HelpPage> helpPages;
    std::string nextButtonText = "NEXT";
    std::string nextButtonLastPageText = "GOT IT";
    engine::anim::AnimationClip openClip;
    engine::anim::AnimationClip upgradeClip;
    std::string openAudioClip;
    std::string upgradeAudioClip;

    // Everything is required except the labels and sounds. Refused with std::invalid_argument naming the
    // file, the field and the value: a slot art list without a category or with one twice, no help page, a
    // clip event that calls no step of the open panel or lies outside its clip, a value of the wrong kind.
    static SpellBookLayout FromJson(const nlohmann::json& json, const std::string& file = kFile);
    // The file under the assets folder; a missing or unreadable file raises std::invalid_argument naming it.
    static SpellBookLayout LoadFromAssets(const std::filesystem::path& assetsDir);
};
