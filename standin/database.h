// Stand-in database extras for tests and benchmarks: databases held in
// memory, and a count of instantiated objects released by someone other than
// their database.
#ifndef STANDIN_DATABASE_H
#define STANDIN_DATABASE_H

#include "standin/document.h"

namespace standin {

// A CkxODB constructed without a databaseName uses the document registered
// under its databaseId; with none registered it is not valid. Any thread may
// register, forget and check at the same time.
KXODB_API void RegisterDatabase(unsigned int databaseId, const Document& document);
KXODB_API void ForgetDatabase(unsigned int databaseId);
// A CkxODB constructed with this databaseName uses the document held here
// instead of reading the file: simcheck hands over the very document it
// checked, so the call never reads the file a second time.
KXODB_API void HoldDatabase(const std::string& databaseName, StoredDocumentPtr document);
KXODB_API void ReleaseDatabase(const std::string& databaseName);
KXODB_API void ForgetAllDatabases();

// Objects handed out by InstantiateObject belong to their database; this
// counts those destroyed by anyone else since load, on every thread.
KXODB_API unsigned long long ForeignReleases();

}  // namespace standin

#endif
