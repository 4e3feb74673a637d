// Reads back the version resource of every DLL and exe in a folder with the
// Windows version API, and checks it against the project's version, company
// and copyright.
// Usage: version_info_reader VERSION PRODUCT COMPANY COPYRIGHT FOLDER NAME[=DESCRIPTION[=COMMENTS]]...
//   VERSION: major.minor.patch; NAME: files that must be among those checked,
//   with DESCRIPTION, the file's description exactly, and COMMENTS its
//   comments.
#include <windows.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Changes only the ASCII letters A to Z, whatever the locale, and leaves other bytes alone. Names
// given on the command line and names found on disk both pass through it, so "Core.DLL" and
// "core.dll" meet under one key, as Windows file names ignore case.
std::string Lower(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// The string of the U.S. English, Unicode table, or nothing.
bool ReadString(const std::vector<char>& info, const char* field, std::string& value)
{
    const std::string path = std::string("\\StringFileInfo\\040904B0\\") + field;
    char* text = nullptr;
    UINT length = 0;
    // On success text points into info's own buffer, so it is never freed and holds only as long
    // as info does.
    if (!VerQueryValueA(info.data(), path.c_str(), reinterpret_cast<void**>(&text), &length) || text == nullptr) {
        return false;
    }
    // Copies up to the terminating null, so the result outlives the buffer.
    value.assign(text);
    return true;
}

// One string field to compare; field is a literal that is not owned here.
struct Expected {
    const char* field;
    std::string value;  // empty: any text but an empty one
};

// Prints what is wrong with one file's resource; answers whether all is well.
bool CheckFile(const std::string& path, const std::string& name, const std::vector<Expected>& fields,
               const std::string& version, const unsigned (&parts)[3])
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
    if (size == 0) {
        std::printf("%s: no version resource (error %lu)\n", name.c_str(), GetLastError());
        return false;
    }
    // Must stay alive to the end of the function, as fixed points into it.
    std::vector<char> info(size);
    if (!GetFileVersionInfoA(path.c_str(), 0, size, info.data())) {
        std::printf("%s: version resource unreadable (error %lu)\n", name.c_str(), GetLastError());
        return false;
    }

    bool ok = true;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedLength = 0;
    // The root block "\\" is the binary part of the resource. Length and signature are tested
    // before any version field is read, and the order of the tests keeps fixed from being used
    // when the query failed.
    if (!VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &fixedLength) ||
        fixedLength < sizeof(VS_FIXEDFILEINFO) || fixed->dwSignature != VS_FFI_SIGNATURE) {
        std::printf("%s: no fixed version information\n", name.c_str());
        return false;
    }
    // Each DWORD packs two 16-bit numbers, the first in the high half. Version 1.4.2 gives
    // 0x00010004 here and 0x00020000 below, whose low half is the fourth number, 0.
    const DWORD expectedMs = (parts[0] << 16) | parts[1];
    const DWORD expectedLs = parts[2] << 16;
    if (fixed->dwFileVersionMS != expectedMs || fixed->dwFileVersionLS != expectedLs ||
        fixed->dwProductVersionMS != expectedMs || fixed->dwProductVersionLS != expectedLs) {
        std::printf("%s: fixed file or product version is not %s.0\n", name.c_str(), version.c_str());
        // Goes on instead of returning, so that one run lists every wrong field of the file.
        ok = false;
    }

    for (const Expected& expected : fields) {
        std::string value;
        if (!ReadString(info, expected.field, value)) {
            std::printf("%s: no %s\n", name.c_str(), expected.field);
            ok = false;
        } else if (expected.value.empty() ? value.empty() : value != expected.value) {
            std::printf("%s: %s is \"%s\"\n", name.c_str(), expected.field, value.c_str());
            ok = false;
        }
    }
    if (ok) {
        std::string found;
        // Cannot fail here: main puts FileDescription in every list, so the loop above has already
        // read it.
        ReadString(info, "FileDescription", found);
        std::printf("%s: %s, %s\n", name.c_str(), version.c_str(), found.c_str());
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: version_info_reader VERSION PRODUCT COMPANY COPYRIGHT FOLDER "
                     "NAME[=DESCRIPTION[=COMMENTS]]...\n");
        return 2;
    }
    const std::string version = argv[1];
    const std::string product = argv[2];
    const std::string company = argv[3];
    const std::string copyright = argv[4];
    const std::string folder = argv[5];
    unsigned parts[3] = {};
    // The parts serve the binary version fields, while version itself is compared with the version
    // strings as typed.
    if (std::sscanf(version.c_str(), "%u.%u.%u", &parts[0], &parts[1], &parts[2]) != 3) {
        std::fprintf(stderr, "version_info_reader: VERSION \"%s\" is not major.minor.patch\n", version.c_str());
        return 2;
    }

    // Expected description and comments by lower-case name; the
    // description empty where none is given, the comments unchecked.
    struct Named {
        std::string description;
        std::string comments;
        bool hasComments = false;
    };
    std::map<std::string, Named> named;
    for (int i = 6; i < argc; ++i) {
        const std::string argument = argv[i];
        const size_t equals = argument.find('=');
        // Without '=' the count is npos and the whole argument is the name. A name given twice
        // shares one entry, and a later description overwrites the earlier one.
        Named& expected = named[Lower(argument.substr(0, equals))];
        if (equals != std::string::npos) {
            // For "app.dll=Core=Note" equals is 7 and second is 12, so 12 - 7 - 1 = 4 characters
            // give "Core" and the rest gives "Note". Without a second '=' the count is huge and
            // substr stops at the end.
            const size_t second = argument.find('=', equals + 1);
            expected.description = argument.substr(equals + 1, second - equals - 1);
            if (second != std::string::npos) {
                expected.comments = argument.substr(second + 1);
                expected.hasComments = true;
            }
        }
    }

    bool ok = true;
    std::set<std::string> seen;
    for (const char* pattern : {"\\*.dll", "\\*.exe"}) {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((folder + pattern).c_str(), &found);
        // A pattern without a match also ends here, which is no failure: a folder may hold no exe.
        // Named files that are missing are caught after the loop.
        if (search == INVALID_HANDLE_VALUE) {
            continue;
        }
        do {
            const std::string name = found.cFileName;
            // Noted before the check, so a file with a bad resource is not also reported as not
            // found.
            seen.insert(Lower(name));
            const auto expected = named.find(Lower(name));
            std::vector<Expected> fields = {
                {"FileVersion", version},
                {"ProductVersion", version},
                {"ProductName", product},
                {"OriginalFilename", name},
                {"CompanyName", company},
                {"LegalCopyright", copyright},
                {"FileDescription", expected == named.end() ? "" : expected->second.description},
            };
            if (expected != named.end() && expected->second.hasComments) {
                fields.push_back({"Comments", expected->second.comments});
            }
            // CheckFile stands first because && would otherwise skip every file after the first
            // failure.
            ok = CheckFile(folder + "\\" + name, name, fields, version, parts) && ok;
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    for (const auto& entry : named) {
        if (seen.count(entry.first) == 0) {
            std::printf("%s: not found in %s\n", entry.first.c_str(), folder.c_str());
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
