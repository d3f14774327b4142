#include "UICUtil/ICatalogCB.h"

#include "UICUtil/CUIStorageDeviceCatalog.h"

namespace UICUtil {

ICatalogCB::~ICatalogCB()
{
    // A browser must not keep a callback that is gone.
    if (m_browser != nullptr && m_browser->getCatalogCB() == this) {
        m_browser->setCatalogCB(nullptr);
    }
}

PARI::CParameterRef ICatalogCB::getEntryInfo(SDDI::ILogicDevice* /*device*/, const PCC::CCatalogNodeRef& /*folder*/,
                                             const PCC::CCatalogEntry& /*entry*/)
{
    return {};
}

void ICatalogCB::openCatalogEntry(const PCC::CCatalogNodeRef& node)
{
    if (m_browser == nullptr) {
        return;
    }
    m_node = node;
    m_browser->openCatalogEntryReader(node);
}

bool ICatalogCB::makeUniqueEntryName()
{
    return m_browser != nullptr && m_browser->makeUniqueEntryName();
}

void ICatalogCB::changeCatalogEntry(const PCC::CCatalogNodeRef& node, const SDDI::CCountedParamSetRef& properties,
                                    bool flag)
{
    if (m_browser == nullptr) {
        return;
    }
    m_node = node;
    m_browser->changeCatalogEntry(node, properties, flag);
}

void ICatalogCB::createCatalogEntry(const std::string& name, const SDDI::CCountedParamSetRef& properties)
{
    if (m_browser == nullptr) {
        return;
    }
    m_node.reset();
    m_browser->createCatalogEntry(name, properties);
}

void ICatalogCB::deleteCatalogEntry(const std::string& name)
{
    if (m_browser == nullptr) {
        return;
    }
    m_node.reset();
    m_browser->deleteCatalogEntry(name);
}

void ICatalogCB::overwriteCatalogEntry(const PCC::CCatalogNodeRef& node, const SDDI::CCountedParamSetRef& properties)
{
    if (m_browser == nullptr) {
        return;
    }
    m_node = node;
    m_browser->overwriteCatalogEntry(node, properties);
}

}  // namespace UICUtil
