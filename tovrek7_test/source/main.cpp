/*
 * Takes the single-instance segment, installs the stop signals, then runs the console over
 * standard input and output with a USB link maker; it returns the run's result, or -1 when another
 * instance runs or the run throws.
 */
#include "console_run.h"
#include "linkwell_binding.h"
#include "single_instance.h"
#include "stop_request.h"

#include <firmware.h>
#include <linkwell.h>
#include <linkwell_factory.h>
#include <usb_message_factory.h>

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
    installStopSignals();
    int lResult = -1;
    try
    {
        CLinkwellLinkMaker<Veskar::USB::CLinkwell_Factory, Veskar::USB::CLinkwell, Veskar::USB::CFirmware> lLinkMaker;
        lResult = runConsole(argc, argv, &lLinkMaker, std::cin, std::cout);
    }
    catch (const std::exception &aError)
    {
        // The run has torn its logging down on the way out; only the reason is left to tell.
        std::cerr << "tovrek7_test: stopped by an unexpected error: " << aError.what() << "\n";
    }
    catch (...)
    {
        std::cerr << "tovrek7_test: stopped by an unexpected error\n";
    }
    // Released only after the run has ended, so another instance cannot start while this one still
    // runs.
    lInstance.reset();
    return lResult;
}
