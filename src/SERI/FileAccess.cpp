/*
 * Gets readers and writers from the storage's file access and hands on only those that opened, so
 * callers need a single test on the result.
 */
#include "SERI/FileAccess.h"

#include "FSAI/IAbstractFactory.h"
#include "TCSI/Assert.h"

namespace SERI {

MMU::CRcPtr<FSAI::IReader> openFileReader(const std::string& name, const char* caller)
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    if (!VXK_CHECK(access != nullptr, caller, 11)) {
        return {};
    }
    // The file access always answers a reader; one that did not open counts as none.
    MMU::CRcPtr<FSAI::IReader> reader(access->openReader(0, name));
    // The null test comes first, so `isGood` is not called on an empty pointer.
    if (reader.isNull() || !reader->isGood()) {
        return {};
    }
    return reader;
}

std::unique_ptr<FSAI::IWriter> openFileWriter(std::int32_t mode, const std::string& name, const char* caller)
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    if (!VXK_CHECK(access != nullptr, caller, 25)) {
        return nullptr;
    }
    std::unique_ptr<FSAI::IWriter> writer(access->openWriter(mode, name, true));
    // `writer` already owns the object, so one that failed to open is deleted on this return.
    if (writer == nullptr || !writer->isGood()) {
        return nullptr;
    }
    return writer;
}

}  // namespace SERI
