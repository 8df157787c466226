// Two desks of one practice on one database: while the program runs at the first desk, a
// process of its own writes through the model at the second. Nothing of either is lost, the
// first desk's patient list shows the other desk's patients at its next reload, and the audit
// log names both operators. When both edit one patient, neither overwrites the other's change.
#include "day_screens.h"
#include "modal_box_answerer.h"
#include "model_fixture.h"
#include "shell_test_support.h"

#include "main_window.h"
#include "patients/add_patient_form.h"

#include "instrument/instrument.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <memory>

using namespace PracticeDay;

namespace {

const QString FrontDesk = QStringLiteral("Ann Baker");
const QString BackDesk = QStringLiteral("Ben Carter");
constexpr int BackDeskPatients = 60;

QString matchingCount(int aCount)
{
    return ui("PatientSearchForm", "%n Matching Patient(s)",
              "Displayed below the Patient List - please supply the different plural forms", aCount);
}

Veskar::Patient storedPatient(Veskar::FerovanPid aId)
{
    Veskar::Patient lPatient;
    lPatient.setPId(aId);
    if (Veskar::Model::instance()->getPatient(lPatient) != 0)
        qWarning("patient %lld cannot be read", static_cast<long long>(aId));
    return lPatient;
}

// The back desk's edit of one patient's city, as a process of its own.
void startBackDeskEdit(QProcess &aBackDesk, Veskar::FerovanPid aId, const QString &aCity, bool aWait)
{
    QStringList lArguments{QStringLiteral("--operator"), BackDesk, QStringLiteral("--edit-patient"), QString::number(aId),
                           QStringLiteral("--city"), aCity};
    if (aWait)
        lArguments << QStringLiteral("--wait");
    aBackDesk.start(QStringLiteral(FV_SECOND_DESK), lArguments);
}

} // namespace

class TstSecondDesk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(installBesideProgram()); }

    void bothDesksWriteAndEachSeesTheOther()
    {
        FvShellTest::clearSettings();
        QSettings().setValue(QStringLiteral("firstTimeConfigPerformed"), true);
        ModelFixture lFixture(QStringLiteral("second_desk"));
        QVERIFY(lFixture.isReady());
        QVERIFY(ModelFixture::addOperator(FrontDesk, true));
        QVERIFY(ModelFixture::addOperator(BackDesk, true));

        // The front desk starts: with two operators on the books it asks who is working.
        DialogWatchdog lWatchdog;
        std::unique_ptr<ModalBoxAnswerer> lAnswerer(new ModalBoxAnswerer);
        lAnswerer->then([](QWidget *aDialog) {
            if (!choose(aDialog, QStringLiteral("comboBox"), FrontDesk)
                || !pressButtonBox(aDialog, QStringLiteral("buttonBox"), QDialogButtonBox::Ok))
                qobject_cast<QDialog *>(aDialog)->reject();
        });
        MainWindow lWindow;
        lWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lWindow));
        QVERIFY(answered(*lAnswerer));
        QVERIFY2(lAnswerer->unexpected() == 0, seenDialogs(*lAnswerer).constData());
        // The audit viewer to come is window-modal but not answered: it stays open beside the work.
        lAnswerer.reset();
        QCOMPARE(text(&lWindow, QStringLiteral("operatorNameLabel")), FrontDesk);

        // The back desk writes its patients while the front desk enrols three of its own.
        QProcess lBackDesk;
        lBackDesk.start(QStringLiteral(FV_SECOND_DESK),
                        {QStringLiteral("--operator"), BackDesk, QStringLiteral("--patients"),
                         QString::number(BackDeskPatients), QStringLiteral("--family"), QStringLiteral("Deskwood")});
        QVERIFY(lBackDesk.waitForStarted());
        for (const QString &lFamily : {QStringLiteral("Frontby"), QStringLiteral("Frontley"), QStringLiteral("Frontmore")}) {
            const Person lPerson{QString(), QStringLiteral("Fran"), lFamily, QDate(1970, 3, 4), false,
                                 QStringLiteral("3 Front Street"), QStringLiteral("Leeds"), QStringLiteral("LS1 1AA")};
            QVERIFY(enrol(&lWindow, lPerson));
            QVERIFY(click(page(&lWindow, MainWindow::AddPatientPage), QStringLiteral("backToHomeButton")));
        }
        // It may have finished while the front desk's events ran.
        QVERIFY(QTest::qWaitFor([&]() { return lBackDesk.state() == QProcess::NotRunning; }, 120000));
        QCOMPARE(lBackDesk.exitStatus(), QProcess::NormalExit);
        const QByteArray lReport = lBackDesk.readAllStandardOutput();
        QCOMPARE(lBackDesk.exitCode(), 0);
        QVERIFY2(lReport.contains("added " + QByteArray::number(BackDeskPatients)), lReport.constData());

        // The patient list, reloaded by a search, holds every patient of both desks.
        QWidget *lSearch = page(&lWindow, MainWindow::PatientSearchPage);
        QVERIFY(click(&lWindow, QStringLiteral("existingPatientButton")));
        QCOMPARE(currentPage(&lWindow), int(MainWindow::PatientSearchPage));
        QVERIFY(type(lSearch, QStringLiteral("secondNameEdit"), QStringLiteral("deskwood")));
        QTRY_COMPARE(text(lSearch, QStringLiteral("matchingPatientsLabel")), matchingCount(BackDeskPatients));
        QVERIFY(columnTexts(lSearch, QStringLiteral("patientList"), 1).contains(QStringLiteral("Deskwood0001")));
        QVERIFY(type(lSearch, QStringLiteral("secondNameEdit"), QString()));
        QTRY_COMPARE(text(lSearch, QStringLiteral("matchingPatientsLabel")), matchingCount(BackDeskPatients + 3));

        // The audit log names both operators, each with the patients they added.
        QVERIFY(click(lSearch, QStringLiteral("backToMainScreenButton")));
        find<QAction>(&lWindow, QStringLiteral("actionView_Audit_Log"))->trigger();
        auto *lAudit = find<QDialog>(&lWindow, QStringLiteral("AuditViewerDialog"));
        QVERIFY(lAudit && lAudit->isVisible());
        QTRY_VERIFY(rowCount(lAudit, QStringLiteral("tableView")) >= BackDeskPatients + 3);
        const QStringList lAuthors = columnTexts(lAudit, QStringLiteral("tableView"), 3);
        const QStringList lEntries = columnTexts(lAudit, QStringLiteral("tableView"), 1);
        int lBackDeskAdds = 0;
        int lFrontDeskAdds = 0;
        for (int i = 0; i < lAuthors.size(); ++i) {
            if (lEntries.at(i) != QLatin1String("Add patient"))
                continue;
            lBackDeskAdds += lAuthors.at(i) == BackDesk;
            lFrontDeskAdds += lAuthors.at(i) == FrontDesk;
        }
        QCOMPARE(lBackDeskAdds, BackDeskPatients);
        QCOMPARE(lFrontDeskAdds, 3);
        lAudit->close();
        QVERIFY2(lWatchdog.closed().isEmpty(), qPrintable(lWatchdog.closed().join(QStringLiteral(", "))));
    }

    // Both desks have one patient open and each saves a change of its own: the desk that
    // saves second is refused and told, and saves again over what is stored now.
    void bothDesksEditOnePatientAndNeitherOverwritesTheOther()
    {
        FvShellTest::clearSettings();
        QSettings().setValue(QStringLiteral("firstTimeConfigPerformed"), true);
        ModelFixture lFixture(QStringLiteral("second_desk_edit"));
        QVERIFY(lFixture.isReady());
        QVERIFY(ModelFixture::addOperator(FrontDesk, true));
        QVERIFY(ModelFixture::addOperator(BackDesk, true));
        DialogWatchdog lWatchdog;
        MainWindow lWindow;
        {
            ModalBoxAnswerer lStart;
            lStart.then([](QWidget *aDialog) {
                if (!choose(aDialog, QStringLiteral("comboBox"), FrontDesk)
                    || !pressButtonBox(aDialog, QStringLiteral("buttonBox"), QDialogButtonBox::Ok))
                    qobject_cast<QDialog *>(aDialog)->reject();
            });
            lWindow.show();
            QVERIFY(QTest::qWaitForWindowExposed(&lWindow));
            QVERIFY(answered(lStart));
        }
        const Person lFran{QString(), QStringLiteral("Fran"), QStringLiteral("Overby"), QDate(1970, 3, 4), false,
                           QStringLiteral("3 Front Street"), QStringLiteral("Leeds"), QStringLiteral("LS1 1AA")};
        QVERIFY(enrol(&lWindow, lFran));
        auto *lPage = qobject_cast<AddPatientForm *>(page(&lWindow, MainWindow::AddPatientPage));
        QVERIFY(lPage && lPage->isEditMode());
        const Veskar::FerovanPid lId = lPage->editedPatient().pId();

        // The back desk opens the patient; the front desk saves a weight before it saves.
        QProcess lBackDesk;
        startBackDeskEdit(lBackDesk, lId, QStringLiteral("Harrogate"), true);
        QByteArray lReport;
        QTRY_VERIFY_WITH_TIMEOUT((lReport += lBackDesk.readAllStandardOutput()).contains("read 0"), 60000);
        ModalBoxAnswerer lAnswerer;
        QVERIFY(chooseTab(lPage, QStringLiteral("tabWidget"), 1));
        QVERIFY(check(lPage, QStringLiteral("weightKnown")));
        QVERIFY(setValue(lPage, QStringLiteral("weightKilosSpinBox"), 72.0));
        QVERIFY(click(lPage, QStringLiteral("saveButton")));
        QCOMPARE(storedPatient(lId).weight(), 72.0);

        // The back desk's save comes second: refused, the front desk's weight stays.
        lBackDesk.write("go\n");
        QVERIFY(lBackDesk.waitForFinished(60000));
        lReport += lBackDesk.readAllStandardOutput();
        QVERIFY2(lReport.contains("edited 8"), lReport.constData());
        QCOMPARE(lBackDesk.exitCode(), 8);
        QCOMPARE(storedPatient(lId).address().city(), std::string("Leeds"));
        QCOMPARE(storedPatient(lId).weight(), 72.0);

        // Read again, the back desk's city is saved; now the front desk's next save comes
        // second: it is refused and told, reloads and saves its height over the new city.
        startBackDeskEdit(lBackDesk, lId, QStringLiteral("Harrogate"), false);
        QVERIFY(lBackDesk.waitForFinished(60000));
        QCOMPARE(lBackDesk.exitCode(), 0);
        QCOMPARE(storedPatient(lId).address().city(), std::string("Harrogate"));
        QVERIFY(check(lPage, QStringLiteral("heightKnown")));
        QVERIFY(setValue(lPage, QStringLiteral("heightMetresSpinBox"), 1.8));
        lAnswerer.pressButtonText(ui("AddPatientForm", "Reload"));
        QVERIFY(click(lPage, QStringLiteral("saveButton")));
        QCOMPARE(lAnswerer.pending(), 0);
        QCOMPARE(lAnswerer.seenTitles(), QStringList{ui("AddPatientForm", "Patient Changed at Another Desk")});
        QCOMPARE(storedPatient(lId).height(), 0.0);
        QCOMPARE(text(lPage, QStringLiteral("cityEditor1")), QStringLiteral("Harrogate"));
        QVERIFY(chooseTab(lPage, QStringLiteral("tabWidget"), 1));
        QVERIFY(check(lPage, QStringLiteral("heightKnown")));
        QVERIFY(setValue(lPage, QStringLiteral("heightMetresSpinBox"), 1.8));
        QVERIFY(click(lPage, QStringLiteral("saveButton")));
        QCOMPARE(lAnswerer.unexpected(), 0);
        const Veskar::Patient lStored = storedPatient(lId);
        QCOMPARE(lStored.address().city(), std::string("Harrogate"));
        QCOMPARE(lStored.weight(), 72.0);
        QCOMPARE(lStored.height(), 1.8);
        QVERIFY2(lWatchdog.closed().isEmpty(), qPrintable(lWatchdog.closed().join(QStringLiteral(", "))));
    }
};

int main(int argc, char *argv[])
{
    return PracticeDay::exec<TstSecondDesk>(argc, argv);
}

#include "tst_second_desk.moc"
