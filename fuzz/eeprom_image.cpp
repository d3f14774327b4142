// Fuzz target: an EEPROM image file from outside, read through the EEPROM device: layout, fixed data, counters, parameters, service data.

#include "PLA/CEepromDevice.h"
#include "PLA/CSimulatedIicDevice.h"
#include "os/CSettingsStore.h"
#include "support/CFuzzEnvironment.h"
#include "support/ScratchFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

namespace {

const std::string& folder()
{
    static const std::string path = fuzzsupport::makeScratchFolder("vxk-fuzz-eeprom");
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
    os::CSettingsStore store(registry);
    PLA::CSimulatedIicDevice chip(image, store, "Software\\Velmora\\Vxk\\fuzz\\EEPROM");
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
