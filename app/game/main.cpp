#include <cstdlib>
#include <iostream>
#include <string>

#include "app/game/HeadlessDemo.h"

// For now the game runs a headless demo of the engine: runeclash [--seconds N] [--seed S] [--time-scale K]
int main(int argc, char** argv) {
    runeclash::HeadlessDemo::Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--seconds") {
            options.seconds = std::strtof(argv[i + 1], nullptr);
        } else if (flag == "--seed") {
            options.seed = std::strtoull(argv[i + 1], nullptr, 10);
        } else if (flag == "--time-scale") {
            options.timeScale = std::strtof(argv[i + 1], nullptr);
        } else {
            std::cerr << "unknown option " << flag << "\n";
            return 2;
        }
    }
    return runeclash::HeadlessDemo::Run(options, std::cout);
}
