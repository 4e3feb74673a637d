// The stand-in's database document: what a database answers and which
// check-info objects it holds, read from JSON into the one form the
// database holds, StoredDocument. One loader serves the database and the
// simcheck command, so both refuse bad input alike.
#ifndef STANDIN_DOCUMENT_H
#define STANDIN_DOCUMENT_H

#include "host/odb.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace standin {

inline constexpr std::size_t kMaxDocumentBytes = std::size_t{16} * 1024 * 1024;

// What is wrong with a document; the message names the field concerned.
class KXODB_API DocumentError : public std::runtime_error {
public:
    explicit DocumentError(const std::string& message);
};

class StoredDocument;
using StoredDocumentPtr = std::shared_ptr<const StoredDocument>;

// The one pass over the JSON: builds the stored document, or stops at the
// first fault in document order (faults that need the whole document, such
// as a listed name missing from objects, after every other).
KXODB_API StoredDocumentPtr ReadDocument(std::string_view json);

// The bytes of a document file, refusing folders, devices, sockets (on
// Windows also the reserved names) and regular files over 16 MiB before
// reading; pipes and FIFOs (on Windows also named pipes) are read to their
// end. The path is UTF-8, on Windows too.
KXODB_API std::string ReadDocumentFile(const std::string& path);
// Standard input, read to its end: a file, a pipe or FIFO (waited for when
// non-blocking), a socket or a terminal; other devices and folders are
// refused as they are by name.
KXODB_API std::string ReadStandardInput();

// A piece of the input for an error line: in double quotes, cut at 200 code
// points (then ending with ...), with what would break the line or change
// how it displays (standin/quote.h) written as JSON escapes and bytes that are
// not UTF-8 as \xNN, each counting as one code point.
KXODB_API std::string QuoteInput(std::string_view text);

}  // namespace standin

#endif
