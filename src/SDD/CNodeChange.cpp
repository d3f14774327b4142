#include "SDD/CNodeChange.h"

#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PCC/IChildNodeFactory.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace SDD {

PCC::CCatalogNodeRef CNodeChange::applyTo(const PCC::CCatalogNode* node, const SDDI::CCountedParamSetRef& properties)
{
    m_result.reset();
    m_parent.reset();
    if (!VXK_CHECK(node != nullptr, m_source, 38)) {
        return {};
    }
    m_nodeName = node->getNodeName();
    m_properties = properties;
    const PCC::CCatalogFolderRef parent = node->getParent();
    if (!VXK_CHECK(!parent.isNull(), m_source, 42)) {
        return {};
    }
    static_cast<const PCC::CCatalogNode&>(*parent).accept(static_cast<PCC::IConstCatalogVisitor&>(*this));
    m_properties.reset();
    return m_result;
}

void CNodeChange::visitEntry(const CEntryRef& /*entry*/)
{
}

void CNodeChange::visitFolder(const CFolderRef& folder)
{
    if (!m_parent.isNull()) {
        return;
    }
    m_parent.reset(const_cast<PCC::CCatalogFolder*>(folder.get()));
    PCC::IChildNodeFactory* factory = folder->getNodeFactory();
    if (!VXK_CHECK(factory != nullptr, m_source, m_changesFolders ? 57 : 71) || m_properties.isNull()) {
        return;
    }
    BTI::CMutexGuard guard(factory->getLock());
    factory->clear();
    for (PCC::CCatalogNode* child : factory->getChildren()) {
        if (child->getNodeName() == m_nodeName && child->isEntry() != m_changesFolders) {
            const PCC::CCatalogNodeRef held(child);
            if (applyProperties(*child, *factory) && factory->store()) {
                m_result = held;
            }
            return;
        }
    }
}

bool CNodeChange::applyProperties(PCC::CCatalogNode& child, PCC::IChildNodeFactory& factory)
{
    for (const auto& [id, parameter] : m_properties->getParameters()) {
        if (id != PCC::kPropertyName) {
            child.setProperty(parameter);
            continue;
        }
        if (m_changesFolders) {
            // A client's property set may ask for it: refused, not asserted.
            TCSI::trace(TCSI::Channel::SDD, TCSI::kError, TCSI::kDefault,
                        std::string(m_source) + ": a folder is not renamed this way: " + m_nodeName);
            return false;
        }
        const PARI::CVariant* value = parameter->getValue();
        const std::string newName = value != nullptr && value->isString() ? value->getString() : std::string();
        if (!factory.renameEntry(static_cast<PCC::CCatalogEntry&>(child), newName)) {
            return false;
        }
    }
    return true;
}

}  // namespace SDD
