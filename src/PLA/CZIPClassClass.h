// The description of a persistent class whose objects are XML files, loose in a folder or members of a ZIP archive.
#pragma once

#include "PLA/IClassClass.h"

#include <string>

namespace PLA {

// Serialised as "CZIPClassClass" with the attributes Name, Directory,
// ArchiveName, ImportFileName and FileExt. An object's file is its class
// name, its object id and the ending ("CFG1.xml"). Loading reads the loose
// file in the folder when it exists, else the archive member
// ("config.zip|CFG1.xml"); storing writes the loose file, so a stored object
// wins over the shipped one from then on.
class CZIPClassClass : public IClassClass {
public:
    static constexpr const char* kClassName = "CZIPClassClass";

    CZIPClassClass() = default;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    // Reads the attributes, then turns the name to upper case.
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;

    std::string getArchiveName() const override { return m_archiveName; }
    std::string getPersistentClassName() const override { return m_name; }
    std::string getImportFileName() const override { return m_importFileName; }
    // Creates a missing object with `factory` (asserted, "CZIPClassClass").
    bool load(SERI::IComplexType*& object, std::uint16_t objectId, SERI::IComplexTypeFactory* factory,
              const std::string& importFileName) override;
    bool storeObject(SERI::IComplexType& object) override;
    // The ids of the objects stored as loose files in the folder or as
    // members of the archive ("<name><id><ending>", the name in any case),
    // ascending and each once.
    bool getObjectIds(ObjectIds& ids) override;

    // The object's file name: class name, object id, ending.
    std::string getFileName(const SERI::IComplexType& object) const;
    // The loose file of `name`: in the folder (a folder beginning with "\" is not used).
    std::string getLoosePath(const std::string& name) const;

    // The object id a file name stands for, 0 when it is no object file of this class.
    std::uint16_t parseObjectId(const std::string& fileName) const;

private:
    bool readFrom(const std::string& path, SERI::IComplexType& object) const;

    std::string m_archiveName;
    std::string m_name;
    std::string m_directory;
    std::string m_fileExt;
    std::string m_importFileName;
};

}  // namespace PLA
