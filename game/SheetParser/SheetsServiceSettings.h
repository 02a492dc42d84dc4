#pragma once

#include <string>

namespace GoogleSpreadsheets {

// Where the balance spreadsheet is served from. Supplied with the build through the environment, never
// written in the code. The key is a secret: it is sent in a request header only.
struct SheetsServiceSettings {
    std::string url;                 // the service's base address, http:// or https://
    std::string spreadsheetId;       // 44 characters of letters, digits, '-' and '_'
    std::string apiKey;              // 39 characters of the same
    float timeLimitSeconds = 60.0f;  // the whole import, in real time
    int requestTimeoutMs = 20000;    // one sheet's request
};

}  // namespace GoogleSpreadsheets
