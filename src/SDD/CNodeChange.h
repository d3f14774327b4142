// Applies a property set to one child of a folder: the common part of the entry and the folder change.
#pragma once

#include "SDDI/CCountedParamSet.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PCC/IChildNodeFactory.h"
#include "PCC/IConstCatalogVisitor.h"

#include <string>

namespace SDD {

// Visits the node's parent: under the lock of the parent's factory the
// children are listed afresh, the child of the node's name takes the
// properties one by one in the set's order (76, the name, only through the
// factory's `renameEntry`) and becomes the result once the factory stored
// the catalog. Every failure leaves the result null.
class CNodeChange : public PCC::IConstCatalogVisitor {
public:
    void visitEntry(const CEntryRef& entry) override;
    void visitFolder(const CFolderRef& folder) override;

protected:
    // `source` names the class in assertions and lines.
    CNodeChange(const char* source, bool changesFolders) : m_source(source), m_changesFolders(changesFolders) {}

    PCC::CCatalogNodeRef applyTo(const PCC::CCatalogNode* node, const SDDI::CCountedParamSetRef& properties);

private:
    bool applyProperties(PCC::CCatalogNode& child, PCC::IChildNodeFactory& factory);

    const char* m_source{nullptr};
    bool m_changesFolders{false};
    PCC::CCatalogNodeRef m_result;
    std::string m_nodeName;
    PCC::CCatalogFolderRef m_parent;
    SDDI::CCountedParamSetRef m_properties;
};

}  // namespace SDD
