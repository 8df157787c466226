/*
 * Helpers for the administration tests. A scoped German translator retranslates all widgets on
 * install and on removal. typeInto and submitPassword put text into named line edits as a user
 * would. refuseWrites adds PostgreSQL triggers that make chosen writes fail. The last two helpers
 * look up a stored operator by name and count rows of audit_log.
 */
#include "admin_test_support.h"

#include "model/model.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QSqlQuery>
#include <QtTest>

namespace FvAdminTest {

German::German()
{
    // The && short-circuits, so a translation that fails to load is never installed. mInstalled is
    // true only when both steps succeed.
    mInstalled = mTranslator.load(QStringLiteral("FerovanII_de"), QStringLiteral(FV_LANGUAGES_DIR))
                 && QCoreApplication::installTranslator(&mTranslator);
    // Delivers the posted LanguageChange events now, so every widget is retranslated before the
    // constructor returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

German::~German()
{
    QCoreApplication::removeTranslator(&mTranslator);
    // Flushes the events again so widgets are back in the original language when the object is
    // destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QLineEdit *typeInto(QWidget *aParent, const char *aEditorName, const QString &aText)
{
    auto *lEditor = aParent->findChild<QLineEdit *>(QLatin1String(aEditorName));
    if (!lEditor)
        return nullptr;
    // Selecting everything first makes the typed text, or Delete for an empty text, replace the
    // old content.
    lEditor->selectAll();
    if (aText.isEmpty()) {
        QTest::keyClick(lEditor, Qt::Key_Delete);
    } else if (aText.contains(QLatin1Char('\t'))) {
        // The Tab key moves the focus instead of typing: a tab gets into a name only when it
        // is pasted, copied from somewhere else.
        QGuiApplication::clipboard()->setText(aText);
        QTest::keySequence(lEditor, QKeySequence::Paste);
    } else {
        for (const QChar lChar : aText) {
            // Characters below 0x100 are typed as key clicks. Anything else is committed through
            // an input-method event.
            if (lChar.unicode() < 0x100) {
                QTest::keyClicks(lEditor, QString(lChar));
            } else {
                // What no key of a Latin keyboard types comes from an input method.
                QInputMethodEvent lEvent;
                lEvent.setCommitString(QString(lChar));
                QCoreApplication::sendEvent(lEditor, &lEvent);
            }
        }
    }
    return lEditor;
}

void submitPassword(QWidget *aPrompt, const QString &aPassword)
{
    // Return is pressed only when the password editor was found.
    if (QLineEdit *lEditor = typeInto(aPrompt, "passwordEditor", aPassword))
        QTest::keyClick(lEditor, Qt::Key_Return);
}

bool refuseWrites(ModelFixture &aFixture, const QString &aTable, const QString &aStatement, const QString &aColumn)
{
    // The WHEN clause is added only for a named column, and both %1 take that column.
    const QString lWhen = aColumn.isEmpty() ? QString()
                                            : QStringLiteral(" WHEN (OLD.%1 IS DISTINCT FROM NEW.%1)").arg(aColumn);
    // CREATE OR REPLACE lets the shared function be created again. The trigger name comes from the
    // table and the statement, so a second call for the same pair fails at CREATE TRIGGER and the
    // result is false.
    return aFixture.exec(QStringLiteral("CREATE OR REPLACE FUNCTION fv_test_refuse() RETURNS trigger LANGUAGE plpgsql"
                                        " AS $$ BEGIN RAISE EXCEPTION 'refused by the test'; END $$"))
           && aFixture.exec(QStringLiteral("CREATE TRIGGER fv_test_refuse_%1_%2 BEFORE %2 ON %1 FOR EACH ROW%3"
                                           " EXECUTE FUNCTION fv_test_refuse()")
                                .arg(aTable, aStatement, lWhen));
}

// Searches all stored operators by comparing their UTF-8 names. A default-constructed Operator is
// returned when none matches.
Veskar::Operator storedOperator(const QString &aName)
{
    std::vector<Veskar::Operator> lOperators;
    Veskar::Model::instance()->getAll(lOperators);
    for (const Veskar::Operator &lOperator : lOperators)
        if (QString::fromUtf8(lOperator.name().c_str()) == aName)
            return lOperator;
    return Veskar::Operator();
}

int auditCount(ModelFixture &aFixture)
{
    QSqlQuery lQuery(aFixture.database().connection());
    // Returns -1 when the query fails or yields no row.
    if (!lQuery.exec(QStringLiteral("SELECT count(*) FROM audit_log")) || !lQuery.next())
        return -1;
    return lQuery.value(0).toInt();
}

} // namespace FvAdminTest
