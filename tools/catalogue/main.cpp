// Writes the catalogue of checks (docs/checks.md) to the file it is given.
#include "catalogue.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: checks_catalogue OUTPUT.md\n", stderr);
        return 2;
    }
    const std::string text = CatalogueText();
    // Binary: line feeds only on every system.
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "checks_catalogue: cannot write %s\n", argv[1]);
        return 2;
    }
    return 0;
}
