#pragma once

#include "instrument/instrument.h"
#include "model/model.h"
#include "model/mp_test_driver.h"

#include <QThread>

#include <mutex>
#include <string>
#include <vector>

// Records what the model and the instrument report, with the thread each report came on.
// Entries read "db 1", "mp 0 c" (hint, c for centre / p for peripheral), "state 3".
class RecordingListeners : public Veskar::EventListener<Veskar::DatabaseChangeEvent>,
                           public Veskar::EventListener<Veskar::MPTestEvent>,
                           public Veskar::EventListener<Veskar::InstrumentStateEvent>
{
public:
    RecordingListeners()
    {
        Veskar::Model::instance()->databaseChangeListeners.insert(this);
        Veskar::Model::instance()->mpTestListeners.insert(this);
        Veskar::Instrument::instance()->addListener(this);
    }
    ~RecordingListeners() override
    {
        Veskar::Model::instance()->databaseChangeListeners.erase(this);
        Veskar::Model::instance()->mpTestListeners.erase(this);
        Veskar::Instrument::instance()->removeListener(this);
    }

    void changeEventHandler(Veskar::DatabaseChangeEvent &aEvent) override
    {
        add("db " + std::to_string(aEvent.getChangeHint()));
    }
    void changeEventHandler(Veskar::MPTestEvent &aEvent) override
    {
        add("mp " + std::to_string(aEvent.getHint()) + (aEvent.getIsCentre() ? " c" : " p"));
    }
    void changeEventHandler(Veskar::InstrumentStateEvent &) override
    {
        add("state " + std::to_string(Veskar::Instrument::instance()->state()));
    }

    // Everything delivered so far (after the model's event thread has caught up).
    std::vector<std::string> take()
    {
        Veskar::MPTestDriver::waitForEvents();
        std::lock_guard<std::mutex> lLock(mMutex);
        std::vector<std::string> lEntries;
        lEntries.swap(mEntries);
        return lEntries;
    }
    // True when no report came on the given thread.
    bool noneOn(QThread *aThread)
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        for (QThread *lThread : mThreads)
            if (lThread == aThread)
                return false;
        return true;
    }

private:
    void add(const std::string &aEntry)
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        mEntries.push_back(aEntry);
        mThreads.push_back(QThread::currentThread());
    }

    std::mutex mMutex;
    std::vector<std::string> mEntries;
    std::vector<QThread *> mThreads;
};
