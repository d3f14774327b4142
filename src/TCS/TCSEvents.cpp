#include "TCS/TCSEvents.h"

#include <utility>

MMU_DEFINE_POOLED_CLASS(TCS::evTCSAssertionFailed, "evTCSAssertionFailed", 8);
MMU_DEFINE_POOLED_CLASS(TCS::evTCSLogData, "evTCSLogData", 256);
MMU_DEFINE_POOLED_CLASS(TCS::evTCSLogSnapshot, "evTCSLogSnapshot", 8);
MMU_DEFINE_POOLED_CLASS(TCS::evTCSLogToFile, "evTCSLogToFile", 64);

namespace TCS {

evTCSAssertionFailed::evTCSAssertionFailed(std::uint32_t threadIdValue, const char* fileValue, std::int32_t lineValue)
    : OMEvent(evTCSAssertionFailedId),
      threadId(threadIdValue),
      file(fileValue != nullptr ? fileValue : ""),
      line(lineValue)
{
}

evTCSLogData::evTCSLogData(std::string recordValue) : OMEvent(evTCSLogDataId), record(std::move(recordValue))
{
}

evTCSLogSnapshot::evTCSLogSnapshot(std::shared_ptr<CLogSnapshotRequest> requestValue)
    : OMEvent(evTCSLogSnapshotId), request(std::move(requestValue))
{
}

evTCSLogToFile::evTCSLogToFile(std::string fileNameValue, std::string lineValue)
    : OMEvent(evTCSLogToFileId), fileName(std::move(fileNameValue)), line(std::move(lineValue))
{
}

}  // namespace TCS
