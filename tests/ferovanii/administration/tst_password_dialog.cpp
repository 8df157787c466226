/*
 * Tests the password prompts at three levels. LoginDetailsForm compares a typed password with a
 * stored PasswordHash form and signals the outcome. PasswordDialog wraps that form in a modal
 * dialog whose result callers read after exec. LoginPage puts the same form into a QWizard as a
 * page that never completes by itself. comparisonTable feeds one set of rows to both the form test
 * and the dialog test, so every case is checked at both levels. Widgets are found by object name,
 * so renaming one in the form breaks these tests.
 */
#include "admin_test_support.h"
#include "modal_box_answerer.h"
#include "shell_test_support.h"

#include "administration/login_details_form.h"
#include "administration/login_page.h"
#include "administration/password_dialog.h"
#include "administration/password_hash.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QWizard>
#include <QtTest>

// The password prompts: the exact comparison, the warning line, the texts of each user type
// and the wizard's gate.
class TstPasswordDialog : public QObject
{
    Q_OBJECT

private:
    // Looks a label up by object name anywhere under the parent; findChild returns null when none
    // matches, so a renamed label fails at the caller's dereference rather than at a comparison.
    static QLabel *label(QWidget *aParent, const char *aName)
    {
        return aParent->findChild<QLabel *>(QLatin1String(aName));
    }

    // The prompts are given the stored form (PasswordHash) of the expected password.
    static void comparisonTable()
    {
        // Each row holds the user type, the stored form handed to the prompt, the text typed and
        // whether that text must be accepted.
        QTest::addColumn<int>("userType");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // One entry per user type, 0 to 2, with the password its stored form is made from.
        const struct
        {
            int type;
            const char *name;
            QString expected;
        } lTypes[] = {{0, "administrator", FvShellTest::deliveredAdministratorPassword()},
                      {1, "technician", QStringLiteral("tech42x")},
                      {2, "export", FvShellTest::deliveredExportPassword()}};
        // Six rows per type, 18 in all. Only the exact text passes; a case change, a blank at
        // either end, an empty entry or an unrelated word are refused, so the comparison neither
        // trims nor folds case.
        for (const auto &lType : lTypes) {
            const QByteArray lName(lType.name);
            const QString lStored = PasswordHash::hash(lType.expected);
            QTest::newRow(lName + ": exact") << lType.type << lStored << lType.expected << true;
            QTest::newRow(lName + ": other case") << lType.type << lStored << lType.expected.toUpper() << false;
            QTest::newRow(lName + ": leading blank")
                << lType.type << lStored << QLatin1Char(' ') + lType.expected << false;
            QTest::newRow(lName + ": trailing blank")
                << lType.type << lStored << lType.expected + QLatin1Char(' ') << false;
            QTest::newRow(lName + ": empty") << lType.type << lStored << QString() << false;
            QTest::newRow(lName + ": another password") << lType.type << lStored << QStringLiteral("password") << false;
        }
        // The stored form of an empty password accepts an empty entry, unlike the empty stored
        // string further down, which accepts nothing.
        const QString lEmptyPassword = PasswordHash::hash(QString());
        QTest::newRow("empty password: empty entry") << 0 << lEmptyPassword << QString() << true;
        QTest::newRow("empty password: any entry") << 0 << lEmptyPassword << QStringLiteral("x") << false;
        // What is not a stored form lets nothing in: not itself, not an empty entry.
        const QString lAdmin = FvShellTest::deliveredAdministratorPassword();
        const QString lStored = PasswordHash::hash(lAdmin);
        // An empty stored string, plain text, a stored form cut short by four characters and the
        // stored form itself typed in are each refused.
        QTest::newRow("nothing stored: empty entry") << 0 << QString() << QString() << false;
        QTest::newRow("plain text stored: that text") << 0 << lAdmin << lAdmin << false;
        QTest::newRow("damaged stored form: its password") << 0 << lStored.left(lStored.size() - 4) << lAdmin << false;
        QTest::newRow("a stored form typed") << 0 << lStored << lStored << false;
    }

private slots:
    void formComparesWholeTextsExactly_data() { comparisonTable(); }
    void formComparesWholeTextsExactly()
    {
        QFETCH(int, userType);
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);

        // The form starts with no outcome and the warning hidden.
        LoginDetailsForm lForm(userType, stored);
        lForm.show();
        QSignalSpy lCorrect(&lForm, &LoginDetailsForm::signal_CorrectPasswordEntered);
        QSignalSpy lIncorrect(&lForm, &LoginDetailsForm::signal_IncorrectPasswordEntered);
        QVERIFY(!lForm.isPasswordCorrect());
        QVERIFY(label(&lForm, "incorrectPasswordWarning")->isHidden());

        FvAdminTest::typeInto(&lForm, "passwordEditor", typed);
        // checkPassword only reports the comparison: each spy counts at most one emission after
        // the click, so the click alone records the outcome, emits exactly one of the two signals
        // and sets the warning.
        QCOMPARE(lForm.checkPassword(), accepted);
        lForm.findChild<QPushButton *>(QStringLiteral("submitButton"))->click();
        QCOMPARE(lForm.isPasswordCorrect(), accepted);
        QCOMPARE(lCorrect.count(), accepted ? 1 : 0);
        QCOMPARE(lIncorrect.count(), accepted ? 0 : 1);
        QCOMPARE(label(&lForm, "incorrectPasswordWarning")->isVisible(), !accepted);
        // The typed text stays for another try.
        QCOMPARE(lForm.findChild<QLineEdit *>(QStringLiteral("passwordEditor"))->text(), typed);
    }

    // What every caller does: exec, then Accepted and isPasswordCorrect. A wrong password keeps
    // the prompt open until it is closed with Escape.
    void dialogAcceptsOnlyTheRightPassword_data() { comparisonTable(); }
    void dialogAcceptsOnlyTheRightPassword()
    {
        QFETCH(int, userType);
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);

        PasswordDialog lDialog(userType, stored);
        bool lOpenAfterSubmit = false;
        bool lWarningShown = false;
        // The queued handler runs once the modal dialog is up. It submits, records whether the
        // dialog stayed open and showed the warning, and presses Escape when it stayed open;
        // without that Escape a refused case would leave exec blocked.
        ModalBoxAnswerer lAnswerer;
        lAnswerer.then([&](QWidget *aDialog) {
            FvAdminTest::submitPassword(aDialog, typed);
            lOpenAfterSubmit = aDialog->isVisible();
            lWarningShown = label(aDialog, "incorrectPasswordWarning")->isVisible();
            if (lOpenAfterSubmit)
                QTest::keyClick(aDialog, Qt::Key_Escape);
        });
        const int lResult = lDialog.exec();
        // No handler is left unused and no unexpected box appeared, so the prompt was shown
        // exactly once.
        QCOMPARE(lAnswerer.pending(), 0);
        QCOMPARE(lAnswerer.unexpected(), 0);
        // Accepted only for the rows marked accepted; the Escape after a refusal yields Rejected.
        QCOMPARE(lResult, accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(lDialog.isPasswordCorrect(), accepted);
        QCOMPARE(lOpenAfterSubmit, !accepted);
        QCOMPARE(lWarningShown, !accepted);
    }

    void typingHidesTheWarningAndTheNextRightSubmitAccepts()
    {
        // The stored password is plonkur. plonk is submitted first, then u and r are typed on to
        // complete it.
        PasswordDialog lDialog(0, PasswordHash::hash(QStringLiteral("plonkur")));
        lDialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lDialog));
        QLabel *lWarning = label(&lDialog, "incorrectPasswordWarning");
        FvAdminTest::submitPassword(&lDialog, QStringLiteral("plonk"));
        QVERIFY(lWarning->isVisible());
        QVERIFY(lDialog.isVisible());

        auto *lEditor = lDialog.findChild<QLineEdit *>(QStringLiteral("passwordEditor"));
        // A single keystroke is enough to hide the warning.
        QTest::keyClick(lEditor, Qt::Key_U);
        QVERIFY(lWarning->isHidden());
        // Editing alone does not change the last outcome.
        QVERIFY(!lDialog.isPasswordCorrect());

        QTest::keyClick(lEditor, Qt::Key_R);
        lDialog.findChild<QPushButton *>(QStringLiteral("submitButton"))->click();
        // The right submit closes the dialog with Accepted even without exec, and the warning
        // stays hidden.
        QCOMPARE(lDialog.result(), int(QDialog::Accepted));
        QVERIFY(lDialog.isHidden());
        QVERIFY(lDialog.isPasswordCorrect());
        QVERIFY(lWarning->isHidden());
    }

    void closingWithoutSubmittingRejects()
    {
        PasswordDialog lDialog(0, PasswordHash::hash(QStringLiteral("plonkur")));
        ModalBoxAnswerer lAnswerer;
        // The right password is typed but never submitted before the window closes, so the result
        // is Rejected and no outcome is recorded: only a submit sets it.
        lAnswerer.then([](QWidget *aDialog) {
            FvAdminTest::typeInto(aDialog, "passwordEditor", QStringLiteral("plonkur"));
            aDialog->close();
        });
        QCOMPARE(lDialog.exec(), int(QDialog::Rejected));
        QVERIFY(!lDialog.isPasswordCorrect());
    }

    void textsFollowTheUserType_data()
    {
        QTest::addColumn<int>("userType");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        // Types 0 to 2 each have their own prompt and title. An unknown type such as 7 leaves the
        // name slot empty, which gives the doubled blank.
        QTest::newRow("administrator") << 0 << "Enter the Administrator password provided with the software."
                                       << "Enter Administrator Password";
        QTest::newRow("technician") << 1 << "Enter the Technician password provided with the software."
                                    << "Enter Technician Password";
        QTest::newRow("export") << 2 << "Contact <b>support@corlith.example</b> for the password."
                                << "Enter Export Password";
        QTest::newRow("unknown type") << 7 << "Enter the  password provided with the software."
                                      << "Enter  Password";
    }
    void textsFollowTheUserType()
    {
        QFETCH(int, userType);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        // The stored form "x" plays no part here; only the texts and the widget setup are checked.
        PasswordDialog lDialog(userType, QStringLiteral("x"));
        QCOMPARE(label(&lDialog, "enterText")->text(), prompt);
        QCOMPARE(lDialog.windowTitle(), title);
        QVERIFY(!(lDialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(lDialog.findChild<LoginDetailsForm *>(QStringLiteral("loginDetailsForm")));
        // The submit button is never the dialog's default: Return belongs to the editor.
        auto *lSubmit = lDialog.findChild<QPushButton *>(QStringLiteral("submitButton"));
        QVERIFY(!lSubmit->isDefault());
        QVERIFY(!lSubmit->autoDefault());
        QCOMPARE(lDialog.findChild<QLineEdit *>(QStringLiteral("passwordEditor"))->echoMode(), QLineEdit::Password);
    }

    void aLanguageChangeRebuildsThePromptForTheStoredType()
    {
        LoginDetailsForm lForm(1, QStringLiteral("x"));
        // setUserType writes another prompt but keeps the type chosen at construction.
        lForm.setUserType(2);
        QVERIFY(label(&lForm, "enterText")->text().startsWith(QLatin1String("Contact")));
        {
            // While the German translator is installed, the prompt is rebuilt for the technician
            // type given at construction, not for the export text just set. Leaving the scope
            // removes the translator, and the English technician prompt returns.
            FvAdminTest::German lGerman;
            QVERIFY(lGerman.isInstalled());
            QCOMPARE(label(&lForm, "enterText")->text(),
                     QStringLiteral("Geben Sie das mit der Software gelieferte Passwort für Techniker ein."));
            QCOMPARE(lForm.findChild<QPushButton *>(QStringLiteral("submitButton"))->text(), QStringLiteral("Senden"));
        }
        QCOMPARE(label(&lForm, "enterText")->text(),
                 QStringLiteral("Enter the Technician password provided with the software."));
    }

    // The wizard's page never completes; only a submitted right password moves on, by exactly
    // one page: the Return that submitted must not also press the next page's Next.
    void loginPageGatesTheWizard()
    {
        // Three pages, so that a double advance would land on page 2 and fail the currentId check.
        QWizard lWizard;
        auto *lPage = new LoginPage(PasswordHash::hash(QStringLiteral("plonkur")));
        lWizard.addPage(lPage);
        lWizard.addPage(new QWizardPage);
        lWizard.addPage(new QWizardPage);
        // The test wires the advance itself: the page emits and the wizard calls next.
        connect(lPage, &LoginPage::signal_CorrectPasswordEntered, &lWizard, &QWizard::next);
        lWizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lWizard));
        // The page reports itself final although pages follow, and isComplete stays false. So
        // neither Next nor Finish is enabled, even with the right text typed.
        QVERIFY(lPage->isFinalPage());
        QSignalSpy lCorrect(lPage, &LoginPage::signal_CorrectPasswordEntered);

        auto *lForm = lPage->findChild<LoginDetailsForm *>(QStringLiteral("loginForm"));
        QVERIFY(lForm);
        FvAdminTest::typeInto(lForm, "passwordEditor", QStringLiteral("plonkur"));
        QVERIFY(!lPage->isComplete());
        QVERIFY(!lWizard.button(QWizard::NextButton)->isEnabled());
        QVERIFY(!lWizard.button(QWizard::FinishButton)->isEnabled());

        // plonku is refused, with no signal and page 0 kept. plonkur then emits once and moves
        // exactly one page, to page 1.
        FvAdminTest::submitPassword(lForm, QStringLiteral("plonku"));
        QCOMPARE(lCorrect.count(), 0);
        QCOMPARE(lWizard.currentId(), 0);
        FvAdminTest::submitPassword(lForm, QStringLiteral("plonkur"));
        QCOMPARE(lCorrect.count(), 1);
        QVERIFY(!lPage->isComplete());
        QCOMPARE(lWizard.currentId(), 1);
    }
};

FV_SHELL_TEST_MAIN(TstPasswordDialog)
#include "tst_password_dialog.moc"
