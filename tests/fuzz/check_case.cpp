/*
 * Translates between fuzzer bytes and a CheckCase, and builds from a case the database that the
 * call will see. Decoding takes input of any length, since missing bytes read as 0 and choices out
 * of range are folded back by modulo; encoding writes the same layout in reverse. Both directions
 * and DocumentOf walk one key list in one order, so a given bit means the same key in all three.
 * That list is built during static initialization and has to fit the key bytes of the layout.
 */
#include "tests/fuzz/check_case.h"

#include "tests/fuzz/violation.h"
#include "tests/support/report_facts.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace fuzzcase {
namespace {

constexpr int kTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, -1, INT_MIN, INT_MAX};

// The offsets build on each other: key bits fill bytes 9 to 14, the fault is byte 15 and the text
// starts at 16. Changing the number of key bytes therefore shifts the fault and the text of inputs
// already kept.
constexpr std::size_t kKeyBitsAt = 9;
constexpr std::size_t kKeyBytes = 6;
constexpr std::size_t kFaultAt = kKeyBitsAt + kKeyBytes;
constexpr std::size_t kTextAt = kFaultAt + 1;
constexpr std::uint8_t kFaultBase = 0x7F;
constexpr std::size_t kMaxPriorText = 256;

// One bit a key: the byte layout holds no more.
std::vector<std::string> KeysThatFit()
{
    std::vector<std::string> keys = reportfacts::CheckedKeys();
    // Six bytes give room for 48 keys. One more would put its bit into the fault byte, so the
    // process stops at startup instead.
    if (keys.size() > kKeyBytes * 8) {
        std::fprintf(stderr, "fuzz harness: %zu keys do not fit in %zu bytes of key bits\n", keys.size(), kKeyBytes);
        std::abort();
    }
    return keys;
}

// Must stay above kCaseKeys, which is a view into this vector: within one file, dynamic
// initialization follows the order of definition.
const std::vector<std::string> kKeys = KeysThatFit();

std::uint8_t ByteAt(std::span<const std::uint8_t> bytes, std::size_t index)
{
    return index < bytes.size() ? bytes[index] : 0;
}

standin::Value StreamsValue(const CheckCase& checkCase)
{
    switch (checkCase.streams) {
    case StreamsKind::Text:
        return standin::Value::OfText("FEED");
    case StreamsKind::Number:
        return standin::Value::OfNumber(1.0);
    case StreamsKind::List:
        return standin::Value::OfList(std::vector<std::string>(checkCase.listLength, "S"));
    case StreamsKind::HugeList:
        return standin::Value::OfListLength(checkCase.hugeLength);
    case StreamsKind::Other:
    case StreamsKind::Absent:
        // DocumentOf stores no value at all for Absent, so only Other gets its value from the
        // return below.
        break;
    }
    return standin::Value::OfOtherKind();
}

}  // namespace

const std::span<const std::string> kCaseKeys{kKeys};
const std::span<const int> kTypeValues{kTypes};

CheckCase DecodeCheckCase(std::span<const std::uint8_t> bytes)
{
    CheckCase checkCase;
    // The modulo makes every byte name a type: with 12 entries, 13 selects index 1, the same as
    // byte 1.
    checkCase.type = kTypes[ByteAt(bytes, 0) % kTypeValues.size()];
    checkCase.hasMessages = (ByteAt(bytes, 1) & 1u) != 0;
    checkCase.namesMissingFile = (ByteAt(bytes, 1) & 2u) != 0;
    checkCase.state = static_cast<DatabaseState>(ByteAt(bytes, 2) % kDatabaseStateCount);
    checkCase.streams = static_cast<StreamsKind>(ByteAt(bytes, 3) % kStreamsKindCount);
    checkCase.listLength = ByteAt(bytes, 4);
    // Least significant byte first: bytes 5 to 8 holding 01 02 00 00 give 0x0201, which is 513.
    for (std::size_t i = 0; i < 4; ++i) {
        checkCase.hugeLength |= static_cast<std::uint32_t>(ByteAt(bytes, 5 + i)) << (8 * i);
    }
    // Pushes one entry per key even when the input has ended, so a decoded case has a full-length
    // keyPresent. Key 10, for example, is bit 2 of byte 10.
    for (std::size_t i = 0; i < kCaseKeys.size(); ++i) {
        checkCase.keyPresent.push_back(((ByteAt(bytes, kKeyBitsAt + i / 8) >> (i % 8)) & 1u) != 0);
    }
    const std::uint8_t fault = ByteAt(bytes, kFaultAt);
    // 0x80 becomes operation 1 and 0xFF operation 128; anything up to 0x7F means no fault.
    checkCase.throwAtOperation = fault > kFaultBase ? fault - kFaultBase : 0;
    for (std::size_t i = kTextAt; i < bytes.size() && bytes[i] != 0 && i - kTextAt < kMaxPriorText; ++i) {
        checkCase.priorText.push_back(static_cast<char>(bytes[i]));
    }
    return checkCase;
}

std::vector<std::uint8_t> EncodeCheckCase(const CheckCase& checkCase)
{
    std::vector<std::uint8_t> bytes(kTextAt, 0);
    // A type that is not in the table leaves byte 0 at 0, which decodes as the first entry.
    for (std::size_t i = 0; i < kTypeValues.size(); ++i) {
        if (kTypes[i] == checkCase.type) {
            bytes[0] = static_cast<std::uint8_t>(i);
        }
    }
    bytes[1] = static_cast<std::uint8_t>((checkCase.hasMessages ? 1u : 0u) | (checkCase.namesMissingFile ? 2u : 0u));
    bytes[2] = static_cast<std::uint8_t>(checkCase.state);
    bytes[3] = static_cast<std::uint8_t>(checkCase.streams);
    bytes[4] = checkCase.listLength;
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[5 + i] = static_cast<std::uint8_t>(checkCase.hugeLength >> (8 * i));
    }
    for (std::size_t i = 0; i < checkCase.keyPresent.size() && i < kCaseKeys.size(); ++i) {
        if (checkCase.keyPresent[i]) {
            bytes[kKeyBitsAt + i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));
        }
    }
    // One byte holds operations 1 to 128, as 0x80 to 0xFF.
    bytes[kFaultAt] =
        checkCase.throwAtOperation == 0 ? 0 : static_cast<std::uint8_t>(checkCase.throwAtOperation + kFaultBase);
    bytes.insert(bytes.end(), checkCase.priorText.begin(), checkCase.priorText.end());
    return bytes;
}

// The comparison covers whole cases, so keyPresent needs exactly one entry per key, and priorText
// must hold no zero byte and at most 256 characters, because decoding stops there.
void RequireRoundTrip(const CheckCase& checkCase)
{
    std::vector<std::uint8_t> bytes = EncodeCheckCase(checkCase);
    Require(DecodeCheckCase(bytes) == checkCase, "a case does not decode from its encoding");
    while (!bytes.empty() && bytes.back() == 0) {
        bytes.pop_back();
    }
    Require(DecodeCheckCase(bytes) == checkCase, "missing bytes do not read as zero");
}

standin::DocumentBuilder DocumentOf(const CheckCase& checkCase)
{
    standin::DocumentBuilder document;
    document.valid = checkCase.state != DatabaseState::Invalid;
    // NotReady is also an open database, so that readiness is the only thing that differs from
    // AlreadyOpen.
    document.open = checkCase.state == DatabaseState::AlreadyOpen || checkCase.state == DatabaseState::NotReady;
    document.opens = checkCase.state != DatabaseState::OpenFails;
    document.ready = checkCase.state != DatabaseState::NotReady;
    // Leaves before any object is added; key bits and the streams kind have no effect in this
    // state.
    if (checkCase.state == DatabaseState::ObjectMissing) {
        return document;
    }
    standin::CheckInfo info;
    for (std::size_t i = 0; i < kCaseKeys.size(); ++i) {
        if (i < checkCase.keyPresent.size() && checkCase.keyPresent[i]) {
            info.emplace(kCaseKeys[i], standin::Value::OfNumber(1.0));
        }
    }
    if (checkCase.streams != StreamsKind::Absent) {
        info.emplace(reportfacts::kStreamsKey, StreamsValue(checkCase));
    }
    // Every object gets the same keys, so one set of bits serves every type.
    for (const reportfacts::CheckedReport& checked : reportfacts::CheckedReports()) {
        const std::string name = checked.facts->objectName;
        document.objects.emplace(name, info);
        if (checkCase.state == DatabaseState::ObjectInvalid) {
            document.invalidObjects.insert(name);
        }
        if (checkCase.state == DatabaseState::ObjectUnavailable) {
            document.unavailableObjects.insert(name);
        }
    }
    return document;
}

}  // namespace fuzzcase
