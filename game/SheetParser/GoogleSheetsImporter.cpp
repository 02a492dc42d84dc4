/*
 * Fetches the selected sheets one at a time and hands each to the parser before requesting the
 * next. Init leaves behind either a checked service or the reason there is none, and
 * DownloadAndParseSheet starts from that result. For each sheet it builds the address with
 * EncodedRange, awaits the answer and turns the body into rows with ReadRows. The service and the
 * reason are static, so the latest Init or Reset decides for all callers.
 */
#include "game/SheetParser/GoogleSheetsImporter.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpError.h"
#include "game/SheetParser/SheetImportError.h"

namespace GoogleSpreadsheets {

namespace {

// The cast matters: isalnum is undefined for negative values, which a plain char can hold for
// bytes above 127.
bool InAlphabet(const std::string& text, std::size_t length) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
           });
}

// getenv gives null for an unset variable; it becomes an empty text, so Init needs one check for
// both unset and empty.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// Numbers keep their JSON spelling: 12 becomes "12", but 3.0 becomes "3.0", which
// SheetCells::Integer does not read as a whole number. Booleans, nulls and nested values throw,
// and ReadRows adds the position.
std::string CellText(const nlohmann::json& cell) {
    if (cell.is_string()) {
        return cell.get<std::string>();
    }
    if (cell.is_number_integer() || cell.is_number_unsigned() || cell.is_number_float()) {
        return cell.dump();
    }
    throw std::invalid_argument("a cell is neither a text nor a number");
}

}  // namespace

// The names go into the request path as they stand, and SheetMask also accepts them in folded
// form, so renaming one changes both.
const std::array<GoogleSheetsImporter::Sheet, 7>& GoogleSheetsImporter::Sheets() {
    static const std::array<Sheet, 7> kSheets = {{
        {"Towers HP", ESheet::Towers},
        {"Battle XP", ESheet::BattleExp},
        {"Levels", ESheet::Levels},
        {"Units", ESheet::Units},
        {"Dices", ESheet::Dices},
        {"Currency", ESheet::Currency},
        {"Skill_Buy_Cost", ESheet::SkillBuyCost},
    }};
    return kSheets;
}

// Empty means not ready; InitError then holds the reason. After a successful Init the service is
// set and the reason is empty.
std::optional<SheetsServiceSettings>& GoogleSheetsImporter::Service() {
    static std::optional<SheetsServiceSettings> service;
    return service;
}

std::string& GoogleSheetsImporter::InitError() {
    static std::string error = "the importer was not initialised";
    return error;
}

void GoogleSheetsImporter::Init() {
    SheetsServiceSettings settings;
    settings.url = Variable(kUrlVariable);
    settings.spreadsheetId = Variable(kIdVariable);
    settings.apiKey = Variable(kKeyVariable);
    Init(std::move(settings));
}

void GoogleSheetsImporter::Init(SheetsServiceSettings settings) {
    // Dropped first, so that a failed Init cannot leave earlier settings in use.
    Service().reset();
    std::string error;
    // The checks form one chain, so only the first problem is reported.
    if (settings.url.empty()) {
        error = std::string("no service address (set ") + kUrlVariable + ")";
    } else if (settings.spreadsheetId.empty()) {
        error = std::string("no spreadsheet id (set ") + kIdVariable + ")";
    } else if (settings.apiKey.empty()) {
        error = std::string("no service key (set ") + kKeyVariable + ")";
    } else if (!InAlphabet(settings.spreadsheetId, kIdLength)) {
        error = std::string(kIdVariable) + " must be " + std::to_string(kIdLength) +
                " letters, digits, '-' or '_'";
    } else if (!InAlphabet(settings.apiKey, kKeyLength)) {
        // The value is never quoted: it is a secret.
        error = std::string(kKeyVariable) + " must be " + std::to_string(kKeyLength) +
                " letters, digits, '-' or '_'";
    }
    InitError() = error;
    if (error.empty()) {
        // The download puts its own "/" after the address, so an address ending in "/api//" is
        // kept as "/api".
        while (!settings.url.empty() && settings.url.back() == '/') {
            settings.url.pop_back();
        }
        Service() = std::move(settings);
    }
}

void GoogleSheetsImporter::Reset() {
    Service().reset();
    InitError() = "the importer was not initialised";
}

SheetImport GoogleSheetsImporter::AsSheetImport() {
    return [](IGoogleSheetParser* parser, ESheet sheets) {
        // The environment is read again at every call, replacing settings passed to the other
        // Init.
        Init();
        return DownloadAndParseSheet(parser, sheets);
    };
}

// Works byte by byte; "Towers HP" gives "Towers%20HP%21A1%3AZ".
std::string GoogleSheetsImporter::EncodedRange(const std::string& sheetName) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const std::string range = sheetName + "!A1:Z";
    std::string encoded;
    for (const char c : range) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            // The high four bits give the first digit and the low four the second: '!' is 0x21,
            // hence "%21".
            encoded += kHex[u >> 4];
            encoded += kHex[u & 15];
        }
    }
    return encoded;
}

IGoogleSheetParser::Rows GoogleSheetsImporter::ReadRows(const std::string& body,
                                                        const std::string& sheetName) {
    // With exceptions switched off, malformed text gives a discarded value, so it is reported as a
    // SheetImportError like other bad answers.
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    const std::string where = "\"" + sheetName + "\": ";
    if (answer.is_discarded() || !answer.is_object()) {
        throw SheetImportError(where + "the answer is not a JSON object");
    }
    const auto rows = answer.find("rows");
    if (rows == answer.end() || !rows->is_array()) {
        throw SheetImportError(where + "the answer has no \"rows\" list");
    }
    IGoogleSheetParser::Rows result;
    result.reserve(rows->size());
    for (std::size_t r = 0; r < rows->size(); ++r) {
        const nlohmann::json& row = (*rows)[r];
        if (!row.is_array()) {
            throw SheetImportError(where + "row " + std::to_string(r) + " is not a list of cells");
        }
        // Rows may differ in length, and an empty one is kept, so row numbers in later messages
        // still match the answer.
        std::vector<std::string> cells;
        cells.reserve(row.size());
        for (std::size_t c = 0; c < row.size(); ++c) {
            try {
                cells.push_back(CellText(row[c]));
            } catch (const std::invalid_argument& error) {
                throw SheetImportError(where + "row " + std::to_string(r) + ", column " + std::to_string(c) +
                                       ": " + error.what());
            }
        }
        result.push_back(std::move(cells));
    }
    return result;
}

// The parser is held as a bare pointer and used after each wait, so it must outlive the task.
engine::async::Task<> GoogleSheetsImporter::DownloadAndParseSheet(IGoogleSheetParser* parser,
                                                                  ESheet sheetsUpdate,
                                                                  std::function<void()> callback) {
    if (parser == nullptr) {
        throw std::invalid_argument("GoogleSheetsImporter: no parser to hand the sheets to");
    }
    if (!Service()) {
        throw SheetImportError(InitError());
    }
    // A copy, because Init or Reset may change the shared service while this coroutine is
    // suspended.
    const SheetsServiceSettings service = *Service();
    // One deadline covers all sheets: a slow fetch leaves less time for those after it.
    const float deadline = engine::Time::realtimeSinceStartup() + service.timeLimitSeconds;
    for (const Sheet& sheet : Sheets()) {
        // HasSheet holds for None with every mask, hence the separate test.
        if (!HasSheet(sheetsUpdate, sheet.flag) || sheet.flag == ESheet::None) {
            continue;
        }
        const float left = deadline - engine::Time::realtimeSinceStartup();
        if (left <= 0.0f) {
            throw SheetImportError("stopped after " +
                                   std::to_string(static_cast<int>(service.timeLimitSeconds)) +
                                   " s, before \"" + std::string(sheet.name) + "\"");
        }
        engine::net::HttpRequest request;
        request.url = service.url + "/" + service.spreadsheetId + "/" + EncodedRange(sheet.name);
        request.headers = {{kKeyHeader, service.apiKey}, {"Accept", "application/json"}};
        // The shorter of the request's own limit and the time left, in milliseconds. With 2.5 s
        // left and a limit of 10000 the request gets 2500; with 0.0004 s left the cast gives 0,
        // which is raised to 1.
        request.timeoutMs = std::max(1, std::min(service.requestTimeoutMs, static_cast<int>(left * 1000.0f)));
        engine::net::HttpResponse response;
        try {
            engine::async::Task<engine::net::HttpResponse> fetch = engine::net::HttpClient::Get(request);
            response = co_await fetch;
        } catch (const engine::net::HttpError& error) {
            // Only HttpError is turned into an import error naming the sheet; other exceptions
            // leave the task as they are.
            throw SheetImportError("\"" + std::string(sheet.name) + "\" was not fetched: " + error.what());
        }
        if (response.status != 200) {
            throw SheetImportError("\"" + std::string(sheet.name) +
                                   "\" was not fetched: the service answered " +
                                   std::to_string(response.status));
        }
        IGoogleSheetParser::Rows rows = ReadRows(response.body, sheet.name);
        // LevelParser refuses a sheet without levels, so passing on an empty list could end the
        // whole import.
        if (rows.empty()) {
            continue;
        }
        parser->Parse(rows, sheet.flag);
    }
    // Reached only when no sheet failed. Calling an empty std::function would throw, hence the
    // test.
    if (callback) {
        callback();
    }
}

}  // namespace GoogleSpreadsheets
