#include "admin_test_support.h"

#include <QCoreApplication>
#include <QtTest>

namespace FvAdminTest {

German::German()
{
    mInstalled = mTranslator.load(QStringLiteral("FerovanII_de"), QStringLiteral(FV_LANGUAGES_DIR))
                 && QCoreApplication::installTranslator(&mTranslator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

German::~German()
{
    QCoreApplication::removeTranslator(&mTranslator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QLineEdit *typeInto(QWidget *aParent, const char *aEditorName, const QString &aText)
{
    auto *lEditor = aParent->findChild<QLineEdit *>(QLatin1String(aEditorName));
    if (!lEditor)
        return nullptr;
    lEditor->selectAll();
    if (aText.isEmpty())
        QTest::keyClick(lEditor, Qt::Key_Delete);
    else
        QTest::keyClicks(lEditor, aText);
    return lEditor;
}

void submitPassword(QWidget *aPrompt, const QString &aPassword)
{
    if (QLineEdit *lEditor = typeInto(aPrompt, "passwordEditor", aPassword))
        QTest::keyClick(lEditor, Qt::Key_Return);
}

} // namespace FvAdminTest
