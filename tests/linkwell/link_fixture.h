#pragma once

#include "link_listeners.h"
#include "scripted_factory.h"
#include "scripted_instrument.h"

#include "linkwell_pimpl.h"
#include "usb_message_factory.h"

#include <QSharedPointer>

#include <string>

namespace FvTest {

// One communications object over a scripted instrument, started, with its message factory
// leased to mCompletions. With aPresent false nothing is connected at start and the factory
// is taken through the internal lease.
struct LinkFixture
{
    explicit LinkFixture(bool aPresent = true);
    ~LinkFixture();

    std::string lastLog() const;

    ScriptedInstrument mInstrument;
    ConnectionCollector mConnections;
    CompletionCollector mCompletions;
    QSharedPointer<ScriptedFactory> mFactory;
    QSharedPointer<Veskar::USB::CLinkwellPimpl> mLinkwell;
    QSharedPointer<Veskar::USB::CMessageFactory> mMessages;
};

Veskar::USB::CMsg::EState stateOf(const QSharedPointer<Veskar::USB::CMsg> &aMsg);
std::string errorTextOf(const QSharedPointer<Veskar::USB::CMsg> &aMsg);
std::string requestTextOf(const SRequest &aRequest);

} // namespace FvTest
