/*
 * Turns the authored JSON into an EraScreensLayout, or supplies a fixed one from BuiltIn. FromJson
 * walks the document section by section with small helpers: Field finds a member, List and Text
 * check its type, and Fail throws on the first problem. Each helper is given the full path of the
 * value, so an error points at the exact entry. A layout is returned only after all sections have
 * passed, so callers never receive a partly filled one.
 */
#include "game/Templates/EraScreensLayout.h"

#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/Templates/AuthoredJsonFile.h"

namespace {

// The value is printed as JSON, giving messages such as: field "eras[2].tower" = 5 is not a text.
// Being noreturn, it lets the helpers carry on below a check as if the check had passed.
[[noreturn]] void Fail(const std::string& file, const std::string& field, const nlohmann::json& value,
                       const std::string& why) {
    throw std::invalid_argument(file + ": field \"" + field + "\" = " + value.dump() + " " + why);
}

// The key is what is looked up, while field is the full path used in messages. The result refers
// into the given document, so it is valid only as long as that document lives.
const nlohmann::json& Field(const nlohmann::json& json, const std::string& key, const std::string& file,
                            const std::string& field) {
    // Without this test a non-object would be reported as a missing member, since find gives end()
    // for it. If stageCells is 5, the message names stageCells.left but shows the 5 that was found
    // in its parent's place.
    if (!json.is_object()) {
        Fail(file, field, json, "is not an object");
    }
    const auto it = json.find(key);
    if (it == json.end()) {
        // There is no value to show, so the message prints null.
        Fail(file, field, nullptr, "is missing");
    }
    return *it;
}

// Numbers and booleans are not converted to text, and an empty text is accepted.
std::string Text(const nlohmann::json& json, const std::string& file, const std::string& field) {
    if (!json.is_string()) {
        Fail(file, field, json, "is not a text");
    }
    return json.get<std::string>();
}

// Sets a lower bound only: extra entries pass and are kept by the callers that loop over the whole
// list. With atLeast 0 just the type is checked. The last argument is used in the message alone.
const nlohmann::json& List(const nlohmann::json& json, const std::string& file, const std::string& field,
                           int atLeast, const std::string& what) {
    if (!json.is_array()) {
        Fail(file, field, json, "is not a list");
    }
    if (static_cast<int>(json.size()) < atLeast) {
        Fail(file, field, json,
             "holds " + std::to_string(json.size()) + " entries, fewer than the " + std::to_string(atLeast) +
                 " " + what);
    }
    return json;
}

EraScreensLayout::CellSprites Cells(const nlohmann::json& json, const std::string& file,
                                    const std::string& field) {
    const nlohmann::json& list = List(json, file, field, 3, "states (passed, current, later)");
    // List has already refused fewer than three, so a different size here can only mean more. The
    // array has exactly three places: 0 passed, 1 current, 2 later.
    if (list.size() != 3) {
        Fail(file, field, json, "holds more than the three states (passed, current, later)");
    }
    EraScreensLayout::CellSprites cells;
    for (std::size_t i = 0; i < 3; ++i) {
        cells[i] = Text(list[i], file, field + "[" + std::to_string(i) + "]");
    }
    return cells;
}

// The settings store's parameters the rows may name, and the kind each is shown as.
const std::map<std::string, EraScreensLayout::RowKind>& RowKinds() {
    using Kind = EraScreensLayout::RowKind;
    // Built once, on the first call. Each key fixes the kind its row must have, so a new setting
    // needs an entry here before a file may name it.
    static const std::map<std::string, Kind> kinds = {
        {"SoundVolume", Kind::Slider},  {"MusicVolume", Kind::Slider}, {"OnSounds", Kind::Toggle},
        {"OnMusic", Kind::Toggle},      {"OnVibration", Kind::Toggle}, {"OnDamageText", Kind::Toggle},
        {"OnHealthbars", Kind::Toggle}, {"Tutorial", Kind::Toggle}};
    return kinds;
}

}  // namespace

// Holds four islands, four eras and five packs of four sprites. These counts are fixed and are not
// compared with an eraCount or diceCount, unlike those of a file.
EraScreensLayout EraScreensLayout::BuiltIn() {
    EraScreensLayout layout;
    layout.islands = {{"Icon/paw", "Icon/lock"},
                      {"Icon/flag", "Icon/lock"},
                      {"Icon/shield", "Icon/lock"},
                      {"Icon/rocket", "Icon/lock"}};
    layout.leftCell = {"StageCell/LeftPassed", "StageCell/LeftCurrent", "StageCell/LeftLater"};
    layout.middleCell = {"StageCell/MiddlePassed", "StageCell/MiddleCurrent", "StageCell/MiddleLater"};
    layout.rightCell = {"StageCell/RightPassed", "StageCell/RightCurrent", "StageCell/RightLater"};
    layout.eras = {{"Icon/home", "Icon/paw", "Stone walls and clubs: the first tribes defend their land."},
                   {"Icon/flag", "Icon/users", "Sand, spears and chariots: the river kingdom rises."},
                   {"Icon/shield", "Icon/user", "Castles and knights hold the hills."},
                   {"Icon/rocket", "Icon/bolt", "Steel towers and rifles: the modern age is here."}};
    for (const char* colour : {"blue", "green", "purple", "yellow", "teal"}) {
        // For blue this gives menu_blue_1_1, menu_blue_1_2, menu_blue_1_3 and menu_blue_3_3, one
        // sprite for each of the four eras.
        const std::string menu = std::string("menu_") + colour + "_";
        layout.packs.push_back({menu + "1_1", menu + "1_2", menu + "1_3", menu + "3_3"});
    }
    layout.settingsRows = {
        {"SoundVolume", "SOUND", RowKind::Slider},       {"MusicVolume", "MUSIC", RowKind::Slider},
        {"OnSounds", "SOUNDS", RowKind::Toggle},         {"OnMusic", "MUSIC ON", RowKind::Toggle},
        {"OnVibration", "VIBRATION", RowKind::Toggle},   {"OnDamageText", "DAMAGE TEXT", RowKind::Toggle},
        {"OnHealthbars", "HEALTH BARS", RowKind::Toggle}};
    return layout;
}

EraScreensLayout EraScreensLayout::FromJson(const nlohmann::json& json, int eraCount, int diceCount,
                                            const std::string& file) {
    if (!json.is_object()) {
        Fail(file, "(root)", json, "is not an object");
    }
    EraScreensLayout layout;
    // The list may be longer than eraCount, and the loop then keeps the extra islands too. The
    // eras below are treated the same way.
    const nlohmann::json& islands =
        List(Field(json, "islands", file, "islands"), file, "islands", eraCount, "eras");
    for (std::size_t i = 0; i < islands.size(); ++i) {
        const std::string at = "islands[" + std::to_string(i) + "]";
        layout.islands.push_back(
            {Text(Field(islands[i], "active", file, at + ".active"), file, at + ".active"),
             Text(Field(islands[i], "locked", file, at + ".locked"), file, at + ".locked")});
    }
    const nlohmann::json& cells = Field(json, "stageCells", file, "stageCells");
    layout.leftCell = Cells(Field(cells, "left", file, "stageCells.left"), file, "stageCells.left");
    layout.middleCell = Cells(Field(cells, "middle", file, "stageCells.middle"), file, "stageCells.middle");
    layout.rightCell = Cells(Field(cells, "right", file, "stageCells.right"), file, "stageCells.right");

    const nlohmann::json& eras = List(Field(json, "eras", file, "eras"), file, "eras", eraCount, "eras");
    for (std::size_t i = 0; i < eras.size(); ++i) {
        const std::string at = "eras[" + std::to_string(i) + "]";
        layout.eras.push_back(
            {Text(Field(eras[i], "tower", file, at + ".tower"), file, at + ".tower"),
             Text(Field(eras[i], "people", file, at + ".people"), file, at + ".people"),
             Text(Field(eras[i], "description", file, at + ".description"), file, at + ".description")});
    }
    // Two bounds apply: at least diceCount packs, and in each pack at least eraCount sprites. With
    // 5 dice and 4 eras, a second pack of three sprites fails at packs[1].
    const nlohmann::json& packs = List(Field(json, "packs", file, "packs"), file, "packs", diceCount, "dice");
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const std::string at = "packs[" + std::to_string(i) + "]";
        const nlohmann::json& sprites = List(packs[i], file, at, eraCount, "eras");
        std::vector<std::string> pack;
        for (std::size_t s = 0; s < sprites.size(); ++s) {
            pack.push_back(Text(sprites[s], file, at + "[" + std::to_string(s) + "]"));
        }
        layout.packs.push_back(std::move(pack));
    }
    const nlohmann::json& rows =
        List(Field(json, "settingsRows", file, "settingsRows"), file, "settingsRows", 0, "");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string at = "settingsRows[" + std::to_string(i) + "]";
        SettingsRow row;
        row.key = Text(Field(rows[i], "key", file, at + ".key"), file, at + ".key");
        row.title = Text(Field(rows[i], "title", file, at + ".title"), file, at + ".title");
        const std::string kind = Text(Field(rows[i], "kind", file, at + ".kind"), file, at + ".kind");
        // The key is judged before the kind, so a row with both wrong is reported for its key.
        const auto known = RowKinds().find(row.key);
        if (known == RowKinds().end()) {
            // Indexing a const json by name requires the member to exist, which the Field call
            // above has already established.
            Fail(file, at + ".key", rows[i]["key"], "is no setting");
        }
        if (kind != "slider" && kind != "toggle") {
            Fail(file, at + ".kind", rows[i]["kind"], "is neither \"slider\" nor \"toggle\"");
        }
        // Just two spellings get past the check above, so whatever is not slider is toggle.
        row.kind = kind == "slider" ? RowKind::Slider : RowKind::Toggle;
        // The file repeats the kind but cannot change it: MusicVolume with "toggle" is refused as
        // a number that needs "slider".
        if (row.kind != known->second) {
            Fail(file, at + ".kind", rows[i]["kind"],
                 std::string("does not suit the setting, a ") +
                     (known->second == RowKind::Slider ? "number (\"slider\")" : "switch (\"toggle\")"));
        }
        // Rows keep the order of the file, and a key listed twice gives two rows.
        layout.settingsRows.push_back(std::move(row));
    }
    return layout;
}

// Does not turn to BuiltIn by itself; a caller that wants the fixed layout has to choose it. The
// full path is passed on so that errors name the file actually read.
EraScreensLayout EraScreensLayout::LoadFromAssets(const std::filesystem::path& assetsDir, int eraCount,
                                                  int diceCount) {
    const std::filesystem::path path = assetsDir / kFile;
    return FromJson(AuthoredJsonFile::Read(path), eraCount, diceCount, path.string());
}
