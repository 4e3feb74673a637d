// The entry point of the MSVC-ABI test programs, in place of the C runtime's
// start-up, which is not linked: the arguments come from ucrtbase, and exit
// flushes its streams. Only constant-initialised globals are allowed, as no
// initialisers run.
extern "C" {
int _configure_narrow_argv(int mode);
int* __p___argc();
char*** __p___argv();
[[noreturn]] void exit(int status);
}

int main(int argc, char** argv);

extern "C" void mainCRTStartup()
{
    // 1: the arguments as given, without wildcard expansion.
    _configure_narrow_argv(1);
    exit(main(*__p___argc(), *__p___argv()));
}
