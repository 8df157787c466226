// Another desk saving a test result: opens the database named by libpq's environment, puts
// the patient given as the only argument under test, tests its right eye and saves the result
// for the operator "Desk B". Prints "saved <code>" and exits with the save's code; 100 and up
// when it did not get that far.
#include "model/model.h"
#include "model/mp_test_driver.h"

#include "instrument/instrument.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication lApplication(argc, argv);
    bool lNumber = false;
    const Veskar::FerovanPid lPatient = QCoreApplication::arguments().value(1).toLongLong(&lNumber);
    if (!lNumber)
        return 100;
    Veskar::Model *lModel = Veskar::Model::instance();
    if (lModel->initialise(false) != 0)
        return 101;
    Veskar::MPTestDriver::setManual(true);
    Veskar::Patient lFilled;
    if (lModel->setPatientUnderTest(lPatient, Veskar::EyeRight, lFilled) != 0)
        return 102;
    Veskar::Instrument::instance()->setState(Veskar::Instrument::Ready);
    if (lModel->startMPTest(lPatient, Veskar::EyeRight, true) != 0)
        return 103;
    Veskar::MPTestDriver::runToEnd();
    const int lSaved = lModel->saveCurrentResultToDb("Desk B");
    std::printf("saved %d\n", lSaved);
    return lSaved;
}
