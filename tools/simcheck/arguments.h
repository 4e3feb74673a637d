// The command line of simcheck, read by hand so that TYPE means exactly a
// decimal 32-bit integer or a simulator word.
#ifndef TOOLS_SIMCHECK_ARGUMENTS_H
#define TOOLS_SIMCHECK_ARGUMENTS_H

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct Arguments {
    bool help = false;
    bool version = false;
    bool json = false;
    bool trace = false;
    int type = 0;
    std::string database;  // a path, or "-" for standard input
};

// What is wrong with the command line, in words for the user.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `arguments` excludes the program name and are UTF-8. --help and --version
// make TYPE and DATABASE optional; anything malformed is still an error.
Arguments ParseArguments(const std::vector<std::string_view>& arguments);

// An optional '-' and decimal digits within the 32-bit range, or one of
// varno, dorvik, rundo, tesvan; nothing else.
std::optional<int> ParseType(std::string_view text);

#endif
