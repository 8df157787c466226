/*
 * Sets up a test database, points the model at it, and puts test connections in place of the
 * model's own. The fixture opens an FvTest::TestDatabase and then has the model singleton
 * initialise on it. The static helpers add operators and patients through the model under the name
 * "test". FailingConnection answers every count and every query with fixed codes. ConnectionSwap
 * installs a connection in the model's dbManager and owns it; its destructor puts the original
 * back.
 */
#include "model_fixture.h"

#include <QSqlError>
#include <QSqlQuery>

ModelFixture::ModelFixture(const QString &aTag)
    : mDatabase(aTag)
{
    // The short-circuit means initialise runs only on a database that opened. The model reports
    // success as 0, so any other code leaves the fixture not ready.
    mReady = mDatabase.isReady() && Veskar::Model::instance()->initialise(false) == 0;
}

ModelFixture::~ModelFixture() = default;

bool ModelFixture::exec(const QString &aSql)
{
    // This runs on the test database's own connection, not through the model, so the model's
    // checks and audit see none of it.
    QSqlQuery lQuery(mDatabase.connection());
    if (!lQuery.exec(aSql)) {
        qWarning("SQL failed: %s", qPrintable(lQuery.lastError().text()));
        return false;
    }
    return true;
}

bool ModelFixture::addOperator(const QString &aName, bool aActive)
{
    Veskar::Operator lOperator(aName.toUtf8().toStdString(), aActive);
    return Veskar::Model::instance()->addThisOperator(lOperator, "test") == 0;
}

bool ModelFixture::addPatient(const QString &aFamilyName)
{
    Veskar::Patient lPatient;
    lPatient.setName(Veskar::Name(aFamilyName.toStdString(), "Pat"));
    lPatient.setDateBirth(Veskar::EDate(1960, 5, 4, false));
    return Veskar::Model::instance()->addThisPatient(lPatient, "test") == 0;
}

QStringList ModelFixture::operatorNames()
{
    std::vector<Veskar::Operator> lOperators;
    Veskar::Model::instance()->getAll(lOperators);
    QStringList lNames;
    for (const Veskar::Operator &lOperator : lOperators)
        lNames << QString::fromStdString(lOperator.name());
    return lNames;
}

FailingConnection::FailingConnection(int aCountResult, int aQueryResult)
    : Veskar::DbConnection("fv_failing")
    , mCountResult(aCountResult)
    , mQueryResult(aQueryResult)
{
}

int FailingConnection::countRows(const std::string &, int64_t &)
{
    return mCountResult;
}

int FailingConnection::runQuery(const std::string &, std::vector<std::vector<std::string>> &)
{
    return mQueryResult;
}

ConnectionSwap::ConnectionSwap(Veskar::DbConnection *aReplacement)
    : mOriginal(Veskar::Model::instance()->dbManager->connection)
    , mReplacement(aReplacement)
{
    // The original pointer is captured first, in the initialiser list, so the destructor can
    // restore it.
    Veskar::Model::instance()->dbManager->connection = aReplacement;
}

ConnectionSwap::~ConnectionSwap()
{
    // The destructor body runs before mReplacement is destroyed, so the model is pointed back at
    // its original before the replacement is deleted.
    Veskar::Model::instance()->dbManager->connection = mOriginal;
}
