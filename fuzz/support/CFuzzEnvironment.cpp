/*
 * Turns a failed assertion and, on request, a FatalError trace record into an abort, which the
 * fuzzer reports as a crash. The one environment registers itself as trace controller and switches
 * the channels off when it is made; failOnFatalErrorLines() later raises them to FatalError and
 * lets isMonitorConnected() answer true. Each openTraceDestination() call hands out a new
 * CFatalLineCheck, which judges its record in its destructor. Both ways to abort fall silent once
 * endOfRun() has set the ended flag.
 */
#include "support/CFuzzEnvironment.h"

#include "TCSI/CTraceChannelRegistry.h"
#include "oxf/OMClock.h"
#include "oxf/OXF.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

#include "BTI/ITypedWriter.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzsupport {

namespace {

// The destination of one trace record: the record begins with the channel id
// and then the level (the first byte written); the texts are kept for the
// report. A FatalError record aborts when it is complete.
class CFatalLineCheck : public BTI::ITypedWriter {
public:
    ~CFatalLineCheck() override
    {
        // The check waits for the destructor because the texts follow the level: aborting in
        // writeUChar() would lose them from the report.
        if (m_fatal && !CFuzzEnvironment::instance().hasEnded()) {
            std::fprintf(stderr, "FatalError line from input:%s\n", m_text.c_str());
            std::abort();
        }
    }

    void flush() override {}
    std::int32_t getSize() const override { return static_cast<std::int32_t>(m_text.size()); }
    bool isGood() const override { return true; }

    ITypedWriter& writeUChar(std::uint8_t value) override
    {
        // Only the first byte decides. A later one equal to kFatalError changes nothing, and a
        // channel id written through writeUChar() would be taken for the level.
        if (!m_levelSeen) {
            m_levelSeen = true;
            m_fatal = value == TCSI::kFatalError;
        }
        return *this;
    }
    ITypedWriter& writeText(const char* text) override { return add(text != nullptr ? text : ""); }
    ITypedWriter& writeByteArray(const BTI::CByteArray& /*value*/) override { return *this; }
    ITypedWriter& writeUShort(std::uint16_t value) override { return add(std::to_string(value)); }
    ITypedWriter& writeULong(std::uint32_t value) override { return add(std::to_string(value)); }
    ITypedWriter& writeString(const std::string& text) override { return add(text); }
    ITypedWriter& writeShort(std::int16_t value) override { return add(std::to_string(value)); }
    ITypedWriter& writeLong(std::int32_t value) override { return add(std::to_string(value)); }
    ITypedWriter& writeFloat(float value) override { return add(std::to_string(value)); }
    ITypedWriter& writeDouble(double value) override { return add(std::to_string(value)); }
    ITypedWriter& writeChar(char /*value*/) override { return *this; }
    ITypedWriter& writeBool(bool value) override { return add(value ? "true" : "false"); }
    std::int32_t writeRaw(const void* /*data*/, std::int32_t count) override { return count; }

private:
    ITypedWriter& add(const std::string& text)
    {
        // The blank goes in front of each part, so "lost" and 7 give " lost 7"; the report's
        // format therefore has none after its colon.
        m_text += " " + text;
        return *this;
    }

    bool m_levelSeen{false};
    bool m_fatal{false};
    std::string m_text;
};

}  // namespace

CFuzzEnvironment::CFuzzEnvironment()
{
    TCSI::setTraceController(this);
    TCSI::CTraceChannelRegistry::setAllTraceLevels(TCSI::kTraceOff);
}

CFuzzEnvironment& CFuzzEnvironment::instance()
{
    static CFuzzEnvironment environment;
    return environment;
}

void CFuzzEnvironment::assertionFailed(std::uint32_t /*threadId*/, const char* file, std::int32_t line)
{
    if (m_ended.load()) {
        return;
    }
    std::fprintf(stderr, "assertion reached from input: %s:%d\n", file, static_cast<int>(line));
    std::abort();
}

void CFuzzEnvironment::failOnFatalErrorLines()
{
    TCSI::CTraceChannelRegistry::setAllTraceLevels(TCSI::kFatalError);
    m_failOnFatalErrorLines.store(true);
}

MMU::CRcPtr<BTI::ITypedWriter> CFuzzEnvironment::openTraceDestination()
{
    return MMU::CRcPtr<BTI::ITypedWriter>(new CFatalLineCheck);
}

void CFuzzEnvironment::startFrameworkOnManualClock()
{
    instance();
    OMClock::useManual();
    if (!OXF::initialize(10, 100, true)) {
        std::abort();
    }
    OXF::start(true);
    // Registered after instance() has built the environment, so at exit OXF::end() runs before the
    // environment is destroyed. Each call registers another end, so call this once per process.
    std::atexit([] { OXF::end(); });
}

}  // namespace fuzzsupport
