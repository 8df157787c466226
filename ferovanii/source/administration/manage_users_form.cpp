/*
 * Shows operators from a UserListModel in a table, through a sort proxy that re-sorts only when
 * asked. Inactive rows are hidden while the switch is off, and active and inactive operators are
 * counted. Selecting an active row sets the form's current operator and marks it in the model. Add
 * and edit go through AddUserDialog and the model's writes, then resort, reselect, refilter and
 * emit signal_ContentsChanged. passedOnOperatorName tracks what the program last received, and
 * selectionGuard lets editOperator reselect a row without making it current.
 */
#include "manage_users_form.h"
#include "ui_manageusersform.h"

#include "add_user_dialog.h"
#include "user_list_model.h"
#include "display/display_helpers.h"
#include "settings/settings_writer.h"

#include "model/model.h"

#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QSortFilterProxyModel>

namespace {
// QSettings key for the show-inactive switch: read in the constructor with true as the default,
// and written back in the destructor.
const char *const ShowDeactivatedKey = "showDeactivatedOperators";
} // namespace

ManageUsersForm::ManageUsersForm(const QString &aCurrentOperatorName, bool aReadOnly, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ManageUsersForm)
    , currentOperatorName(aCurrentOperatorName)
    , passedOnOperatorName(aCurrentOperatorName)
{
    ui->setupUi(this);
    ui->showDeactivatedOperators->setChecked(QSettings().value(QLatin1String(ShowDeactivatedKey), true).toBool());

    // The model has no Qt parent, so the destructor deletes it after the proxy has let go of it.
    model = new UserListModel(aReadOnly);
    proxy = new QSortFilterProxyModel(this);
    proxy->setSourceModel(model);
    proxy->setSortRole(UserListModel::SortRole);
    proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    // Rows move only when the form sorts again: a click that makes an operator current must not
    // move the row under the pointer before a double-click's second press.
    proxy->setDynamicSortFilter(false);
    ui->tableView->setModel(proxy);
    ui->tableView->setSortingEnabled(true);

    QHeaderView *lHeader = ui->tableView->horizontalHeader();
    lHeader->setSectionsMovable(false);
    // Operators are loaded before the columns are sized, so resizeColumnsToContents measures the
    // real names.
    model->loadOperators();
    lHeader->setStretchLastSection(true);
    ui->tableView->hideColumn(UserListModel::IdColumn);
    ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    lHeader->setSectionResizeMode(QHeaderView::Interactive);
    ui->tableView->resizeColumnsToContents();
    ui->tableView->resizeRowsToContents();
    ui->tableView->setContextMenuPolicy(Qt::CustomContextMenu);

    connect(ui->tableView, &QWidget::customContextMenuRequested, this, &ManageUsersForm::slot_PatientContextMenu);
    connect(model, &QAbstractItemModel::modelReset, this, &ManageUsersForm::slot_ModelReset);
    connect(ui->tableView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ManageUsersForm::slot_CurrentSelectionChanged);

    // Rows are hidden and the current operator is selected before the first sort; the hidden flags
    // are set by proxy row at that moment.
    filterAndCount(ui->showDeactivatedOperators->isChecked());
    selectOperatorByName(currentOperatorName);
    // The proxy's sort is stable, so sorting by name and then by the Current column descending
    // puts the current operator first and the rest in name order.
    ui->tableView->sortByColumn(UserListModel::NameColumn, Qt::AscendingOrder);
    ui->tableView->sortByColumn(UserListModel::CurrentColumn, Qt::DescendingOrder);
}

ManageUsersForm::~ManageUsersForm()
{
    // The switch's state is written through SettingsWriter under the same key that the constructor
    // reads with QSettings.
    SettingsWriter::setValue(QLatin1String(ShowDeactivatedKey), ui->showDeactivatedOperators->isChecked());
    // The view goes with the form's children; it must not outlive its model's proxy source.
    proxy->setSourceModel(nullptr);
    delete model;
    delete ui;
}

int ManageUsersForm::activeOperatorCount() const
{
    // Walks rows from 0 until operatorAtRow returns false, so the count covers every model row,
    // hidden or not.
    int lCount = 0;
    Veskar::Operator lOperator;
    for (int lRow = 0; model->operatorAtRow(lRow, lOperator); ++lRow)
        if (lOperator.active())
            ++lCount;
    return lCount;
}

bool ManageUsersForm::commitCurrentOperator()
{
    // Not compared with the operator the form started with: in the wizard, Bob passed on and
    // then back to Ann must reach the program again.
    if (currentOperatorName != passedOnOperatorName) {
        passedOnOperatorName = currentOperatorName;
        emit signal_OperatorChanged(currentOperatorName);
    }
    return true;
}

void ManageUsersForm::setReadOnly(bool aReadOnly)
{
    model->setReadOnly(aReadOnly);
    updateButtons();
}

void ManageUsersForm::updateButtons()
{
    // Add needs only write access; Edit also needs a current row that the filter has not hidden.
    const bool lEditable = !model->isReadOnly();
    ui->addUserButton->setEnabled(lEditable);
    ui->editUserButton->setEnabled(lEditable && hasVisibleCurrentRow());
}

bool ManageUsersForm::hasVisibleCurrentRow() const
{
    const QModelIndex lCurrent = ui->tableView->currentIndex();
    // A row hidden after it became current, for instance by switching off show-inactive, can still
    // be the view's current index, so validity alone is not enough.
    return lCurrent.isValid() && !ui->tableView->isRowHidden(lCurrent.row());
}

QStringList ManageUsersForm::allOperatorNames() const
{
    QStringList lNames;
    Veskar::Operator lOperator;
    for (int lRow = 0; model->operatorAtRow(lRow, lOperator); ++lRow)
        if (!lOperator.name().empty())
            lNames << QString::fromUtf8(lOperator.name().c_str());
    return lNames;
}

bool ManageUsersForm::isOnlyActiveOperator(const Veskar::Operator &aOperator) const
{
    QStringList lActive;
    Veskar::Operator lOperator;
    for (int lRow = 0; model->operatorAtRow(lRow, lOperator); ++lRow)
        if (lOperator.active())
            lActive << QString::fromUtf8(lOperator.name().c_str());
    // True only when exactly one active operator exists and it carries aOperator's name: active
    // {Ann} with Ann gives true, while active {Ann, Bob} gives false.
    return lActive.size() == 1 && lActive.contains(QString::fromUtf8(aOperator.name().c_str()));
}

void ManageUsersForm::filterAndCount(bool aShowInactive)
{
    int lInactive = 0;
    Veskar::Operator lOperator;
    for (int lRow = 0; model->operatorAtRow(lRow, lOperator); ++lRow) {
        // Hidden flags belong to view rows, so each source row is mapped through the proxy first,
        // since the sort may have moved it.
        const int lProxyRow = proxy->mapFromSource(model->index(lRow, 0)).row();
        ui->tableView->setRowHidden(lProxyRow, !aShowInactive && !lOperator.active());
        if (!lOperator.active())
            ++lInactive;
    }
    // Example: 7 rows with 2 inactive show "5 active" and, with the switch off, "2 inactive
    // (hidden)"; %n picks the plural form from the loaded translation.
    const int lActive = model->rowCount() - lInactive;
    ui->totalOperatorsLabel->setText(tr("%n active", "Count of active operators on Manage Operators form", lActive));
    ui->hiddenOperatorsLabel->setText(
        aShowInactive ? tr("%n inactive", "Count of inactive operators on Manage Operators form", lInactive)
                      : tr("%n inactive (hidden)", "Count of hidden inactive operators on Manage Operators form",
                           lInactive));
}

void ManageUsersForm::on_showDeactivatedOperators_clicked(bool aState)
{
    filterAndCount(aState);
    updateButtons();
}

void ManageUsersForm::slot_ModelReset()
{
    // Dynamic sorting is off, so the reset data is sorted again before rows are hidden at their
    // new proxy positions.
    resort();
    filterAndCount(ui->showDeactivatedOperators->isChecked());
    // A reset drops the view's current row without telling the selection's listeners.
    updateButtons();
}

void ManageUsersForm::slot_CurrentSelectionChanged(const QModelIndex &aCurrent, const QModelIndex &)
{
    const QModelIndex lSource = proxy->mapToSource(aCurrent);
    Veskar::Operator lOperator;
    // Only an active row becomes current; an inactive row can be selected for editing and leaves
    // the current operator unchanged. While selectionGuard is set, no row becomes current at all.
    if (lSource.isValid() && model->operatorAtRow(lSource.row(), lOperator) && lOperator.active() && !selectionGuard) {
        currentOperatorName = QString::fromUtf8(lOperator.name().c_str());
        model->setCurrentOperatorName(currentOperatorName);
    }
    updateButtons();
    // The table is repainted after the model's current operator may have changed.
    ui->tableView->viewport()->update();
}

void ManageUsersForm::selectRow(int aModelRow)
{
    // A negative row, which is what rowOfOperatorName gives for an unknown name, leaves the
    // selection as it is but still refreshes the buttons.
    if (aModelRow >= 0) {
        const QModelIndex lIndex = proxy->mapFromSource(model->index(aModelRow, UserListModel::NameColumn));
        // Setting the current index emits currentRowChanged, which runs
        // slot_CurrentSelectionChanged and so can make this operator current.
        ui->tableView->selectionModel()->setCurrentIndex(
            lIndex, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    updateButtons();
}

void ManageUsersForm::selectOperatorByName(const QString &aName)
{
    selectRow(model->rowOfOperatorName(aName));
}

void ManageUsersForm::resort()
{
    QHeaderView *lHeader = ui->tableView->horizontalHeader();
    // The user's sort column and order are read first, so they can be restored after the name
    // sort.
    const int lColumn = lHeader->sortIndicatorSection();
    const Qt::SortOrder lOrder = lHeader->sortIndicatorOrder();
    // Sorting by name and then by the chosen column keeps name order among equal keys. With
    // dynamic sorting off, this is how edited rows reach their sorted place.
    ui->tableView->sortByColumn(UserListModel::NameColumn, Qt::AscendingOrder);
    ui->tableView->sortByColumn(lColumn, lOrder);
}

void ManageUsersForm::scrollToRow(int aModelRow)
{
    if (aModelRow >= 0)
        ui->tableView->scrollTo(proxy->mapFromSource(model->index(aModelRow, UserListModel::NameColumn)),
                                QAbstractItemView::PositionAtTop);
}

void ManageUsersForm::selectOperator(const Veskar::Operator &aOperator)
{
    const int lRow = model->rowOfOperatorName(QString::fromUtf8(aOperator.name().c_str()));
    if (lRow >= 0) {
        // The form resorts before it selects, so the selected and scrolled-to view row is where
        // the operator sits after the change.
        resort();
        selectRow(lRow);
        scrollToRow(lRow);
    }
    updateButtons();
}

QString ManageUsersForm::refusalOr(const QString &aFailure) const
{
    return writeRefusalText(model->lastWriteResult(), aFailure);
}

void ManageUsersForm::on_addUserButton_clicked()
{
    if (model->isReadOnly())
        return;
    AddUserDialog lDialog(allOperatorNames(), activeOperatorCount() > 0, this);
    // Nothing is written when the dialog is cancelled or when no Veskar::Model instance exists.
    if (lDialog.exec() != QDialog::Accepted || !Veskar::Model::instance())
        return;

    const QString lName = lDialog.operatorName();
    Veskar::Operator lOperator(lName.toUtf8().toStdString(), lDialog.isActive());
    if (!model->addOperator(lOperator, currentOperatorName)) {
        // refusalOr shows the shared refusal wording when the write was refused and the generic
        // message otherwise. The form then still reselects and emits its signal.
        QMessageBox::critical(this, tr("Database Error"),
                              refusalOr(tr("The addition of this operator to the database failed.")), QMessageBox::Ok);
    } else {
        resort();
        scrollToRow(model->rowOfOperatorName(lName));
        const bool lShowInactive = ui->showDeactivatedOperators->isChecked();
        filterAndCount(lShowInactive);
        // A new inactive operator is hidden at once while the switch is off, so the user is told
        // why it does not appear.
        if (!lShowInactive && !lOperator.active()) {
            QMessageBox::warning(this, tr("The added operator will not be visible"),
                                 tr("This new inactive operator will not be visible in the operator list as only "
                                    "active operators are currently being shown. To see this operator, select the "
                                    "option to show inactivate operators."),
                                 QMessageBox::Ok);
        }
        // The new operator becomes current only when the dialog's current box was ticked.
        if (lDialog.isCurrent()) {
            currentOperatorName = lName;
            model->setCurrentOperatorName(currentOperatorName);
        }
    }
    // The current operator is reselected by name because the add and the resort may have moved the
    // selection; the selection slot leaves it current.
    selectOperatorByName(currentOperatorName);
    emit signal_ContentsChanged();
}

void ManageUsersForm::on_editUserButton_clicked()
{
    if (!model->isReadOnly() && hasVisibleCurrentRow())
        editOperator(ui->tableView->currentIndex());
}

void ManageUsersForm::on_tableView_doubleClicked(const QModelIndex &aIndex)
{
    if (!model->isReadOnly())
        editOperator(aIndex);
}

void ManageUsersForm::on_tableView_clicked(const QModelIndex &)
{
    // A click can move the current row, so the Edit button is rechecked.
    updateButtons();
}

void ManageUsersForm::renameCurrentOperator(const QString &aNewName)
{
    const QString lOldName = currentOperatorName;
    currentOperatorName = aNewName;
    // The program follows a rename at once.
    if (passedOnOperatorName == lOldName)
        passedOnOperatorName = aNewName;
    // The signal goes out before the model's own current name is updated.
    emit signal_CurrentOperatorNameChanged(lOldName, aNewName);
    model->setCurrentOperatorName(aNewName);
}

void ManageUsersForm::clearCurrentOperator()
{
    // After a clear, commitCurrentOperator reports an empty name if a non-empty one had been
    // passed on.
    currentOperatorName.clear();
    model->setCurrentOperatorName(currentOperatorName);
}

void ManageUsersForm::editOperator(const QModelIndex &aProxyIndex)
{
    const QModelIndex lSource = proxy->mapToSource(aProxyIndex);
    Veskar::Operator lOperator;
    // An index the proxy cannot map, or a row the model does not have, ends the edit with nothing
    // done.
    if (!lSource.isValid() || !model->operatorAtRow(lSource.row(), lOperator))
        return;
    const QString lOldName = QString::fromUtf8(lOperator.name().c_str());
    const bool lWasActive = lOperator.active();
    // Both the current-operator state and the only-active state are taken before the edit changes
    // anything.
    const bool lWasCurrent = lOldName == currentOperatorName;
    const bool lOnlyActive = isOnlyActiveOperator(lOperator);

    AddUserDialog lDialog(allOperatorNames(), lOldName, lWasActive, lWasCurrent, !lOnlyActive, this);
    if (lDialog.exec() != QDialog::Accepted)
        return;

    const QString lNewName = lDialog.operatorName();
    const bool lActive = lDialog.isActive();
    const bool lCurrentBox = lDialog.isCurrent();
    // On a failed update the contents signal still goes out, and the current operator is left
    // untouched.
    if (!model->updateOperator(lSource.row(), lNewName, lActive)) {
        QMessageBox::critical(this, tr("Database Error"), refusalOr(tr("This user could not be updated.")),
                              QMessageBox::Ok);
        emit signal_ContentsChanged();
        return;
    }

    // The local copy takes the new name, so that selectOperator finds the renamed row after
    // refreshAll.
    lOperator.setActive(lActive);
    lOperator.setName(lNewName.toUtf8().toStdString());
    model->refreshAll();
    const bool lNameKept = currentOperatorName == lNewName;

    // An operator that was not current becomes current only if the box is ticked. A current active
    // one follows a rename and is cleared if deactivated or unticked; a current inactive one only
    // follows a rename. Example: current Ann edited to Anna, box unticked, is renamed and then
    // cleared.
    bool lGuard = true;
    if (!lWasCurrent) {
        if (lCurrentBox) {
            currentOperatorName = lNewName;
            model->setCurrentOperatorName(currentOperatorName);
            lGuard = false;
        }
    } else if (lWasActive) {
        if (!lNameKept)
            renameCurrentOperator(lNewName);
        if (!lActive || !lCurrentBox)
            clearCurrentOperator();
    } else if (!lNameKept) {
        renameCurrentOperator(lNewName);
    }

    // The guard covers only the reselection, so it cannot undo the choices above; the guard is off
    // only when this edit made the operator current.
    selectionGuard = lGuard;
    selectOperator(lOperator);
    selectionGuard = false;
    // The operator's active state may have changed, so the rows are refiltered and recounted.
    filterAndCount(ui->showDeactivatedOperators->isChecked());
    emit signal_ContentsChanged();
}

void ManageUsersForm::slot_PatientContextMenu(const QPoint &aPosition)
{
    // A right-click outside any row opens no menu.
    if (!ui->tableView->indexAt(aPosition).isValid())
        return;
    QMenu lMenu(this);
    QAction *lAdd = lMenu.addAction(QIcon(QStringLiteral(":/icons/addoperator")),
                                    tr("Add Operator", "Context menu of the operator table"));
    lAdd->setEnabled(!model->isReadOnly());
    // The actions run the same slots as the buttons, so those slots' own read-only checks apply
    // too.
    connect(lAdd, &QAction::triggered, this, &ManageUsersForm::on_addUserButton_clicked);
    QAction *lEdit = lMenu.addAction(QIcon(QStringLiteral(":/icons/editoperator")),
                                     tr("Edit Operator", "Context menu of the operator table"));
    lEdit->setEnabled(!model->isReadOnly() && hasVisibleCurrentRow());
    connect(lEdit, &QAction::triggered, this, &ManageUsersForm::on_editUserButton_clicked);
    // exec blocks until the menu closes; the menu and its actions are destroyed on return.
    lMenu.exec(ui->tableView->viewport()->mapToGlobal(aPosition));
}

void ManageUsersForm::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange) {
        // The model's headers are reset along with ui, and filterAndCount rewrites the translated
        // count labels.
        model->setHeaders();
        ui->retranslateUi(this);
        filterAndCount(ui->showDeactivatedOperators->isChecked());
    }
    QWidget::changeEvent(aEvent);
}
