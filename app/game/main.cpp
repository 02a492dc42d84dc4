#include <cstdlib>
#include <iostream>
#include <string>

#include "app/game/HeadlessDemo.h"
#include "app/game/RoundDemo.h"

// The game, headless: runeclash [--seconds N] [--seed S] [--assets DIR] [--data DIR]
// boots the game and plays rounds, printing the round events. The engine's own demo:
// runeclash --core-demo [--seconds N] [--seed S] [--time-scale K]
int main(int argc, char** argv) {
    bool coreDemo = false;
    runeclash::HeadlessDemo::Options core;
    runeclash::RoundDemo::Options game;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--core-demo") {
            coreDemo = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::cerr << "option " << flag << " needs a value\n";
            return 2;
        }
        const char* value = argv[++i];
        if (flag == "--seconds") {
            core.seconds = game.seconds = std::strtof(value, nullptr);
        } else if (flag == "--seed") {
            core.seed = game.seed = std::strtoull(value, nullptr, 10);
        } else if (flag == "--time-scale") {
            core.timeScale = std::strtof(value, nullptr);
        } else if (flag == "--assets") {
            game.assetsDir = value;
        } else if (flag == "--data") {
            game.dataDir = value;
        } else {
            std::cerr << "unknown option " << flag << "\n";
            return 2;
        }
    }
    return coreDemo ? runeclash::HeadlessDemo::Run(core, std::cout)
                    : runeclash::RoundDemo::Run(game, std::cout);
}
