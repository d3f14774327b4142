// Test doubles for the host link: a scripted byte channel, a recording channel callback and a trace recorder.
#pragma once

#include "support/CTestTraceController.h"

#include "SPDI/IProtokollCB.h"
#include "IOPI/CCommunicationChannelAbstract.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace hostlinktest {

// Installs itself as the trace controller for its lifetime. Lines go to it
// as records (the monitor counts as connected); the texts of each line are
// joined into one string.
class CTraceRecorder : public testsupport::CTestTraceController {
public:
    CTraceRecorder();
    ~CTraceRecorder() override;
    CTraceRecorder(const CTraceRecorder&) = delete;
    CTraceRecorder& operator=(const CTraceRecorder&) = delete;

    MMU::CRcPtr<BTI::ITypedWriter> openTraceDestination() override;
    bool isMonitorConnected() override { return true; }

    void addLine(std::string line);
    std::vector<std::string> lines();
    // "file:line" of every failed assertion.
    std::vector<std::string> assertions() { return getAssertionTexts(); }
    // The assertions so far, which then no longer count (as texts, unlike
    // the controller's own list of pairs).
    std::vector<std::string> takeAssertions() { return takeAssertionTexts(); }
    bool hasLineContaining(const std::string& text);

private:
    std::mutex m_linesMutex;
    std::vector<std::string> m_lines;
};

// A byte channel driven by the test as the host. Bytes the host sends wait
// in an inbox and fill the machine's receive requests as they come; what
// the machine sends is recorded and, unless switched off, reported sent at once.
class CFakeChannel : public IOPI::CCommunicationChannelAbstract {
public:
    CFakeChannel() = default;
    ~CFakeChannel() override;

    // The host connects (the channel reports it).
    void connectHost();
    // The host leaves: an open channel closes and reports the loss.
    void disconnectHost();
    void hostSends(const std::string& bytes);
    // Completes the machine's pending send (when sends are not completed at once).
    void completeSend();
    void setCompleteSendsAtOnce(bool atOnce);

    // Everything the machine sent, one entry per send request.
    std::vector<std::string> takeSent();
    int getOpenCount();
    int getCloseCount();
    // The length of the machine's pending receive request, 0 when none.
    std::int32_t getPendingReceiveLength();
    std::size_t getInboxSize();

protected:
    void doClose() override;
    bool doOpen() override;
    void doReceive(std::uint8_t* buffer, std::int32_t length) override;
    void doSend(const std::uint8_t* buffer, std::int32_t length) override;

private:
    // Under the channel lock: fills the pending receive when the inbox holds enough.
    void serveReceive();

    std::string m_inbox;
    std::uint8_t* m_receiveBuffer{nullptr};
    std::int32_t m_receiveLength{0};
    std::vector<std::string> m_sent;
    std::int32_t m_pendingSendLength{0};
    bool m_completeSendsAtOnce{true};
    int m_openCount{0};
    int m_closeCount{0};
};

// Records the calls of a channel's callback, in order.
class CRecordingCallback : public SPDI::IProtokollCB {
public:
    void protokollConnectionFailed() override;
    void protokollError() override;
    void protokollReceived() override;
    void protokollSent() override;

    // "failed", "error", "received", "sent".
    std::vector<std::string> take();
    int count(const std::string& call);

private:
    void add(const char* call);

    std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

}  // namespace hostlinktest
