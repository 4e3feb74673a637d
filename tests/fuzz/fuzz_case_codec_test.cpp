// The seed writer's encoding must decode to the case it was made from, or
// the seeds would not be the cases they claim to be.
#include "tests/fuzz/check_case.h"
#include "tests/fuzz/seed_cases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The defaulted comparison covers every field, so a length that the chosen kind of value does not
// use must survive as well.
TEST(FuzzCaseCodec, EveryBuiltInSeedDecodesToItself)
{
    for (const fuzzcase::CheckCase& checkCase : fuzzcase::BuiltInSeedCases()) {
        EXPECT_TRUE(fuzzcase::DecodeCheckCase(fuzzcase::EncodeCheckCase(checkCase)) == checkCase)
            << "type " << checkCase.type << ", state " << static_cast<int>(checkCase.state);
    }
}

TEST(FuzzCaseCodec, FaultsAndTextsSurviveTheRoundTrip)
{
    fuzzcase::CheckCase checkCase;
    checkCase.type = -1;
    checkCase.hasMessages = true;
    checkCase.namesMissingFile = true;
    checkCase.state = fuzzcase::DatabaseState::ObjectUnavailable;
    checkCase.streams = fuzzcase::StreamsKind::HugeList;
    // Sets the lowest and the highest bit, which would show a wrong byte order or a lost top byte.
    checkCase.hugeLength = 0x80000001u;
    // Decoding yields one entry per key, so a shorter vector here would compare unequal.
    checkCase.keyPresent.assign(fuzzcase::kCaseKeys.size(), false);
    checkCase.keyPresent.back() = true;
    // The largest operation that fits in the fault byte: 128 + 0x7F is 255.
    checkCase.throwAtOperation = 128;
    checkCase.priorText = "Earlier line.\n";
    EXPECT_TRUE(fuzzcase::DecodeCheckCase(fuzzcase::EncodeCheckCase(checkCase)) == checkCase);
}

TEST(FuzzCaseCodec, MissingBytesReadAsZero)
{
    // The single byte is an index, and entry 1 of kTypeValues is type 1.
    const fuzzcase::CheckCase checkCase = fuzzcase::DecodeCheckCase(std::vector<std::uint8_t>{1});
    EXPECT_EQ(checkCase.type, 1);
    EXPECT_FALSE(checkCase.hasMessages);
    EXPECT_EQ(checkCase.state, fuzzcase::DatabaseState::ValidClosed);
    EXPECT_EQ(checkCase.throwAtOperation, 0u);
    EXPECT_TRUE(checkCase.priorText.empty());
}

}  // namespace
