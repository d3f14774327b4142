// The events of the trace controller, its log controller and its log-to-file controller.
#pragma once

#include "TCS/TCSEventIds.h"
#include "MMU/PlainEvent.h"
#include "MMU/PooledClass.h"

#include "TCSI/CLogEntry.h"

#include "oxf/OMOSFactory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TCS {

// One request for a copy of the log: filled on the controller's thread, then `done` is signalled.
struct CLogSnapshotRequest {
    std::vector<TCSI::CLogEntry> entries;
    std::unique_ptr<OMOSEventFlag> done;
};

MMU_PLAIN_EVENT(evTCSMonitorSent, evTCSMonitorSentId, 8);
MMU_PLAIN_EVENT(evTCSConnectionFailed, evTCSConnectionFailedId, 32);
MMU_PLAIN_EVENT(evTCSMonitorReceived, evTCSMonitorReceivedId, 8);
MMU_PLAIN_EVENT(evTCSDrain, evTCSDrainId, 60);
MMU_PLAIN_EVENT(evTCSInitLogToFileController, evTCSInitLogToFileControllerId, 8);

// A failed assertion of thread `threadId`, to be written into the log.
class evTCSAssertionFailed : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evTCSAssertionFailed(std::uint32_t threadId, const char* file, std::int32_t line);

    const char* getClassName() const override { return "evTCSAssertionFailed"; }

    std::uint32_t threadId{0};
    // Source names are static texts; copied all the same.
    std::string file;
    std::int32_t line{0};
};

// One finished record (its binary form) for the log.
class evTCSLogData : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit evTCSLogData(std::string record);

    const char* getClassName() const override { return "evTCSLogData"; }

    std::string record;
};

// Fill the caller's list with the log's entries.
class evTCSLogSnapshot : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit evTCSLogSnapshot(std::shared_ptr<CLogSnapshotRequest> request);

    const char* getClassName() const override { return "evTCSLogSnapshot"; }

    // Shared with the asking thread, which may stop waiting before it is filled.
    std::shared_ptr<CLogSnapshotRequest> request;
};

// One finished line for the text file `fileName` (log-to-file service).
class evTCSLogToFile : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evTCSLogToFile(std::string fileName, std::string line);

    const char* getClassName() const override { return "evTCSLogToFile"; }

    std::string fileName;
    std::string line;
};

}  // namespace TCS
