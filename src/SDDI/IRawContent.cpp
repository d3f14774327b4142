/*
 * Stores a byte string as a whole file: the system-file and size checks run first, and a buffered
 * writer then takes the bytes and commits them.
 */
#include "SDDI/IRawContent.h"

#include "SDDI/SystemFileGuard.h"
#include "SERI/CBufferedFileWriter.h"

#include <cstdint>
#include <limits>

namespace SDDI {

bool storeRawFile(const std::string& fileName, const std::string& bytes)
{
    if (refuseSystemFile(fileName, "Storing the file") ||
        bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return false;
    }
    const auto count = static_cast<std::int32_t>(bytes.size());
    SERI::CBufferedFileWriter file(0, fileName, true);
    // `&&` stops at the first failure, so a short write never reaches `commit`.
    return file.isGood() && file.writeRaw(bytes.data(), count) == count && file.commit();
}

}  // namespace SDDI
