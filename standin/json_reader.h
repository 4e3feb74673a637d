// The loader's JSON reader: one pass over a document's bytes that hands each
// value over as it comes. A text is decoded once, straight into the space its
// receiver gives, and nothing of the input is copied, so a document costs its
// file and what the receiver keeps.
#ifndef STANDIN_JSON_READER_H
#define STANDIN_JSON_READER_H

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace standin {

class JsonEvents {
public:
    // Where a text of at most `most` bytes is decoded; it is read only until
    // the text's own event returns.
    virtual char* TextSpace(std::size_t most) = 0;

    virtual void Null() = 0;
    virtual void Boolean(bool value) = 0;
    // Infinite for a number beyond a double's range; one too small for a
    // double is zero, as it rounds.
    virtual void Number(double value) = 0;
    virtual void Text(std::string_view text) = 0;
    virtual void Key(std::string_view name) = 0;
    virtual void StartObject() = 0;
    virtual void EndObject() = 0;
    virtual void StartArray() = 0;
    virtual void EndArray() = 0;

protected:
    ~JsonEvents() = default;
};

// Input that is not JSON: the message names the byte, its line and column,
// what was found there (quoted as any input is) and what was expected.
class JsonSyntaxError : public std::runtime_error {
public:
    JsonSyntaxError(std::size_t offset, const std::string& message) : std::runtime_error(message), offset(offset) {}

    std::size_t offset;  // of the byte named, from 0; the input's size at its end
};

// Reads all of `input`, throwing JsonSyntaxError at its first fault, or
// whatever an event throws. Nesting costs two bytes a level, never stack.
void ReadJson(std::string_view input, JsonEvents& events);

}  // namespace standin

#endif
