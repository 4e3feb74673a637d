/*
 * Reads a JSON document held in memory in one forward pass and reports it as a stream of events.
 * Next cuts the input into tokens, Run checks that they follow the grammar, and Take turns the
 * start of each value into an event. Nesting is kept on an explicit stack instead of in recursive
 * calls, so deep documents use heap rather than call stack. Decoded texts are written into space
 * that the receiver of the events provides. The first fault ends the read with a JsonSyntaxError
 * that gives its byte, line and column.
 */
#include "standin/json_reader.h"

#include "standin/byte_words.h"
#include "standin/document.h"
#include "standin/utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace standin {
namespace {

// Stray: a character that begins no token.
enum class Kind {
    End,
    OpenObject,
    CloseObject,
    OpenArray,
    CloseArray,
    Colon,
    Comma,
    Text,
    Number,
    True,
    False,
    Null,
    Stray
};

// start and end are offsets into the input, kept so that an error can quote the token as written.
// text views the space obtained from JsonEvents::TextSpace instead, because escapes make it differ
// from the input.
struct Token {
    Kind kind = Kind::End;
    std::size_t start = 0;
    std::size_t end = 0;    // one past the token's last byte
    std::string_view text;  // a text's characters, decoded
    double number = 0.0;
};

// What may come next, in the words of an error line.
constexpr const char* kValue = "a value";
// The forms that allow a close apply only just after the opening. After a comma the plain forms
// are used, which is why a trailing comma is a fault.
constexpr const char* kValueOrClose = "a value or \"]\"";
constexpr const char* kName = "a name in quotes";
constexpr const char* kNameOrClose = "a name in quotes or \"}\"";
constexpr const char* kColon = "\":\"";
constexpr const char* kCommaOrCloseObject = "\",\" or \"}\"";
constexpr const char* kCommaOrCloseArray = "\",\" or \"]\"";
constexpr const char* kEnd = "end of input";

// SkipBlanks tests the same four characters a word at a time; the two sets must stay equal.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// An index past the end answers false, so the number scanner can step forward without its own
// bounds checks.
bool IsDigit(std::string_view input, std::size_t at)
{
    return at < input.size() && input[at] >= '0' && input[at] <= '9';
}

// Answers -1 for what is not a hex digit, which HexEscape turns into a fault.
int HexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The character that `\` and `escaped` stand for, or NUL for \u and for
// what is not an escape.
char SimpleEscape(char escaped)
{
    switch (escaped) {
    case '"':
    case '\\':
    case '/':
        return escaped;
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    default:
        return '\0';
    }
}

// Writes one to four bytes and returns how many. U+20AC, for instance, becomes E2 82 AC. The point
// must be no surrogate and at most U+10FFFF, which TextToken ensures before calling.
std::size_t PutUtf8(char32_t point, char* out)
{
    if (point < 0x80) {
        out[0] = static_cast<char>(point);
        return 1;
    }
    if (point < 0x800) {
        out[0] = static_cast<char>(0xC0 | (point >> 6));
        out[1] = static_cast<char>(0x80 | (point & 0x3F));
        return 2;
    }
    if (point < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (point >> 12));
        out[1] = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (point & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (point >> 18));
    out[1] = static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (point & 0x3F));
    return 4;
}

std::string ControlProblem(unsigned char c)
{
    // Indexed from 0x08 to 0x0D. The gap is 0x0B, for which JSON has no short escape.
    const char* const shortForms[] = {"\\b", "\\t", "\\n", nullptr, "\\f", "\\r"};
    const char* const shortForm = c >= 0x08 && c <= 0x0D ? shortForms[c - 0x08] : nullptr;
    char words[96];
    std::snprintf(words, sizeof words, "control character U+%04X must be escaped, as \\u%04x%s%s", c, c,
                  shortForm != nullptr ? " or " : "", shortForm != nullptr ? shortForm : "");
    return words;
}

// Good for a single Run, since the position and the stack are not reset. It holds a view and a
// reference, so the input and the events must outlive it.
class Reader {
public:
    Reader(std::string_view input, JsonEvents& events) : input_(input), events_(events) {}

    void Run()
    {
        // A byte order mark, as editors on Windows write, is not the
        // document's.
        if (input_.substr(0, 3) == "\xEF\xBB\xBF") {
            // Offsets still count from the start of the input, so the three bytes of the mark are
            // included in the byte and column of an error.
            at_ = 3;
        }
        // A document that is a single text, number or literal leaves the stack empty, so the loop
        // is skipped and only the check for the end remains.
        Take(Next(kValue), kValue);
        while (!open_.empty()) {
            Open& open = open_.back();
            if (open.object) {
                const char* expected = open.empty ? kNameOrClose : kCommaOrCloseObject;
                Token token = Next(expected);
                // Tested before the comma, so a close is accepted right after the opening or after
                // a member. In {"a":1,} the comma has already been taken, and the brace then meets
                // the demand for a name.
                if (token.kind == Kind::CloseObject) {
                    open_.pop_back();
                    events_.EndObject();
                    continue;
                }
                if (!open.empty) {
                    if (token.kind != Kind::Comma) {
                        Unexpected(token, expected);
                    }
                    expected = kName;
                    token = Next(expected);
                }
                if (token.kind != Kind::Text) {
                    Unexpected(token, expected);
                }
                // Must be set before Take: opening a nested value pushes onto open_, which may
                // reallocate and leave this reference dangling.
                open.empty = false;
                // The name is handed on before its colon is checked, so a receiver can get a key
                // whose value never comes.
                events_.Key(token.text);
                const Token colon = Next(kColon);
                if (colon.kind != Kind::Colon) {
                    Unexpected(colon, kColon);
                }
                Take(Next(kValue), kValue);
            } else {
                const char* expected = open.empty ? kValueOrClose : kCommaOrCloseArray;
                Token token = Next(expected);
                if (token.kind == Kind::CloseArray) {
                    open_.pop_back();
                    events_.EndArray();
                    continue;
                }
                if (!open.empty) {
                    if (token.kind != Kind::Comma) {
                        Unexpected(token, expected);
                    }
                    expected = kValue;
                    token = Next(expected);
                }
                // Set before Take for the same reason as in an object: the push may invalidate the
                // reference.
                open.empty = false;
                Take(token, expected);
            }
        }
        // Only blanks may follow the outermost value. For "1 2" the second number is the
        // unexpected token.
        const Token last = Next(kEnd);
        if (last.kind != Kind::End) {
            Unexpected(last, kEnd);
        }
    }

private:
    // One container not yet closed. empty holds until its first member or element and decides
    // whether a comma is required next.
    struct Open {
        bool object;
        bool empty;
    };

    // A value, or the opening of one: what it holds comes in the loop.
    void Take(const Token& token, const char* expected)
    {
        switch (token.kind) {
        case Kind::OpenObject:
            open_.push_back(Open{true, true});
            events_.StartObject();
            return;
        case Kind::OpenArray:
            open_.push_back(Open{false, true});
            events_.StartArray();
            return;
        case Kind::Text:
            events_.Text(token.text);
            return;
        case Kind::Number:
            events_.Number(token.number);
            return;
        case Kind::True:
        case Kind::False:
            events_.Boolean(token.kind == Kind::True);
            return;
        case Kind::Null:
            events_.Null();
            return;
        // Closing brackets, commas, colons and the end of input all land here, reported against
        // what the caller was expecting.
        default:
            Unexpected(token, expected);
        }
    }

    // An indented document has runs of blanks: after the first, eight bytes
    // at a time.
    void SkipBlanks()
    {
        namespace words = bytewords;
        while (at_ < input_.size() && IsBlank(input_[at_])) {
            ++at_;
            // With fewer than eight bytes left this loop stops and the outer one finishes byte by
            // byte. at_ never exceeds the size, so the subtraction cannot wrap.
            for (; input_.size() - at_ >= words::kBytes; at_ += words::kBytes) {
                const std::uint64_t word = words::WordAt(input_, at_);
                const std::uint64_t blanks = words::BytesEqual(word, ' ') | words::BytesEqual(word, '\n') |
                                             words::BytesEqual(word, '\r') | words::BytesEqual(word, '\t');
                // Anything short of eight marks means that a token starts in this word. Inverting
                // the marks finds it: with four spaces followed by "a": the first unmarked byte is
                // number 4, so at_ moves by four onto the quote.
                if (blanks != words::kHigh) {
                    at_ += words::FirstMarked(~blanks & words::kHigh);
                    return;
                }
            }
        }
    }

    // The first byte after the blanks decides the token. The end of input is returned as a token
    // for the caller to judge, while a stray character throws here, so no caller receives
    // Kind::Stray. expected serves only that error.
    Token Next(const char* expected)
    {
        SkipBlanks();
        Token token;
        token.start = at_;
        if (at_ == input_.size()) {
            token.end = at_;
            return token;
        }
        switch (input_[at_]) {
        case '{':
            return Punctuation(Kind::OpenObject);
        case '}':
            return Punctuation(Kind::CloseObject);
        case '[':
            return Punctuation(Kind::OpenArray);
        case ']':
            return Punctuation(Kind::CloseArray);
        case ':':
            return Punctuation(Kind::Colon);
        case ',':
            return Punctuation(Kind::Comma);
        case '"':
            return TextToken();
        case 't':
            return Literal("true", Kind::True);
        case 'f':
            return Literal("false", Kind::False);
        case 'n':
            return Literal("null", Kind::Null);
        default:
            break;
        }
        if (input_[at_] == '-' || IsDigit(input_, at_)) {
            return NumberToken();
        }
        token.kind = Kind::Stray;
        // Covers a whole multi-byte character, so that the error does not quote a part of one.
        token.end = Through(at_);
        Unexpected(token, expected);
    }

    Token Punctuation(Kind kind)
    {
        Token token;
        token.kind = kind;
        token.start = at_;
        token.end = ++at_;
        return token;
    }

    // Compares byte by byte so that the fault is placed at the first difference: trux fails at the
    // x. What follows a complete word is not examined here; in truex the x is read as the next
    // token and is stray.
    Token Literal(std::string_view word, Kind kind)
    {
        const std::size_t start = at_;
        for (const char c : word) {
            if (at_ == input_.size() || input_[at_] != c) {
                Invalid(at_, start, "invalid literal");
            }
            ++at_;
        }
        Token token;
        token.kind = kind;
        token.start = start;
        token.end = at_;
        return token;
    }

    // Checks JSON's number grammar by hand before converting, since std::from_chars accepts forms
    // that JSON does not, such as a leading zero. at_ moves only once the whole number is
    // accepted.
    Token NumberToken()
    {
        const std::size_t start = at_;
        std::size_t at = at_;
        if (input_[at] == '-') {
            ++at;
        }
        // Where the digits begin, after any minus sign. Further down, digits != start is the test
        // for a negative number.
        const std::size_t digits = at;
        if (!IsDigit(input_, at)) {
            Invalid(at, start, "invalid number");
        }
        // A leading zero stands alone, so 012 yields the number 0 and then a second number, which
        // the grammar in Run rejects.
        if (input_[at] == '0') {
            ++at;
        } else {
            while (IsDigit(input_, at)) {
                ++at;
            }
        }
        // If the scan ends here too, there was neither fraction nor exponent, and the short path
        // for integers may apply.
        const std::size_t integerEnd = at;
        if (at < input_.size() && input_[at] == '.') {
            ++at;
            if (!IsDigit(input_, at)) {
                Invalid(at, start, "invalid number");
            }
            while (IsDigit(input_, at)) {
                ++at;
            }
        }
        if (at < input_.size() && (input_[at] == 'e' || input_[at] == 'E')) {
            ++at;
            if (at < input_.size() && (input_[at] == '+' || input_[at] == '-')) {
                ++at;
            }
            if (!IsDigit(input_, at)) {
                Invalid(at, start, "invalid number");
            }
            while (IsDigit(input_, at)) {
                ++at;
            }
        }
        Token token;
        token.kind = Kind::Number;
        token.start = start;
        token.end = at;
        // Most numbers are integers that a double holds exactly, so there is
        // nothing to round.
        constexpr std::size_t kExactDigits = 15;
        // Fifteen digits reach at most 999999999999999, below 2^53, so the sum fits the integer
        // and converts to double exactly. For -42, digits is one past start and the result is
        // -42.0.
        if (at == integerEnd && at - digits <= kExactDigits) {
            std::int64_t whole = 0;
            for (std::size_t digit = digits; digit < at; ++digit) {
                whole = whole * 10 + (input_[digit] - '0');
            }
            token.number = static_cast<double>(digits != start ? -whole : whole);
            // An integer has no negative zero, so the sign of -0 would be lost without this.
            if (digits != start && whole == 0) {
                token.number = -0.0;
            }
            at_ = at;
            return token;
        }
        // The spelling is already checked, so only the range can fail. In that case from_chars
        // leaves the number unset, and the value is chosen below.
        const std::from_chars_result read = std::from_chars(input_.data() + start, input_.data() + at, token.number);
        if (read.ec == std::errc::result_out_of_range) {
            // The sign is cut off for the test and put back afterwards: 1e400 becomes infinity and
            // -1e-400 becomes negative zero.
            token.number =
                BeyondDouble(input_.substr(digits, at - digits)) ? std::numeric_limits<double>::infinity() : 0.0;
            if (digits != start) {
                token.number = -token.number;
            }
        }
        at_ = at;
        return token;
    }

    // Whether a number that a double cannot hold is too large rather than
    // too small: whether its first nonzero digit stands at 10^0 or above.
    static bool BeyondDouble(std::string_view number)
    {
        // Both searches may answer npos; the minimum turns that into the end of the number or of
        // its mantissa.
        const std::size_t mantissaEnd = std::min(number.find_first_of("eE"), number.size());
        const std::size_t point = std::min(number.find('.'), mantissaEnd);
        long long magnitude = 0;
        // The power of ten of the first nonzero digit, before the exponent. 123.4 has its point at
        // index 3, giving 2.
        if (number[0] != '0') {
            magnitude = static_cast<long long>(point) - 1;
        } else {
            // The grammar allows just one zero before the point. In 0.00012 the point is at 1 and
            // the first nonzero digit at 5, giving -4. A mantissa of zeros alone does not get
            // here, as zero is never out of range.
            std::size_t first = point + 1;
            while (first < mantissaEnd && number[first] == '0') {
                ++first;
            }
            magnitude = -static_cast<long long>(first - point);
        }
        long long exponent = 0;
        // Without an exponent this lies past the end, so each test below fails and the exponent
        // stays 0.
        std::size_t at = mantissaEnd + 1;
        const bool negative = at < number.size() && number[at] == '-';
        if (at < number.size() && (number[at] == '-' || number[at] == '+')) {
            ++at;
        }
        // Stops once the exponent reaches a billion, so that an exponent of any length cannot
        // overflow.
        for (; at < number.size() && exponent < 1'000'000'000; ++at) {
            exponent = exponent * 10 + (number[at] - '0');
        }
        // For 0.001e400 the sum is -3 + 400 = 397, so it is too large; for 1e-400 it is -400, so
        // too small.
        return magnitude + (negative ? -exponent : exponent) >= 0;
    }

    // Where the text opened at `open` ends: its closing quote, a control
    // character, or the end of input; and whether it holds an escape.
    std::size_t TextEnd(std::size_t open, bool& escapes) const
    {
        namespace words = bytewords;
        std::size_t stop = open + 1;
        while (stop < input_.size()) {
            // Eight bytes at a time up to the first that is not plain.
            if (input_.size() - stop >= words::kBytes) {
                const std::uint64_t word = words::WordAt(input_, stop);
                const std::uint64_t marks =
                    words::BytesEqual(word, '"') | words::BytesEqual(word, '\\') | words::ControlBytes(word);
                if (marks == 0) {
                    stop += words::kBytes;
                    continue;
                }
                // Jumps to the first marked byte, which is then judged on its own below.
                stop += words::FirstMarked(marks);
            }
            const auto c = static_cast<unsigned char>(input_[stop]);
            if (c == '"' || c < 0x20) {
                break;
            }
            escapes = escapes || c == '\\';
            // A backslash takes the next byte with it, so an escaped quote does not end the text.
            // That byte is not judged here; TextToken rejects it if it forms no escape.
            stop += c == '\\' ? 2 : 1;
        }
        // A backslash as the very last byte steps one past the end, which is pulled back here.
        return std::min(stop, input_.size());
    }

    // A text is found to its end first, so that it is decoded straight into
    // space of its own size, and decoded then; a fault in its escapes comes
    // before one that ends it (a control character, the end of input).
    Token TextToken()
    {
        const std::size_t open = at_;
        bool escapes = false;
        const std::size_t stop = TextEnd(open, escapes);
        char* const out = events_.TextSpace(stop - open - 1);
        std::size_t written = 0;
        std::size_t at = open + 1;
        while (at < stop) {
            if (input_[at] != '\\') {
                // Plain stretches are copied whole. Without an escape the rest of the text is a
                // single run, and the search is saved.
                const void* const escape = escapes ? std::memchr(input_.data() + at, '\\', stop - at) : nullptr;
                const std::size_t run =
                    (escape != nullptr ? static_cast<const char*>(escape) - input_.data() : stop) - at;
                std::memcpy(out + written, input_.data() + at, run);
                written += run;
                at += run;
                continue;
            }
            if (at + 1 == stop) {
                break;  // cut by the end of input, which is the fault
            }
            const char escaped = input_[at + 1];
            if (const char plain = SimpleEscape(escaped); plain != '\0') {
                out[written++] = plain;
                at += 2;
                continue;
            }
            if (escaped != 'u') {
                Invalid(at + 1, open, "invalid escape in a text");
            }
            char32_t point = HexEscape(at, stop, open);
            // Moves past the escape before it is judged, so the fault below steps back by six to
            // point at it.
            at += 6;
            if (point >= 0xDC00 && point <= 0xDFFF) {
                InvalidEscape(at - 6, open, "\\uDC00 to \\uDFFF must follow \\uD800 to \\uDBFF");
            }
            if (point >= 0xD800 && point <= 0xDBFF) {
                // A high surrogate is half a character, and its other half must be the very next
                // escape.
                const bool escapeFollows = at + 1 < stop && input_[at] == '\\' && input_[at + 1] == 'u';
                const char32_t low = escapeFollows ? HexEscape(at, stop, open) : 0;
                if (!escapeFollows) {
                    Invalid(at, open, "\\uD800 to \\uDBFF must be followed by \\uDC00 to \\uDFFF");
                }
                if (low < 0xDC00 || low > 0xDFFF) {
                    InvalidEscape(at, open, "\\uD800 to \\uDBFF must be followed by \\uDC00 to \\uDFFF");
                }
                point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
                at += 6;
            }
            written += PutUtf8(point, out + written);
        }
        // Must come before the next test, which reads the byte at stop. Once past it, that byte is
        // either the closing quote or a control character.
        if (stop == input_.size()) {
            Invalid(stop, open, "the text has no closing quote");
        }
        if (input_[stop] != '"') {
            Invalid(stop, open, ControlProblem(static_cast<unsigned char>(input_[stop])));
        }
        at_ = stop + 1;
        Token token;
        token.kind = Kind::Text;
        token.start = open;
        token.end = at_;
        token.text = std::string_view(out, written);
        return token;
    }

    // The four hex digits after the `\u` at `at`, all before `stop`.
    char32_t HexEscape(std::size_t at, std::size_t stop, std::size_t open) const
    {
        char32_t point = 0;
        for (std::size_t digit = at + 2; digit < at + 6; ++digit) {
            const int value = digit < stop ? HexValue(input_[digit]) : -1;
            if (value < 0) {
                Invalid(digit, open, "\\u must be followed by four hex digits");
            }
            point = point * 16 + static_cast<char32_t>(value);
        }
        return point;
    }

    // One past the character at `at`, or the end.
    std::size_t Through(std::size_t at) const
    {
        if (at >= input_.size()) {
            return input_.size();
        }
        // A length of 0 counts as one byte, so the offending byte is still included in the
        // quotation.
        const std::size_t length = SequenceLength(input_, at);
        return at + (length == 0 ? 1 : length);
    }

    [[noreturn]] void Unexpected(const Token& token, const char* expected) const
    {
        const std::string found = token.kind == Kind::End && token.start == input_.size()
                                      ? "end of input"
                                      : QuoteInput(input_.substr(token.start, token.end - token.start));
        Fail(token.start, "unexpected " + found + "; expected " + expected);
    }

    // A token that began well but breaks at `at`: quoted from its start
    // through the character it breaks at.
    [[noreturn]] void Invalid(std::size_t at, std::size_t from, const std::string& problem) const
    {
        Fail(at, problem + ": " + QuoteInput(input_.substr(from, Through(at) - from)));
    }

    // The same for a whole \\u escape at `at`, quoted through it.
    [[noreturn]] void InvalidEscape(std::size_t at, std::size_t from, const std::string& problem) const
    {
        // HexEscape has already found all four digits, so the six bytes are known to be there.
        Fail(at, problem + ": " + QuoteInput(input_.substr(from, at + 6 - from)));
    }

    [[noreturn]] void Fail(std::size_t at, const std::string& problem) const
    {
        const std::string_view before = input_.substr(0, at);
        const std::size_t lineStart = before.rfind('\n');
        const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
        const std::size_t column = at - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
        throw JsonSyntaxError(at, "not valid JSON at byte " + std::to_string(at + 1) + " (line " +
                                      std::to_string(line) + ", column " + std::to_string(column) + "): " + problem);
    }

    std::string_view input_;
    JsonEvents& events_;
    // The next byte to read; at most the input's size.
    std::size_t at_ = 0;
    // The containers still open, innermost last. Run is past the outermost value once this is
    // empty.
    std::vector<Open> open_;
};

}  // namespace

// Events are delivered while reading, so when this throws, those before the fault have already
// arrived, and objects or arrays may have been started without being ended.
void ReadJson(std::string_view input, JsonEvents& events)
{
    Reader(input, events).Run();
}

}  // namespace standin
