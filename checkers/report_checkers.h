// The report checkers; which type reaches which checker is in the registry,
// checkers/registry.h.
//
// A checker answers 0 when nothing fatal was found and 1 when something
// fatal was found or the report could not be checked. It sets *warnings to 0
// first and, where its table says so, to 1 for shortcomings that the import
// can live with.
#ifndef CHECKERS_REPORT_CHECKERS_H
#define CHECKERS_REPORT_CHECKERS_H

class CkxODB;
class CkxString;

int CheckVarnoReport(CkxODB* database, CkxString* messages, int* warnings);
int CheckDorvikReport(CkxODB* database, CkxString* messages, int* warnings);
int CheckRundoReport(CkxODB* database, CkxString* messages, int* warnings, int* wrongType);
int CheckTesvanReport(CkxODB* database, CkxString* messages, int* warnings);
int CheckPelgoReport(CkxODB* database, CkxString* messages, int* warnings, int* wrongType);
int CheckDorvikReportItems(CkxODB* database, CkxString* messages, int* warnings);

#endif
