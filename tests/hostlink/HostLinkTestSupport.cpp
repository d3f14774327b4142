/*
 * Gives the host link tests their process-wide services and the doubles that stand in for host,
 * channel client and trace monitor. The fake channel matches bytes from hostSends against the
 * receive request stored by doReceive, and reports sends either from doSend or later from
 * completeSend. Its public methods and the recorders take locks, since the code under test may
 * call in from another thread than the test.
 */
#include "HostLinkTestSupport.h"

#include "BTI/ITypedWriter.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPMgr/CIOPointMGR.h"
#include "OSSLinux/COSServiceMGR.h"
#include "TCSI/Trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace hostlinktest {

namespace {

// The pools of datagrams, events and counted pointers run on the OS-service
// table; channels register with the one I/O point registry of the process.
class CServicesEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_services = std::make_unique<OSSLinux::COSServiceMGR>();
        // A registry that is already there is kept. The one set here is not removed in TearDown,
        // so it stays for a repeated run in the same process.
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        }
    }
    void TearDown() override { m_services.reset(); }

private:
    std::unique_ptr<OSSLinux::COSServiceMGR> m_services;
};

// Initialising this global registers the environment before the tests start. GoogleTest owns the
// object and deletes it, so nothing here may.
[[maybe_unused]] ::testing::Environment* const g_servicesEnvironment =
    ::testing::AddGlobalTestEnvironment(new CServicesEnvironment());

// Joins the texts and numbers of one trace record; hands the line over when it ends.
class CLineWriter : public BTI::ITypedWriter {
public:
    explicit CLineWriter(CTraceRecorder& recorder) : m_recorder(recorder) {}
    // A line becomes visible to the test only when its writer is destroyed, so the recorder must
    // outlive every writer it hands out.
    ~CLineWriter() override { m_recorder.addLine(m_line); }

    void flush() override {}
    std::int32_t getSize() const override { return static_cast<std::int32_t>(m_line.size()); }
    bool isGood() const override { return true; }
    // Only writeText and writeString add to the line; the other typed writes are ignored, so a
    // search in a line matches its text parts alone.
    ITypedWriter& writeUChar(std::uint8_t /*value*/) override { return *this; }
    ITypedWriter& writeText(const char* text) override { return add(text != nullptr ? text : ""); }
    ITypedWriter& writeByteArray(const BTI::CByteArray& /*value*/) override { return *this; }
    ITypedWriter& writeUShort(std::uint16_t /*value*/) override { return *this; }
    ITypedWriter& writeULong(std::uint32_t /*value*/) override { return *this; }
    ITypedWriter& writeString(const std::string& value) override { return add(value); }
    ITypedWriter& writeShort(std::int16_t /*value*/) override { return *this; }
    ITypedWriter& writeLong(std::int32_t /*value*/) override { return *this; }
    ITypedWriter& writeFloat(float /*value*/) override { return *this; }
    ITypedWriter& writeDouble(double /*value*/) override { return *this; }
    ITypedWriter& writeChar(char /*value*/) override { return *this; }
    // Claims the full count although the bytes are ignored, so the caller sees a complete write.
    std::int32_t writeRaw(const void* /*bytes*/, std::int32_t count) override { return count; }

private:
    ITypedWriter& add(const std::string& text)
    {
        m_line += text;
        return *this;
    }

    CTraceRecorder& m_recorder;
    std::string m_line;
};

}  // namespace

CTraceRecorder::CTraceRecorder()
{
    TCSI::setTraceController(this);
}

CTraceRecorder::~CTraceRecorder()
{
    // Clears the controller instead of putting back an earlier one, so recorders must not overlap
    // in lifetime.
    TCSI::setTraceController(nullptr);
}

MMU::CRcPtr<BTI::ITypedWriter> CTraceRecorder::openTraceDestination()
{
    return MMU::CRcPtr<BTI::ITypedWriter>(new CLineWriter(*this));
}

void CTraceRecorder::addLine(std::string line)
{
    std::lock_guard<std::mutex> lock(m_linesMutex);
    m_lines.push_back(std::move(line));
}

std::vector<std::string> CTraceRecorder::lines()
{
    std::lock_guard<std::mutex> lock(m_linesMutex);
    return m_lines;
}

bool CTraceRecorder::hasLineContaining(const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_linesMutex);
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

CFakeChannel::~CFakeChannel() = default;

void CFakeChannel::connectHost()
{
    onConnected();
}

void CFakeChannel::disconnectHost()
{
    OMResourceGuard guard(getLock());
    // Leads to doClose, which still finds the channel connected and therefore reports the loss.
    close();
}

void CFakeChannel::hostSends(const std::string& bytes)
{
    OMResourceGuard guard(getLock());
    m_inbox += bytes;
    // A request is served only when enough has gathered: with 7 bytes asked for and 5 in the
    // inbox, it waits for the next call.
    serveReceive();
}

void CFakeChannel::completeSend()
{
    OMResourceGuard guard(getLock());
    // Without a pending send the call does nothing.
    if (isSendPending()) {
        sendDone(m_pendingSendLength);
    }
}

void CFakeChannel::setCompleteSendsAtOnce(bool atOnce)
{
    OMResourceGuard guard(getLock());
    m_completeSendsAtOnce = atOnce;
}

std::vector<std::string> CFakeChannel::takeSent()
{
    OMResourceGuard guard(getLock());
    std::vector<std::string> sent;
    // Emptying the record means each call returns only what was sent since the previous one.
    sent.swap(m_sent);
    return sent;
}

int CFakeChannel::getOpenCount()
{
    OMResourceGuard guard(getLock());
    return m_openCount;
}

int CFakeChannel::getCloseCount()
{
    OMResourceGuard guard(getLock());
    return m_closeCount;
}

std::int32_t CFakeChannel::getPendingReceiveLength()
{
    OMResourceGuard guard(getLock());
    return m_receiveBuffer != nullptr ? m_receiveLength : 0;
}

std::size_t CFakeChannel::getInboxSize()
{
    OMResourceGuard guard(getLock());
    return m_inbox.size();
}

void CFakeChannel::doClose()
{
    ++m_closeCount;
    // The request is forgotten before the loss is reported, so later host bytes are not written
    // into a buffer its owner may have given up. The inbox is not touched.
    m_receiveBuffer = nullptr;
    m_receiveLength = 0;
    if (isConnected()) {
        onDisconnected();
    }
}

bool CFakeChannel::doOpen()
{
    ++m_openCount;
    return true;
}

void CFakeChannel::doReceive(std::uint8_t* buffer, std::int32_t length)
{
    m_receiveBuffer = buffer;
    m_receiveLength = length;
    // The inbox may already hold enough, in which case the request completes before this call
    // returns.
    serveReceive();
}

void CFakeChannel::doSend(const std::uint8_t* buffer, std::int32_t length)
{
    // Copies the bytes, so the record stays valid when the sender reuses its buffer.
    m_sent.emplace_back(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
    m_pendingSendLength = length;
    if (m_completeSendsAtOnce) {
        sendDone(length);
    }
}

void CFakeChannel::serveReceive()
{
    // All or nothing: a request for 7 bytes with 10 waiting takes 7 and leaves 3; with 6 waiting
    // it takes none.
    if (m_receiveBuffer == nullptr || m_inbox.size() < static_cast<std::size_t>(m_receiveLength)) {
        return;
    }
    std::copy_n(m_inbox.begin(), m_receiveLength, m_receiveBuffer);
    m_inbox.erase(0, static_cast<std::size_t>(m_receiveLength));
    const std::int32_t length = m_receiveLength;
    // Cleared before the report, because the receiver may ask for its next bytes from inside
    // receiveDone; clearing afterwards would wipe out that new request. The local copy keeps the
    // length for the report.
    m_receiveBuffer = nullptr;
    m_receiveLength = 0;
    receiveDone(length);
}

void CRecordingCallback::protokollConnectionFailed()
{
    add("failed");
}

void CRecordingCallback::protokollError()
{
    add("error");
}

void CRecordingCallback::protokollReceived()
{
    add("received");
}

void CRecordingCallback::protokollSent()
{
    add("sent");
}

std::vector<std::string> CRecordingCallback::take()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> calls;
    calls.swap(m_calls);
    return calls;
}

int CRecordingCallback::count(const std::string& call)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Counts only the calls since the last take(), and leaves them in the record.
    return static_cast<int>(std::count(m_calls.begin(), m_calls.end(), call));
}

void CRecordingCallback::add(const char* call)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.emplace_back(call);
}

}  // namespace hostlinktest
