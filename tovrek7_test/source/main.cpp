#include "console_run.h"
#include "single_instance.h"

#include <QSharedMemory>

#include <iostream>
#include <memory>

int main(int argc, char *argv[])
{
    std::unique_ptr<QSharedMemory> lInstance(new QSharedMemory());
    if (!isOnlyInstance(*lInstance))
    {
        std::cout << "tovrek7_test.exe or FerovanII.exe is already running\n";
        return -1;
    }
    // The link library's communications object and its factory are not built yet, so no link
    // maker is bound: a command line with commands is reported as not runnable and fails.
    const int lResult = runConsole(argc, argv, nullptr, std::cin, std::cout);
    lInstance.reset();
    return lResult;
}
