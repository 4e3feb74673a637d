// The answers file: every example database checked by the native build for
// every simulator type, each case a line "== EXAMPLE TYPE" and then what
// `simcheck --trace --type TYPE EXAMPLE` prints, run in the examples' folder
// (tests/answers/). The other builds compare their answers with it. Free of
// the standard library, so that the MSVC-ABI test program reads it too.
#ifndef TESTS_SUPPORT_ANSWERS_H
#define TESTS_SUPPORT_ANSWERS_H

namespace answers {

// Bytes of the file, not ending in a NUL.
struct Piece {
    const char* begin = nullptr;
    const char* end = nullptr;

    unsigned long long Size() const { return static_cast<unsigned long long>(end - begin); }
    bool Equals(const char* text, unsigned long long length) const
    {
        if (Size() != length) {
            return false;
        }
        for (unsigned long long i = 0; i < length; ++i) {
            if (begin[i] != text[i]) {
                return false;
            }
        }
        return true;
    }
};

struct Answer {
    Piece output;   // all that simcheck printed for the case
    Piece example;  // such as "varno/pass.json", the database's path from the examples' folder
    int type = 0;
    int result = 0;
    int warnings = 0;
    bool typeWritten = false;
    int checkedType = 0;
    Piece messages;  // the text object's content
    Piece trace;     // one line per host call, each indented by two blanks and ending in a line feed
    // The calls of the trace that are host operations (destructors are not).
    unsigned long long operations = 0;
};

namespace detail {

inline bool Take(const char*& at, const char* end, const char* expected)
{
    const char* next = at;
    for (; *expected != '\0'; ++expected, ++next) {
        if (next == end || *next != *expected) {
            return false;
        }
    }
    at = next;
    return true;
}

inline bool TakeInteger(const char*& at, const char* end, int& value)
{
    const bool negative = at != end && *at == '-';
    const char* next = negative ? at + 1 : at;
    const char* digits = next;
    long long magnitude = 0;
    for (; next != end && *next >= '0' && *next <= '9' && magnitude <= 0x80000000LL; ++next) {
        magnitude = magnitude * 10 + (*next - '0');
    }
    if (next == digits || magnitude > (negative ? 0x80000000LL : 0x7FFFFFFFLL)) {
        return false;
    }
    value = static_cast<int>(negative ? -magnitude : magnitude);
    at = next;
    return true;
}

inline const char* LineEnd(const char* at, const char* end)
{
    while (at != end && *at != '\n') {
        ++at;
    }
    return at;
}

inline bool StartsWith(const char* at, const char* end, const char* prefix)
{
    return Take(at, end, prefix);
}

}  // namespace detail

// Reads the answer at `at` and moves `at` past it. False at the end of the
// file, and where what follows is not an answer (then `error` says why and
// `at` is where).
inline bool Next(const char*& at, const char* end, Answer& answer, const char*& error)
{
    using detail::LineEnd;
    using detail::StartsWith;
    using detail::Take;
    error = nullptr;
    if (at == end) {
        return false;
    }
    answer = Answer{};
    const char* next = at;
    if (!Take(next, end, "== ")) {
        error = "a case begins with \"== EXAMPLE TYPE\"";
        return false;
    }
    const char* const headerEnd = LineEnd(next, end);
    const char* blank = headerEnd;
    while (blank != next && *(blank - 1) != ' ') {
        --blank;
    }
    answer.example = {next, blank == next ? next : blank - 1};
    answer.output.begin = headerEnd == end ? end : headerEnd + 1;
    next = blank;
    if (answer.example.Size() == 0 || !detail::TakeInteger(next, end, answer.type) || next != headerEnd ||
        !Take(next, end, "\n")) {
        error = "a case's line names its example and its type";
        return false;
    }
    if (Take(next, end, "pass\n")) {
        answer.result = 1;
    } else if (!Take(next, end, "fail\n")) {
        error = "the answer begins with pass or fail";
        return false;
    }
    if (!Take(next, end, "warnings: ") || !detail::TakeInteger(next, end, answer.warnings) || !Take(next, end, "\n")) {
        error = "the warning flag follows";
        return false;
    }
    if (!Take(next, end, "checked type: ")) {
        error = "the checked type follows";
        return false;
    }
    answer.typeWritten = !Take(next, end, "none");
    if ((answer.typeWritten && !detail::TakeInteger(next, end, answer.checkedType)) || !Take(next, end, "\n")) {
        error = "the checked type is a number or none";
        return false;
    }
    // The messages run to the line "trace:".
    answer.messages.begin = next;
    while (!StartsWith(next, end, "trace:\n")) {
        if (next == end || StartsWith(next, end, "== ")) {
            error = "the messages end with a line \"trace:\"";
            return false;
        }
        next = LineEnd(next, end);
        if (next != end) {
            ++next;
        }
    }
    answer.messages.end = next;
    Take(next, end, "trace:\n");
    answer.trace.begin = next;
    while (next != end && !StartsWith(next, end, "== ")) {
        const char* const lineEnd = LineEnd(next, end);
        if (!Take(next, end, "  ") || lineEnd == end) {
            error = "each call of a trace is a line indented by two blanks";
            return false;
        }
        bool destructor = false;
        for (const char* c = next; c + 2 < lineEnd && *c != '('; ++c) {
            destructor = destructor || (c[0] == ':' && c[1] == ':' && c[2] == '~');
        }
        answer.operations += destructor ? 0 : 1;
        next = lineEnd + 1;
    }
    answer.trace.end = next;
    answer.output.end = next;
    at = next;
    return true;
}

}  // namespace answers

#endif
