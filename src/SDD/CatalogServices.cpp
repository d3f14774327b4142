#include "SDDI/CatalogServices.h"

#include "SDD/CEntryChange.h"
#include "SDD/CFSEbyFileFilter.h"
#include "SDD/CFSSewFileFilter.h"
#include "SDD/CSideFilePropertyLoader.h"
#include "SDD/ReadWholeFile.h"
#include "FSAI/IAbstractFactory.h"
#include "SDDWin32/CWin32FsDevice.h"

namespace SDDI {

PCC::CCatalogEntryRef applyEntryChange(const PCC::CCatalogEntryRef& entry, const CCountedParamSetRef& properties)
{
    return SDD::CEntryChange().apply(entry, properties);
}

bool isPlainNodeName(const std::string& name)
{
    return SDDWin32::CWin32FsDevice::isPlainName(name);
}

std::unique_ptr<PCC::IChildNodeValidator> makeEmbroideryFileFilter()
{
    return std::make_unique<SDD::CFSEbyFileFilter>();
}

std::unique_ptr<PCC::IChildNodeValidator> makeSewFileFilter()
{
    return std::make_unique<SDD::CFSSewFileFilter>();
}

std::unique_ptr<PCC::IChildNodeValidator> makeAnyFileFilter()
{
    return std::make_unique<SDD::CFSFileFilter>();
}

bool endsWithNoCase(const std::string& name, const std::string& ending)
{
    return SDD::CFSFileFilter::endsWithNoCase(name, ending);
}

void loadSideFileProperties(const std::string& fileName, const std::string& folderPath, PARI::IParameterSet* properties)
{
    SDD::CSideFilePropertyLoader(fileName, folderPath, properties, FSAI::getFileAccessFactory());
}

std::vector<std::uint8_t> readWholeFile(const std::string& path)
{
    std::uint32_t size = 0;
    const std::unique_ptr<std::uint8_t[]> bytes = SDD::readWholeFile(path, FSAI::getFileAccessFactory(), size, 0);
    return bytes == nullptr ? std::vector<std::uint8_t>() : std::vector<std::uint8_t>(bytes.get(), bytes.get() + size);
}

}  // namespace SDDI
