// A node factory of the tests: lists named children from a plan kept in memory, lazily, and counts what it is asked.
#pragma once

#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PCC/IChildNodeFactory.h"
#include "PARI/CParameter.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace devicetest {

// What a folder holds: its children by name, in the order they are listed,
// and the properties the factory loads on demand.
struct SPlannedNode {
    std::string name;
    bool isFolder{false};
    std::vector<SPlannedNode> children;
    std::map<std::int32_t, PARI::CParameterRef> properties;
};

SPlannedNode entry(const std::string& name, std::map<std::int32_t, PARI::CParameterRef> properties = {});
SPlannedNode folder(const std::string& name, std::vector<SPlannedNode> children = {});

PARI::CParameterRef longParameter(std::int32_t id, std::int32_t value);
PARI::CParameterRef stringParameter(std::int32_t id, const std::string& value);
PARI::CParameterRef boolParameter(std::int32_t id, bool value);

// The folder's children are made from the plan at the first `getChildren`
// after construction or `clear`; each is kept with one reference.
class CMemoryNodeFactory : public PCC::IChildNodeFactory {
public:
    // Counts shared by all factories of one tree.
    struct SCounts {
        std::int32_t listings{0};
        std::int32_t loads{0};
        std::int32_t clears{0};
        std::int32_t factoriesDeleted{0};
    };

    CMemoryNodeFactory(std::vector<SPlannedNode> plan, std::shared_ptr<SCounts> counts);
    ~CMemoryNodeFactory() override;

    void loadProperty(const PCC::CCatalogNode& node, PARI::IParameterSet& properties, std::int32_t propertyId) override;
    PCC::CCatalogEntryRef createEntry(const std::string& name, const PARI::IParameterSet* properties) override;
    PCC::CCatalogEntryRef createEntry(const std::string& name) override;
    PCC::CCatalogFolderRef createFolder(const std::string& name) override;
    const Children& getChildren() override;
    void clear() override;
    bool removeEntry(const std::string& name) override;
    bool removeFolder(const std::string& name) override;
    void setFolder(PCC::CCatalogFolder* folder) override { m_folder = folder; }
    bool store() override { return true; }

private:
    const SPlannedNode* findPlanned(const std::string& name) const;
    PCC::CCatalogNode* make(const SPlannedNode& planned);
    bool remove(const std::string& name, bool isFolder);
    void indexPlan();

    std::vector<SPlannedNode> m_plan;
    // Positions in the plan by name, so that loading properties stays cheap in large folders.
    std::map<std::string, std::size_t> m_planIndex;
    std::shared_ptr<SCounts> m_counts;
    PCC::CCatalogFolder* m_folder{nullptr};
    Children m_children;
    bool m_listed{false};
};

// A root folder named `name` over `plan`, held by the answer.
PCC::CCatalogFolderRef makeTree(const std::string& name, std::vector<SPlannedNode> plan,
                                std::shared_ptr<CMemoryNodeFactory::SCounts> counts = nullptr);

// The names of the nodes, in order.
std::vector<std::string> namesOf(const std::vector<PCC::CCatalogNodeRef>& nodes);

}  // namespace devicetest
