// The second desk of a practice: a process of its own that writes through the model into the
// database named by libpq's environment, as a colleague's workstation does while the program
// under test runs.
//   fv_second_desk --initialise
//       only opens the database (creating the schema when it is empty), as a desk starting up
//   fv_second_desk --operator NAME --patients N --family PREFIX
//       also adds N patients "Desk <PREFIX>0001" ... for that operator, one call each
//   fv_second_desk --operator NAME --edit-patient ID --city CITY [--wait]
//       reads that patient, prints "read", with --wait waits for a line on its input (the
//       other desk works meanwhile), then saves it with that city as read
// Prints "initialise <code>" and "added <count>" or "edited <code>"; exits with 0 when
// everything was written, else with the first failing code (2 for a wrong command line).
#include "model/model.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

int editPatient(Veskar::Model &aModel, Veskar::FerovanPid aId, const QString &aCity, bool aWait, const QString &aOperator)
{
    Veskar::Patient lPatient;
    lPatient.setPId(aId);
    int lResult = aModel.getPatient(lPatient);
    std::printf("read %d\n", lResult);
    std::fflush(stdout);
    if (lResult != 0)
        return lResult;
    if (aWait) {
        char lLine[16];
        if (std::fgets(lLine, sizeof lLine, stdin) == nullptr)
            return 2;
    }
    Veskar::Address lAddress = lPatient.address();
    lAddress.setCity(aCity.toStdString());
    lPatient.setAddress(lAddress);
    lResult = aModel.editThisPatient(lPatient, aOperator.toUtf8().toStdString());
    std::printf("edited %d\n", lResult);
    return lResult;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication lApplication(argc, argv);
    const QStringList lArguments = QCoreApplication::arguments();
    const auto lValue = [&lArguments](const QString &aOption) {
        const int lAt = lArguments.indexOf(aOption);
        return lAt > 0 && lAt + 1 < lArguments.size() ? lArguments.at(lAt + 1) : QString();
    };
    const bool lOnlyInitialise = lArguments.contains(QStringLiteral("--initialise"));
    const QString lOperator = lValue(QStringLiteral("--operator"));
    const QString lFamily = lValue(QStringLiteral("--family"));
    bool lNumber = false;
    const int lPatients = lValue(QStringLiteral("--patients")).toInt(&lNumber);
    bool lIsId = false;
    const Veskar::FerovanPid lEditId = lValue(QStringLiteral("--edit-patient")).toLongLong(&lIsId);
    const QString lCity = lValue(QStringLiteral("--city"));
    const bool lEdit = lIsId && !lCity.isEmpty() && !lOperator.isEmpty();
    if (!lOnlyInitialise && !lEdit && (lOperator.isEmpty() || lFamily.isEmpty() || !lNumber || lPatients < 0)) {
        std::fprintf(stderr, "usage: fv_second_desk --initialise | --operator NAME --patients N --family PREFIX"
                             " | --operator NAME --edit-patient ID --city CITY [--wait]\n");
        return 2;
    }

    Veskar::Model *lModel = Veskar::Model::instance();
    const int lInitialised = lModel->initialise(false);
    std::printf("initialise %d\n", lInitialised);
    std::fflush(stdout);
    if (lInitialised != 0 || lOnlyInitialise)
        return lInitialised;
    if (lEdit)
        return editPatient(*lModel, lEditId, lCity, lArguments.contains(QStringLiteral("--wait")), lOperator);

    int lAdded = 0;
    int lFailure = 0;
    for (int i = 1; i <= lPatients && lFailure == 0; ++i) {
        Veskar::Patient lPatient;
        lPatient.setName(Veskar::Name((lFamily + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'))).toStdString(), "Desk"));
        lPatient.setDateBirth(Veskar::EDate(1950 + i % 40, 1 + i % 12, 1 + i % 28, false));
        lPatient.setSex(Veskar::SexMale);
        lFailure = lModel->addThisPatient(lPatient, lOperator.toUtf8().toStdString());
        if (lFailure == 0)
            ++lAdded;
    }
    std::printf("added %d\n", lAdded);
    return lFailure;
}
