/*
 * Runs one line of text as a command on the driver and returns the outcome as JSON. RunCommand
 * takes the first word, finds it in COMMANDS and hands the rest of the line to that entry's
 * function, which reads its arguments in order and then calls the driver. Functions with nothing
 * to report return an empty object. Failures travel as exceptions up to RunCommand, which turns
 * them into an object with an "error" text.
 */
#include "drive/Commands.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "drive/Driver.h"
#include "platform/system/Strings.h"

namespace twofold {
namespace {

// Thrown when the arguments do not fit the command's form, and answered with its usage. It carries
// no message and is not a std::exception, so it needs its own handler.
struct BadArguments {};

// What follows a command's name.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(line) {}

    // Gives an empty word at the end of the line, which the number readers and Down() then have to
    // refuse or parse. Only one space after the word is removed, so "text  hi" with two spaces
    // leaves " hi" for Type.
    std::string_view Word() {
        const std::size_t start = std::min(rest_.find_first_not_of(' '), rest_.size());
        const std::size_t end = std::min(rest_.find(' ', start), rest_.size());
        const std::string_view word = rest_.substr(start, end - start);
        rest_.remove_prefix(std::min(end + 1, rest_.size()));
        return word;
    }

    float Number() { return Required(Strings::ParseFloat(Word())); }
    int Integer() { return Required(Strings::ParseInt(Word())); }

    // Whether the next word is "down" rather than "up".
    bool Down() {
        const std::string_view word = Word();
        if (word != "down" && word != "up") throw BadArguments();
        return word == "down";
    }

    std::string_view untrimmedRest() const { return rest_; }
    std::string_view rest() const { return Strings::Trim(rest_); }
    bool empty() const { return rest().empty(); }

    // Called before the driver is touched, so that a line with surplus words has no effect.
    void End() const {
        if (!empty()) throw BadArguments();
    }

private:
    template <typename T>
    static T Required(std::optional<T> value) {
        if (!value) throw BadArguments();
        return *value;
    }

    // A view into the caller's line, as are the words taken from it, so the line must outlive
    // them.
    std::string_view rest_;
};

void SetKey(Driver& driver, Key key, bool down) {
    down ? driver.KeyDown(key) : driver.KeyUp(key);
}

JsonObject Step(Driver& driver, Arguments& arguments) {
    const int frames = arguments.Integer();
    arguments.End();
    if (frames < 0) throw BadArguments();
    driver.Step(frames);
    return {};
}

JsonObject PressKey(Driver& driver, Arguments& arguments) {
    const bool down = arguments.Down();
    const std::optional<Key> key = KeyNamed(arguments.rest());
    // A wrong name is not wrong usage, so this goes out with its own message. The name is the
    // whole rest of the line and may contain spaces.
    if (!key) throw std::invalid_argument(fmt::format("There is no key named \"{}\"", arguments.rest()));
    SetKey(driver, *key, down);
    return {};
}

JsonObject Pointer(Driver& driver, Arguments& arguments) {
    // Braces guarantee that X is read before Y; as arguments in parentheses the two calls could
    // run in either order.
    const Vec2 position{arguments.Number(), arguments.Number()};
    const bool movesOnly = arguments.empty();
    const bool down = !movesOnly && arguments.Down();
    // Only "right" may follow the direction; an empty rest means the left button. In "pointer 10
    // 20 right" the word is taken by Down(), which refuses it.
    const bool right = arguments.rest() == "right";
    if (!right) arguments.End();

    // Moving comes first, so that the button changes at the new position.
    driver.MovePointer(position);
    if (!movesOnly) SetKey(driver, right ? Key::MouseRight : Key::MouseLeft, down);
    return {};
}

JsonObject Wheel(Driver& driver, Arguments& arguments) {
    const float notches = arguments.Number();
    arguments.End();
    driver.TurnWheel(notches);
    return {};
}

JsonObject Type(Driver& driver, Arguments& arguments) {
    driver.Type(std::string(arguments.untrimmedRest()));
    return {};
}

JsonObject Dialog(Driver& driver, Arguments& arguments) {
    // A relative path is resolved against this process's working directory; without a path the
    // answer is an empty list.
    driver.AnswerDialog(arguments.empty() ? std::vector<std::filesystem::path>()
                                          : std::vector{std::filesystem::absolute(arguments.rest())});
    return {};
}

JsonObject State(Driver& driver, Arguments& arguments) {
    arguments.End();
    return driver.State();
}

JsonObject Floors(Driver& driver, Arguments& arguments) {
    arguments.End();
    return {{"floors", driver.Floors()}};
}

JsonObject Play(Driver& driver, Arguments& arguments) {
    if (arguments.empty()) throw BadArguments();
    driver.Play(arguments.rest());
    return {};
}

JsonObject Texts(Driver& driver, Arguments& arguments) {
    arguments.End();
    JsonArray texts;
    for (const VisibleText& text : driver.Texts()) {
        texts.push_back(
            JsonObject{{"text", text.text}, {"x", text.centre.x}, {"y", text.centre.y}, {"fits", text.fits}});
    }
    return {{"texts", std::move(texts)}};
}

JsonObject Screenshot(Driver& driver, Arguments& arguments) {
    if (arguments.empty()) throw BadArguments();
    driver.SaveScreenshot(arguments.rest());
    return {};
}

JsonObject Record(Driver& driver, Arguments& arguments) {
    arguments.empty() ? driver.StopRecording() : driver.StartRecording(arguments.rest());
    return {};
}

JsonObject Quit(Driver& driver, Arguments& arguments) {
    arguments.End();
    driver.Quit();
    return {};
}

struct Command {
    std::string_view name;
    std::string_view usage;
    // Receives the arguments with the command's name already taken off.
    JsonObject (*run)(Driver&, Arguments&);
};

constexpr Command COMMANDS[] = {
    {"step", "step N", Step},
    {"key", "key down|up NAME", PressKey},
    {"pointer", "pointer X Y [down|up [right]]", Pointer},
    {"wheel", "wheel DY", Wheel},
    {"text", "text TEXT", Type},
    {"dialog", "dialog [PATH]", Dialog},
    {"play", "play FILE", Play},
    {"state", "state", State},
    {"floors", "floors", Floors},
    {"texts", "texts", Texts},
    {"screenshot", "screenshot FILE", Screenshot},
    {"record", "record [FILE]", Record},
    {"quit", "quit", Quit},
};

JsonObject Error(std::string message) {
    return {{"error", std::move(message)}};
}

}  // namespace

JsonObject RunCommand(Driver& driver, std::string_view line) {
    // Lines ending in CR LF may arrive with the CR still attached, and "quit\r" would match no
    // command.
    if (line.ends_with('\r')) line.remove_suffix(1);
    Arguments arguments(line);
    const std::string_view name = arguments.Word();
    const Command* command = std::ranges::find(COMMANDS, name, &Command::name);
    // An empty line ends here too, since no command has an empty name.
    if (command == std::end(COMMANDS)) return Error(fmt::format("There is no command named \"{}\"", name));

    try {
        return command->run(driver, arguments);
    } catch (const BadArguments&) {
        return Error(fmt::format("Usage: {}", command->usage));
    } catch (const std::exception& failure) {
        // Catches what the driver throws as well as the functions above, so a failed command
        // yields an answer and the caller can go on.
        return Error(failure.what());
    }
}

}  // namespace twofold
