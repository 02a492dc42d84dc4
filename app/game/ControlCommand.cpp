/*
 * Parses one text line into a ControlCommand. Words splits the line, the first word picks the
 * verb, and the branch for that verb checks the word count before it uses an argument. A refused
 * line gives nullopt with the reason in error; on success error is left untouched.
 */
#include "app/game/ControlCommand.h"

#include <charconv>
#include <vector>

namespace runeclash {

namespace {

// The words are views into line, not copies, so they are good only while its text lives. Runs of
// blanks give no empty words, and counting "\r" as a blank drops the end of a CRLF line.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

// from_chars takes no leading blank or plus sign and reports overflow, and the end check refuses
// leftovers: "12" passes, "12px" and "1.5" do not. "-3" parses but fails the range check, with out
// already written.
bool ParsePixel(std::string_view word, int& out) {
    const auto [end, status] = std::from_chars(word.data(), word.data() + word.size(), out);
    return status == std::errc() && end == word.data() + word.size() && out >= 0;
}

}  // namespace

std::optional<ControlCommand> ControlCommand::Parse(std::string_view line, std::string& error) {
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) {
        error = "empty command";
        return std::nullopt;
    }
    const std::string_view verb = words.front();
    const auto plain = [&](Kind kind) -> std::optional<ControlCommand> {
        if (words.size() != 1) {
            error = std::string(verb) + " takes no arguments";
            return std::nullopt;
        }
        ControlCommand command;
        command.kind = kind;
        return command;
    };
    if (verb == "list") {
        return plain(Kind::List);
    }
    if (verb == "time") {
        return plain(Kind::Time);
    }
    if (verb == "quit") {
        return plain(Kind::Quit);
    }
    if (verb == "click") {
        ControlCommand command;
        command.kind = Kind::Click;
        // The count is tested first, so that short-circuiting keeps words[1] and words[2] in
        // range.
        if (words.size() != 3 || !ParsePixel(words[1], command.x) || !ParsePixel(words[2], command.y)) {
            error = "click needs two whole pixel numbers from 0: click X Y";
            return std::nullopt;
        }
        return command;
    }
    if (verb == "drag") {
        ControlCommand command;
        command.kind = Kind::Drag;
        if (words.size() != 5 || !ParsePixel(words[1], command.x) || !ParsePixel(words[2], command.y) ||
            !ParsePixel(words[3], command.x2) || !ParsePixel(words[4], command.y2)) {
            error = "drag needs four whole pixel numbers from 0: drag X Y X2 Y2";
            return std::nullopt;
        }
        return command;
    }
    if (verb == "screenshot") {
        if (words.size() != 2) {
            error = "screenshot needs one path (without blanks)";
            return std::nullopt;
        }
        ControlCommand command;
        command.kind = Kind::Screenshot;
        command.path = std::string(words[1]);
        return command;
    }
    error = "unknown command '" + std::string(verb) +
            "' (click X Y, drag X Y X2 Y2, list, time, screenshot PATH, quit)";
    return std::nullopt;
}

}  // namespace runeclash
