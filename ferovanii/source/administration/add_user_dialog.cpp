/*
 * Lets the user enter a new operator's name, or edit an existing one, along with its active and
 * current flags. One constructor sets up add mode and the other sets up edit mode. Both call build
 * first and validate last, so the OK button starts in the right state. validate runs again on
 * every text change and language change. It compares the entered name's key with the keys of
 * existingNames and enables OK only for a non-empty key that no other name shares. Unchecking
 * active clears and disables current.
 */
#include "add_user_dialog.h"
#include "ui_adduserdialog.h"

#include "widgets/nul_free_validator.h"
#include "model/operator.h"

#include <QEvent>
#include <QIcon>
#include <QPushButton>

#include <algorithm>

namespace {
const Qt::WindowFlags DialogFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// What two operators' names must not share; the database keeps the same key unique.
std::string nameKey(const QString &aName)
{
    return Veskar::Operator::nameKey(aName.toStdString());
}
} // namespace

AddUserDialog::AddUserDialog(const QStringList &aExistingNames, bool aActiveOperatorsExist, QWidget *parent)
    : QDialog(parent, DialogFlags)
    , ui(new Ui::AddUserDialog)
    , existingNames(aExistingNames)
{
    build();
    ui->activeCheckBox->setChecked(true);
    // Current starts checked only when other active operators already exist.
    ui->currentCheckBox->setChecked(aActiveOperatorsExist);
    ui->instructionsLabel->hide();
    ui->usernameEdit->setFocus();
    validate();
}

AddUserDialog::AddUserDialog(const QStringList &aExistingNames, const QString &aName, bool aActive, bool aCurrent,
                             bool aCanChangeActive, QWidget *parent)
    : QDialog(parent, DialogFlags)
    , ui(new Ui::AddUserDialog)
    , existingNames(aExistingNames)
    , editMode(true)
{
    build();
    const QString lName = aName.trimmed();
    // The edited operator's own name is removed from the list, matching on trimmed text, so
    // keeping the name unchanged is not flagged as a duplicate; only the first match is removed.
    const auto lOwn = std::find_if(existingNames.begin(), existingNames.end(),
                                   [&lName](const QString &aExisting) { return aExisting.trimmed() == lName; });
    if (lOwn != existingNames.end())
        existingNames.erase(lOwn);
    ui->usernameEdit->setText(lName);
    ui->activeCheckBox->setChecked(aActive);
    ui->activeCheckBox->setEnabled(aCanChangeActive);
    // Current can only be set for an active operator, so when aActive is false it starts unchecked
    // and disabled.
    ui->currentCheckBox->setChecked(aActive && aCurrent);
    ui->currentCheckBox->setEnabled(aActive);
    setWindowIcon(QIcon(QStringLiteral(":/icons/editoperator")));
    retranslateMode();
    ui->usernameEdit->setFocus();
    ui->usernameEdit->selectAll();
    validate();
}

AddUserDialog::~AddUserDialog()
{
    delete ui;
}

void AddUserDialog::build()
{
    ui->setupUi(this);
    ui->usernameEdit->setValidator(new NulFreeValidator(this));
    ui->warningLabel->hide();
}

void AddUserDialog::retranslateMode()
{
    // Add mode keeps the title from the form; only edit mode overrides the title and instructions.
    if (!editMode)
        return;
    setWindowTitle(tr("Edit Operator", "Title of Edit Operator dialog"));
    ui->instructionsLabel->setText(tr("Edit the name and active state of this operator as required.",
                                      "Appears on Edit Operator dialog"));
}

QString AddUserDialog::operatorName() const
{
    // As it is stored: names that look alike are stored alike.
    return QString::fromStdString(Veskar::Operator::normalisedName(ui->usernameEdit->text().toStdString()));
}

bool AddUserDialog::isActive() const
{
    return ui->activeCheckBox->isChecked();
}

bool AddUserDialog::isCurrent() const
{
    return ui->currentCheckBox->isChecked();
}

bool AddUserDialog::validate()
{
    ui->warningLabel->clear();
    ui->warningLabel->hide();
    const std::string lKey = nameKey(ui->usernameEdit->text());
    // A blank name would be stored as empty, which everywhere means "no operator".
    bool lValid = !lKey.empty();
    // Names are compared by key rather than raw text, so two names that differ only in ways the
    // key ignores are still rejected.
    if (lValid && std::any_of(existingNames.cbegin(), existingNames.cend(),
                              [&lKey](const QString &aExisting) { return nameKey(aExisting) == lKey; })) {
        ui->warningLabel->setText(tr("This name already exists in the database, please enter another.",
                                     "Appears on Add Operator dialog"));
        ui->warningLabel->show();
        lValid = false;
    }
    ui->okButton->setEnabled(lValid);
    return lValid;
}

void AddUserDialog::on_usernameEdit_textChanged(const QString &)
{
    validate();
}

void AddUserDialog::on_activeCheckBox_toggled(bool aChecked)
{
    if (!aChecked && ui->currentCheckBox->isChecked())
        ui->currentCheckBox->setChecked(false);
    ui->currentCheckBox->setEnabled(aChecked);
}

void AddUserDialog::on_currentCheckBox_toggled(bool)
{
}

void AddUserDialog::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange) {
        // retranslateUi restores the form's texts, so the edit-mode title and any warning must be
        // set again afterwards.
        ui->retranslateUi(this);
        retranslateMode();
        validate();
    }
    QDialog::changeEvent(aEvent);
}
