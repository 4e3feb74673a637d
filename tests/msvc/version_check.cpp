// Reads back the version resource of MSVC-ABI DLLs with the Windows version
// API: the fixed file and product version, the product and file names, the
// company and copyright, and for a FILE=DESCRIPTION=COMMENTS the file's
// description and comments.
// Usage: version_check MAJOR MINOR PATCH PRODUCT COMPANY COPYRIGHT FILE[=DESCRIPTION[=COMMENTS]]...
#include "tests/msvc/print.h"

#include "standin/msvc/c_runtime.h"

extern "C" {
unsigned long __stdcall GetFileVersionInfoSizeA(const char* file, unsigned long* handle);
int __stdcall GetFileVersionInfoA(const char* file, unsigned long handle, unsigned long size, void* data);
int __stdcall VerQueryValueA(const void* block, const char* path, void** value, unsigned int* length);
int atoi(const char* text);
}

namespace {

// The leading part of VS_FIXEDFILEINFO.
struct FixedFileInfo {
    // The fields overlay the bytes of the resource, so their order and width matter: unsigned long
    // has 32 bits in the Windows ABI, and a wider type would shift every field after the first.
    unsigned long signature;
    unsigned long structVersion;
    unsigned long fileVersionMs;
    unsigned long fileVersionLs;
    unsigned long productVersionMs;
    unsigned long productVersionLs;
};
constexpr unsigned long kFixedSignature = 0xFEEF04BD;

// Takes either separator, so "out/x64\lib.dll" gives "lib.dll"; a path without one comes back
// whole. The result points into the argument, which main relies on when it writes through it.
const char* BaseName(const char* path)
{
    const char* name = path;
    for (const char* c = path; *c != '\0'; ++c) {
        if (*c == '/' || *c == '\\') {
            name = c + 1;
        }
    }
    return name;
}

bool ExpectString(const char* file, const void* info, const char* field, const char* expected)
{
    // The prefix takes 25 of the 96 bytes, which leaves room for a field name of up to 70
    // characters and its terminator.
    char path[96] = "\\StringFileInfo\\040904B0\\";
    memcpy(path + strlen(path), field, strlen(field) + 1);
    // Will point into the block at info, so it must not be used once CheckFile has freed that.
    void* value = nullptr;
    unsigned int length = 0;
    if (VerQueryValueA(info, path, &value, &length) == 0 || value == nullptr) {
        Print("%s: no %s\n", file, field);
        return false;
    }
    if (strcmp(static_cast<const char*>(value), expected) != 0) {
        Print("%s: %s is \"%s\", not \"%s\"\n", file, field, static_cast<const char*>(value), expected);
        return false;
    }
    return true;
}

// What a file's strings must be; null where any will do.
struct Strings {
    const char* product;
    const char* company;
    const char* copyright;
    const char* description;
    const char* comments;
};

bool CheckFile(const char* file, const unsigned long (&version)[3], const char* text, const Strings& strings)
{
    unsigned long handle = 0;
    const unsigned long size = GetFileVersionInfoSizeA(file, &handle);
    if (size == 0) {
        Print("%s: no version resource\n", file);
        return false;
    }
    void* info = malloc(size);
    bool ok = GetFileVersionInfoA(file, 0, size, info) != 0;
    void* value = nullptr;
    unsigned int length = 0;
    // The root block is queried only if the resource was read. A longer block is accepted, as
    // FixedFileInfo declares just the start of the structure.
    ok = ok && VerQueryValueA(info, "\\", &value, &length) != 0 && length >= sizeof(FixedFileInfo);
    if (!ok) {
        Print("%s: version resource unreadable\n", file);
        free(info);
        return false;
    }
    const auto* fixed = static_cast<const FixedFileInfo*>(value);
    // Two 16-bit parts to a word: version 2.5.1 gives ms 0x00020005 and ls 0x00010000, whose low
    // half is the fourth part, 0. A minor number above 65535 would spill into the major one.
    const unsigned long ms = (version[0] << 16) | version[1];
    const unsigned long ls = version[2] << 16;
    if (fixed->signature != kFixedSignature || fixed->fileVersionMs != ms || fixed->fileVersionLs != ls ||
        fixed->productVersionMs != ms || fixed->productVersionLs != ls) {
        Print("%s: fixed file or product version is not %s.0\n", file, text);
        ok = false;
    }
    // The call stands before "&& ok" so that it runs even after a failure, and one run reports
    // every string that differs.
    ok = ExpectString(file, info, "FileVersion", text) && ok;
    ok = ExpectString(file, info, "ProductVersion", text) && ok;
    ok = ExpectString(file, info, "ProductName", strings.product) && ok;
    // The comparison is exact, case included, so a renamed copy of a file fails here.
    ok = ExpectString(file, info, "OriginalFilename", BaseName(file)) && ok;
    ok = ExpectString(file, info, "CompanyName", strings.company) && ok;
    ok = ExpectString(file, info, "LegalCopyright", strings.copyright) && ok;
    // Null means not asked for. "FILE=" gives an empty description instead, which is still
    // compared.
    if (strings.description != nullptr) {
        ok = ExpectString(file, info, "FileDescription", strings.description) && ok;
    }
    if (strings.comments != nullptr) {
        ok = ExpectString(file, info, "Comments", strings.comments) && ok;
    }
    free(info);
    if (ok) {
        Print("%s: %s %s\n", BaseName(file), strings.product, text);
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 8) {
        Print("usage: version_check MAJOR MINOR PATCH PRODUCT COMPANY COPYRIGHT FILE[=DESCRIPTION[=COMMENTS]]...\n");
        return 2;
    }
    // These numbers are for the fixed version, while the text built below is for the strings: "01"
    // counts as 1 here but stays "01" there.
    const unsigned long version[3] = {static_cast<unsigned long>(atoi(argv[1])),
                                      static_cast<unsigned long>(atoi(argv[2])),
                                      static_cast<unsigned long>(atoi(argv[3]))};
    char text[40] = {};
    // "major.minor.patch", from the three numbers as given.
    unsigned int used = 0;
    for (int i = 1; i <= 3; ++i) {
        const size_t length = strlen(argv[i]);
        // Leaves room for the separator or terminator that follows each part. For 1, 2 and 3, used
        // goes 2, 4, 6 and text becomes "1.2.3".
        if (used + length + 1 >= sizeof text) {
            return 2;
        }
        memcpy(text + used, argv[i], length);
        used += static_cast<unsigned int>(length);
        text[used++] = i < 3 ? '.' : '\0';
    }
    bool ok = true;
    for (int i = 7; i < argc; ++i) {
        // The description follows the first '=' of the file's name, the
        // comments the second.
        Strings strings = {argv[4], argv[5], argv[6], nullptr, nullptr};
        // The place the next '=' fills: description, then comments, then null, after which a
        // further '=' is plain text. "a.dll=Tool=Beta=2" gives the description "Tool" and the
        // comments "Beta=2".
        const char** next = &strings.description;
        for (char* c = const_cast<char*>(BaseName(argv[i])); *c != '\0'; ++c) {
            if (*c == '=' && next != nullptr) {
                *c = '\0';
                *next = c + 1;
                next = next == &strings.description ? &strings.comments : nullptr;
            }
        }
        // The argument was cut in place, so argv[i] now ends where its first split was made, and
        // the strings point into the rest of the same memory.
        ok = CheckFile(argv[i], version, text, strings) && ok;
    }
    return ok ? 0 : 1;
}
