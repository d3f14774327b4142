// Script command that supervises a write to a stream device.
#pragma once

#include "CMDI/ICmd.h"
#include "MSGI/CMsgTimer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace IOPI {

class IStreamWriter;

// Nothing hands the command a stream writer in this system, so an
// execution starts nothing and the command runs until it is cancelled. With
// a writer, a write that does not finish within 100 ms is cancelled and
// fails the command.
class CCmdIOPStreamDeviceWriter : public CMDI::ICmd, public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    static constexpr const char* kClassName = "CCmdIOPStreamDeviceWriter";
    static constexpr std::uint32_t kWriteTimeoutMs = 100;

    // A write under way that can be called off.
    class CPendingWrite {
    public:
        virtual ~CPendingWrite() = default;
        virtual void cancel() = 0;
    };

    CCmdIOPStreamDeviceWriter();
    ~CCmdIOPStreamDeviceWriter() override;

    const char* getClassName() const override { return kClassName; }
    // "StreamDeviceName", "AsciiData".
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimer(const MSGI::CMsgTimer& message) override;
    void onTimeout() override;
    // The write has finished.
    void writeFinished();

protected:
    void onCancel() override;

private:
    std::string m_streamDeviceName;
    std::string m_asciiData;
    IStreamWriter* m_writer{nullptr};
    std::unique_ptr<CPendingWrite> m_pendingWrite;
};

}  // namespace IOPI
