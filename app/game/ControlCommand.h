#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runeclash {

// One line of the game's control channel (a script driving the game through its standard input):
//   click X Y          press and release the left mouse button at window pixel (X, Y), origin top left
//   drag X Y X2 Y2     press the left mouse button at (X, Y), move it to (X2, Y2) over a few frames, release
//   list               print the listing of the shown interactive elements now
//   time               print "time <game seconds> frame <frame>"
//   screenshot PATH    save the window as a PNG at the end of the frame
//   quit               stop the game
// Words are separated by blanks; a line may end in "\r".
class ControlCommand {
public:
    enum class Kind { Click, Drag, List, Time, Screenshot, Quit };

    Kind kind = Kind::List;
    int x = 0;
    int y = 0;
    int x2 = 0;  // a drag's end
    int y2 = 0;
    std::string path;

    // The command, or none with `error` saying what is wrong with the line.
    static std::optional<ControlCommand> Parse(std::string_view line, std::string& error);
};

}  // namespace runeclash
