#include "PLA/CXMLFileNodeFactory.h"

#include "PLA/FolderSideFiles.h"
#include "SDDI/CatalogServices.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PARI/CReadParamSet.h"
#include "PARI/CVariant.h"
#include "SERI/CBufferedFileReader.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "SERI/FileFormat.h"
#include "FSAI/IAbstractFactory.h"
#include "BTI/CByteArray.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <utility>
#include <vector>

namespace PLA {

namespace {

constexpr const char* kCXMLFileNodeFactorySource = "CXMLFileNodeFactory";
constexpr const char* kMetaParams = "MetaParams";

void traceXMLFileNodeFactory(std::int32_t level, const std::string& text)
{
    TCSI::trace(TCSI::Channel::PLA, level, TCSI::kDefault, std::string(kCXMLFileNodeFactorySource) + ": " + text);
}

bool isDesign(const std::string& name)
{
    return SDDI::endsWithNoCase(name, ".exp") || SDDI::endsWithNoCase(name, ".dst");
}

}  // namespace

CXMLFileNodeFactory::CXMLFileNodeFactory(std::string path, SDDI::CCountedParamSetRef propertyFilter)
    : m_path(std::move(path)), m_propertyFilter(std::move(propertyFilter))
{
}

CXMLFileNodeFactory::~CXMLFileNodeFactory()
{
    releaseAll();
}

std::string CXMLFileNodeFactory::archiveNameOf(const std::string& path)
{
    const std::string::size_type separator = path.find_last_of("/\\");
    return (separator == std::string::npos ? path : path.substr(separator + 1)) + ".zip";
}

void CXMLFileNodeFactory::releaseAll()
{
    Children released;
    released.swap(m_visible);
    released.insert(released.end(), m_scanned.begin(), m_scanned.end());
    m_scanned.clear();
    for (PCC::CCatalogNode* node : released) {
        node->release();
    }
}

void CXMLFileNodeFactory::filterChildren()
{
    for (PCC::CCatalogNode* node : m_scanned) {
        if (!m_propertyFilter.isNull() && node->isEntry() && !node->matchesProperties(*m_propertyFilter)) {
            node->release();
            continue;
        }
        m_visible.push_back(node);
    }
    m_scanned.clear();
}

void CXMLFileNodeFactory::addMember(const std::string& archiveName, const std::string& member)
{
    if (isDesign(member)) {
        auto* entry = new PCC::CCatalogEntry(member, m_folder);
        entry->addRef();
        const std::vector<std::uint8_t> colours =
            SDDI::readWholeFile(m_path + "\\" + member.substr(0, member.size() - 3) + "inf");
        if (!colours.empty()) {
            entry->setProperty(PARI::CParameterRef(new PARI::CParameter(
                static_cast<std::uint16_t>(PCC::kPropertyColorInformation),
                new PARI::CVariant(BTI::CByteArray(colours.data(), static_cast<std::uint32_t>(colours.size()))))));
        }
        m_scanned.push_back(entry);
        return;
    }
    auto* entry = new PCC::CCatalogEntry(archiveName + "|" + member, m_folder);
    entry->addRef();
    m_scanned.push_back(entry);
    SERI::CBufferedFileReader reader(entry->getNodeName(), "", SERI::kFormatXml);
    if (!reader.isGood()) {
        return;
    }
    SERI::CXMLENV2ObjStreamer streamer(reader);
    if (!streamer.isGood() || !streamer.hasElement(kMetaParams)) {
        return;
    }
    PARI::CReadParamSet properties;
    SERI::CComplexAttribute attribute(kMetaParams, properties);
    streamer.readComplexAttribute(attribute);
    if (!streamer.isGood()) {
        traceXMLFileNodeFactory(TCSI::kError,
                                "the MetaParams of " + entry->getNodeName() + " are damaged and not used");
        return;
    }
    for (const auto& [id, parameter] : properties.getParameters()) {
        if (VXK_CHECK(parameter != nullptr, kCXMLFileNodeFactorySource, 117)) {
            entry->setProperty(PARI::CParameterRef(parameter->clone()));
        }
    }
}

void CXMLFileNodeFactory::scan()
{
    const std::string archiveName = archiveNameOf(m_path);
    m_archive = SERI::IFileContainer::CFactory::instance().openContainer(archiveName);
    if (m_archive.isNull()) {
        return;
    }
    const FSAI::CFileEnumeratorRef enumerator = m_archive->createEnumerator("*");
    releaseAll();
    while (enumerator.get() != nullptr && enumerator->hasNext()) {
        const FSAI::CFileEntry item = enumerator->next();
        if (item.name == "." || item.name == "..") {
            continue;
        }
        if (!FolderSideFiles::isOneComponent(item.name) || item.name.find(':') != std::string::npos) {
            traceXMLFileNodeFactory(TCSI::kError,
                                    "not listed, the member " + archiveName + "|" + item.name + " is not one name");
            continue;
        }
        if (item.isFolder()) {
            auto* folder = new PCC::CCatalogFolder(
                item.name, m_folder, new CXMLFileNodeFactory(m_path + "\\" + item.name, m_propertyFilter));
            folder->addRef();
            m_scanned.push_back(folder);
            continue;
        }
        addMember(archiveName, item.name);
    }
    filterChildren();
    m_relist = false;
}

const PCC::IChildNodeFactory::Children& CXMLFileNodeFactory::getChildren()
{
    BTI::CMutexGuard guard(getLock());
    if (m_relist || m_archive.isNull()) {
        scan();
    }
    return m_visible;
}

void CXMLFileNodeFactory::clear()
{
    BTI::CMutexGuard guard(getLock());
    releaseAll();
    m_relist = true;
}

PCC::CCatalogEntryRef CXMLFileNodeFactory::createEntry(const std::string& name,
                                                       const PARI::IParameterSet* /*properties*/)
{
    traceXMLFileNodeFactory(TCSI::kInfo, "properties are ignored");
    return createEntry(name);
}

PCC::CCatalogEntryRef CXMLFileNodeFactory::createEntry(const std::string& name)
{
    BTI::CMutexGuard guard(getLock());
    auto* entry = new PCC::CCatalogEntry(name, m_folder);
    entry->addRef();
    m_scanned.push_back(entry);
    return PCC::CCatalogEntryRef(entry);
}

PCC::CCatalogFolderRef CXMLFileNodeFactory::createFolder(const std::string& /*name*/)
{
    return {};
}

bool CXMLFileNodeFactory::removeEntry(const std::string& name)
{
    BTI::CMutexGuard guard(getLock());
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    m_relist = access != nullptr && access->deleteFile(m_path + "\\" + name);
    return m_relist;
}

bool CXMLFileNodeFactory::removeFolder(const std::string& /*name*/)
{
    return false;
}

}  // namespace PLA
