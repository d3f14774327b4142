/*
 * Resolves a catalog entry to a class name and object id, and moves that one object between the
 * storage handler and the caller. Both constructors resolve the address once and keep only the
 * result, so a later change to the entry is not seen. Reading and writing then split on the object
 * passed in: raw content travels inside a CRawObject that carries the id, while any other object
 * has the id set on itself first.
 */
#include "PLA/CArchiveBasedDeviceReader.h"

#include "PLA/CRawObject.h"
#include "PLA/CStorageHandler.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PARI/CVariant.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/CTraceScope.h"
#include "TCSI/Trace.h"

namespace PLA {

namespace {

constexpr std::int32_t kPropertyObjectIdArchiveBasedDeviceReader = 45;
constexpr std::int32_t kPropertyClassName = 201;

}  // namespace

// The result can be partial: a null entry gives an empty class name and id 0, and an entry without
// an id still gets its class name. The id therefore has to be tested before anything is stored
// under it.
CArchiveEntryAddress CArchiveEntryAddress::of(const PCC::CCatalogEntryRef& entry)
{
    CArchiveEntryAddress address;
    if (!VXK_CHECK(!entry.isNull(), "CArchiveBasedDeviceReader", 25)) {
        return address;
    }
    const PARI::CParameterRef className = entry->getProperty(kPropertyClassName);
    // The entry's own class name wins; the folder is needed only without one. An entry that lacks
    // the property and lies in a folder named UTILITY addresses class UTILITY.
    if (!className.isNull() && className->getValue() != nullptr) {
        address.className = className->getValue()->getString();
    } else if (VXK_CHECK(entry->getParentFolder() != nullptr, "CArchiveBasedDeviceReader", 31)) {
        address.className = entry->getParentFolder()->getNodeName();
    }
    const PARI::CParameterRef objectId = entry->getProperty(kPropertyObjectIdArchiveBasedDeviceReader);
    // Stored catalogs are outside input: an entry without an id addresses no object.
    if (!objectId.isNull() && objectId->getValue() != nullptr) {
        address.objectId = static_cast<std::uint16_t>(objectId->getValue()->getLong());
    } else {
        TCSI::trace(TCSI::Channel::PLA, TCSI::kError, TCSI::kDefault,
                    "CArchiveBasedDevice: the entry " + entry->getNodeName() + " has no object id");
    }
    return address;
}

CArchiveBasedDeviceReader::CArchiveBasedDeviceReader(CStorageHandler* storageHandler,
                                                     const PCC::CCatalogEntryRef& entry,
                                                     const std::string& /*devicePath*/)
    : m_storageHandler(storageHandler)
{
    VXK_CHECK(storageHandler != nullptr, "CArchiveBasedDeviceReader", 45);
    const CArchiveEntryAddress address = CArchiveEntryAddress::of(entry);
    m_className = address.className;
    m_objectId = address.objectId;
    if (!entry.isNull()) {
        m_fileName = entry->getNodeName();
    }
}

void CArchiveBasedDeviceReader::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FileName", m_fileName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ClassName", m_className));
}

bool CArchiveBasedDeviceReader::read(SERI::IComplexType& object)
{
    TCSI::CTraceScope scope(TCSI::Channel::PLA, TCSI::kInfo, TCSI::kDefault,
                            "PLA::CArchiveBasedDeviceReader::read(SERI::SERISerializable & aSerializable)");
    if (m_storageHandler == nullptr) {
        return false;
    }
    if (auto* raw = dynamic_cast<SDDI::IRawContent*>(&object)) {
        // A client's raw object keeps no id: the stand-in carries the entry's.
        CRawObject stand(raw->rawBytes(), m_objectId);
        return m_storageHandler->loadObject(&stand, m_fileName, m_className);
    }
    // The id has to be on the object before the load: CClassClass::importObject builds the import
    // file's name from the object's own id when it is given no file name.
    object.setObjectId(m_objectId);
    return m_storageHandler->loadObject(&object, m_fileName, m_className);
}

CArchiveBasedDeviceWriter::CArchiveBasedDeviceWriter(CStorageHandler* storageHandler,
                                                     const PCC::CCatalogEntryRef& entry)
    : m_storageHandler(storageHandler)
{
    VXK_CHECK(storageHandler != nullptr, "CArchiveBasedDeviceWriter", 75);
    const CArchiveEntryAddress address = CArchiveEntryAddress::of(entry);
    m_className = address.className;
    m_objectId = address.objectId;
}

void CArchiveBasedDeviceWriter::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ClassName", m_className));
}

bool CArchiveBasedDeviceWriter::write(SERI::IComplexType& object)
{
    // Id 0 means that the entry names no object. CClassClass::storeObject gives an object with id
    // 0 a new id, so without this test a write could create a record that the entry does not point
    // to.
    if (m_storageHandler == nullptr || m_objectId == 0) {
        return false;
    }
    if (auto* raw = dynamic_cast<SDDI::IRawContent*>(&object)) {
        CRawObject stand(raw->rawBytes(), m_objectId);
        return m_storageHandler->storeObjectSync(&stand, m_className);
    }
    object.setObjectId(m_objectId);
    return m_storageHandler->storeObjectSync(&object, m_className);
}

}  // namespace PLA
