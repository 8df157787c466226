// Linked into every test program of the ASan build (cmake/FerovanBuild.cmake).
//
// QtTest runs each test program with a watchdog thread. When the program ends while that
// thread is still ending, the leak check finds the thread data Qt allocated for it in QThread's
// constructor no longer referenced. The watchdog's own code has no symbols in the distribution's
// QtTest, so no suppression can name its frames, and one naming QThread's constructor would
// hide the thread data of every thread the program makes. Instead QThread's constructor is
// wrapped here: a thread that QtTest makes is constructed with leak checking off, every other
// one as before. The program exports the wrapper, so QtTest's call binds to it.

#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// QThread::QThread(QObject *) as the base-object constructor a subclass calls; the mangled
// name is all that is needed of it, so no Qt header is included.
constexpr const char *ConstructorSymbol = "_ZN7QThreadC2EP7QObject";
using Constructor = void (*)(void *aThread, void *aParent);

Constructor qtConstructor()
{
    static const Constructor lConstructor = [] {
        void *lSymbol = dlsym(RTLD_NEXT, ConstructorSymbol);
        if (!lSymbol) {
            // Without it no thread could be made; say why rather than crash later.
            std::fprintf(stderr, "lsan_qtest_watchdog: %s not found in Qt\n", ConstructorSymbol);
            std::abort();
        }
        return reinterpret_cast<Constructor>(lSymbol);
    }();
    return lConstructor;
}

bool calledFromQtTest(void *aReturnAddress)
{
    Dl_info lInfo;
    return dladdr(aReturnAddress, &lInfo) != 0 && lInfo.dli_fname != nullptr
        && std::strstr(lInfo.dli_fname, "/libQt5Test.so") != nullptr;
}

} // namespace

extern "C" __attribute__((visibility("default"))) void _ZN7QThreadC2EP7QObject(void *aThread, void *aParent)
{
    if (!calledFromQtTest(__builtin_return_address(0))) {
        qtConstructor()(aThread, aParent);
        return;
    }
    __lsan_disable();
    qtConstructor()(aThread, aParent);
    __lsan_enable();
}
