// Stand-in database extras for tests, benchmarks and simcheck: databases
// held in memory, and a count of instantiated objects released by someone
// other than their database.
#ifndef STANDIN_DATABASE_H
#define STANDIN_DATABASE_H

#include "standin/document.h"

#include <string>

namespace standin {

// A CkxODB constructed without a databaseName uses the document registered
// under its databaseId; with none registered it is not valid. Any thread may
// register, forget and check at the same time.
KXODB_API void RegisterDatabase(unsigned int databaseId, StoredDocumentPtr document);
KXODB_API void ForgetDatabase(unsigned int databaseId);
KXODB_API void ForgetAllDatabases();

// While it lives, a CkxODB constructed with this databaseName answers from
// this document instead of reading a file of that name. This is how
// simcheck hands the library's database the very document it read and
// refused bad input from: the check must never rest on a second read of
// the file, which may have changed since, or be a pipe already drained.
class KXODB_API HeldDocument {
public:
    HeldDocument(std::string databaseName, StoredDocumentPtr document);
    ~HeldDocument();
    HeldDocument(const HeldDocument&) = delete;
    HeldDocument& operator=(const HeldDocument&) = delete;

private:
    std::string databaseName_;
};

// Objects handed out by InstantiateObject belong to their database; this
// counts those destroyed by anyone else since load, on every thread.
KXODB_API unsigned long long ForeignReleases();

}  // namespace standin

#endif
