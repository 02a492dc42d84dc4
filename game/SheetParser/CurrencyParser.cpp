/*
 * Turns each row into checked values and writes them to a copy of the round reward settings, which
 * replaces the real ones after the last row. A refusal part way through therefore changes nothing.
 * The code after each check relies on Refuse not returning, for instance when it reads the
 * currency found.
 */
#include "game/SheetParser/CurrencyParser.h"

#include <array>
#include <cctype>
#include <optional>
#include <string>

#include "game/SheetParser/SheetRules.h"

namespace GoogleSpreadsheets {

using Velto::Velto_Runeclash::Skills::TypeResource;

namespace {

// Compares the whole cell in lower case, so "GOLD" matches but " gold" with a leading space does
// not. Gives nothing when no name fits.
std::optional<TypeResource> CurrencyNamed(const std::string& text) {
    static constexpr std::array<std::pair<const char*, TypeResource>, 6> kNames = {{
        {"rubin", TypeResource::Rubin},
        {"gold", TypeResource::Gold},
        {"blue", TypeResource::Blue},
        {"green", TypeResource::Green},
        {"purple", TypeResource::Purple},
        {"yellow", TypeResource::Yellow},
    }};
    std::string lower;
    for (const char c : text) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char may hold for non-ASCII text.
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const auto& [name, type] : kNames) {
        if (lower == name) {
            return type;
        }
    }
    return std::nullopt;
}

}  // namespace

void CurrencyParser::Parse(const IGoogleSheetParser::Rows& rows) {
    const SheetRules rules(kSheet);
    if (rows.size() < 2) {
        return;
    }
    if (_balance.RoundReward == nullptr) {
        rules.Refuse(-1, -1, {}, "the balance has no round reward settings to write into");
    }
    Velto::Velto_Runeclash::RoundReward::RoundRewardConfig copy = *_balance.RoundReward;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& cells = rows[r];
        const int row = static_cast<int>(r);
        rules.NeedCells(row, cells, 6);
        const std::optional<TypeResource> currency = CurrencyNamed(cells[0]);
        if (!currency) {
            rules.Refuse(row, 0, cells, "no currency has this name");
        }
        int amounts[4] = {};
        for (int column = 1; column <= 4; ++column) {
            amounts[column - 1] = rules.Integer(row, cells, column);
            rules.AtLeast(row, cells, column, amounts[column - 1], 0);
        }
        // Equal ends are allowed and give a range of one value.
        if (amounts[2] > amounts[3]) {
            rules.Refuse(row, 3, cells, "the range's x lies above its y");
        }
        // Too large is tested before unreadable, so each gets its own message. Exactly 1e9 passes,
        // and a negative number is caught by the AtLeast check.
        const auto wave = SheetCells::Decimal(cells[5]);
        if (wave.read == SheetCells::Read::OutOfRange || (wave.ok() && wave.value > 1e9)) {
            rules.Refuse(row, 5, cells, "the number is not finite or out of range");
        }
        if (!wave.ok()) {
            rules.Refuse(row, 5, cells, "a number is needed");
        }
        rules.AtLeast(row, cells, 5, wave.value, 0.0);
        // A row "Gold, 5, 2, 1, 3, 0.5" arrives here as Gold with 5, 2, the range (1, 3) and 0.5.
        copy.SetValue(*currency, amounts[0], amounts[1], glm::ivec2(amounts[2], amounts[3]),
                      static_cast<float>(wave.value));
    }
    *_balance.RoundReward = std::move(copy);
}

}  // namespace GoogleSpreadsheets
