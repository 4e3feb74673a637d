// With the C runtime's own start-up (an MSVC build): the library has nothing
// to set up or tear down, so it answers success to every notification.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID)
{
    return TRUE;
}
