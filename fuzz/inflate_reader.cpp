// Fuzz target: a compressed buffer from outside (the EEPROM's parameter area), read as typed values.

#include "PLA/CInflateBufferReader.h"
#include "BTI/CByteArray.h"
#include "support/CFuzzEnvironment.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::CFuzzEnvironment::instance();
    PLA::CInflateBufferReader reader(data, static_cast<std::int32_t>(size));
    // The first byte of the inflated data picks the order of the reads.
    std::uint8_t plan = 0;
    reader.readUChar(plan);
    for (int step = 0; step < 64 && reader.isGood() && !reader.isAtEnd(); ++step) {
        switch ((plan + step) % 6) {
        case 0: {
            std::string text;
            reader.readString(text);
            break;
        }
        case 1: {
            BTI::CByteArray bytes;
            reader.readByteArray(bytes);
            break;
        }
        case 2: {
            double value = 0;
            reader.readDouble(value);
            break;
        }
        case 3: {
            bool value = false;
            reader.readBool(value);
            break;
        }
        case 4: {
            char raw[37];
            reader.readRaw(raw, sizeof raw);
            break;
        }
        default: {
            std::uint32_t value = 0;
            reader.readULong(value);
            break;
        }
        }
    }
    return 0;
}
