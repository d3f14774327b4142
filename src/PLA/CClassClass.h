// The description of a persistent class whose objects are records of an object archive.
#pragma once

#include "PLA/IClassClass.h"

#include <cstdint>
#include <deque>
#include <string>

namespace PLA {

// Serialised as "CClassClass" with the attributes ClsId, Name, ArchiveName,
// ImportFileName, ImportFileExt, nextObjIds and StoreCompressed.
//
// Free object ids: the last element of "nextObjIds" is the next id never
// handed out; the ones before it were given back and are handed out first.
// A new id is made durable (the catalog is stored) before an object is
// written under it, so the same id is never handed out twice.
//
// Records are the binary object form (`CClassClassOutputStreamer`), deflated
// when the class stores compressed. An object is imported from its XML file
// in the data directory (the import file name, the object id and the ending,
// such as "CFG1.xml") when that exists: the file is read, the object stored
// into the archive and the file deleted.
class CClassClass : public IClassClass {
public:
    static constexpr const char* kClassName = "CClassClass";
    static constexpr const char* kEepromArchiveName = "Eeprom";

    CClassClass() = default;
    CClassClass(SERI::IComplexTypeFactory* creator, std::uint16_t classId, const std::string& name,
                const std::string& archiveName, const std::string& importFileName, const std::string& importFileExt);

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    // Reads the attributes, then turns the name to upper case.
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;

    bool deleteAllObjects() override;
    bool loadObject(std::uint16_t objectId, SERI::IComplexType& object) override;
    std::string getArchiveName() const override { return m_archiveName; }
    std::string getPersistentClassName() const override { return m_name; }
    // Asserts ("CClassClass") with an empty free-id list or when the id space is used up.
    std::uint16_t assignNewObjectId() override;
    std::string getImportFileName() const override { return m_importFileName; }
    const std::string& getImportFileExt() const { return m_importFileExt; }
    bool getObjectIds(ObjectIds& ids) override;
    bool patchObjectIds(const IdPairs& ids) override;
    bool deleteObject(std::uint16_t objectId, bool releaseId) override;
    bool load(SERI::IComplexType*& object, std::uint16_t objectId, SERI::IComplexTypeFactory* factory,
              const std::string& importFileName) override;
    void setArchive(FSAI::IArchiveAccess* archive) override { m_archive = archive; }
    void setLinkedClass(IClassClass* linkedClass) override { m_linkedClass = linkedClass; }
    bool updateAll(const MMU::CRcPtr<PLAI::IInstanceUpdateOperator>& updater) override;
    bool storeObject(SERI::IComplexType& object) override;
    // Raw content lies in the records of `CRawRecords`.
    bool loadRaw(std::uint16_t objectId, const std::string& importFileName, std::string& bytes) override;
    bool storeRaw(SERI::IComplexType& object, const std::string& bytes) override;
    bool getStoredSize(std::uint16_t objectId, const std::string& importFileName, std::uint32_t& size) override;

    // Takes the ids of `used` (objects the archive holds) out of the free
    // ids, and moves the next new id above the largest of them: a catalog
    // read again from its source does not hand out an id in use.
    void reserveObjectIds(const ObjectIds& used);

    std::uint16_t getClassId() const { return m_classId; }
    bool isStoredCompressed() const { return m_storeCompressed; }
    bool isInEepromArchive() const { return m_archiveName == kEepromArchiveName; }
    const std::deque<std::uint16_t>& getFreeObjectIds() const { return m_freeObjectIds; }
    // Puts `objectId` back at the front of the free ids (nothing when it is there already).
    void releaseObjectId(std::uint16_t objectId);

private:
    // The object's record; false when the streamer failed.
    bool serialise(SERI::IComplexType& object, bool storeReferences, std::string& bytes);
    bool importObject(SERI::IComplexType& object, std::uint16_t objectId, const std::string& importFileName);
    // Gives the object a new id and makes the id durable; false when that failed.
    bool giveNewObjectId(SERI::IComplexType& object);
    // The import file of object `objectId`: `importFileName` when given, else
    // the default name ("CFG1.xml"); the folder a name carries is kept.
    std::string importFileOf(std::uint16_t objectId, const std::string& importFileName) const;

    std::uint16_t m_classId{0};
    std::string m_name;
    std::string m_archiveName;
    std::string m_importFileName;
    std::string m_importFileExt{".xml"};
    std::deque<std::uint16_t> m_freeObjectIds;
    bool m_storeCompressed{true};
    IClassClass* m_linkedClass{nullptr};
    FSAI::IArchiveAccess* m_archive{nullptr};
};

}  // namespace PLA
