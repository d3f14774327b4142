#include "CMemoryNodeFactory.h"

#include "PARI/CVariant.h"
#include "PARI/IParameterSet.h"

#include <algorithm>
#include <utility>

namespace devicetest {

SPlannedNode entry(const std::string& name, std::map<std::int32_t, PARI::CParameterRef> properties)
{
    SPlannedNode planned;
    planned.name = name;
    planned.properties = std::move(properties);
    return planned;
}

SPlannedNode folder(const std::string& name, std::vector<SPlannedNode> children)
{
    SPlannedNode planned;
    planned.name = name;
    planned.isFolder = true;
    planned.children = std::move(children);
    return planned;
}

PARI::CParameterRef longParameter(std::int32_t id, std::int32_t value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

PARI::CParameterRef stringParameter(std::int32_t id, const std::string& value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

PARI::CParameterRef boolParameter(std::int32_t id, bool value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

CMemoryNodeFactory::CMemoryNodeFactory(std::vector<SPlannedNode> plan, std::shared_ptr<SCounts> counts)
    : m_plan(std::move(plan)), m_counts(counts ? std::move(counts) : std::make_shared<SCounts>())
{
    indexPlan();
}

void CMemoryNodeFactory::indexPlan()
{
    m_planIndex.clear();
    for (std::size_t index = 0; index < m_plan.size(); ++index) {
        m_planIndex.emplace(m_plan[index].name, index);
    }
}

CMemoryNodeFactory::~CMemoryNodeFactory()
{
    clear();
    ++m_counts->factoriesDeleted;
}

const SPlannedNode* CMemoryNodeFactory::findPlanned(const std::string& name) const
{
    const auto found = m_planIndex.find(name);
    return found != m_planIndex.end() ? &m_plan[found->second] : nullptr;
}

void CMemoryNodeFactory::loadProperty(const PCC::CCatalogNode& node, PARI::IParameterSet& properties,
                                      std::int32_t propertyId)
{
    ++m_counts->loads;
    const SPlannedNode* planned = findPlanned(node.getNodeName());
    if (planned == nullptr) {
        return;
    }
    for (const auto& [id, parameter] : planned->properties) {
        if ((propertyId == -1 || propertyId == id) && !properties.contains(id)) {
            properties.insertParameter(parameter);
        }
    }
}

PCC::CCatalogNode* CMemoryNodeFactory::make(const SPlannedNode& planned)
{
    PCC::CCatalogNode* node = nullptr;
    if (planned.isFolder) {
        node = new PCC::CCatalogFolder(planned.name, m_folder, new CMemoryNodeFactory(planned.children, m_counts));
    } else {
        node = new PCC::CCatalogEntry(planned.name, m_folder);
    }
    node->addRef();
    return node;
}

const PCC::IChildNodeFactory::Children& CMemoryNodeFactory::getChildren()
{
    BTI::CMutexGuard guard(getLock());
    if (!m_listed) {
        m_listed = true;
        ++m_counts->listings;
        for (const SPlannedNode& planned : m_plan) {
            m_children.push_back(make(planned));
        }
    }
    return m_children;
}

void CMemoryNodeFactory::clear()
{
    BTI::CMutexGuard guard(getLock());
    ++m_counts->clears;
    Children released;
    released.swap(m_children);
    m_listed = false;
    for (PCC::CCatalogNode* child : released) {
        child->release();
    }
}

PCC::CCatalogEntryRef CMemoryNodeFactory::createEntry(const std::string& name, const PARI::IParameterSet* properties)
{
    BTI::CMutexGuard guard(getLock());
    getChildren();
    SPlannedNode planned = entry(name);
    if (properties != nullptr) {
        for (const auto& [id, parameter] : properties->getParameters()) {
            planned.properties[id] = parameter;
        }
    }
    m_plan.push_back(planned);
    indexPlan();
    PCC::CCatalogNode* node = make(planned);
    m_children.push_back(node);
    return PCC::CCatalogEntryRef(static_cast<PCC::CCatalogEntry*>(node));
}

PCC::CCatalogEntryRef CMemoryNodeFactory::createEntry(const std::string& name)
{
    return createEntry(name, nullptr);
}

PCC::CCatalogFolderRef CMemoryNodeFactory::createFolder(const std::string& name)
{
    BTI::CMutexGuard guard(getLock());
    getChildren();
    m_plan.push_back(folder(name));
    indexPlan();
    PCC::CCatalogNode* node = make(m_plan.back());
    m_children.push_back(node);
    return PCC::CCatalogFolderRef(static_cast<PCC::CCatalogFolder*>(node));
}

bool CMemoryNodeFactory::remove(const std::string& name, bool isFolder)
{
    BTI::CMutexGuard guard(getLock());
    getChildren();
    const auto found = std::find_if(m_children.begin(), m_children.end(), [&](const PCC::CCatalogNode* node) {
        return node->getNodeName() == name && node->isEntry() != isFolder;
    });
    if (found == m_children.end()) {
        return false;
    }
    PCC::CCatalogNode* node = *found;
    m_children.erase(found);
    m_plan.erase(std::remove_if(m_plan.begin(), m_plan.end(),
                                [&name](const SPlannedNode& planned) { return planned.name == name; }),
                 m_plan.end());
    indexPlan();
    node->release();
    return true;
}

bool CMemoryNodeFactory::removeEntry(const std::string& name)
{
    return remove(name, false);
}

bool CMemoryNodeFactory::removeFolder(const std::string& name)
{
    return remove(name, true);
}

PCC::CCatalogFolderRef makeTree(const std::string& name, std::vector<SPlannedNode> plan,
                                std::shared_ptr<CMemoryNodeFactory::SCounts> counts)
{
    return PCC::CCatalogFolderRef(
        new PCC::CCatalogFolder(name, nullptr, new CMemoryNodeFactory(std::move(plan), std::move(counts))));
}

std::vector<std::string> namesOf(const std::vector<PCC::CCatalogNodeRef>& nodes)
{
    std::vector<std::string> names;
    for (const PCC::CCatalogNodeRef& node : nodes) {
        names.push_back(node.isNull() ? "(null)" : node->getNodeName());
    }
    return names;
}

}  // namespace devicetest
