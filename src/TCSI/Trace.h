// Opening trace lines, the process-wide trace controller and the one-call text trace.
#pragma once

#include "TCSI/CTraceChannel.h"
#include "TCSI/TraceTypes.h"
#include "MMU/CGenericRcPtr.h"

#include <cstdint>
#include <string>

namespace BTI {
class ITypedWriter;
}

class OMEvent;
class OMReactive;

namespace TCSI {

class ITraceController;
class ITraceControlMgr;

// Test this before formatting a line; `openTraceLine` does not test it.
inline bool isTraceLevelEnabled(const CTraceChannel& channel, std::int32_t level)
{
    return channel.isEnabled(level);
}

// A line on `channel`; it ends when its last reference goes. Without a
// controller the line is kept until one is installed (`CPendingLineWriter`);
// without a connected monitor it is one console line "NAME/Level/Kind> ...";
// otherwise a trace record.
MMU::CRcPtr<BTI::ITypedWriter> openTraceLine(const CTraceChannel& channel, std::int32_t level, std::int32_t kind);

// The usual way to trace one text: tests the level, then writes `text` as a
// whole line. Lines of several values use `openTraceLine` after the level test:
//   if (TCSI::isTraceLevelEnabled(ch, TCSI::kInfo)) {
//       TCSI::openTraceLine(ch, TCSI::kInfo, TCSI::kDefault)->writeText("n=").writeLong(n);
//   }
void trace(const CTraceChannel& channel, std::int32_t level, std::int32_t kind, const char* text);
void trace(const CTraceChannel& channel, std::int32_t level, std::int32_t kind, const std::string& text);

// Posts `event` to `reactive` where outside traffic drives the posts (the
// host link): a refused post (a full queue) is an Error line on `channel`
// naming the event, not an assertion; a post to a thread stopped at the
// program's end is refused without one. Answers whether it was posted.
bool postOrTrace(OMReactive& reactive, OMEvent* event, const CTraceChannel& channel);

// A line for the text file `fileName` (log-to-file service); discarded
// without a controller.
MMU::CRcPtr<BTI::ITypedWriter> openLogToFileLine(const char* fileName);
// Whether lines for text files are kept; false without a controller.
bool isLogToFileEnabled();

// The process-wide controller (set by the trace control manager's create
// step, cleared when it is destroyed; no lock).
void setTraceController(ITraceController* controller);
ITraceController* getTraceController();
void setTraceControlMgr(ITraceControlMgr* manager);
ITraceControlMgr* getTraceControlMgr();

}  // namespace TCSI
