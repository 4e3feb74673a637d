// The entry point of the stand-in DLLs: no C runtime start-up is linked,
// and they hold only constant-initialised globals, so there is nothing to do.
extern "C" int _DllMainCRTStartup(void*, unsigned long, void*)
{
    return 1;
}
