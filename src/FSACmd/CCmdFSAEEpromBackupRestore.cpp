/*
 * Reads a backup file into memory, has the device judge it, and only then writes it over the
 * EEPROM from offset 0. The device lock is taken first and held until doExecute returns, so the
 * size query, the check and the write all happen under one acquisition.
 */
#include "FSACmd/CCmdFSAEEpromBackupRestore.h"

#include "FSACmd/CommandSupport.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAI/IEepromDevice.h"
#include "FSAI/IReader.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"

#include <memory>

namespace FSACmd {

namespace {

// At most `limit` + 1 bytes of the file, so a longer file shows as one.
bool readFile(const std::string& path, std::size_t limit, std::string& bytes)
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    const std::unique_ptr<FSAI::IReader> reader(access != nullptr ? access->createReader(path) : nullptr);
    if (reader == nullptr || !reader->isGood()) {
        return false;
    }
    // The extra byte makes an oversized file visible without reading it whole: with a limit of
    // 1024, a file of 5000 bytes yields 1025 and fails the caller's size comparison.
    bytes.assign(limit + 1, '\0');
    std::size_t filled = 0;
    // A read may deliver less than was asked for, so the loop goes on behind the bytes already
    // held. A count of 0 or less ends it, and a result that is too short is then turned away by
    // the caller.
    while (filled < bytes.size()) {
        const std::int32_t count =
            reader->read(bytes.data() + filled, static_cast<std::int32_t>(bytes.size() - filled));
        if (count <= 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return true;
}

}  // namespace

void CCmdFSAEEpromBackupRestore::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<std::string>("Path", m_path, {}));
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<bool>("Flash", m_flash, true));
}

void CCmdFSAEEpromBackupRestore::doExecute()
{
    FSAI::IEepromDevice::CAcquire lock;
    if (!FSAI::IEepromDevice::isAvailable()) {
        notifyFailed();
        return;
    }
    FSAI::IEepromDevice* device = FSAI::IEepromDevice::getInstance(lock);
    const std::int32_t size = device->getSize();
    std::string image;
    // The size is tested before the cast, since a negative value would turn into a huge limit.
    if (size <= 0 || !readFile(m_path, static_cast<std::size_t>(size), image)) {
        failWithError(*this, "the backup " + m_path + " could not be read");
        return;
    }
    // A file from outside: only an image the device takes as its own is
    // written, since a damaged layout would format the whole image.
    if (image.size() != static_cast<std::size_t>(size) || !device->isValidImage(image)) {
        failWithError(*this, "the backup " + m_path + " is no EEPROM image of this machine; the EEPROM stays");
        return;
    }
    if (!device->writeRaw(0, reinterpret_cast<const std::uint8_t*>(image.data()), static_cast<std::uint32_t>(size))) {
        notifyFailed();
        return;
    }
    notifySuccessful();
}

}  // namespace FSACmd
