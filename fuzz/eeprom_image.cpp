// Fuzz target: an EEPROM image file from outside, read by the simulated chip and through the EEPROM device: layout, fixed data, counters, parameters, service data.

#include "IOPI/IIicDevice.h"
#include "IOPI/IStreamerClientCB.h"
#include "PLA/CEepromDevice.h"
#include "PLA/CSimulatedIicDevice.h"
#include "os/CSettingsStore.h"
#include "oxf/OMClock.h"
#include "support/CFuzzEnvironment.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace {

// The chip in memory, holding the image as the chip's file does: byte n is
// address n, and what lies beyond a short image reads as zero. The simulated
// chip rewrites its file or its settings mirror on nearly every transfer,
// dozens of times per input; so the EEPROM device reads the image from memory,
// and the simulated chip reads the file once per input.
class CMemoryChip : public IOPI::IIicDevice {
public:
    explicit CMemoryChip(const std::uint8_t* data, std::size_t size) : m_bytes(data, data + size)
    {
        m_bytes.resize(PLA::CSimulatedIicDevice::kSize, 0);
    }

    std::int32_t getSize() override { return PLA::CSimulatedIicDevice::kSize; }
    bool read(std::uint32_t address, std::uint8_t* buffer, std::int32_t length,
              IOPI::IStreamerClientCB* callback) override
    {
        const bool inside = fits(address, length);
        if (inside) {
            std::copy_n(m_bytes.begin() + address, length, buffer);
        }
        report(callback, inside, false);
        return true;
    }
    void write(std::uint32_t address, const std::uint8_t* data, std::int32_t length,
               IOPI::IStreamerClientCB* callback) override
    {
        const bool inside = fits(address, length);
        if (inside) {
            std::copy_n(data, length, m_bytes.begin() + address);
        }
        report(callback, inside, true);
    }

private:
    bool fits(std::uint32_t address, std::int32_t length) const
    {
        return length >= 0 && static_cast<std::size_t>(address) + static_cast<std::size_t>(length) <= m_bytes.size();
    }
    static void report(IOPI::IStreamerClientCB* callback, bool inside, bool written)
    {
        if (callback == nullptr) {
            return;
        }
        if (!inside) {
            callback->onError(1);
        } else if (written) {
            callback->onWriteDone();
        } else {
            callback->onReadDone();
        }
    }

    std::vector<std::uint8_t> m_bytes;
};

const std::string& folder()
{
    static const std::string path = [] {
        // The device pauses before it retries a damaged area (three times
        // per read of most inputs), to let the chip settle. The memory chip
        // needs no settling: on the manual clock, driven by this thread, the
        // pauses end at once.
        OMClock::useManual();
        return fuzzsupport::makeScratchFolder("vxk-fuzz-eeprom");
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::CFuzzEnvironment::instance();
    // The chip holds 4096 bytes; a longer file is cut to that.
    const std::size_t kept = size < 4096 ? size : 4096;
    const std::string image = folder() + "/EEPROM";
    std::ofstream(image, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(kept));
    // A fresh mirror for every input, so that only the file speaks.
    const std::string registry = folder() + "/registry";
    std::remove(registry.c_str());
    {
        // The file as the program's chip reads it, block 0 and the rest.
        os::CSettingsStore store(registry);
        PLA::CSimulatedIicDevice chip(image, store, "Software\\Velmora\\Vxk\\fuzz\\EEPROM");
        std::vector<std::uint8_t> bytes(PLA::CSimulatedIicDevice::kSize, 0);
        chip.read(0, bytes.data(), PLA::CSimulatedIicDevice::kBlockSize, nullptr);
        chip.read(PLA::CSimulatedIicDevice::kBlockSize, bytes.data() + PLA::CSimulatedIicDevice::kBlockSize,
                  PLA::CSimulatedIicDevice::kSize - static_cast<std::int32_t>(PLA::CSimulatedIicDevice::kBlockSize),
                  nullptr);
    }
    CMemoryChip chip(data, kept);
    PLA::CEepromDevice device(chip);

    FSAI::IEepromDevice::CounterRecord counters{};
    device.readCounters(counters);
    std::int32_t value = 0;
    for (std::int32_t index = 0; index < 63; ++index) {
        device.readFixedData(index, value);
    }
    std::string bytes;
    device.readParamData(bytes);
    device.readServiceData(0, bytes, 1584);
    device.readEndBlock(bytes);
    device.writeCounters(counters, true);
    device.writeParamData(bytes.substr(0, 100));
    return 0;
}
