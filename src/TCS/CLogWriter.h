// The destination of trace records bound for the log: their binary form, handed to the log controller.
#pragma once

#include "BTI/CForwardingTypedWriter.h"

#include <cstdint>
#include <memory>
#include <string>

namespace SERI {
class CBinaryBufferWriter;
}

namespace TCS {

class CLogController;

// Values pass unchanged to a binary writer into a buffer of its own. The end
// of a record (`flush`, and the destructor) hands the buffer to the log
// controller as `evTCSLogData` and starts a new one. Without a controller
// (no log) the records are dropped.
class CLogWriter : public BTI::CForwardingTypedWriter {
public:
    explicit CLogWriter(CLogController* controller);
    ~CLogWriter() override;

    CLogWriter(const CLogWriter&) = delete;
    CLogWriter& operator=(const CLogWriter&) = delete;

    void flush() override;
    std::int32_t getSize() const override;
    bool isGood() const override { return true; }

    // The bytes written since the last hand-over (for records the controller builds itself).
    std::string takeRecord();

protected:
    ITypedWriter& target() override;

private:
    void handOver();

    std::string m_buffer;
    std::unique_ptr<SERI::CBinaryBufferWriter> m_writer;
    CLogController* m_controller{nullptr};
};

}  // namespace TCS
