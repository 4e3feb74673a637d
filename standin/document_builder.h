// A database document made in code, for tests, benchmarks and tools: plain
// maps to fill in and change at will, then Build() stores them in the one
// form the stand-in's database holds, as the reader stores a document read
// from JSON (or Json() writes that document).
#ifndef STANDIN_DOCUMENT_BUILDER_H
#define STANDIN_DOCUMENT_BUILDER_H

#include "standin/document.h"
#include "standin/stored_document.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace standin {

struct KXODB_API Value {
    using Kind = StoredDocument::Kind;

    Kind kind = Kind::Other;
    std::string text;
    double number = 0.0;
    std::vector<std::string> list;
    // For lists: what GetLength answers when it is more than list.size(),
    // which no JSON document can say.
    unsigned int reportedLength = 0;

    static Value OfText(std::string text);
    static Value OfNumber(double number);
    static Value OfList(std::vector<std::string> entries);
    // A list that claims `length` entries while holding none.
    static Value OfListLength(unsigned int length);
    static Value OfOtherKind();
};

using CheckInfo = std::map<std::string, Value>;

struct KXODB_API DocumentBuilder {
    bool valid = true;
    bool open = false;
    bool opens = true;
    bool ready = true;
    std::map<std::string, CheckInfo> objects;
    // Names that are not in objects are left out.
    std::set<std::string> invalidObjects;
    std::set<std::string> unavailableObjects;

    StoredDocumentPtr Build() const;
    // The same as a JSON document, for a test that reads it from a file.
    // Texts hold no control characters; a claimed list length is lost.
    std::string Json() const;
};

}  // namespace standin

#endif
