// Linked into every program of the ASan build (cmake/FerovanBuild.cmake): the run-time's
// defaults for our programs, however they are started; ASAN_OPTIONS adds to them.
//
// Up to LLVM 16 the run-time's __tls_get_addr hook takes a thread-local block of a library
// loaded at run time (Qt's plugins and what they load: the print support's libcups, glib) for
// one with the header of glibc 2.19 whenever the block happens to start 16 bytes past a page,
// and reads its address and size from the bytes before it. The leak check at exit then scans
// that made-up range and crashes, now and then, in whichever program loaded such a library.
// Without the hook those blocks are still scanned: glibc allocates them with the checked malloc
// and the thread's own data, which the check scans, points to them.
extern "C" __attribute__((visibility("default"), used)) const char *__asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
