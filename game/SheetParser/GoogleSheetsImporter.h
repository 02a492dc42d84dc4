#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "game/SheetParser/ESheet.h"
#include "game/SheetParser/IGoogleSheetParser.h"
#include "game/SheetParser/SheetImport.h"
#include "game/SheetParser/SheetsServiceSettings.h"

namespace GoogleSpreadsheets {

// Downloads the balance spreadsheet's sheets and hands their rows to a parser. Static: one service per run.
//
// Each sheet of the mask, in the table's order, is fetched as GET <url>/<id>/<range>, the range being the
// sheet's name followed by "!A1:Z", percent-encoded; the key goes in the "X-Api-Key" header. The answer is
// {"rows": [[cell, ...], ...]}, cells texts or numbers; an empty row list skips the sheet.
class GoogleSheetsImporter {
public:
    static constexpr const char* kUrlVariable = "RUNECLASH_SHEETS_URL";
    static constexpr const char* kIdVariable = "RUNECLASH_SHEETS_ID";
    static constexpr const char* kKeyVariable = "RUNECLASH_SHEETS_KEY";
    static constexpr const char* kKeyHeader = "X-Api-Key";
    static constexpr std::size_t kIdLength = 44;
    static constexpr std::size_t kKeyLength = 39;

    struct Sheet {
        const char* name;
        ESheet flag;
    };
    // The order of import.
    static const std::array<Sheet, 7>& Sheets();

    // Reads the service settings from the three environment variables.
    static void Init();
    // Checks the settings and keeps them; bad or missing ones are kept as the reason the next download
    // fails with.
    static void Init(SheetsServiceSettings settings);
    // Forgets the service (as before any Init).
    static void Reset();

    // Fetches and parses the sheets of the mask, then calls the callback (when given). Fails with
    // SheetImportError when the service is missing or a fetch fails, stopping there; an error of the parser
    // (SheetParseError for a refused sheet) ends it too. Sheets parsed before stay written. The whole import
    // is stopped after the settings' time limit. A null parser fails the task with std::invalid_argument.
    static engine::async::Task<> DownloadAndParseSheet(IGoogleSheetParser* parser, ESheet sheetsUpdate,
                                                       std::function<void()> callback = {});

    // The start-up's seam: Init() from the environment, then the download with no callback.
    static SheetImport AsSheetImport();

    // "<name>!A1:Z" percent-encoded as one path segment.
    static std::string EncodedRange(const std::string& sheetName);
    // The rows of an answer; throws SheetImportError naming the sheet when it is not of the expected form.
    static IGoogleSheetParser::Rows ReadRows(const std::string& body, const std::string& sheetName);

private:
    static std::optional<SheetsServiceSettings>& Service();
    static std::string& InitError();
};

}  // namespace GoogleSpreadsheets
