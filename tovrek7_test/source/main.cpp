#include "console_run.h"
#include "linkwell_binding.h"
#include "single_instance.h"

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
    CLinkwellLinkMaker<Veskar::USB::CLinkwell_Factory, Veskar::USB::CLinkwell, Veskar::USB::CFirmware> lLinkMaker;
    const int lResult = runConsole(argc, argv, &lLinkMaker, std::cin, std::cout);
    lInstance.reset();
    return lResult;
}
