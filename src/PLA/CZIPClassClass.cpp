/*
 * Maps objects of one class to their XML files and back. Going out, an object's class name and id
 * become a file name, then a loose path or an "archive|member" path, which loading tries in that
 * order. Coming back, names found in the folder and the archive are parsed into ids. Both
 * directions rest on the attributes, so the description has to be read before it can load, store
 * or list anything.
 */
#include "PLA/CZIPClassClass.h"

#include "PLA/CZIPFileContainer.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/CTextFileInput.h"
#include "SERI/IComplexTypeFactory.h"
#include "SERI/CTextFileOutput.h"
#include "SERI/ISerContext.h"
#include "FSAI/IAbstractFactory.h"
#include "BTI/TextHelpers.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace PLA {

void CZIPClassClass::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Directory", m_directory, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ArchiveName", m_archiveName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ImportFileName", m_importFileName, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FileExt", m_fileExt));
}

SERI::IInputStreamer& CZIPClassClass::read(SERI::IInputStreamer& in)
{
    IClassClass::read(in);
    // Changes the name that `load` gives to the factory; `parseObjectId` ignores case, and
    // `getFileName` asks the object for its class name.
    BTI::toUpperInPlace(m_name);
    return in;
}

std::string CZIPClassClass::getFileName(const SERI::IComplexType& object) const
{
    // The ending is put on unchanged, so the attribute has to hold its own dot: class CFG, id 1
    // and ".xml" give "CFG1.xml".
    return std::string(object.getClassName()) + std::to_string(object.getObjectId()) + m_fileExt;
}

std::string CZIPClassClass::getLoosePath(const std::string& name) const
{
    // The empty test comes first because `front` and `back` need a character. Folder "cfg" turns
    // "CFG1.xml" into "cfg\CFG1.xml", and "cfg\" gives the same.
    if (m_directory.empty() || m_directory.front() == '\\') {
        return name;
    }
    return m_directory.back() == '\\' ? m_directory + name : m_directory + "\\" + name;
}

bool CZIPClassClass::readFrom(const std::string& path, SERI::IComplexType& object) const
{
    SERI::CTextFileInput input(path, SERI::kFormatXml);
    if (!input.isGood()) {
        return false;
    }
    input.streamComplexType(object);
    return input.getState() == SERI::kStateGood;
}

bool CZIPClassClass::load(SERI::IComplexType*& object, std::uint16_t objectId, SERI::IComplexTypeFactory* factory,
                          const std::string& importFileName)
{
    // An object passed in is filled as it is: `objectId` and `factory` play no part, and its own
    // id names the file.
    if (object == nullptr) {
        if (!VXK_CHECK(factory != nullptr, "CZIPClassClass", 127)) {
            return false;
        }
        object = factory->create(m_name.c_str());
        if (object == nullptr) {
            return false;
        }
        // Has to precede `getFileName`, which reads the id from the object. The new object stays
        // in `object` even when neither file can be read.
        object->setObjectId(objectId);
    }
    const std::string name = importFileName.empty() ? getFileName(*object) : importFileName;
    std::string path = getLoosePath(name);
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    // A loose file that exists but does not read well does not end the load; the archive member is
    // tried next.
    if (access != nullptr && access->exists(path) && readFrom(path, *object)) {
        return true;
    }
    path = m_archiveName + "|" + name;
    if (readFrom(path, *object)) {
        return true;
    }
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::PLA, TCSI::kError)) {
        TCSI::trace(TCSI::Channel::PLA, TCSI::kError, TCSI::kDefault, "Failed to load File: " + path);
    }
    return false;
}

bool CZIPClassClass::storeObject(SERI::IComplexType& object)
{
    // Into the folder that loading looks at first, so the stored object is
    // the one read from then on.
    SERI::CTextFileOutput output(getLoosePath(getFileName(object)), SERI::kFormatXml);
    if (!output.isGood()) {
        return false;
    }
    output.streamComplexType(object);
    return output.commit();
}

std::uint16_t CZIPClassClass::parseObjectId(const std::string& fileName) const
{
    // Archive members carry their folders: only the name counts.
    const std::size_t slash = fileName.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    // Being longer than class name and ending together leaves at least one character for the id
    // and keeps the `substr` calls in range: "CFG1.xml" has 8 characters against 7 and goes on,
    // "CFG.xml" stops here.
    if (name.size() <= m_name.size() + m_fileExt.size() ||
        !BTI::equalsIgnoreCase(name.substr(0, m_name.size()), m_name) ||
        !BTI::equalsIgnoreCase(name.substr(name.size() - m_fileExt.size()), m_fileExt)) {
        return 0;
    }
    const std::string digits = name.substr(m_name.size(), name.size() - m_name.size() - m_fileExt.size());
    if (digits.size() > 5 || !std::all_of(digits.begin(), digits.end(),
                                          [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
        return 0;
    }
    // One to five digits are left by now, so `stoul` can neither throw nor overflow. "70000" still
    // exceeds 16 bits and gives 0 below instead of wrapping to 4464.
    const unsigned long id = std::stoul(digits);
    return id <= 0xFFFFu ? static_cast<std::uint16_t>(id) : 0;
}

bool CZIPClassClass::getObjectIds(ObjectIds& ids)
{
    // The set sorts the ids and merges one found both loose and in the archive. Id 0 is never
    // listed, as it means "no match".
    std::set<std::uint16_t> found;
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    // Loose files lie where `getLoosePath` puts them.
    if (access != nullptr && (m_directory.empty() || m_directory.front() != '\\')) {
        const FSAI::CFileEnumeratorRef loose = access->createFileEnumerator(m_directory);
        while (loose.get() != nullptr && loose->hasNext()) {
            const FSAI::CFileEntry entry = loose->next();
            if (const std::uint16_t id = entry.isFolder() ? 0 : parseObjectId(entry.name)) {
                found.insert(id);
            }
        }
    }
    if (!m_archiveName.empty()) {
        // A container of its own, not one cached by `CZIPFileHandler`, so the central directory is
        // read afresh on each call.
        CZIPFileContainer archive(m_archiveName);
        if (archive.isValid()) {
            const FSAI::CFileEnumeratorRef members = archive.createEnumerator("*");
            while (members.get() != nullptr && members->hasNext()) {
                if (const std::uint16_t id = parseObjectId(members->next().name)) {
                    found.insert(id);
                }
            }
        }
    }
    // Appends, keeping ids already in the caller's list.
    ids.insert(ids.end(), found.begin(), found.end());
    return true;
}

}  // namespace PLA
