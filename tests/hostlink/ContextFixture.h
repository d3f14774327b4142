// A protocol context on a scripted byte channel, on the manual clock, with helpers to register ports and read messages.
#pragma once

#include "HostLinkTestSupport.h"
#include "support/OxfFixture.h"

#include "SPDS/CProtokollPort.h"
#include "SPDS/CSpdCommunicationChannelContext.h"
#include "oxf/OMThread.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace hostlinktest {

// A callback that writes "<name> <call>" into a log shared by several channels.
class COrderedCallback : public SPDI::IProtokollCB {
public:
    COrderedCallback(std::string name, std::vector<std::string>& log, std::mutex& mutex);

    void protokollConnectionFailed() override { add("failed"); }
    void protokollError() override { add("error"); }
    void protokollReceived() override { add("received"); }
    void protokollSent() override { add("sent"); }

private:
    void add(const char* call);

    std::string m_name;
    std::vector<std::string>& m_log;
    std::mutex& m_mutex;
};

// The "Main" context (ids 0-79 and 89-255) on a `CFakeChannel`, on a
// framework thread of its own.
class ContextFixture : public OxfFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A port the fixture unregisters and deletes at the end.
    SPDS::CProtokollPort* registerPort(std::uint8_t channelId, SPDI::IProtokollCB& callback);
    void unregisterPort(SPDS::CProtokollPort* port);
    // The next whole message waiting at `port`, as bytes.
    std::optional<std::string> takeMessage(SPDS::CProtokollPort& port);
    // Writes `bytes` as one message through a writer of `port`.
    void sendMessage(SPDS::CProtokollPort& port, const std::string& bytes);
    void connectHost();
    // A new "Main" context on the channel (call before registering ports)
    // that answers refused messages through `answerRefused` and, with
    // `holdEarlyMessages`, lets messages wait for their channels.
    void remakeContext(SPDS::CSpdCommunicationChannelContext::RefusalAnswer answerRefused, bool holdEarlyMessages);

    CTraceRecorder m_trace;
    CFakeChannel m_channel;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<SPDS::CSpdCommunicationChannelContext> m_context;
    std::vector<SPDS::CProtokollPort*> m_ports;
};

}  // namespace hostlinktest
