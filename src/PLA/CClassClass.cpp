/*
 * Stores, loads, imports and deletes the objects of one class in its archive, each filed under the
 * class id and a 16-bit object id. Storing first gives an object without an id the next free one
 * and has the catalog stored, then serialises the object and writes its record. load() prefers an
 * XML import file, which it moves into the archive, while loadRaw() and getStoredSize() look in
 * the archive first. In the free id list the last element is a counter, the next id not yet used,
 * and those before it were given back.
 */
#include "PLA/CClassClass.h"

#include "PLA/CClassClassInputStreamer.h"
#include "PLA/CClassClassOutputStreamer.h"
#include "PLA/CDeflateBufferWriter.h"
#include "PLA/CRawRecords.h"
#include "PLA/CInflateBufferReader.h"
#include "PLAI/IInstanceUpdateOperator.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleCollection.h"
#include "SERI/CTextFileInput.h"
#include "SERI/IComplexTypeFactory.h"
#include "SERI/IReference.h"
#include "SERI/ISerContext.h"
#include "FSAI/IAbstractFactory.h"
#include "BTI/TextHelpers.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <limits>

namespace PLA {

namespace {

constexpr const char* kImportFolder = "v:\\";
constexpr std::uint16_t kLastObjectId = std::numeric_limits<std::uint16_t>::max();

void traceErrorClassClass(const std::string& text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::PLA, TCSI::kError)) {
        TCSI::trace(TCSI::Channel::PLA, TCSI::kError, TCSI::kDefault, text);
    }
}

}  // namespace

CClassClass::CClassClass(SERI::IComplexTypeFactory* creator, std::uint16_t classId, const std::string& name,
                         const std::string& archiveName, const std::string& importFileName,
                         const std::string& importFileExt)
    : m_classId(classId),
      m_name(name),
      m_archiveName(archiveName),
      m_importFileName(importFileName),
      m_importFileExt(importFileExt)
{
    setCreator(creator);
    BTI::toUpperInPlace(m_name);
}

void CClassClass::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ClsId", m_classId));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ArchiveName", m_archiveName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ImportFileName", m_importFileName, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ImportFileExt", m_importFileExt, false));
    context.streamCollection(SERI::CSimpleCollection("nextObjIds", m_freeObjectIds));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StoreCompressed", m_storeCompressed, false));
}

SERI::IInputStreamer& CClassClass::read(SERI::IInputStreamer& in)
{
    IClassClass::read(in);
    // Reading replaces the name with the stored text, so the upper-case form set by the
    // constructor has to be restored; load() passes that form to the object factory.
    BTI::toUpperInPlace(m_name);
    return in;
}

// Takes the front id. With {7, 12} it answers 7 and leaves {12}; the next call answers 12 and
// leaves {13}, because the last element doubles as the counter. An answer of 0 means that no id
// was given and the list is unchanged.
std::uint16_t CClassClass::assignNewObjectId()
{
    // The list comes from the catalog file, so a list without a usable id
    // is a data fault: reported, and no id is handed out.
    if (m_freeObjectIds.empty() || m_freeObjectIds.front() == 0) {
        traceErrorClassClass("CClassClass: class " + m_name + " has no free object id");
        return 0;
    }
    const std::uint16_t id = m_freeObjectIds.front();
    // As the sole element, 65535 is refused, because it has no successor to put in the list:
    // adding one would wrap to 0, the value for no id.
    if (m_freeObjectIds.size() == 1 && id == kLastObjectId) {
        traceErrorClassClass("CClassClass: class " + m_name + " has used up its object ids");
        return 0;
    }
    m_freeObjectIds.pop_front();
    if (m_freeObjectIds.empty()) {
        m_freeObjectIds.push_back(static_cast<std::uint16_t>(id + 1));
    }
    return id;
}

// Putting the id in front keeps the counter at the end: 7 returned to {12} gives {7, 12}, and 7 is
// handed out next. The search keeps an id from being listed, and so given, twice.
void CClassClass::releaseObjectId(std::uint16_t objectId)
{
    if (std::find(m_freeObjectIds.begin(), m_freeObjectIds.end(), objectId) == m_freeObjectIds.end()) {
        m_freeObjectIds.push_front(objectId);
    }
}

bool CClassClass::giveNewObjectId(SERI::IComplexType& object)
{
    const std::uint16_t id = assignNewObjectId();
    if (id == 0) {
        return false;
    }
    object.setObjectId(id);
    // The catalog is stored before the object's record, so that a restart cannot give the same id
    // to another object. If that fails the id goes back: {12} had become {13} and ends as {12,
    // 13}. Without a keeper the new id simply stands.
    ICatalogKeeper* keeper = getCatalogKeeper();
    if (keeper != nullptr && !keeper->persistCatalog()) {
        traceErrorClassClass("CClassClass: class " + m_name + ": the catalog could not be stored, object id " +
                             std::to_string(id) + " is not used");
        releaseObjectId(id);
        object.setObjectId(0);
        return false;
    }
    return true;
}

bool CClassClass::deleteAllObjects()
{
    if (m_archive == nullptr) {
        return false;
    }
    ObjectIds ids;
    getObjectIds(ids);
    for (const std::uint16_t id : ids) {
        CRawRecords::deleteChunks(*m_archive, m_classId, id);
    }
    return m_archive->collectGarbage(m_classId);
}

bool CClassClass::deleteObject(std::uint16_t objectId, bool releaseId)
{
    if (m_archive == nullptr) {
        return false;
    }
    CRawRecords::deleteChunks(*m_archive, m_classId, objectId);
    // Returning on failure keeps the id out of the free list while its record may still exist.
    if (!m_archive->deleteObject(m_classId, objectId)) {
        return false;
    }
    if (releaseId) {
        releaseObjectId(objectId);
    }
    // The linked class is asked to delete the same id; false leaves its free list alone, and its
    // answer does not change this one.
    if (m_linkedClass != nullptr) {
        m_linkedClass->deleteObject(objectId, false);
    }
    return true;
}

// The walk meets objects of other classes too, hence the comparison. Ids are appended to what the
// caller passed in; without an archive none are added and the answer is still true.
bool CClassClass::getObjectIds(ObjectIds& ids)
{
    if (m_archive == nullptr) {
        return true;
    }
    std::uint16_t objectId = 0;
    std::uint16_t classId = 0;
    for (bool more = m_archive->getFirstObjectId(objectId, classId); more;
         more = m_archive->getNextObjectId(objectId, classId)) {
        if (classId == m_classId) {
            ids.push_back(objectId);
        }
    }
    return true;
}

bool CClassClass::patchObjectIds(const IdPairs& ids)
{
    return m_archive != nullptr && m_archive->patchObjectIds(m_classId, ids);
}

// On false the object may already be partly filled, since the state is tested only after
// streaming.
bool CClassClass::loadObject(std::uint16_t objectId, SERI::IComplexType& object)
{
    std::string bytes;
    if (m_archive == nullptr || !m_archive->readObject(m_classId, objectId, bytes)) {
        return false;
    }
    const auto size = static_cast<std::int32_t>(bytes.size());
    // The class's flag, not the record, picks the reader, so it has to match the way the records
    // were stored.
    if (m_storeCompressed) {
        CInflateBufferReader reader(bytes.data(), size);
        CClassClassInputStreamer streamer(reader, *this);
        streamer.readObject(object);
        return streamer.getState() == SERI::kStateGood;
    }
    SERI::CBinaryBufferReader reader(bytes.data(), size);
    CClassClassInputStreamer streamer(reader, *this);
    streamer.readObject(object);
    return streamer.getState() == SERI::kStateGood;
}

// Replaces the content of bytes with the object's record. The exchange flag is set to
// storeReferences while the streamer works on this class, and is put back afterwards because
// storeObject reads it for the next object.
bool CClassClass::serialise(SERI::IComplexType& object, bool storeReferences, std::string& bytes)
{
    const bool exchange = getExchangeFlag();
    setExchangeFlag(storeReferences);
    bytes.clear();
    bool written = false;
    bool storedReferences = false;
    if (m_storeCompressed) {
        CDeflateBufferWriter writer(bytes, true);
        CClassClassOutputStreamer streamer(writer, *this);
        streamer.writeObject(object);
        writer.flush();
        written = streamer.getState() == SERI::kStateGood && writer.isGood();
        storedReferences = streamer.hasStoredReferences();
    } else {
        SERI::CBinaryBufferWriter writer(bytes);
        CClassClassOutputStreamer streamer(writer, *this);
        streamer.writeObject(object);
        writer.flush();
        written = streamer.getState() == SERI::kStateGood && writer.isGood();
        storedReferences = streamer.hasStoredReferences();
    }
    setExchangeFlag(exchange);
    if (written && storedReferences) {
        // The references were written before their objects had ids; write
        // the object again so that its record names the stored objects.
        return serialise(object, false, bytes);
    }
    return written;
}

bool CClassClass::storeObject(SERI::IComplexType& object)
{
    if (m_archive == nullptr) {
        traceErrorClassClass("CClassClass: class " + m_name + " has no archive");
        return false;
    }
    if (object.getObjectId() == 0 && !giveNewObjectId(object)) {
        return false;
    }
    std::string bytes;
    if (!serialise(object, getExchangeFlag(), bytes)) {
        return false;
    }
    return m_archive->writeObject(m_classId, object.getObjectId(), bytes);
}

// The bytes go to the archive without serialising; the object only supplies or receives the id.
bool CClassClass::storeRaw(SERI::IComplexType& object, const std::string& bytes)
{
    if (m_archive == nullptr) {
        traceErrorClassClass("CClassClass: class " + m_name + " has no archive");
        return false;
    }
    if (object.getObjectId() == 0 && !giveNewObjectId(object)) {
        return false;
    }
    return CRawRecords::write(*m_archive, m_classId, object.getObjectId(), bytes);
}

// An explicit name wins; otherwise base name Utility, id 31 and extension .xml give Utility31.xml.
std::string CClassClass::importFileOf(std::uint16_t objectId, const std::string& importFileName) const
{
    return importFileName.empty() ? m_importFileName + std::to_string(objectId) + m_importFileExt : importFileName;
}

bool CClassClass::loadRaw(std::uint16_t objectId, const std::string& importFileName, std::string& bytes)
{
    if (m_archive != nullptr && CRawRecords::read(*m_archive, m_classId, objectId, bytes)) {
        return true;
    }
    // Not imported yet: the entry is still its shipped file.
    return CRawRecords::readFile(importFileOf(objectId, importFileName), bytes);
}

// Asks the same sources in the same order as loadRaw, so that the size belongs to the bytes
// loadRaw would deliver.
bool CClassClass::getStoredSize(std::uint16_t objectId, const std::string& importFileName, std::uint32_t& size)
{
    if (m_archive != nullptr && CRawRecords::size(*m_archive, m_classId, objectId, size)) {
        return true;
    }
    return CRawRecords::fileSize(importFileOf(objectId, importFileName), size);
}

// Rebuilds the free list around ids already in use. Free {3, 5, 9} with used {5, 20} becomes {3,
// 21}: 5 is taken, and the counter 9 moves past the largest used id. The unused ids from 9 to 19
// are not added.
void CClassClass::reserveObjectIds(const ObjectIds& used)
{
    if (used.empty()) {
        return;
    }
    const std::uint16_t largest = *std::max_element(used.begin(), used.end());
    std::deque<std::uint16_t> free;
    // All ids but the last were given back; the last and every one above it
    // were never handed out.
    for (std::size_t i = 0; i + 1 < m_freeObjectIds.size(); ++i) {
        if (std::find(used.begin(), used.end(), m_freeObjectIds[i]) == used.end()) {
            free.push_back(m_freeObjectIds[i]);
        }
    }
    const std::uint16_t next = m_freeObjectIds.empty() ? 1 : m_freeObjectIds.back();
    if (next > largest) {
        free.push_back(next);
    } else if (largest < kLastObjectId) {
        free.push_back(static_cast<std::uint16_t>(largest + 1));
    }
    m_freeObjectIds = std::move(free);
}

bool CClassClass::updateAll(const MMU::CRcPtr<PLAI::IInstanceUpdateOperator>& updater)
{
    if (m_archive == nullptr || updater.isNull()) {
        return false;
    }
    ObjectIds ids;
    // The ids are listed first, because storing writes to the archive that the walk goes through.
    getObjectIds(ids);
    bool result = true;
    for (std::size_t i = 0; i < ids.size() && result; ++i) {
        SERI::IComplexType* target = updater->getLoadTarget();
        // Without a load target the updater runs with nothing loaded; without a store source
        // nothing is stored and the updater's answer decides whether the loop goes on.
        if (target != nullptr) {
            result = loadObject(ids[i], *target);
        }
        const bool updated = result && updater->update();
        SERI::IComplexType* source = updater->getStoreSource();
        result = source != nullptr ? storeObject(*source) : updated;
    }
    return result;
}

// A null object is created by the factory and may be left in `object` even when the answer is
// false. The import file goes before the archive, so a newly supplied file replaces the stored
// record.
bool CClassClass::load(SERI::IComplexType*& object, std::uint16_t objectId, SERI::IComplexTypeFactory* factory,
                       const std::string& importFileName)
{
    if (object == nullptr) {
        if (!VXK_CHECK(factory != nullptr, "CClassClass", 310)) {
            return false;
        }
        object = factory->create(m_name.c_str());
        if (object == nullptr) {
            return false;
        }
        // importObject builds the default file name from the object's id, not from its objectId
        // argument, so a caller passing its own object must have set the id.
        object->setObjectId(objectId);
    }
    if (importObject(*object, objectId, importFileName)) {
        return true;
    }
    return loadObject(objectId, *object);
}

bool CClassClass::importObject(SERI::IComplexType& object, std::uint16_t /*objectId*/,
                               const std::string& importFileName)
{
    std::string folder = kImportFolder;
    std::string file;
    if (!importFileName.empty()) {
        folder += m_importFileName;
        file = importFileName;
    } else {
        file = m_importFileName + std::to_string(object.getObjectId()) + m_importFileExt;
    }
    // A base name of Data\Utility with id 31 is split into folder v:\Data and file Utility31.xml.
    const std::size_t separator = file.rfind('\\');
    if (separator != std::string::npos) {
        folder += file.substr(0, separator);
        file.erase(0, separator + 1);
    }
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    // Import files lie in the data directory itself (drive "V:").
    if (access == nullptr || !access->exists(file)) {
        return false;
    }
    SERI::CTextFileInput input(file, folder, SERI::kFormatXml, false);
    if (!input.isGood()) {
        return false;
    }
    input.streamComplexType(object);
    input.streamObjectList();
    if (!input.isGood()) {
        traceErrorClassClass("CClassClass: import file " + file + " of class " + m_name + " could not be read");
        return false;
    }
    // Referenced objects are stored first, because the main object's record names their ids. On a
    // failure the import file stays, so a later load can try again.
    for (SERI::IReference* reference : *input.getObjectList()) {
        IClassClass* referenced = hasClassRegistry() ? findClass(reference->getAlias()) : nullptr;
        SERI::IComplexType* target = reference->getTarget();
        if (referenced == nullptr || target == nullptr || !referenced->storeObject(*target)) {
            traceErrorClassClass("CClassClass: import file " + file + ": the object it refers to in class " +
                                 reference->getAlias() + " could not be stored");
            return false;
        }
        // Storing may have given the target a new id, which the record names.
        reference->setTarget(target);
    }
    if (!storeObject(object)) {
        return false;
    }
    // Deleting comes last, once everything is in the archive. If it fails the import still counts,
    // but a later load that finds the file imports it again.
    if (!access->deleteFile(file)) {
        traceErrorClassClass("CClassClass: import file " + file + " could not be deleted");
    }
    return true;
}

}  // namespace PLA
