// Arbitrary bytes as a database document, read in memory and from a file as
// simcheck reads it: each must give a valid document or a DocumentError that
// says what is wrong, and both the same. A valid document is then put to
// every checked type, from memory and from the file.
#ifndef TESTS_FUZZ_DOCUMENT_INPUT_H
#define TESTS_FUZZ_DOCUMENT_INPUT_H

#include <cstdint>
#include <span>

namespace fuzzcase {

void RunDocumentInput(std::span<const std::uint8_t> bytes);

}  // namespace fuzzcase

#endif
