/*
 * Keeps files, EEPROM contents and persistent objects in memory and puts them behind the
 * singletons through which the program reaches its storage. `CStorageDoubles` creates the device
 * and the file access around `m_eeprom` and `m_files`; a restart replaces the objects but hands
 * over the same two members. A file is read directly from the stored string, while a writer works
 * on its own copy until `commit`. `CMemoryPersistence` stands apart: one instance for the whole
 * process, which holds serialized objects by class name and answers its callbacks before it
 * returns.
 */
#include "StorageDoubles.h"

#include "PARI/CParameterEEPromArchive.h"
#include "PLAI/CAccessSynch.h"
#include "PLAI/IReceiveDataCB.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CByteStream2Obj.h"
#include "SERI/CObj2ByteStream.h"
#include "SERI/IComplexType.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace paramstest {

namespace {

// Reads from the caller's string without a copy, so that string must outlive the reader. A null
// pointer means a missing file: `tell` and `seek` give -1, `read` gives 0 and `isGood` is false.
class CMemoryReader : public FSAI::IReader {
public:
    explicit CMemoryReader(const std::string* bytes) : m_bytes(bytes) {}

    std::int32_t tell() override { return m_bytes != nullptr ? m_position : -1; }
    bool isGood() override { return m_good && m_bytes != nullptr; }
    std::int32_t read(void* buffer, std::int32_t count) override
    {
        if (!isGood() || count < 0) {
            return 0;
        }
        const auto left = static_cast<std::int32_t>(m_bytes->size()) - m_position;
        const std::int32_t taken = std::min(count, std::max(left, 0));
        std::memcpy(buffer, m_bytes->data() + m_position, static_cast<std::size_t>(taken));
        m_position += taken;
        // Only a read that gets less than it asked for ends the good state. With 10 bytes and
        // position 8, asking for 2 stays good; asking for 5 gives 2, and further reads give 0
        // until a `seek`.
        if (taken < count) {
            m_good = false;
        }
        return taken;
    }
    std::int32_t seek(std::int32_t offset, std::int32_t origin) override
    {
        if (m_bytes == nullptr) {
            return -1;
        }
        const auto size = static_cast<std::int32_t>(m_bytes->size());
        // From the end, the offset is normally negative: size 10 and offset -4 give position 6.
        // Any other origin counts from the start. A target outside the file is moved to its
        // nearest end and is not an error.
        m_position = std::clamp(origin == FSAI::kSeekFromEnd ? size + offset : offset, 0, size);
        m_good = true;
        return 0;
    }

private:
    const std::string* m_bytes{nullptr};
    std::int32_t m_position{0};
    bool m_good{true};
};

class CMemoryWriter : public FSAI::IWriter {
public:
    CMemoryWriter(CMemoryFileAccess::Files& files, std::string path, std::string start)
        : m_files(files), m_path(std::move(path)), m_content(std::move(start))
    {
    }
    // Nothing is saved here: what was written without a `commit` is lost with the writer, and the
    // file keeps its former content.
    ~CMemoryWriter() override = default;

    std::int32_t tell() override { return m_position; }
    bool isGood() override { return true; }
    bool seek(std::int32_t offset, std::int32_t /*origin*/) override
    {
        m_position = offset;
        return true;
    }
    std::int32_t write(const void* bytes, std::int32_t count) override
    {
        const auto end = static_cast<std::size_t>(m_position + count);
        // The content grows but never shrinks. With 10 bytes, writing 4 at position 8 makes it 12
        // long; writing 3 at position 2 leaves the length and the bytes behind them as they are.
        if (m_content.size() < end) {
            m_content.resize(end);
        }
        std::memcpy(m_content.data() + m_position, bytes, static_cast<std::size_t>(count));
        m_position += count;
        return count;
    }
    bool commit() override
    {
        // Stores a copy, so the writer can go on and commit again. A file that did not exist comes
        // into being here, not when the writer is created.
        m_files[m_path] = m_content;
        return true;
    }

private:
    CMemoryFileAccess::Files& m_files;
    std::string m_path;
    std::string m_content;
    std::int32_t m_position{0};
};

}  // namespace

bool CMemoryEepromDevice::readFixedData(std::int32_t index, std::int32_t& value)
{
    // There are four values, index 0 to 3; for any other index `value` is left untouched.
    if (index < 0 || index >= 4) {
        return false;
    }
    value = m_state->fixedData[static_cast<std::size_t>(index)];
    return true;
}

bool CMemoryEepromDevice::readParamData(std::string& bytes)
{
    // A flag of its own tells a device never written from one that holds an empty block, which
    // reads successfully.
    if (!m_state->hasParamData) {
        return false;
    }
    bytes = m_state->paramData;
    return true;
}

bool CMemoryEepromDevice::writeFixedData(std::int32_t index, std::int32_t value)
{
    if (index < 0 || index >= 4) {
        return false;
    }
    m_state->fixedData[static_cast<std::size_t>(index)] = value;
    return true;
}

bool CMemoryEepromDevice::writeParamData(const std::string& bytes)
{
    // Counts attempts, so writes that are made to fail are included. A failed write leaves the
    // earlier data in place.
    ++m_state->paramWrites;
    if (m_state->failParamWrites) {
        return false;
    }
    m_state->paramData = bytes;
    m_state->hasParamData = true;
    return true;
}

bool CMemoryFileAccess::renameFile(const std::string& path, const std::string& newPath)
{
    // An existing target is not overwritten, unlike with the POSIX rename; the caller has to
    // delete it first. Renaming a file to its own name fails for the same reason.
    if (m_files->count(path) == 0 || m_files->count(newPath) != 0) {
        return false;
    }
    (*m_files)[newPath] = (*m_files)[path];
    m_files->erase(path);
    return true;
}

FSAI::IReader* CMemoryFileAccess::createReader(const std::string& path)
{
    const auto found = m_files->find(path);
    // A missing file yields a reader that is never good, not a null pointer, so callers find out
    // through `isGood`.
    return new CMemoryReader(found != m_files->end() ? &found->second : nullptr);
}

FSAI::IWriter* CMemoryFileAccess::createWriter(const std::string& path, bool truncate)
{
    const auto found = m_files->find(path);
    // Truncating only gives the writer an empty start; the stored file stays whole until `commit`.
    // The position is 0 even when the old content is kept, so appending needs a `seek` first.
    std::string start = (!truncate && found != m_files->end()) ? found->second : std::string();
    return new CMemoryWriter(*m_files, path, std::move(start));
}

CStorageDoubles::CStorageDoubles(bool withDevice)
{
    install(withDevice);
}

CStorageDoubles::~CStorageDoubles()
{
    // The archive goes first, while the device and the file access are still installed.
    PARI::CParameterEEPromArchive::destroyInstance();
    FSAI::IEepromDevice::destroyInstance();
    FSAI::IAbstractFactory::destroyInstance();
}

void CStorageDoubles::restart()
{
    // Same order as in the destructor. The contents are not cleared, so a test can check what the
    // program finds again after a new start.
    PARI::CParameterEEPromArchive::destroyInstance();
    FSAI::IEepromDevice::destroyInstance();
    FSAI::IAbstractFactory::destroyInstance();
    install(m_withDevice);
}

void CStorageDoubles::removeDevice()
{
    FSAI::IEepromDevice::destroyInstance();
    // Remembered so that `restart` does not bring the device back.
    m_withDevice = false;
}

void CStorageDoubles::install(bool withDevice)
{
    m_withDevice = withDevice;
    // Without a device nothing is set and nothing removed, so an earlier device must already be
    // gone when this is called.
    if (withDevice) {
        FSAI::IEepromDevice::setInstance(new CMemoryEepromDevice(m_eeprom));
    }
    FSAI::IAbstractFactory::setInstance(new CMemoryFileAccess(m_files));
}

CMemoryPersistence& CMemoryPersistence::install()
{
    // The first call creates and registers the instance; later calls only reset it, so that
    // objects, counts and the failure switch of one test do not reach the next.
    static CMemoryPersistence* const persistence = [] {
        auto* made = new CMemoryPersistence();
        PLAI::IPersistenceMGR::setInstance(made);
        return made;
    }();
    persistence->m_objects.clear();
    persistence->m_stores = 0;
    persistence->failStores = false;
    return *persistence;
}

void CMemoryPersistence::deleteObject(const std::string& className, std::uint16_t /*objectId*/,
                                      PLAI::IReceiveDataCB* callback)
{
    // Objects are told apart by class name alone, so the id plays no part. Deleting what was never
    // stored is reported as a failure.
    const bool deleted = m_objects.erase(className) != 0;
    callback->receiveResult(deleted ? PLAI::kResultSuccess : PLAI::kResultFailure);
}

bool CMemoryPersistence::loadObject(SERI::IComplexType* object, const std::string& className)
{
    const auto found = m_objects.find(className);
    if (found == m_objects.end()) {
        return false;
    }
    SERI::CBinaryBufferReader reader(found->second.data(), static_cast<std::int32_t>(found->second.size()));
    SERI::CByteStream2Obj in(reader);
    in.streamComplexType(*object);
    // With damaged bytes the answer is false, but the object may already be partly filled. If
    // nothing is stored, it is not touched at all.
    return in.getState() == SERI::kStateGood;
}

bool CMemoryPersistence::loadObject(SERI::IComplexType* object)
{
    return loadObject(object, object->getClassName());
}

void CMemoryPersistence::selectObject(const std::string& /*className*/, std::uint16_t /*objectId*/,
                                      SERI::IComplexTypeFactory* /*factory*/, PLAI::IReceiveDataCB* callback)
{
    callback->receiveResult(PLAI::kResultFailure);
}

void CMemoryPersistence::storeObject(SERI::IComplexType* object, PLAI::IReceiveDataCB* callback)
{
    // Attempts are counted before the failure switch is looked at, so refused stores count too.
    ++m_stores;
    if (failStores) {
        callback->receiveResult(PLAI::kResultFailure);
        return;
    }
    std::string bytes;
    {
        // The inner block ends the stream and the writer before `bytes` is stored, and the flush
        // comes before that.
        SERI::CBinaryBufferWriter writer(bytes);
        SERI::CObj2ByteStream out(writer);
        out.streamComplexType(*object);
        writer.flush();
    }
    m_objects[object->getClassName()] = bytes;
    callback->receiveResult(PLAI::kResultSuccess);
}

bool CMemoryPersistence::storeSharedObject(MMU::CRcPtr<SERI::IComplexType> object)
{
    PLAI::CAccessSynch done;
    // `storeObject` reports its result before it returns, so `done` can be asked at once without
    // waiting.
    storeObject(object.get(), &done);
    return done.isSuccess();
}

std::string toHex(const std::string& bytes)
{
    std::string text;
    for (const char c : bytes) {
        char pair[4]{};
        // Without the step over unsigned char, a negative char such as 0xFF would be widened and
        // print as FFFFFFFF. Two digits, the space and the closing zero fill `pair` exactly.
        std::snprintf(pair, sizeof pair, "%02X ", static_cast<unsigned>(static_cast<unsigned char>(c)));
        text += pair;
    }
    // Drops the last space, so the bytes 0x0A and 0xFF give "0A FF". An empty input must skip
    // this, as `pop_back` on an empty string is undefined.
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
}

}  // namespace paramstest
