#include "SDDI/CatalogServices.h"

#include "SDD/CEntryChange.h"
#include "SDD/CFSEbyFileFilter.h"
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

}  // namespace SDDI
