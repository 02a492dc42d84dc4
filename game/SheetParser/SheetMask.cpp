/*
 * Turns the text of an option into a sheet mask. A text that is a whole number is taken as the
 * mask itself; otherwise it is split at commas and the flags of the named sheets are joined. Names
 * are compared in folded form, first with a fixed list and then with the importer's own sheet
 * names.
 */
#include "game/SheetParser/SheetMask.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

#include "game/SheetParser/GoogleSheetsImporter.h"
#include "game/SheetParser/SheetCells.h"

namespace GoogleSpreadsheets {

namespace {

// "Skill_Buy_Cost" and "skill buy-cost" both become "skillbuycost".
std::string Folded(const std::string& text) {
    std::string folded;
    for (const char c : text) {
        if (c != ' ' && c != '_' && c != '-') {
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return folded;
}

}  // namespace

ESheet SheetMask::Parse(const std::string& text) {
    // Reads the whole text, so "12" is Units and Dices (4 + 8), while "1,2" is no number and is
    // refused as a name.
    const auto number = SheetCells::Integer(text);
    if (number.ok()) {
        if (number.value < 0 || static_cast<std::uint32_t>(number.value) > kAll) {
            throw std::invalid_argument("--import-sheets: a mask lies between 0 and 127");
        }
        return static_cast<ESheet>(number.value);
    }
    static const struct {
        const char* flag;
        ESheet sheet;
    } kFlags[] = {{"battleexp", ESheet::BattleExp}, {"currency", ESheet::Currency},
                  {"units", ESheet::Units},         {"dices", ESheet::Dices},
                  {"dice", ESheet::Dices},          {"levels", ESheet::Levels},
                  {"towers", ESheet::Towers},       {"skillbuycost", ESheet::SkillBuyCost}};
    ESheet mask = ESheet::None;
    std::istringstream words(text);
    bool any = false;
    for (std::string word; std::getline(words, word, ',');) {
        const std::string folded = Folded(word);
        if (folded.empty()) {
            // Doubled or trailing commas are harmless, since empty words are skipped.
            continue;
        }
        any = true;
        if (folded == "all") {
            // The loop goes on, so an unknown word after "all" is still refused.
            mask = mask | static_cast<ESheet>(kAll);
            continue;
        }
        bool known = false;
        for (const auto& entry : kFlags) {
            known = known || folded == entry.flag;
            if (folded == entry.flag) {
                mask = mask | entry.sheet;
            }
        }
        // Adds spellings the list lacks, such as "Towers HP", folded to "towershp".
        for (const auto& sheet : GoogleSheetsImporter::Sheets()) {
            if (!known && folded == Folded(sheet.name)) {
                mask = mask | sheet.flag;
                known = true;
            }
        }
        if (!known) {
            throw std::invalid_argument(
                "--import-sheets: no sheet is called '" + word +
                "' (towers, battleexp, levels, units, dices, currency, skillbuycost, all "
                "or a number)");
        }
    }
    // Tells a text without names, such as ", ,", from "0", which is a valid empty mask.
    if (!any) {
        throw std::invalid_argument("--import-sheets needs sheet names or a number");
    }
    return mask;
}

}  // namespace GoogleSpreadsheets
