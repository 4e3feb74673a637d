// Writes the catalogue of checks (docs/checks.md) from its template
// (docs/checks.md.in) and the tables.
#include "tools/catalogue/catalogue.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: checks_catalogue TEMPLATE.md.in OUTPUT.md\n", stderr);
        return 2;
    }
    std::ifstream templateFile(argv[1], std::ios::binary);
    if (!templateFile) {
        std::fprintf(stderr, "checks_catalogue: cannot read %s: %s\n", argv[1], std::strerror(errno));
        return 2;
    }
    const std::string templateText{std::istreambuf_iterator<char>(templateFile), std::istreambuf_iterator<char>()};
    if (templateFile.bad()) {
        std::fprintf(stderr, "checks_catalogue: cannot read %s\n", argv[1]);
        return 2;
    }
    const RenderedCatalogue catalogue = RenderCatalogue(templateText);
    if (!catalogue.error.empty()) {
        std::fprintf(stderr, "checks_catalogue: %s: %s\n", argv[1], catalogue.error.c_str());
        return 2;
    }
    // Binary: line feeds only on every system. Nothing is written for a
    // faulty template, so the old catalogue stays whole.
    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file.write(catalogue.text.data(), static_cast<std::streamsize>(catalogue.text.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "checks_catalogue: cannot write %s\n", argv[2]);
        return 2;
    }
    return 0;
}
