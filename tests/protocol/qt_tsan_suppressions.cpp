// Qt 5 is not built with ThreadSanitizer and its QMutex is futex-based, so TSan cannot see the
// ordering that Qt keeps inside its own code: QThread::wait() and the QtTest watchdog thread
// show up as races on Qt's wait conditions. Reports with a Qt frame are suppressed; races
// between frames of our own code are still reported.
#if defined(__SANITIZE_THREAD__)
extern "C" const char *__tsan_default_suppressions()
{
    return "race:libQt5Core.so\n"
           "race:libQt5Test.so\n";
}
#endif
