// One call of CheckSimReport, decoded from fuzzer bytes: the type value, the
// database the call finds, and the text held before the call.
//
// Byte layout (bytes past the end read as 0):
//   0       type: index into kTypeValues (modulo its size)
//   1       bit 0: a text object is passed; bit 1: databaseName names a
//           file that does not exist (otherwise it is null and the database
//           registered in memory is used)
//   2       database state, DatabaseState (modulo its count)
//   3       what "STREAMS" holds, StreamsKind (modulo its count)
//   4       list length for StreamsKind::List
//   5..8    reported length for StreamsKind::HugeList, little-endian
//   9..14   one bit per entry of kCaseKeys: key present in every check-info
//           object (bit i of byte 9 + i / 8)
//   15      fault: 0x80 and above make host operation (byte - 0x7F) throw
//   16..    the text held before the call, up to the first zero byte
#ifndef TESTS_FUZZ_CHECK_CASE_H
#define TESTS_FUZZ_CHECK_CASE_H

#include "standin/document_builder.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fuzzcase {

enum class DatabaseState : std::uint8_t {
    ValidClosed,  // valid and closed; Open succeeds
    AlreadyOpen,
    OpenFails,
    NotReady,  // open, but the readiness query answers 0
    Invalid,
    ObjectMissing,      // no check-info object at all
    ObjectInvalid,      // every check-info object's copy answers IsValid 0
    ObjectUnavailable,  // exists, yet InstantiateObject yields nothing
};
inline constexpr unsigned int kDatabaseStateCount = 8;

enum class StreamsKind : std::uint8_t { Absent, Text, Number, Other, List, HugeList };
inline constexpr unsigned int kStreamsKindCount = 6;

// Every key any dispatched checker looks up, in bit order: the order of the
// reports' facts, so a key put in among them changes what kept inputs mean.
extern const std::span<const std::string> kCaseKeys;
// The type values a case can name: all known ones and a few unknown ones.
extern const std::span<const int> kTypeValues;

struct CheckCase {
    int type = 0;
    bool hasMessages = false;
    bool namesMissingFile = false;
    DatabaseState state = DatabaseState::ValidClosed;
    StreamsKind streams = StreamsKind::Absent;
    std::uint8_t listLength = 0;
    std::uint32_t hugeLength = 0;
    std::vector<bool> keyPresent;       // one per kCaseKeys entry
    unsigned int throwAtOperation = 0;  // 0: no fault
    std::string priorText;

    bool operator==(const CheckCase& other) const = default;
};

CheckCase DecodeCheckCase(std::span<const std::uint8_t> bytes);
// The bytes that decode to `checkCase` (its type must be one of kTypeValues).
std::vector<std::uint8_t> EncodeCheckCase(const CheckCase& checkCase);
// Aborts unless the encoding of `checkCase` decodes to it, also with its
// trailing zero bytes cut off: a seed must be the case it was written from,
// and a kept input the case it was found as.
void RequireRoundTrip(const CheckCase& checkCase);

// The database document the case describes.
standin::DocumentBuilder DocumentOf(const CheckCase& checkCase);

}  // namespace fuzzcase

#endif
