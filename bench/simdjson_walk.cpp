// The practical limit of reading a document: simdjson's DOM parse of FILE and
// a walk over every value it holds, the least that reading it into a
// database needs. Prints the seconds that loading, parsing and walking took.
//
//   simdjson_walk FILE
#include <simdjson.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

namespace {

// Every value's kind and every text's length, read as a loader would: with
// a stack of its own, never recursion.
std::size_t Walk(simdjson::dom::element root)
{
    std::size_t seen = 0;
    std::vector<simdjson::dom::element> pending = {root};
    while (!pending.empty()) {
        const simdjson::dom::element element = pending.back();
        pending.pop_back();
        ++seen;
        switch (element.type()) {
        case simdjson::dom::element_type::OBJECT:
            for (const simdjson::dom::key_value_pair field : simdjson::dom::object(element)) {
                seen += field.key.size();
                pending.push_back(field.value);
            }
            break;
        case simdjson::dom::element_type::ARRAY:
            for (const simdjson::dom::element entry : simdjson::dom::array(element)) {
                pending.push_back(entry);
            }
            break;
        case simdjson::dom::element_type::STRING:
            seen += std::string_view(element).size();
            break;
        case simdjson::dom::element_type::DOUBLE:
        case simdjson::dom::element_type::INT64:
        case simdjson::dom::element_type::UINT64:
            seen += double(element) > 0.0 ? 1 : 0;
            break;
        default:
            break;
        }
    }
    return seen;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: simdjson_walk FILE\n");
        return 2;
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        simdjson::dom::parser parser;
        simdjson::dom::element root;
        if (const simdjson::error_code error = parser.load(argv[1]).get(root); error != simdjson::SUCCESS) {
            std::fprintf(stderr, "simdjson_walk: %s\n", simdjson::error_message(error));
            return 1;
        }
        const std::size_t seen = Walk(root);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%.9f %zu\n", seconds, seen);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "simdjson_walk: %s\n", error.what());
        return 1;
    }
    return 0;
}
