/*
 * Prepares the threads and creators for the axis tests and turns channel traffic into text. Taps
 * live on the listener thread, where they are made and destroyed and from where outside messages
 * are sent. Each tap formats a message on arrival and keeps the line under a mutex until the test
 * takes it.
 */
#include "AxesFixture.h"

#include "ASLI/MessageCreators.h"
#include "FFXI/Creators.h"
#include "NBCI/Creators.h"
#include "PARI/MessageCreators.h"
#include "PFPI/Creators.h"
#include "UFYI/Creators.h"

namespace axestest {

CChannelTap::CChannelTap(MSGI::IMsgChannel& channel, Describe describe)
    : IMsgReceiver(&channel), m_describe(std::move(describe))
{
}

void CChannelTap::receive(const MSGI::IMessage& message)
{
    // Does not go through accept(), whose cast expects the message class's own receiver type; this
    // is how a tap can hear a class without one.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.push_back(m_describe(message));
}

Lines CChannelTap::take()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Lines lines;
    lines.swap(m_lines);
    return lines;
}

void AxesFixture::SetUp()
{
    CommandsFixture::SetUp();
    PARI::registerMessageCreators();
    ASLI::registerMessageCreators();
    FFXI::registerMessageCreators();
    FFXI::registerCommandCreators();
    UFYI::registerMessageCreators();
    NBCI::registerMessageCreators();
    NBCI::registerCommandCreators();
    PFPI::registerMessageCreators();
    PFPI::registerCommandCreators();
    m_listenerThread = makeOwnerThread("LST", 12);
}

void AxesFixture::TearDown()
{
    finish();
    settle();
    for (std::unique_ptr<CChannelTap>& item : m_taps) {
        // Done before the base tear-down, on the thread that made the tap.
        destroyOn(m_listenerThread, item);
    }
    m_taps.clear();
    CommandsFixture::TearDown();
}

CChannelTap& AxesFixture::tap(MSGI::IMsgChannel& channel, CChannelTap::Describe describe)
{
    m_taps.push_back(makeOn<CChannelTap>(m_listenerThread, channel, std::move(describe)));
    return *m_taps.back();
}

void AxesFixture::sendFromOutside(MSGI::IMessage* message)
{
    runOn(m_listenerThread, [message] {
        MSGI::IMsgSender sender(message->getChannel());
        sender.send(message);
    });
    settle();
}

std::string AxesFixture::runAndSettle(const std::string& script)
{
    if (!start(script)) {
        return "not loaded";
    }
    settle();
    return m_client.getResult();
}

}  // namespace axestest
