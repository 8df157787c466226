#include "password_dialog.h"

#include "display_helpers.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

PasswordDialog::PasswordDialog(int aUserType, const QString &aExpectedPassword, QWidget *parent)
    : QDialog(parent)
    , mExpected(aExpectedPassword)
{
    setWindowTitle(tr("%1 Password").arg(userTypeName(aUserType)));
    auto *lLayout = new QVBoxLayout(this);
    lLayout->addWidget(new QLabel(tr("Enter the %1 password:").arg(userTypeName(aUserType)), this));
    mPassword = new QLineEdit(this);
    mPassword->setObjectName(QStringLiteral("passwordEdit"));
    mPassword->setEchoMode(QLineEdit::Password);
    lLayout->addWidget(mPassword);
    mWrong = new QLabel(tr("The password is not correct."), this);
    mWrong->setProperty("SmallError", true);
    mWrong->hide();
    lLayout->addWidget(mWrong);
    auto *lButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(lButtons, &QDialogButtonBox::accepted, this, &PasswordDialog::check);
    connect(lButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lLayout->addWidget(lButtons);
}

void PasswordDialog::check()
{
    mCorrect = mPassword->text() == mExpected;
    if (mCorrect) {
        accept();
    } else {
        mPassword->clear();
        mWrong->show();
    }
}
