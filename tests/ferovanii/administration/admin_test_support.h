#pragma once

#include "model_fixture.h"

#include "model/operator.h"

#include <QLineEdit>
#include <QString>
#include <QTranslator>
#include <QWidget>

#include <memory>

// Helpers of the administration tests.
namespace FvAdminTest {

// The program's German translation, installed for as long as this lives; every widget has
// had its language-change event when the constructor and the destructor return.
class German
{
public:
    German();
    ~German();
    German(const German &) = delete;
    German &operator=(const German &) = delete;

    // False when the translation was not built or could not be installed.
    bool isInstalled() const { return mInstalled; }

private:
    QTranslator mTranslator;
    bool mInstalled = false;
};

// Types the text into the named line edit of aParent as a user would (replacing what it
// held; a text with a tab is pasted) and returns the editor; null when there is none.
QLineEdit *typeInto(QWidget *aParent, const char *aEditorName, const QString &aText);

// Types a password into a password prompt and submits it with Return.
void submitPassword(QWidget *aPrompt, const QString &aPassword);

// Makes the test database refuse, as a failing server would, every statement of that kind on
// the table ("INSERT" or "UPDATE"); for an UPDATE only when aColumn changes (empty: always).
bool refuseWrites(ModelFixture &aFixture, const QString &aTable, const QString &aStatement,
                  const QString &aColumn = QString());

// The stored operator of that name (an invalid one when there is none).
Veskar::Operator storedOperator(const QString &aName);
// Number of rows of the audit trail.
int auditCount(ModelFixture &aFixture);

} // namespace FvAdminTest
