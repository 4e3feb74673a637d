// The vocabulary of the checkers' tables. A row is made only by the named
// constructors at the end of this file, each after what the row means, so a
// table cannot state a row that the walk (checkers/check_frame.h) gives no
// meaning to: a stop is always fatal and replaces the text, only key and
// group rows have nested rows, and the stream-width test writes its own
// messages.
#ifndef CHECKERS_REPORT_ROWS_H
#define CHECKERS_REPORT_ROWS_H

#include <span>

namespace checks {

class Row;

// What a finding does besides writing its message.
enum Effect : unsigned int {
    kFatal = 1u << 0,      // the checker answers 1
    kWarns = 1u << 1,      // *warnings := 1
    kWrongType = 1u << 2,  // *wrongType := 1
    kReplaces = 1u << 3,   // the message replaces the text instead of extending it
    kStops = 1u << 4,      // the checker returns at once
};

// A line to write (or none) and its effects.
class Finding {
public:
    const char* const message;  // null: nothing is written
    const unsigned int effects;

private:
    constexpr Finding(const char* text, unsigned int flags) : message(text), effects(flags) {}

    friend class KeyRow;
    friend constexpr Finding Fatal(const char* message);
    friend constexpr Finding Warns(const char* message);
    friend constexpr Finding Notes(const char* message);
    friend constexpr Finding Nothing();
    friend constexpr Row Stop(const char* key, const char* message);
};

// For the rows that read a value: what each outcome writes. Each is named
// as the key row of the same effects.
constexpr Finding Fatal(const char* message)
{
    return Finding(message, kFatal);
}
constexpr Finding Warns(const char* message)
{
    return Finding(message, kWarns);
}
constexpr Finding Notes(const char* message)
{
    return Finding(message, 0);
}
constexpr Finding Nothing()
{
    return Finding(nullptr, 0);
}

enum class Probe {
    Key,          // `key` present (or failing that `orKey`): the nested rows; absent: `absent`
    StreamWidth,  // CheckStreamWidth with `streamLimit`; a failure is fatal
    UnitsText,    // `key` absent: `absent`; not a text: `notText`; a text with a needle: `hasNeedle`
    KeyPair,      // `key` and `orKey` looked up in turn: `pair[2 * first + second]`
    Group,        // no lookup: the nested rows are always walked
};

class Row {
public:
    const Probe probe;
    const char* const key;
    const char* const orKey;
    const Finding absent;
    const std::span<const Row> nested;
    const int streamLimit;
    const Finding notText;
    const std::span<const char* const> needles;
    const Finding hasNeedle;
    const Finding pair[4];

private:
    // Every field, for the constructors below.
    struct Parts {
        Probe probe = Probe::Key;
        const char* key = nullptr;
        const char* orKey = nullptr;
        Finding absent = Nothing();
        std::span<const Row> nested = {};
        int streamLimit = 0;
        Finding notText = Nothing();
        std::span<const char* const> needles = {};
        Finding hasNeedle = Nothing();
        Finding neither = Nothing();
        Finding onlySecond = Nothing();
        Finding onlyFirst = Nothing();
        Finding both = Nothing();
    };

    constexpr explicit Row(const Parts& parts)
        : probe(parts.probe), key(parts.key), orKey(parts.orKey), absent(parts.absent), nested(parts.nested),
          streamLimit(parts.streamLimit), notText(parts.notText), needles(parts.needles),
          hasNeedle(parts.hasNeedle), pair{parts.neither, parts.onlySecond, parts.onlyFirst, parts.both}
    {
    }

    friend class KeyRow;
    friend constexpr Row When(const char* key, std::span<const Row> nested);
    friend constexpr Row Stop(const char* key, const char* message);
    friend constexpr Row StreamWidth(int limit);
    friend constexpr Row UnitsText(const char* key, Finding absent, Finding notText,
                                   std::span<const char* const> needles, Finding hasNeedle);
    friend constexpr Row KeyPair(const char* first, const char* second, Finding neither, Finding onlySecond,
                                 Finding onlyFirst, Finding both);
    friend constexpr Row Group(std::span<const Row> nested);
};

// A key row whose message is written when the key is absent; it becomes a
// Row where a table lists it.
class KeyRow {
public:
    // The message replaces what the text held, instead of following it.
    constexpr KeyRow Replacing() const { return KeyRow(key_, orKey_, message_, effects_ | kReplaces, nested_); }

    constexpr operator Row() const  // NOLINT(google-explicit-constructor): rows are listed as they are made
    {
        return Row(Row::Parts{.key = key_, .orKey = orKey_, .absent = Finding(message_, effects_), .nested = nested_});
    }

private:
    constexpr KeyRow(const char* key, const char* orKey, const char* message, unsigned int effects,
                     std::span<const Row> nested)
        : key_(key), orKey_(orKey), message_(message), effects_(effects), nested_(nested)
    {
    }

    const char* key_;
    const char* orKey_;
    const char* message_;
    unsigned int effects_;
    std::span<const Row> nested_;

    friend constexpr KeyRow Fatal(const char* key, const char* message, std::span<const Row> nested);
    friend constexpr KeyRow Warns(const char* key, const char* message, std::span<const Row> nested);
    friend constexpr KeyRow Notes(const char* key, const char* message, std::span<const Row> nested);
    friend constexpr KeyRow FatalAndWarns(const char* key, const char* message);
    friend constexpr KeyRow WrongType(const char* key, const char* message);
    friend constexpr KeyRow WrongType(const char* key, const char* orKey, const char* message);
};

// Key absent: the report fails. Present: the nested rows, if any.
constexpr KeyRow Fatal(const char* key, const char* message, std::span<const Row> nested = {})
{
    return KeyRow(key, nullptr, message, kFatal, nested);
}

// Key absent: the warning flag is raised.
constexpr KeyRow Warns(const char* key, const char* message, std::span<const Row> nested = {})
{
    return KeyRow(key, nullptr, message, kWarns, nested);
}

// Key absent: only the message.
constexpr KeyRow Notes(const char* key, const char* message, std::span<const Row> nested = {})
{
    return KeyRow(key, nullptr, message, 0, nested);
}

// Key absent: the report fails and the warning flag is raised.
constexpr KeyRow FatalAndWarns(const char* key, const char* message)
{
    return KeyRow(key, nullptr, message, kFatal | kWarns, {});
}

// Key absent: not this simulator's report. Fatal, and *wrongType := 1.
constexpr KeyRow WrongType(const char* key, const char* message)
{
    return KeyRow(key, nullptr, message, kFatal | kWrongType, {});
}

// Neither `key` nor, looked up after it without a Clear, `orKey` present:
// not this simulator's report. Fatal, and *wrongType := 1.
constexpr KeyRow WrongType(const char* key, const char* orKey, const char* message)
{
    return KeyRow(key, orKey, message, kFatal | kWrongType, {});
}

// Key present: the nested rows. Absent: nothing at all.
constexpr Row When(const char* key, std::span<const Row> nested)
{
    return Row(Row::Parts{.key = key, .nested = nested});
}

// Key absent: the text becomes the message, the report fails and the check
// ends at once.
constexpr Row Stop(const char* key, const char* message)
{
    return Row(Row::Parts{.key = key, .absent = Finding(message, kFatal | kReplaces | kStops)});
}

// The "STREAMS" value no wider than `limit`; CheckStreamWidth writes its own
// lines, and a failure fails the report.
constexpr Row StreamWidth(int limit)
{
    return Row(Row::Parts{.probe = Probe::StreamWidth, .streamLimit = limit});
}

// A units text: its absence, a value that is not a text, and a text holding
// one of `needles` (tried in order, the first found decides) each have their
// finding; any other text writes nothing.
constexpr Row UnitsText(const char* key, Finding absent, Finding notText, std::span<const char* const> needles,
                        Finding hasNeedle)
{
    return Row(Row::Parts{.probe = Probe::UnitsText,
                          .key = key,
                          .absent = absent,
                          .notText = notText,
                          .needles = needles,
                          .hasNeedle = hasNeedle});
}

// Both keys looked up, each after a Clear; the finding is that of what was
// found.
constexpr Row KeyPair(const char* first, const char* second, Finding neither, Finding onlySecond, Finding onlyFirst,
                      Finding both)
{
    return Row(Row::Parts{.probe = Probe::KeyPair,
                          .key = first,
                          .orKey = second,
                          .neither = neither,
                          .onlySecond = onlySecond,
                          .onlyFirst = onlyFirst,
                          .both = both});
}

// Rows that two tables share, walked in place with no lookup of their own.
constexpr Row Group(std::span<const Row> nested)
{
    return Row(Row::Parts{.probe = Probe::Group, .nested = nested});
}

}  // namespace checks

#endif
