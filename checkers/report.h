// What the registry (checkers/registry.h) says of each checked report, and
// what the check frame reads of it.
#ifndef CHECKERS_REPORT_H
#define CHECKERS_REPORT_H

#include "checkers/report_rows.h"

#include <span>

namespace checks {

// "__initial_" + word + "_report_check_info__", spelt out when the registry
// is compiled. A word too long for it does not compile.
class ObjectName {
public:
    constexpr explicit ObjectName(const char* word) : text_{}
    {
        Append("__initial_");
        Append(word);
        Append("_report_check_info__");
    }
    constexpr const char* Text() const { return text_; }

private:
    constexpr void Append(const char* part)
    {
        for (; *part != '\0'; ++part) {
            text_[length_++] = *part;
        }
    }

    char text_[64];
    unsigned int length_ = 0;
};

// What the checker does with the caller's text: extends it, or empties it
// before it asks the database anything (and so requires a text first).
enum class GivenText { Extended, EmptiedFirst };

// The simulator type of a report that no type value reaches.
inline constexpr int kNoType = -1;

struct Report {
    constexpr Report(int reachedBy, const char* simulatorWord, const char* function, std::span<const Row> table = {},
                     GivenText given = GivenText::Extended)
        : type(reachedBy), word(simulatorWord), objectName(simulatorWord), checker(function), rows(table),
          emptiesText(given == GivenText::EmptiedFirst)
    {
    }

    int type;
    const char* word;
    ObjectName objectName;
    const char* checker;  // the checker function's name
    // Empty: the checker only proves that the database is ready.
    std::span<const Row> rows;
    bool emptiesText;
};

}  // namespace checks

#endif
