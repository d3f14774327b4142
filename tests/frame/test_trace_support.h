// Test doubles for tracing: a writer that records every operation and a controller that records assertions.
#pragma once

#include "BTI/CByteArray.h"
#include "BTI/ITypedWriter.h"
#include "MMU/CGenericRcPtr.h"
#include "TCSI/ITraceController.h"
#include "TCSI/Trace.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace frametest {

// Records each operation as "Op:value" into a list that outlives the writer
// (counted pointers delete it when the line ends).
class CRecordingWriter : public BTI::ITypedWriter {
public:
    explicit CRecordingWriter(std::vector<std::string>& log) : m_log(log) {}
    ~CRecordingWriter() override { m_log.push_back("End"); }

    void flush() override { m_log.push_back("Flush"); }
    std::int32_t getSize() const override { return static_cast<std::int32_t>(m_log.size()); }
    bool isGood() const override { return true; }
    ITypedWriter& writeUChar(std::uint8_t v) override { return add("UChar", std::to_string(v)); }
    ITypedWriter& writeText(const char* v) override { return add("Text", v != nullptr ? v : ""); }
    ITypedWriter& writeByteArray(const BTI::CByteArray& v) override
    {
        return add("ByteArray", std::to_string(v.getSize()));
    }
    ITypedWriter& writeUShort(std::uint16_t v) override { return add("UShort", std::to_string(v)); }
    ITypedWriter& writeULong(std::uint32_t v) override { return add("ULong", std::to_string(v)); }
    ITypedWriter& writeString(const std::string& v) override { return add("String", v); }
    ITypedWriter& writeShort(std::int16_t v) override { return add("Short", std::to_string(v)); }
    ITypedWriter& writeLong(std::int32_t v) override { return add("Long", std::to_string(v)); }
    ITypedWriter& writeFloat(float v) override { return add("Float", std::to_string(v)); }
    ITypedWriter& writeDouble(double v) override { return add("Double", std::to_string(v)); }
    ITypedWriter& writeChar(char v) override { return add("Char", std::to_string(static_cast<int>(v))); }
    ITypedWriter& writeBool(bool v) override { return add("Bool", v ? "1" : "0"); }
    std::int32_t writeRaw(const void* bytes, std::int32_t count) override
    {
        add("Raw", std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(count)));
        return count;
    }

private:
    ITypedWriter& add(const char* op, const std::string& value)
    {
        m_log.push_back(std::string(op) + ":" + value);
        return *this;
    }

    std::vector<std::string>& m_log;
};

// A controller that records assertions and hands out recording writers.
// Installs itself as the process-wide controller for its lifetime.
class CRecordingController : public TCSI::ITraceController {
public:
    CRecordingController() { TCSI::setTraceController(this); }
    ~CRecordingController() override { TCSI::setTraceController(nullptr); }

    void drain() override {}
    void getLogSnapshot(std::vector<TCSI::CLogEntry>&) override {}
    MMU::CRcPtr<BTI::ITypedWriter> openLogToFileLine(const char* fileName) override
    {
        logToFileNames.emplace_back(fileName);
        return MMU::CRcPtr<BTI::ITypedWriter>(new CRecordingWriter(logToFile));
    }
    MMU::CRcPtr<BTI::ITypedWriter> openLogLine() override
    {
        return MMU::CRcPtr<BTI::ITypedWriter>(new CRecordingWriter(destination));
    }
    MMU::CRcPtr<BTI::ITypedWriter> openTraceDestination() override
    {
        return MMU::CRcPtr<BTI::ITypedWriter>(new CRecordingWriter(destination));
    }
    void getTimeSinceStart(std::uint32_t& seconds, std::uint32_t& millis) override
    {
        seconds = 3;
        millis = 7;
    }
    bool isLogToFileEnabled() override { return logToFileEnabled; }
    bool isMonitorConnected() override { return monitorConnected; }
    void assertionFailed(std::uint32_t threadId, const char* file, std::int32_t line) override
    {
        assertions.emplace_back(file, line);
        assertionThreads.push_back(threadId);
    }
    void waitForThreadReport() override {}

    bool monitorConnected{false};
    bool logToFileEnabled{false};
    std::vector<std::pair<std::string, std::int32_t>> assertions;
    std::vector<std::uint32_t> assertionThreads;
    std::vector<std::string> destination;
    std::vector<std::string> logToFile;
    std::vector<std::string> logToFileNames;
};

}  // namespace frametest
