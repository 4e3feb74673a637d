// Quoting for error lines and JSON texts: each form's escapes, its cut and
// its bytes that are not UTF-8, and every kind of character that displays as
// nothing or as another escaped, its neighbours not.
#include "standin/quote.h"

#include <gtest/gtest.h>

#include <string>

namespace librarytest {
namespace {

using standin::kErrorLine;
using standin::kInputPiece;
using standin::kJsonText;
using standin::Quoted;
using standin::Quoting;

std::string Utf8(char32_t point)
{
    if (point < 0x80) {
        return std::string(1, static_cast<char>(point));
    }
    const int length = point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
    const unsigned char leads[] = {0, 0, 0xC0, 0xE0, 0xF0};
    std::string text(length, '\0');
    for (int k = length - 1; k > 0; --k) {
        text[k] = static_cast<char>(0x80 | (point & 0x3F));
        point >>= 6;
    }
    text[0] = static_cast<char>(leads[length] | point);
    return text;
}

TEST(QuoteTest, EachFormWritesWhatItSays)
{
    const std::string x199(199, 'x');
    const std::string x200(200, 'x');
    const std::string x300(300, 'x');
    struct FormCase {
        std::string text;
        Quoting how;
        std::string quoted;
    };
    // clang-format off
    const FormCase cases[] = {
        {"plain é€",                  kInputPiece, "\"plain é€\""},
        {"plain é€",                  kErrorLine,  "plain é€"},
        {"plain é€",                  kJsonText,   "\"plain é€\""},
        {"",                          kInputPiece, R"("")"},
        {"",                          kErrorLine,  ""},
        // Quotes and backslashes only where the form quotes.
        {R"(a"b\c)",                  kInputPiece, R"("a\"b\\c")"},
        {R"(a"b\c)",                  kErrorLine,  R"(a"b\c)"},
        {R"(a"b\c)",                  kJsonText,   R"("a\"b\\c")"},
        // JSON's short forms; an error line's are \n, \r and \t alone.
        {"\n\r\t\b\f\x01\x1f\x7f",    kInputPiece, R"("\n\r\t\u0008\u000c\u0001\u001f\u007f")"},
        {"\n\r\t\b\f\x01\x1f\x7f",    kErrorLine,  R"(\n\r\t\u0008\u000c\u0001\u001f\u007f)"},
        {"\n\r\t\b\f\x01\x1f\x7f",    kJsonText,   R"("\n\r\t\b\f\u0001\u001f\u007f")"},
        // A stray byte, a cut sequence, an overlong one, a surrogate and a
        // sequence cut by the end: each byte on its own.
        {"e\xffr\xc3 \xc0\xaf\xed\xa0\x80\xe2\x80", kInputPiece, R"("e\xFFr\xC3 \xC0\xAF\xED\xA0\x80\xE2\x80")"},
        {"e\xffr\xc3 \xc0\xaf\xed\xa0\x80\xe2\x80", kErrorLine,  R"(e\xFFr\xC3 \xC0\xAF\xED\xA0\x80\xE2\x80)"},
        {"e\xffr\xc3 \xc0\xaf\xed\xa0\x80\xe2\x80", kJsonText,   R"("e\ufffdr\ufffd \ufffd\ufffd\ufffd\ufffd\ufffd\ufffd\ufffd")"},
        // Cut after 200 code points, an escaped one and a stray byte
        // counting as one each; a form that does not cut keeps all.
        {x200,                        kInputPiece, "\"" + x200 + "\""},
        {x200 + "y",                  kInputPiece, "\"" + x200 + "...\""},
        {x199 + "é" + "y",            kInputPiece, "\"" + x199 + "é...\""},
        {x199 + "\n" + "y",           kInputPiece, "\"" + x199 + "\\n...\""},
        {x199 + "\xff" + "y",         kInputPiece, "\"" + x199 + "\\xFF...\""},
        {x199 + "\xe2\x80\x8b" + "y", kInputPiece, "\"" + x199 + "\\u200b...\""},
        {x300,                        kErrorLine,  x300},
        {x300,                        kJsonText,   "\"" + x300 + "\""},
        {x300,                        Quoting{Quoting::Escapes::ErrorLine, false, 200}, x200 + "..."},
    };
    // clang-format on
    for (const FormCase& form : cases) {
        EXPECT_EQ(Quoted(form.text, form.how), form.quoted) << "text " << form.text;
    }
}

TEST(QuoteTest, EscapesWhatDisplaysAsNothingOrAsAnother)
{
    struct CharacterCase {
        char32_t point;
        const char* escaped;  // null: written as it is
    };
    // clang-format off
    const CharacterCase cases[] = {
        // Controls, the separators, the byte order mark and the bidirectional
        // controls.
        {0x0000,   R"(\u0000)"},
        {0x001B,   R"(\u001b)"},
        {0x0085,   R"(\u0085)"},
        {0x009F,   R"(\u009f)"},
        {0x2028,   R"(\u2028)"},
        {0x2029,   R"(\u2029)"},
        {0xFEFF,   R"(\ufeff)"},
        {0x061C,   R"(\u061c)"},
        {0x200F,   R"(\u200f)"},
        {0x202E,   R"(\u202e)"},
        {0x2066,   R"(\u2066)"},
        // Format controls and default ignorables: soft hyphen, combining
        // grapheme joiner, Arabic number signs, Hangul fillers, Khmer
        // inherent vowels, Mongolian selectors and separator, zero-width
        // characters, invisible operators, a reserved one, variation
        // selectors, interlinear annotation marks, and past U+FFFF (as two
        // surrogates) Kaithi, Egyptian, shorthand and musical format
        // controls, tags and the reserved plane 14 rest.
        {0x00AD,   R"(\u00ad)"},
        {0x034F,   R"(\u034f)"},
        {0x0605,   R"(\u0605)"},
        {0x06DD,   R"(\u06dd)"},
        {0x070F,   R"(\u070f)"},
        {0x0891,   R"(\u0891)"},
        {0x08E2,   R"(\u08e2)"},
        {0x115F,   R"(\u115f)"},
        {0x1160,   R"(\u1160)"},
        {0x17B5,   R"(\u17b5)"},
        {0x180B,   R"(\u180b)"},
        {0x180E,   R"(\u180e)"},
        {0x200B,   R"(\u200b)"},
        {0x200D,   R"(\u200d)"},
        {0x2060,   R"(\u2060)"},
        {0x2064,   R"(\u2064)"},
        {0x2065,   R"(\u2065)"},
        {0x206F,   R"(\u206f)"},
        {0x3164,   R"(\u3164)"},
        {0xFE00,   R"(\ufe00)"},
        {0xFE0F,   R"(\ufe0f)"},
        {0xFFA0,   R"(\uffa0)"},
        {0xFFF0,   R"(\ufff0)"},
        {0xFFF9,   R"(\ufff9)"},
        {0xFFFB,   R"(\ufffb)"},
        {0x110BD,  R"(\ud804\udcbd)"},
        {0x110CD,  R"(\ud804\udccd)"},
        {0x13430,  R"(\ud80d\udc30)"},
        {0x1343F,  R"(\ud80d\udc3f)"},
        {0x1BCA0,  R"(\ud82f\udca0)"},
        {0x1D17A,  R"(\ud834\udd7a)"},
        {0xE0000,  R"(\udb40\udc00)"},
        {0xE0001,  R"(\udb40\udc01)"},
        {0xE007F,  R"(\udb40\udc7f)"},
        {0xE0100,  R"(\udb40\udd00)"},
        {0xE0FFF,  R"(\udb43\udfff)"},
        // Their neighbours, and other characters that show.
        {0x0020,   nullptr},
        {0x007E,   nullptr},
        {0x00A0,   nullptr},
        {0x00AC,   nullptr},
        {0x00AE,   nullptr},
        {0x0350,   nullptr},
        {0x0606,   nullptr},
        {0x1161,   nullptr},
        {0x17B6,   nullptr},
        {0x1810,   nullptr},
        {0x200A,   nullptr},
        {0x2027,   nullptr},
        {0x202F,   nullptr},
        {0x2070,   nullptr},
        {0x3165,   nullptr},
        {0xFE10,   nullptr},
        {0xFFA1,   nullptr},
        {0xFFFC,   nullptr},
        {0xFFFD,   nullptr},
        {0x110BE,  nullptr},
        {0x13440,  nullptr},
        {0x1D17B,  nullptr},
        {0x1F600,  nullptr},
        {0xE1000,  nullptr},
        {0x10FFFF, nullptr},
    };
    // clang-format on
    for (const CharacterCase& character : cases) {
        const std::string text = "a" + Utf8(character.point) + "b";
        const std::string shown = character.escaped != nullptr ? character.escaped : Utf8(character.point);
        const auto point = static_cast<unsigned long>(character.point);
        EXPECT_EQ(Quoted(text, kJsonText), "\"a" + shown + "b\"") << std::hex << "U+" << point;
        EXPECT_EQ(Quoted(text, kErrorLine), "a" + shown + "b") << std::hex << "U+" << point;
    }
}

}  // namespace
}  // namespace librarytest
