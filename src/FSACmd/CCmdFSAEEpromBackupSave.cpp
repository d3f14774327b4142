/*
 * Copies the whole EEPROM image into memory, then writes it to a file and commits it. The file is
 * opened only after the device has been read, so a failed read leaves a file already at the path
 * as it was.
 */
#include "FSACmd/CCmdFSAEEpromBackupSave.h"

#include "FSACmd/CommandSupport.h"
#include "FSAI/IEepromDevice.h"
#include "SERI/CBufferedFileWriter.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"

#include <vector>

namespace FSACmd {

void CCmdFSAEEpromBackupSave::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<std::string>("Path", m_path, {}));
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<bool>("Flash", m_flash, true));
}

void CCmdFSAEEpromBackupSave::doExecute()
{
    // Over the EEPROM image itself, say, a saved copy would change it.
    if (refuseSystemFile(*this, m_path)) {
        return;
    }
    FSAI::IEepromDevice::CAcquire lock;
    if (!FSAI::IEepromDevice::isAvailable()) {
        notifyFailed();
        return;
    }
    FSAI::IEepromDevice* device = FSAI::IEepromDevice::getInstance(lock);
    const std::int32_t size = device->getSize();
    // A size of 0 or less gives an empty vector, which the next test takes as a failure; cast
    // directly, a negative size would ask for a huge buffer.
    std::vector<std::uint8_t> image(size > 0 ? static_cast<std::size_t>(size) : 0U);
    if (image.empty() || !device->readRaw(0, image.data(), static_cast<std::uint32_t>(image.size()))) {
        notifyFailed();
        return;
    }
    SERI::CBufferedFileWriter file(0, m_path, true);
    // The chain stops at its first failure, so a short write is not committed.
    const bool written = file.isGood() && file.writeRaw(image.data(), size) == size && file.commit();
    if (!written) {
        failWithError(*this, "the EEPROM image could not be written to " + m_path);
        return;
    }
    notifySuccessful();
}

}  // namespace FSACmd
