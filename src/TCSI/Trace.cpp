/*
 * Decides where a trace line goes and holds the process-wide pointers to the controller and its
 * manager. `trace` tests the level first, then hands an Error or Warning caused by outside input
 * to its door, and otherwise opens a line, writes the text and lets the line end. An opened line
 * goes to a pending writer without a controller, to a tagged record with a monitor connected, and
 * else to standard output.
 */
#include "TCSI/Trace.h"

#include "oxf/OMReactive.h"

#include "TCSI/CNullWriter.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/CPendingLineWriter.h"
#include "TCSI/CStdOutWriter.h"
#include "TCSI/CTraceWriter.h"
#include "TCSI/ITraceController.h"

#include "OSSI/Assert.h"

#include <atomic>

namespace TCSI {

namespace {

// Neither object is owned here; whoever installs one must keep it alive while other threads may
// still load the pointer.
std::atomic<ITraceController*> g_controller{nullptr};
std::atomic<ITraceControlMgr*> g_controlMgr{nullptr};

// The trace layer's reporter of failed assertions: hands them to the
// controller of the moment.
bool reportAssertion(std::uint32_t threadId, const char* file, std::int32_t line)
{
    // Loaded once into a local, so the test and the call see the same controller even if another
    // is installed meanwhile.
    if (ITraceController* controller = g_controller.load()) {
        controller->assertionFailed(threadId, file, line);
        return true;
    }
    return false;
}

MMU::CRcPtr<BTI::ITypedWriter> makeNullLine()
{
    return MMU::CRcPtr<BTI::ITypedWriter>(new CNullWriter);
}

}  // namespace

// Does not test the level: callers ask `isEnabled` first. The line ends when the last reference to
// the returned writer goes.
MMU::CRcPtr<BTI::ITypedWriter> openTraceLine(const CTraceChannel& channel, std::int32_t level, std::int32_t kind)
{
    ITraceController* controller = getTraceController();
    if (controller == nullptr) {
        return MMU::CRcPtr<BTI::ITypedWriter>(new CPendingLineWriter(channel, level, kind));
    }
    if (controller->isMonitorConnected()) {
        return MMU::CRcPtr<BTI::ITypedWriter>(
            new CTraceWriter(channel.getId(), level, kind, controller->openTraceDestination()));
    }
    // This writer holds the standard-output lock until it is released, so a caller that keeps the
    // line keeps other threads from printing.
    MMU::CRcPtr<BTI::ITypedWriter> line(new CStdOutWriter);
    line->writeText(channel.getName())
        .writeText("/")
        .writeText(traceLevelName(level))
        .writeText("/")
        .writeText(traceKindName(kind))
        .writeText("> ");
    return line;
}

namespace {

// The door of a line that outside input causes (an Error or a Warning while a
// line scope is open on this thread), else null.
COutsideDoor* doorOfLine(std::int32_t level)
{
    return level == kError || level == kWarning ? COutsideLineScope::current() : nullptr;
}

}  // namespace

void trace(const CTraceChannel& channel, std::int32_t level, std::int32_t kind, const char* text)
{
    if (!channel.isEnabled(level)) {
        return;
    }
    // Comes after the level test, so a hidden line never reaches the door. The door is not given
    // the kind.
    if (COutsideDoor* door = doorOfLine(level); door != nullptr) {
        door->tellAs(channel, level, text);
        return;
    }
    // The temporary writer dies at the end of this statement, which completes the line.
    openTraceLine(channel, level, kind)->writeText(text);
}

void trace(const CTraceChannel& channel, std::int32_t level, std::int32_t kind, const std::string& text)
{
    if (!channel.isEnabled(level)) {
        return;
    }
    if (COutsideDoor* door = doorOfLine(level); door != nullptr) {
        door->tellAs(channel, level, text);
        return;
    }
    openTraceLine(channel, level, kind)->writeString(text);
}

bool postOrTrace(OMReactive& reactive, OMEvent* event, const CTraceChannel& channel)
{
    // Copied before posting: once `gen` has the event, the receiving thread may already have
    // handled and deleted it.
    const std::string name = event->getClassName();
    if (reactive.gen(event)) {
        return true;
    }
    // A thread that stopped at the program's end refuses every post: no fault.
    if (!reactive.isThreadStopping()) {
        trace(channel, kError, kDefault, "Event not posted: " + name);
    }
    return false;
}

MMU::CRcPtr<BTI::ITypedWriter> openLogToFileLine(const char* fileName)
{
    ITraceController* controller = getTraceController();
    if (controller == nullptr) {
        // A writer that discards its input rather than null, so callers can write without a test.
        return makeNullLine();
    }
    return controller->openLogToFileLine(fileName);
}

bool isLogToFileEnabled()
{
    ITraceController* controller = getTraceController();
    return controller != nullptr && controller->isLogToFileEnabled();
}

void setTraceController(ITraceController* controller)
{
    // Stored before the reporter is registered, so an assertion reported through it finds this
    // controller. With null the reporter stays registered and answers false.
    g_controller.store(controller);
    OSSI::setAssertionReporter(&reportAssertion);
}

ITraceController* getTraceController()
{
    return g_controller.load();
}

void setTraceControlMgr(ITraceControlMgr* manager)
{
    g_controlMgr.store(manager);
}

ITraceControlMgr* getTraceControlMgr()
{
    return g_controlMgr.load();
}

}  // namespace TCSI
