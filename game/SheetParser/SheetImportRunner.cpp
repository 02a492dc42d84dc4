/*
 * Runs the asynchronous import to its end on the calling thread by stepping a private world until
 * the task completes. Standard exceptions from setup, download or parsing become one line in the
 * report and a false result.
 */
#include "game/SheetParser/SheetImportRunner.h"

#include <chrono>
#include <exception>
#include <thread>

#include "engine/core/World.h"
#include "game/SheetParser/GoogleSheetsImporter.h"
#include "game/SheetParser/RuneclashParser.h"
#include "game/SheetParser/SkillBuyCostParser.h"

namespace GoogleSpreadsheets {

bool SheetImportRunner::Run(const std::shared_ptr<Velto::Runeclash::Data::GameBalance>& balance,
                            ESheet sheets, std::ostream& report) {
    constexpr float kFrame = 0.01f;
    try {
        // Declared before the task, so it is destroyed after it; the task keeps only a pointer to
        // the parser.
        RuneclashParser parser(balance, std::make_shared<SkillBuyCostParser>(balance));
        engine::World world;
        GoogleSheetsImporter::Init();
        engine::async::Task<> import = GoogleSheetsImporter::DownloadAndParseSheet(&parser, sheets);
        // Frames of real length, so that the import's time limit is one of real time.
        while (!import.IsCompleted()) {
            // Matches kFrame: 10 ms is 0.01 s, so change both together.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            world.StepFrames(1, kFrame);
        }
        import.Result();
        return true;
    } catch (const std::exception& error) {
        report << error.what() << "\n";
        return false;
    }
}

}  // namespace GoogleSpreadsheets
