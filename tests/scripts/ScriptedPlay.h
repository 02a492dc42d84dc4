#pragma once

// What the scripted window checks do with what the game lists and prints: a click at a listed element's
// centre, a test for a listed element by name, a rectangle the game's reports print and a count of the
// pixels in it that pass a test, and the amounts of a "granted" line.
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/PngFile.h"
#include "tests/scripts/ScriptedProcess.h"

namespace scripted {

inline void Click(ScriptedProcess& game, const Listed& e) {
    game.Send("click " + std::to_string(e.centerX()) + " " + std::to_string(e.centerY()));
}

inline std::function<bool(const Listed&)> Named(const std::string& screen, const std::string& name,
                                                bool interactable) {
    return [=](const Listed& e) {
        return e.screen == screen && e.name == name && e.interactable == interactable;
    };
}

// A rectangle in window pixels from the top left, as the reports print it ("X Y W H").
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int centerX() const { return x + width / 2; }
    int centerY() const { return y + height / 2; }
    std::string Describe() const {
        return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " +
               std::to_string(height);
    }
};

// Pixels in the box that pass the test.
template <class Test>
int Count(const engine::render::Image& image, const Box& box, Test test) {
    int count = 0;
    for (int y = std::max(0, box.y); y < std::min(image.height, box.y + box.height); ++y) {
        for (int x = std::max(0, box.x); x < std::min(image.width, box.x + box.width); ++x) {
            count += test(image.Pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// "granted Blue 70 Green 82 chest 1": the currencies and amounts before "chest", in order.
inline std::vector<std::pair<std::string, int>> Amounts(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    std::vector<std::pair<std::string, int>> amounts;
    std::string name;
    while (in >> name && name != "chest") {
        int value = 0;
        in >> value;
        amounts.emplace_back(name, value);
    }
    return amounts;
}

}  // namespace scripted
