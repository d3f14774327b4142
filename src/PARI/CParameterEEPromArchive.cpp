#include "PARI/CParameterEEPromArchive.h"

#include "PARI/CParamInfo.h"
#include "PARI/CParameterArchiveValues.h"
#include "PARI/CRwParamSet.h"
#include "FSAI/ESeekOrigin.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAI/SystemFiles.h"
#include "FSAI/IEepromDevice.h"
#include "FSAI/IReader.h"
#include "FSAI/IWriter.h"
#include "OSSI/CInstanceSlot.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CByteStream2Obj.h"
#include "SERI/CObj2ByteStream.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <mutex>
#include <vector>

namespace PARI {

namespace {

OSSI::CInstanceSlot<CParameterEEPromArchive> g_slot{"CParameterEEPromArchive", 0};
// The EEPROM header word (fixed-data index) of 74 and 75; -1 for every other id.
std::int32_t headerItemOf(std::int32_t id)
{
    switch (id) {
    case CParameterEEPromArchive::kContrastId:
        return CParameterEEPromArchive::kContrastItem;
    case CParameterEEPromArchive::kBrightnessId:
        return CParameterEEPromArchive::kBrightnessItem;
    default:
        return -1;
    }
}

void traceWarning(const std::string& text)
{
    TCSI::trace(TCSI::Channel::PARI, TCSI::kWarning, TCSI::kDefault, text);
}

void traceError(const std::string& text)
{
    TCSI::trace(TCSI::Channel::PARI, TCSI::kError, TCSI::kDefault, text);
}

}  // namespace

CParameterEEPromArchive& CParameterEEPromArchive::getInstance()
{
    return g_slot.obtain([] { return new CParameterEEPromArchive(); });
}

void CParameterEEPromArchive::destroyInstance()
{
    g_slot.destroy();
}

CParameterEEPromArchive::CParameterEEPromArchive() : m_set(std::make_unique<CRwParamSet>())
{
    // The settings' backup: a script or a host may not change it.
    FSAI::protectSystemFile(kBackupFileName);
    bool mustWrite = false;
    {
        FSAI::IEepromDevice::CAcquire deviceLock;
        std::string bytes;
        // A freshly formatted chip holds an empty image: nothing to decode.
        if (FSAI::IEepromDevice::isAvailable() && FSAI::IEepromDevice::getInstance(deviceLock)->readParamData(bytes) &&
            !bytes.empty()) {
            decodeValues(bytes, *m_set);
        }
        if (m_set->isEmpty() && FSAI::getFileAccessFactory() != nullptr) {
            mustWrite = readBackupFile();
        }
        mustWrite = dropNonResidentIds() || mustWrite;
    }
    m_set->addObserver(this);
    if (mustWrite) {
        m_modified = true;
        synchronizeEEProm();
    }
}

CParameterEEPromArchive::~CParameterEEPromArchive()
{
    m_set->removeObserver(this);
    FSAI::releaseSystemFile(kBackupFileName);
}

CVariantRef CParameterEEPromArchive::getValue(std::int32_t id)
{
    OMResourceGuard guard(m_lock);
    const std::int32_t item = headerItemOf(id);
    if (item >= 0) {
        FSAI::IEepromDevice::CAcquire deviceLock;
        std::int32_t word = 0;
        if (FSAI::IEepromDevice::isAvailable() &&
            FSAI::IEepromDevice::getInstance(deviceLock)->readFixedData(item, word)) {
            return CVariantRef(new CVariant(word));
        }
    }
    const CParameter* parameter = m_set->find(id);
    if (parameter == nullptr) {
        return CVariantRef();
    }
    return CVariantRef(parameter->getValue());
}

void CParameterEEPromArchive::setValue(std::int32_t id, const CVariant* value)
{
    OMResourceGuard guard(m_lock);
    if (!CParamInfo::isValidId(id)) {
        traceError("CParameterEEPromArchive: no parameter id " + std::to_string(id) + ", value not archived");
        return;
    }
    const std::int32_t item = headerItemOf(id);
    if (item >= 0 && value != nullptr) {
        if (!value->isScalar()) {
            traceError(std::string("CParameterEEPromArchive: ") + CParamInfo::getName(id) + " needs a number");
            return;
        }
        FSAI::IEepromDevice::CAcquire deviceLock;
        if (FSAI::IEepromDevice::isAvailable()) {
            FSAI::IEepromDevice::getInstance(deviceLock)->writeFixedData(item, value->getLong());
            return;
        }
    }
    CParameter* parameter = m_set->find(id);
    if (parameter == nullptr) {
        m_set->insertParameter(CParameterRef(new CParameter(static_cast<std::uint16_t>(id))));
        parameter = m_set->find(id);
        m_modified = true;
    }
    parameter->setValue(value != nullptr ? value->clone() : nullptr);
}

bool CParameterEEPromArchive::removeValue(std::int32_t id)
{
    OMResourceGuard guard(m_lock);
    if (!m_set->contains(id)) {
        return false;
    }
    m_set->remove(id);
    traceWarning(std::string("CParameterEEPromArchive cleared param: ") + CParamInfo::getName(id));
    m_modified = true;
    return true;
}

void CParameterEEPromArchive::synchronizeEEProm()
{
    OMResourceGuard guard(m_lock);
    if (!m_modified) {
        return;
    }
    FSAI::IEepromDevice::CAcquire deviceLock;
    if (!FSAI::IEepromDevice::isAvailable()) {
        return;
    }
    const std::string bytes = encodeValues(*m_set);
    if (FSAI::IEepromDevice::getInstance(deviceLock)->writeParamData(bytes)) {
        m_modified = false;
    } else {
        traceError("CParameterEEPromArchive::synchronizeEEProm failed!");
    }
    // Written either way: the backup is what a failed EEPROM is restored from.
    if (FSAI::getFileAccessFactory() != nullptr) {
        writeBackupFile(bytes);
    }
}

bool CParameterEEPromArchive::isArchived(std::int32_t id)
{
    OMResourceGuard guard(m_lock);
    return m_set->contains(id);
}

std::size_t CParameterEEPromArchive::getArchivedCount()
{
    OMResourceGuard guard(m_lock);
    return m_set->size();
}

bool CParameterEEPromArchive::isModified()
{
    OMResourceGuard guard(m_lock);
    return m_modified;
}

void CParameterEEPromArchive::onParameterChanged(CParameter& /*parameter*/)
{
    m_modified = true;
}

std::string CParameterEEPromArchive::encodeValues(const CRwParamSet& set)
{
    std::string bytes;
    SERI::CBinaryBufferWriter writer(bytes);
    SERI::CObj2ByteStream out(writer);
    // The collection only reads the set; it is bound to a non-const one.
    CParameterArchiveValues values(const_cast<CRwParamSet&>(set));
    out.streamCollection(values);
    out.flush();
    return bytes;
}

bool CParameterEEPromArchive::decodeValues(const std::string& bytes, CRwParamSet& set)
{
    SERI::CBinaryBufferReader reader(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    SERI::CByteStream2Obj in(reader);
    CParameterArchiveValues values(set);
    in.streamCollection(values);
    return in.getState() == SERI::kStateGood;
}

bool CParameterEEPromArchive::readBackupFile()
{
    const std::unique_ptr<FSAI::IReader> reader(FSAI::getFileAccessFactory()->createReader(kBackupFileName));
    if (reader == nullptr || !reader->isGood()) {
        return false;
    }
    reader->seek(0, FSAI::kSeekFromEnd);
    const std::int32_t size = reader->tell();
    reader->seek(0, FSAI::kSeekFromStart);
    if (size <= 0 || size > kMaxBackupSize) {
        if (size > kMaxBackupSize) {
            traceError(std::string("CParameterEEPromArchive: ") + kBackupFileName + " too large, ignored");
        }
        return false;
    }
    std::vector<char> buffer(static_cast<std::size_t>(size));
    if (reader->read(buffer.data(), size) != size) {
        return false;
    }
    decodeValues(std::string(buffer.begin(), buffer.end()), *m_set);
    traceWarning(std::string("CParameterEEPromArchive read EEPromParams from Backupfile: ") + kBackupFileName);
    return true;
}

bool CParameterEEPromArchive::dropNonResidentIds()
{
    std::vector<std::int32_t> dropped;
    for (const auto& [id, parameter] : m_set->getParameters()) {
        if ((CParamInfo::getAttributes(id) & kParamAttrEeprom) == 0) {
            dropped.push_back(id);
        }
    }
    for (const std::int32_t id : dropped) {
        m_set->remove(id);
        traceWarning("CParameterEEPromArchive param:" + std::to_string(id) + " not supported in EEPROM anymore");
    }
    return !dropped.empty();
}

void CParameterEEPromArchive::writeBackupFile(const std::string& bytes)
{
    // A truncating writer replaces the file only when it is committed, so a
    // crash meanwhile leaves the previous backup.
    const std::unique_ptr<FSAI::IWriter> writer(FSAI::getFileAccessFactory()->createWriter(kBackupFileName, true));
    if (writer == nullptr || !writer->isGood()) {
        traceError(std::string("CParameterEEPromArchive: ") + kBackupFileName + " could not be written");
        return;
    }
    const auto size = static_cast<std::int32_t>(bytes.size());
    if (writer->write(bytes.data(), size) != size || !writer->commit()) {
        traceError(std::string("CParameterEEPromArchive: ") + kBackupFileName + " could not be written");
    }
}

}  // namespace PARI
