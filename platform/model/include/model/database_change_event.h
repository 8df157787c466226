#pragma once

namespace Veskar {

// Something in the database changed; sent after the change was committed.
class DatabaseChangeEvent
{
public:
    enum ChangeHint
    {
        PatientAdded = 1,
        PatientEdited = 2,
        OperatorsChanged = 3,
        PracticeChanged = 4,
        ResultsChanged = 5,
        DosagesChanged = 6,
        DatabaseRestored = 7,
        AuditChanged = 9
    };

    explicit DatabaseChangeEvent(int aChangeHint) : mChangeHint(aChangeHint) {}

    int getChangeHint() const { return mChangeHint; }

private:
    int mChangeHint;
};

} // namespace Veskar
