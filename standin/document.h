// The stand-in's database document: what a database answers and which
// check-info objects it holds, read from JSON. One loader serves the
// database and the simcheck command, so both refuse bad input alike.
#ifndef STANDIN_DOCUMENT_H
#define STANDIN_DOCUMENT_H

#include "host/odb.h"

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

struct KXODB_API Value {
    enum class Kind { Text, Number, List, Other };

    Kind kind = Kind::Other;
    std::string text;
    double number = 0.0;
    std::vector<std::string> list;
    // For lists: what GetLength answers when it is more than list.size().
    std::optional<unsigned int> reportedLength;

    static Value OfText(std::string text);
    static Value OfNumber(double number);
    static Value OfList(std::vector<std::string> entries);
    // A list that claims `length` entries while holding none.
    static Value OfListLength(unsigned int length);
    static Value OfOtherKind();
};

using CheckInfo = std::map<std::string, Value>;

struct Document {
    bool valid = true;
    bool open = false;
    bool opens = true;
    bool ready = true;
    std::map<std::string, CheckInfo> objects;
    std::set<std::string> invalidObjects;
    std::set<std::string> unavailableObjects;
};

inline constexpr std::size_t kMaxDocumentBytes = std::size_t{16} * 1024 * 1024;

// What is wrong with a document; the message names the field concerned.
class KXODB_API DocumentError : public std::runtime_error {
public:
    explicit DocumentError(const std::string& message);
};

KXODB_API Document ParseDocument(std::string_view json);
// Reads and parses the file; a file that cannot be read is a DocumentError.
KXODB_API Document LoadDocument(const std::string& path);

}  // namespace standin

#endif
