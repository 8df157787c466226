/*
 * Stores one patient through the model, with optional birth date, reference, city and sex. When
 * test counts are given, it writes them into the patients row with SQL on the fixture's
 * connection. A failure at either step returns a default-constructed patient, which callers take
 * as invalid.
 */
#pragma once

#include "model_fixture.h"

#include "model/model.h"

#include <QDate>
#include <QSqlQuery>
#include <QString>

// Stored patients for the patient screens' tests.
namespace PatientRecords {

// Stores the patient (and its test counts, straight in the table) and returns it as stored;
// an invalid patient when that failed.
inline Veskar::Patient add(ModelFixture &aFixture, const QString &aFamily, const QString &aGiven,
                           const QDate &aBirth = QDate(), int aTestsRight = 0, int aTestsLeft = 0,
                           const QString &aReference = QString(), const QString &aCity = QString(),
                           Veskar::Sex aSex = Veskar::SexFemale)
{
    Veskar::Patient lPatient;
    lPatient.setName(Veskar::Name(aFamily.toStdString(), aGiven.toStdString()));
    // An invalid QDate, such as the default, leaves the patient's birth date unset instead of
    // storing a null date.
    if (aBirth.isValid())
        lPatient.setDateBirth(Veskar::EDate(static_cast<uint16_t>(aBirth.year()), static_cast<uint16_t>(aBirth.month()),
                                            static_cast<uint16_t>(aBirth.day()), false));
    lPatient.setMedicalReference(aReference.toStdString());
    lPatient.setSex(aSex);
    Veskar::Address lAddress;
    lAddress.setCity(aCity.toStdString());
    lPatient.setAddress(lAddress);
    // After the add, the UPDATE below finds the row by the id that lPatient carries.
    if (Veskar::Model::instance()->addThisPatient(lPatient, "test") != 0)
        return Veskar::Patient();
    // When both counts are zero no SQL runs, so most patients are stored with a single write.
    if (aTestsRight || aTestsLeft) {
        if (!aFixture.exec(QStringLiteral("UPDATE patients SET tests_right = %1, tests_left = %2 WHERE patient_id = %3")
                               .arg(aTestsRight)
                               .arg(aTestsLeft)
                               .arg(lPatient.pId())))
            return Veskar::Patient();
        // The returned patient gets the same counts as the row, so it compares equal to what a
        // read gives back.
        lPatient.setNumberOfTests(Veskar::EyeRight, aTestsRight);
        lPatient.setNumberOfTests(Veskar::EyeLeft, aTestsLeft);
    }
    return lPatient;
}

} // namespace PatientRecords
