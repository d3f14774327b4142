// The EEPROM device: the 4096-byte image on the I2C EEPROM with its magic, fixed-data words, parameter area, counter record and service data.
#pragma once

#include "FSAI/IEepromDevice.h"
#include "IOPI/IStreamerClientCB.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class OMOSEventFlag;

namespace IOPI {
class IIicDevice;
}

namespace PLA {

// Image layout (little-endian): the magic "VELMORA" at 0; fixed-data word i
// at 8 + 4 * i; the counter record at 24 (words 4 to 12) with its backup at
// 88 (words 20 to 28); at 256 the length of the compressed parameter stream
// (0 or 0xFFFFFFFF: none) and the stream from 260; the service data from
// 2496; the end block from 4080, which formatting never writes.
//
// The layout is checked on the first operation that needs it; an image with
// another magic or layout version is read once more, its old header logged,
// and then formatted, complete: the counter record and its backup sealed,
// an empty parameter image, so that the next start reads it without a
// warning. Raw transfers are tried three times, 10 ms apart, each
// within a deadline, so every operation ends after a bounded number of
// transfers.
// Trace lines go to "PLA". Callers hold an `IEepromDevice::CAcquire`.
class CEepromDevice : public FSAI::IEepromDevice, public IOPI::IStreamerClientCB {
public:
    static constexpr std::int32_t kLayoutVersion = 1;
    static constexpr std::uint32_t kImageSize = 4096;
    static constexpr std::uint32_t kFixedDataBase = 8;
    static constexpr std::uint32_t kCounterRecordStart = 24;
    static constexpr std::uint32_t kCounterBackupStart = 88;
    static constexpr std::uint32_t kParamAreaStart = 256;
    static constexpr std::uint32_t kServiceAreaStart = 2496;
    static constexpr std::uint32_t kEndBlockStart = 4080;
    static constexpr std::uint32_t kEndBlockSize = kImageSize - kEndBlockStart;
    static constexpr std::int32_t kWord13Value = 1;
    static constexpr std::int32_t kRetries = 3;
    static constexpr std::uint32_t kRetryPauseMs = 10;
    // A transfer whose end is not reported within this time counts as failed.
    static constexpr int kDefaultTransferDeadlineMs = 2000;
    static constexpr std::int32_t kPowerDownOrder = 6;
    // The last fixed-data word that lies inside the image.
    static constexpr std::int32_t kLastFixedDataIndex =
        static_cast<std::int32_t>((kImageSize - kFixedDataBase) / 4 - 1);
    static_assert(kLastFixedDataIndex == 1021);
    // The I/O point of the chip; without one the device works on the
    // simulated chip of this build.
    static constexpr const char* kIicPointName = "IO_IicDevice";
    static_assert(kServiceAreaStart - kParamAreaStart == 2240);
    static_assert(kCounterRecordStart == kFixedDataBase + 4 * 4 && kCounterBackupStart == kFixedDataBase + 4 * 20);

    // On the chip registered as "IO_IicDevice", or else on the simulated
    // chip of this build, found or made at the first transfer.
    CEepromDevice();
    // On `device` (not owned), for tests.
    explicit CEepromDevice(IOPI::IIicDevice& device);
    ~CEepromDevice() override;

    bool format() override;
    std::int32_t getSize() override { return static_cast<std::int32_t>(kImageSize); }
    // False for the counter record's words 4 to 12 and for indices outside the image.
    bool readFixedData(std::int32_t index, std::int32_t& value) override;
    bool readParamData(std::string& bytes) override;
    bool readRaw(std::uint32_t address, std::uint8_t* buffer, std::uint32_t length) override;
    bool readServiceData(std::uint32_t offset, std::string& bytes, std::uint32_t length) override;
    // The primary copy, or else the backup.
    bool readCounters(CounterRecord& record) override;
    bool readEndBlock(std::string& bytes) override;
    // False for indices outside the image.
    bool writeFixedData(std::int32_t index, std::int32_t value) override;
    // Refused when the compressed stream with its length word would reach the service data.
    bool writeParamData(const std::string& bytes) override;
    bool writeRaw(std::uint32_t address, const std::uint8_t* data, std::uint32_t length) override;
    bool writeServiceData(std::uint32_t offset, const std::string& bytes) override;
    bool writeCounters(const CounterRecord& record, bool verify) override;
    // 4096 bytes beginning with the magic, layout version 1, and a primary or
    // backup counter record that verifies.
    bool isValidImage(const std::string& image) override;
    // Any word of the image but the layout version (0), the counter record
    // and its backup (4 to 12, 20 to 28) and the parameter length (62).
    bool isWritableFixedData(std::int32_t index) override;

    // The power-down notification: from now on only the raw transfers, the
    // end block and the counters are served (so the counters can still be
    // saved); `writeParamData` answers true without writing.
    void onPowerDown();
    std::int32_t getPowerDownOrder() const { return kPowerDownOrder; }
    bool isPoweredDown() const { return m_poweredDown.load(); }
    // Milliseconds of the framework's clock.
    void setTransferDeadline(int deadlineMs) { m_transferDeadlineMs = deadlineMs; }

private:
    enum class Direction { Read, Write };

    // The chip's end-of-transfer reports.
    void onError(std::int32_t code) override;
    void onReadDone() override;
    void onWriteDone() override;

    bool attach();
    bool transfer(Direction direction, std::uint32_t address, std::uint8_t* buffer, std::uint32_t length);
    bool checkLayout();
    // Reads magic and layout version; false when the read itself failed.
    bool readHeader(bool& magicIntact, bool& versionValid);
    void logOldHeader();
    bool formatAndInitialise(std::int32_t word15);
    bool readWord(std::uint32_t address, std::int32_t& value);
    bool writeWord(std::uint32_t address, std::int32_t value);
    bool readCounterCopy(std::uint32_t address, CounterRecord& record);
    bool tryReadParamData(std::string& bytes);
    bool tryWriteParamData(const std::string& compressed);
    void pause();

    IOPI::IIicDevice* m_device{nullptr};
    std::unique_ptr<IOPI::IIicDevice> m_ownDevice;
    OMOSEventFlag* m_eventFlag{nullptr};
    std::atomic<bool> m_transferDone{false};
    int m_transferDeadlineMs{kDefaultTransferDeadlineMs};
    bool m_layoutValid{false};
    std::atomic<bool> m_poweredDown{false};
};

}  // namespace PLA
