#include "CMDI/CCmdEcho.h"

#include "CMDI/CCmdSession.h"
#include "TCSI/CTraceChannel.h"
#include "TCSI/TraceTypes.h"

namespace CMDI {

namespace {

TCSI::CTraceChannel* sessionChannelOf(const ICmd& command)
{
    return command.getSession() != nullptr ? command.getSession()->getOwnTraceChannel() : nullptr;
}

}  // namespace

void CCmdEchoOn::doExecute()
{
    TCSI::CTraceChannel* channel = sessionChannelOf(*this);
    if (channel == nullptr) {
        notifyFailed();
        return;
    }
    channel->setCurrentLevel(TCSI::kInfo);
    notifySuccessful();
}

void CCmdEchoOff::doExecute()
{
    TCSI::CTraceChannel* channel = sessionChannelOf(*this);
    if (channel == nullptr) {
        notifyFailed();
        return;
    }
    channel->setCurrentLevel(channel->getDefaultLevel());
    notifySuccessful();
}

}  // namespace CMDI
