#pragma once

#include "test_database.h"

#include "model/db_connection.h"
#include "model/model.h"

#include <QString>
#include <QStringList>

#include <memory>

// A fresh practice database for one test, opened by the model.
class ModelFixture
{
public:
    explicit ModelFixture(const QString &aTag);
    ~ModelFixture();

    bool isReady() const { return mReady; }
    FvTest::TestDatabase &database() { return mDatabase; }

    // Runs SQL on the test database directly (constants only).
    bool exec(const QString &aSql);

    static bool addOperator(const QString &aName, bool aActive);
    static bool addPatient(const QString &aFamilyName);
    static QStringList operatorNames();

private:
    FvTest::TestDatabase mDatabase;
    bool mReady = false;
};

// A connection whose counts and queries fail with the given codes, put in place of the
// model's own for as long as it lives (or none at all, with aNoConnection).
class FailingConnection : public Veskar::DbConnection
{
public:
    FailingConnection(int aCountResult, int aQueryResult);
    int countRows(const std::string &aTable, int64_t &aCount) override;
    int runQuery(const std::string &aSql, std::vector<std::vector<std::string>> &aRows) override;

private:
    int mCountResult;
    int mQueryResult;
};

class ConnectionSwap
{
public:
    // Null: the model has no connection.
    explicit ConnectionSwap(Veskar::DbConnection *aReplacement);
    ~ConnectionSwap();

private:
    Veskar::DbConnection *mOriginal;
    std::unique_ptr<Veskar::DbConnection> mReplacement;
};
