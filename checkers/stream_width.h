// The stream-width test of the checkers that limit the stream section; the
// check frame runs it for a StreamWidth row.
#ifndef CHECKERS_STREAM_WIDTH_H
#define CHECKERS_STREAM_WIDTH_H

class CkxGenericObject;
class CkxString;

// 0 when the "STREAMS" value of `info` is no wider than `maxStreams`, 1 when
// it is wider or holds no usable stream information.
int CheckStreamWidth(int maxStreams, CkxGenericObject* info, CkxString* messages);

#endif
