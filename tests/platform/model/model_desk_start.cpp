// One desk starting up: opens the database named by libpq's environment through the model
// and exits with the code of Model::initialise.
#include "model/model.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication lApplication(argc, argv);
    return Veskar::Model::instance()->initialise(false);
}
