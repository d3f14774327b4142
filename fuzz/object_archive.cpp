// Fuzz target: an object archive file from outside, indexed, read, changed and collected, and its records read as objects.

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "PLA/CClassClass.h"
#include "PLA/CFlashFileArchive.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/IComplexType.h"
#include "SERI/ISerContext.h"
#include "support/CFuzzEnvironment.h"
#include "support/ScratchFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

class CAnyObject : public SERI::IComplexType {
public:
    const char* getClassName() const override { return "ANY"; }
    void describe(SERI::ISerContext& context) override
    {
        context.streamSimpleAttribute(SERI::CSimpleAttribute("Value", value));
        context.streamSimpleAttribute(SERI::CSimpleAttribute("Text", text));
    }
    std::uint16_t getObjectId() const override { return objectId; }
    void setObjectId(std::uint16_t id) override { objectId = id; }

    std::uint16_t objectId{0};
    std::int32_t value{0};
    std::string text;
};

// A private data directory, made once per run.
const std::string& dataDirectory()
{
    static const std::string directory = [] {
        const std::string root = fuzzsupport::makeScratchFolder("vxk-fuzz-archive");
        std::filesystem::create_directories(root + "/bin/AppData");
        // The file layer makes its data folder the working folder; the
        // harness is handed corpus paths relative to the one it started in
        // (the archive reaches its file through the file layer's root).
        std::error_code ignored;
        const std::filesystem::path started = std::filesystem::current_path(ignored);
        auto* files = new FSAWin32::CFileAccessFactory(root + "/bin/fuzz_object_archive");
        FSAI::IAbstractFactory::setInstance(files);
        std::filesystem::current_path(started, ignored);
        PLA::CFlashFileArchive::registerArchiveKind();
        return files->getDataDirectory();
    }();
    return directory;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::CFuzzEnvironment::instance();
    const std::string& directory = dataDirectory();
    // Every input starts in an empty folder: the copies a damaged archive
    // leaves ("fuzz.oba.damaged", ".damaged.2", ...) would pile up, and the
    // search for the next free name would grow with every input.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(directory, ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
    std::ofstream(directory + "/fuzz.oba", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    PLA::CFlashFileArchive archive("fuzz.oba");
    std::vector<std::pair<std::uint16_t, std::uint16_t>> objects;
    std::uint16_t objectId = 0;
    std::uint16_t classId = 0;
    for (bool more = archive.getFirstObjectId(objectId, classId); more;
         more = archive.getNextObjectId(objectId, classId)) {
        objects.emplace_back(classId, objectId);
    }
    for (const auto& [objectClass, id] : objects) {
        std::string bytes;
        archive.readObject(objectClass, id, bytes);
        // The record as a (compressed) object of its class.
        PLA::CClassClass description(nullptr, objectClass, "ANY", "fuzz.oba", "ANY", ".xml");
        description.setArchive(&archive);
        CAnyObject object;
        description.loadObject(id, object);
    }
    archive.writeObject(1, 1, std::string(40, 'w'));
    if (!objects.empty()) {
        archive.deleteObject(objects.front().first, objects.front().second);
    }
    archive.collectGarbage(0);
    archive.collectGarbage(2);
    return 0;
}
