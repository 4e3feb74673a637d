// The DLL's entry point for builds that link no C runtime start-up
// (SIMREPORTCHECK_OWN_DLL_ENTRY): the library has nothing to set up or tear
// down, so it answers success to every notification.
extern "C" int _DllMainCRTStartup(void*, unsigned long, void*)
{
    return 1;
}
