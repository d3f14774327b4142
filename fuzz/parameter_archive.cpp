// Fuzz target: the EEPROM parameter stream ("Values") from outside, as the EEPROM or the backup file gives it.

#include "PARI/CParameterEEPromArchive.h"
#include "PARI/CRwParamSet.h"
#include "support/CFuzzEnvironment.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::CFuzzEnvironment::instance();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    PARI::CRwParamSet set;
    PARI::CParameterEEPromArchive::decodeValues(bytes, set);
    // Whatever was read must write again.
    PARI::CParameterEEPromArchive::encodeValues(set);
    return 0;
}
