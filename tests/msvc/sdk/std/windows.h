// What the test SDK's guards use of <windows.h>: walking the stack's
// frames by their unwind data, with ntdll.dll's functions (ntdll.def). The
// CONTEXT of x64 Windows, laid out as the system fills it.
#ifndef TESTS_MSVC_SDK_WINDOWS_H
#define TESTS_MSVC_SDK_WINDOWS_H

using DWORD = unsigned long;
using WORD = unsigned short;
using DWORD64 = unsigned long long;

struct alignas(16) M128A {
    unsigned long long low;
    long long high;
};

// The 16-byte alignment is part of the layout: the system saves vector registers into this
// structure with instructions that need it.
struct alignas(16) CONTEXT {
    DWORD64 P1Home, P2Home, P3Home, P4Home, P5Home, P6Home;
    DWORD ContextFlags;
    DWORD MxCsr;
    WORD SegCs, SegDs, SegEs, SegFs, SegGs, SegSs;
    DWORD EFlags;
    DWORD64 Dr0, Dr1, Dr2, Dr3, Dr6, Dr7;
    DWORD64 Rax, Rcx, Rdx, Rbx, Rsp, Rbp, Rsi, Rdi;
    DWORD64 R8, R9, R10, R11, R12, R13, R14, R15;
    DWORD64 Rip;
    unsigned char FltSave[512];
    M128A VectorRegister[26];
    DWORD64 VectorControl;
    DWORD64 DebugControl, LastBranchToRip, LastBranchFromRip, LastExceptionToRip, LastExceptionFromRip;
};
// The system fills the structure by offset, so one shifted field would make the walk read wrong
// registers. Rsp, for example, follows 0x78 bytes of earlier fields and four 8-byte registers,
// which gives 0x98.
static_assert(sizeof(CONTEXT) == 0x4D0 && __builtin_offsetof(CONTEXT, Rsp) == 0x98 &&
              __builtin_offsetof(CONTEXT, Rip) == 0xF8);

// The three members are offsets from the image base, not pointers; the lookup below hands back
// that base with the entry.
struct RUNTIME_FUNCTION {
    DWORD BeginAddress;
    DWORD EndAddress;
    DWORD UnwindData;
};
using PRUNTIME_FUNCTION = RUNTIME_FUNCTION*;
struct UNWIND_HISTORY_TABLE;
struct KNONVOLATILE_CONTEXT_POINTERS;

constexpr DWORD UNW_FLAG_NHANDLER = 0;

extern "C" {
__declspec(dllimport) void RtlCaptureContext(CONTEXT* context);
// Null means a leaf function without unwind data, whose return address lies at Rsp.
__declspec(dllimport) PRUNTIME_FUNCTION
    RtlLookupFunctionEntry(DWORD64 controlPc, DWORD64* imageBase, UNWIND_HISTORY_TABLE* history);
// Rewrites the context in place to the caller's frame, so repeated calls climb the stack.
__declspec(dllimport) void* RtlVirtualUnwind(DWORD handlerType, DWORD64 imageBase, DWORD64 controlPc,
                                             PRUNTIME_FUNCTION function, CONTEXT* context, void** handlerData,
                                             DWORD64* establisherFrame, KNONVOLATILE_CONTEXT_POINTERS* pointers);
}

#endif
