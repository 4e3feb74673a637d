// The load configuration for builds without a Microsoft C runtime, which
// would otherwise supply it: it tells the loader where the stack cookie is
// and, for control-flow guard, where the linker put the table of valid call
// targets (__guard_*, made by lld-link /guard:cf) and which pointers the
// loader sets to its checking routines. Until a loader does (Wine does
// not), every indirect call goes straight to its target.
//
// IMAGE_LOAD_CONFIG_DIRECTORY64 up to the EH continuation fields (0x118
// bytes), in assembly: GuardFlags is the 32-bit value of an absolute
// symbol of the linker's, which C++ cannot put into a constant.

extern "C" {

// Called with the target in rax: jumps to it.
__attribute__((naked)) void GuardDispatchWithoutChecking()
{
    __asm__("jmp *%rax");
}

void GuardCheckNothing(const void*) {}

// In the load configuration's section, read-only: only a loader changes them.
#pragma section(".00cfg", read)
__declspec(allocate(".00cfg")) extern void (*const __guard_dispatch_icall_fptr)() = GuardDispatchWithoutChecking;
__declspec(allocate(".00cfg")) extern void (*const __guard_check_icall_fptr)(const void*) = GuardCheckNothing;
}

asm(R"(
    .section .rdata,"dr"
    .globl _load_config_used
    .p2align 3
_load_config_used:
    .long _load_config_used_end - _load_config_used  # Size
    .long 0                                          # TimeDateStamp
    .zero 0x58 - 0x08                                # versions, heap and process settings
    .quad __security_cookie                          # SecurityCookie
    .quad 0, 0                                       # SEHandlerTable, SEHandlerCount (x86 only)
    .quad __guard_check_icall_fptr                   # GuardCFCheckFunctionPointer
    .quad __guard_dispatch_icall_fptr                # GuardCFDispatchFunctionPointer
    .quad __guard_fids_table                         # GuardCFFunctionTable
    .quad __guard_fids_count                         # GuardCFFunctionCount
    .long __guard_flags                              # GuardFlags
    .zero 12                                         # CodeIntegrity
    .quad __guard_iat_table                          # GuardAddressTakenIatEntryTable
    .quad __guard_iat_count                          # GuardAddressTakenIatEntryCount
    .quad __guard_longjmp_table                      # GuardLongJumpTargetTable
    .quad __guard_longjmp_count                      # GuardLongJumpTargetCount
    .zero 0x108 - 0xC0                               # dynamic relocations to volatile metadata
    .quad __guard_eh_cont_table                      # GuardEHContinuationTable
    .quad __guard_eh_cont_count                      # GuardEHContinuationCount
_load_config_used_end:
)");
