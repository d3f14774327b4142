// Reading trace records back from the bytes of a log file.
#pragma once

#include "TCSI/CLogEntry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace TCS {

// The marker text of the synchronisation record written at every start of the log.
inline constexpr std::string_view kLogSyncMarker = "+-*lOgSyNc*-+";

// Names the channel and the thread of a record.
struct SLogNames {
    std::function<std::string(std::uint32_t channelId)> channelName;
    std::function<std::string(std::uint32_t threadId)> threadName;
};

// Appends one entry per record of `bytes` to `entries`. A record cut off by
// the end of the bytes ends with what it holds (a header cut off adds
// nothing). A record that reaches into the synchronisation record of a later
// start was cut off by a restart, wherever the cut fell: it ends with what it
// holds before that record and the marker, and decoding goes on behind the
// synchronisation record (less than a header before it adds nothing, and the
// synchronisation record is an entry of its own). Unknown tags add nothing.
// Never reads past the bytes.
void decodeLogRecords(std::string_view bytes, const SLogNames& names, std::vector<TCSI::CLogEntry>& entries);

// The names the running system knows: the trace channels and the thread
// manager's threads, "???" for unknown ids.
SLogNames systemLogNames();

}  // namespace TCS
