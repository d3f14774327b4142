// The process-wide EEPROM device: fixed-data words, the parameter area, the counter record and the service data.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace FSAI {

// Every user holds a `CAcquire` around its calls, which serialises all
// EEPROM access between threads:
//     FSAI::IEepromDevice::CAcquire lock;
//     if (FSAI::IEepromDevice::isAvailable()) {
//         FSAI::IEepromDevice::getInstance(lock)->readFixedData(2, contrast);
//     }
// Byte strings hold raw bytes. Every operation reports failure through its result.
class IEepromDevice {
public:
    // The stitch-counter and operating-time record: nine values, each below 2^28.
    using CounterRecord = std::array<std::uint32_t, 9>;

    // The shared EEPROM lock: one recursive process-wide mutex, made on first
    // use. It is taken only while a device is registered.
    class CAcquire {
    public:
        CAcquire();
        ~CAcquire();
        CAcquire(const CAcquire&) = delete;
        CAcquire& operator=(const CAcquire&) = delete;

    private:
        bool m_locked{false};
    };

    IEepromDevice() = default;
    // Clears the registration when this is the registered device.
    virtual ~IEepromDevice();
    IEepromDevice(const IEepromDevice&) = delete;
    IEepromDevice& operator=(const IEepromDevice&) = delete;

    // Defaults: false, 0, false, false, false.
    virtual bool format();
    virtual std::int32_t getSize();
    // Word `index` of the fixed data (offset 8 + 4 * index).
    virtual bool readFixedData(std::int32_t index, std::int32_t& value) = 0;
    // The parameter image kept (compressed) in the parameter area.
    virtual bool readParamData(std::string& bytes) = 0;
    virtual bool readRaw(std::uint32_t address, std::uint8_t* buffer, std::uint32_t length);
    // `length` bytes at `offset` within the service area.
    virtual bool readServiceData(std::uint32_t offset, std::string& bytes, std::uint32_t length) = 0;
    virtual bool readCounters(CounterRecord& record) = 0;
    // The 16 bytes of the end block.
    virtual bool readEndBlock(std::string& bytes);
    virtual bool writeFixedData(std::int32_t index, std::int32_t value) = 0;
    virtual bool writeParamData(const std::string& bytes) = 0;
    virtual bool writeRaw(std::uint32_t address, const std::uint8_t* data, std::uint32_t length);
    virtual bool writeServiceData(std::uint32_t offset, const std::string& bytes) = 0;
    // With `verify` the written record is read back, checked and copied to
    // the backup; without it (at power-down) it is written once.
    virtual bool writeCounters(const CounterRecord& record, bool verify) = 0;
    // Whether `image` (from outside, a backup file) is a whole image this
    // device would take as it is: its size, header and layout and a counter
    // record it accepts. Default: false.
    virtual bool isValidImage(const std::string& image);
    // Whether a script may write the fixed-data word `index`: not the words
    // that hold the image's own layout. Default: false.
    virtual bool isWritableFixedData(std::int32_t index);

    // The names under which the parameters' EEPROM archive knows the
    // fixed-data words ("header items").
    bool readItem(std::int32_t index, std::int32_t& value) { return readFixedData(index, value); }
    bool writeItem(std::int32_t index, std::int32_t value) { return writeFixedData(index, value); }

    // Asserts ("IEepromDevice") when one is registered already or `instance` is null.
    static void setInstance(IEepromDevice* instance);
    // The registered device; asserts when there is none. The argument shows
    // that the caller holds the lock.
    static IEepromDevice* getInstance(const CAcquire& lock);
    static bool isAvailable();
    // Shut-down: deletes the registered device (when there is one) and empties the slot.
    static void destroyInstance();
};

}  // namespace FSAI
