// The report checkers and the stream-width test they share; which type
// reaches which checker is in the registry, checkers/reports.h.
//
// A checker answers 0 when nothing fatal was found and 1 when something
// fatal was found or the report could not be checked. It sets *warnings to 0
// first and, where its table says so, to 1 for shortcomings that the import
// can live with.
#ifndef CHECKERS_REPORT_CHECKERS_H
#define CHECKERS_REPORT_CHECKERS_H

class CkxODB;
class CkxString;
class CkxGenericObject;

int CheckVarnoReport(CkxODB* database, CkxString* messages, int* warnings);
int CheckDorvikReport(CkxODB* database, CkxString* messages, int* warnings);
int CheckRundoReport(CkxODB* database, CkxString* messages, int* warnings, int* wrongType);
int CheckTesvanReport(CkxODB* database, CkxString* messages, int* warnings);
int CheckPelgoReport(CkxODB* database, CkxString* messages, int* warnings, int* wrongType);
int CheckDorvikReportItems(CkxODB* database, CkxString* messages, int* warnings);

// 0 when the "STREAMS" value of `info` is no wider than `maxStreams`, 1 when
// it is wider or holds no usable stream information.
int CheckStreamWidth(int maxStreams, CkxGenericObject* info, CkxString* messages);

#endif
