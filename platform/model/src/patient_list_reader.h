#pragma once

#include "model_private.h"

#include <libpq-fe.h>

#include <vector>

namespace Veskar {

// The patient search reads thousands of rows on every keystroke, so it reads only what a
// list of patients shows: identifier, name, sex, date of birth, address lines, city,
// province, zip, medical reference and the test counts (the rest stays at its unknown value;
// getPatient gives the whole record). Rows come straight from libpq when the session is a
// PostgreSQL one that is free (QtSql converts every value through a QVariant, which costs
// more than the query itself), else through QtSql.
class PatientListReader
{
public:
    explicit PatientListReader(ModelPrivate &aModel) : mModel(aModel) {}

    // aWhere: the condition after WHERE, with '?' for each of aValues (texts). Appends the
    // matching patients, ordered by folded family name, folded given name and identifier.
    // 0, or the model's failure code.
    int read(const QString &aWhere, const QVariantList &aValues, std::vector<Patient> &aPatients);

private:
    // One attempt on that session.
    int readOn(QSqlDatabase &aDb, const QString &aSql, const QVariantList &aValues, std::vector<Patient> &aPatients);
    // A list without values (every patient) comes as a binary COPY: libpq then hands over
    // each row whole, where a result set costs about as much again per column as the rest of
    // the read together.
    int copyOn(PGconn *aConnection, const QString &aSql, std::vector<Patient> &aPatients);

    ModelPrivate &mModel;
};

} // namespace Veskar
