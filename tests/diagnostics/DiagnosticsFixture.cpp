#include "DiagnosticsFixture.h"

#include "TCS/CMonitorCB.h"
#include "TCS/CTraceCB.h"
#include "TCS/CTraceController.h"
#include "TCSI/Trace.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "OSSLinux/COSServiceMGR.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "oxf/OMThread.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <utility>

namespace diagtest {

namespace fs = std::filesystem;

namespace {

// A reader that owns the bytes it reads.
class COwnedReader : public SERI::CBinaryBufferReader {
public:
    explicit COwnedReader(std::string bytes) : m_bytes(std::move(bytes))
    {
        setBuffer(m_bytes.data(), static_cast<std::int32_t>(m_bytes.size()));
    }

private:
    std::string m_bytes;
};

// Each flush, and the rest at the end, is one message of the port.
class CPortWriter : public BTI::ITypedWriter {
public:
    explicit CPortWriter(CFakePort& port) : m_writer(m_bytes), m_port(port) {}
    ~CPortWriter() override { flush(); }

    void flush() override
    {
        m_writer.flush();
        if (!m_bytes.empty()) {
            m_port.keep(std::exchange(m_bytes, std::string()));
        }
    }
    std::int32_t getSize() const override { return m_writer.getSize(); }
    bool isGood() const override { return true; }
    ITypedWriter& writeUChar(std::uint8_t value) override { return forward(m_writer.writeUChar(value)); }
    ITypedWriter& writeText(const char* value) override { return forward(m_writer.writeText(value)); }
    ITypedWriter& writeByteArray(const BTI::CByteArray& value) override
    {
        return forward(m_writer.writeByteArray(value));
    }
    ITypedWriter& writeUShort(std::uint16_t value) override { return forward(m_writer.writeUShort(value)); }
    ITypedWriter& writeULong(std::uint32_t value) override { return forward(m_writer.writeULong(value)); }
    ITypedWriter& writeString(const std::string& value) override { return forward(m_writer.writeString(value)); }
    ITypedWriter& writeShort(std::int16_t value) override { return forward(m_writer.writeShort(value)); }
    ITypedWriter& writeLong(std::int32_t value) override { return forward(m_writer.writeLong(value)); }
    ITypedWriter& writeFloat(float value) override { return forward(m_writer.writeFloat(value)); }
    ITypedWriter& writeDouble(double value) override { return forward(m_writer.writeDouble(value)); }
    ITypedWriter& writeChar(char value) override { return forward(m_writer.writeChar(value)); }
    ITypedWriter& writeBool(bool value) override { return forward(m_writer.writeBool(value)); }
    std::int32_t writeRaw(const void* bytes, std::int32_t count) override { return m_writer.writeRaw(bytes, count); }

private:
    ITypedWriter& forward(ITypedWriter& /*inner*/) { return *this; }

    std::string m_bytes;
    SERI::CBinaryBufferWriter m_writer;
    CFakePort& m_port;
};

int s_counter = 0;

}  // namespace

void CFakePort::receive(MMU::CRcPtr<BTI::ITypedReader>& reader)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_inbox.empty()) {
        reader = MMU::CRcPtr<BTI::ITypedReader>(new COwnedReader(m_inbox.front()));
        m_inbox.pop_front();
    }
}

void CFakePort::createWriter(MMU::CRcPtr<BTI::ITypedWriter>& writer)
{
    writer = MMU::CRcPtr<BTI::ITypedWriter>(new CPortWriter(*this));
}

void CFakePort::deliver(const std::string& bytes)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_inbox.push_back(bytes);
    }
    getCallback()->protokollReceived();
}

void CFakePort::keep(std::string bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sent.push_back(std::move(bytes));
}

std::vector<std::string> CFakePort::takeSent()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_sent, {});
}

std::string ulong(std::uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFFU);
    }
    return bytes;
}

std::string text(const std::string& value)
{
    std::string bytes;
    bytes += static_cast<char>(value.size() & 0xFFU);
    bytes += static_cast<char>((value.size() >> 8) & 0xFFU);
    return bytes + value;
}

void DiagnosticsFixture::SetUp()
{
    OxfFixture::SetUp();
    m_previous = fs::current_path();
    m_root = fs::temp_directory_path() / ("vxk_diag_" + std::to_string(::getpid()) + "_" + std::to_string(s_counter++));
    fs::create_directories(m_root / "AppData");
    fs::current_path(m_root);
    m_services = std::make_unique<OSSLinux::COSServiceMGR>();
    FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory((m_root / "SimulatorVelmoraQ71").string()));
}

void DiagnosticsFixture::TearDown()
{
    stopController();
    FSAI::IAbstractFactory::destroyInstance();
    m_services.reset();
    fs::current_path(m_previous);
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
    OxfFixture::TearDown();
}

std::string DiagnosticsFixture::readDataFile(const std::string& name) const
{
    std::ifstream file(dataDirectory() / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void DiagnosticsFixture::writeDataFile(const std::string& name, const std::string& bytes) const
{
    std::ofstream file(dataDirectory() / name, std::ios::binary | std::ios::trunc);
    file << bytes;
}

void DiagnosticsFixture::startController(bool withPorts)
{
    m_thread = std::make_unique<OMThread>("TCS", 26, 0, 200);
    m_controller = std::make_unique<TCS::CTraceController>(m_thread.get());
    if (withPorts) {
        auto monitorCB = std::make_unique<TCS::CMonitorCB>();
        auto traceCB = std::make_unique<TCS::CTraceCB>();
        monitorCB->setController(m_controller.get());
        traceCB->setController(m_controller.get());
        m_monitorPort = std::make_unique<CFakePort>(81, monitorCB.get());
        m_tracePort = std::make_unique<CFakePort>(80, traceCB.get());
        m_monitorCB = std::move(monitorCB);
        m_traceCB = std::move(traceCB);
        m_controller->setChannels(m_monitorPort.get(), m_tracePort.get());
    }
    TCSI::setTraceController(m_controller.get());
    ASSERT_TRUE(m_controller->startBehavior());
    settle();
}

void DiagnosticsFixture::stopController()
{
    if (m_controller == nullptr) {
        return;
    }
    settle();
    TCSI::setTraceController(nullptr);
    m_controller->setChannels(nullptr, nullptr);
    m_controller.reset();
    m_monitorPort.reset();
    m_tracePort.reset();
    m_monitorCB.reset();
    m_traceCB.reset();
    m_thread.reset();
}

}  // namespace diagtest
