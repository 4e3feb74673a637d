// The documents the simcheck benchmarks run on: the shapes that cost the
// loader most, names crafted against its storage, and a typical report,
// each built to a given size.
#ifndef BENCH_SHAPES_H
#define BENCH_SHAPES_H

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace benchshapes {

constexpr std::size_t kMaxBytes = std::size_t{16} * 1024 * 1024;

// The goals. Memory: peak at most kMemoryFactor times the file plus 16 MiB;
// a single long text kTextMemoryFactor times: the file and the text decoded
// once into the pool.
constexpr double kMemoryFactor = 16.0;
constexpr double kTextMemoryFactor = 2.0;

struct Shape {
    const char* name;
    const char* type;
    std::string opening;
    // The n-th repeated piece; a comma goes between pieces.
    std::function<std::string(std::size_t)> piece;
    std::string closing;
    std::vector<const char*> options = {};  // given before the file
    const char* plain = nullptr;            // the shape of the same size its time is held to
    double memoryFactor = kMemoryFactor;
    std::size_t most = std::numeric_limits<std::size_t>::max();  // pieces at most
};

// The shapes, with as many crafted names as fill `bytes`.
std::vector<Shape> DocumentShapes(std::size_t bytes);

// A report as a simulator writes it: the varno check-info object, then one
// object for each stream, indented, with numbers, texts and lists.
Shape TypicalReport();

// As many pieces as fit in a document of at most `bytes`.
std::string Build(const Shape& shape, std::size_t bytes, std::size_t& pieces);

}  // namespace benchshapes

#endif
