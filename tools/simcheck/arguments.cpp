/*
 * Turns simcheck's command line into an Arguments value, or throws UsageError with a sentence for
 * the user. ParseArguments walks the words once, left to right, and hands values to SetType and
 * SetDatabase, which use its two seen flags to refuse a second value. SetType relies on ParseType,
 * which tries the simulator words before it reads a number. Missing values are looked for after
 * the walk, when it is known whether help or the version was asked for.
 */
#include "tools/simcheck/arguments.h"

#include "standin/document.h"
#include "tools/simulator_words.h"

#include <cstdint>
#include <limits>

namespace {

std::string Quoted(std::string_view text)
{
    return standin::QuoteInput(text);
}

void SetType(Arguments& parsed, bool& typeSeen, std::string_view value)
{
    if (typeSeen) {
        throw UsageError("--type given more than once");
    }
    const std::optional<int> type = ParseType(value);
    if (!type) {
        std::string words;
        for (const simulator_words::SimulatorWord& entry : simulator_words::kSimulatorWords) {
            words += (words.empty() ? "" : ", ") + std::string(entry.word);
        }
        throw UsageError("bad TYPE " + Quoted(value) + ": expected a decimal 32-bit integer or one of " + words);
    }
    parsed.type = *type;
    typeSeen = true;
}

void SetDatabase(Arguments& parsed, bool& databaseSeen, std::string_view value)
{
    if (databaseSeen) {
        throw UsageError("more than one DATABASE: " + Quoted(parsed.database) + " and " + Quoted(value));
    }
    if (value.empty()) {
        throw UsageError("DATABASE is an empty name");
    }
    parsed.database = std::string(value);
    databaseSeen = true;
}

}  // namespace

std::optional<int> ParseType(std::string_view text)
{
    if (const std::optional<int> type = simulator_words::TypeOfWord(text)) {
        return type;
    }
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    // Catches an empty text and a lone minus sign, which the loop below would otherwise let
    // through as 0.
    if (digits.empty()) {
        return std::nullopt;
    }
    // Magnitude of INT_MIN: the largest that a negative TYPE may reach.
    const std::int64_t limit =
        negative ? -static_cast<std::int64_t>(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    std::int64_t magnitude = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (digit - '0');
        // Testing after each digit keeps the 64-bit sum from overflowing however long the text is,
        // as at most 2147483648 is ever multiplied by ten. So -2147483648 is accepted, while
        // 2147483648 is not.
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

Arguments ParseArguments(const std::vector<std::string_view>& arguments)
{
    Arguments parsed;
    bool typeSeen = false;
    bool databaseSeen = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // A lone dash counts as a DATABASE, and so does an empty argument, which SetDatabase then
        // refuses. After -- even a name that starts with a dash is taken.
        if (optionsEnded || argument.empty() || argument.front() != '-' || argument == "-") {
            SetDatabase(parsed, databaseSeen, argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            parsed.help = true;
        } else if (argument == "--version") {
            parsed.version = true;
        } else if (argument == "--json") {
            parsed.json = true;
        } else if (argument == "--trace") {
            parsed.trace = true;
        } else if (argument == "--type") {
            if (i + 1 == arguments.size()) {
                throw UsageError("--type needs a value");
            }
            // The next word is the value whatever it looks like: --type -1 works, and --type
            // --json is reported as a bad TYPE.
            SetType(parsed, typeSeen, arguments[++i]);
        } else if (argument.starts_with("--type=")) {
            SetType(parsed, typeSeen, argument.substr(7));
        } else {
            throw UsageError("unknown option " + Quoted(argument));
        }
    }
    if (parsed.help || parsed.version) {
        return parsed;
    }
    if (!typeSeen) {
        throw UsageError("missing --type TYPE");
    }
    if (!databaseSeen) {
        throw UsageError("missing DATABASE");
    }
    return parsed;
}
