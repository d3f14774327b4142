// An entry of a catalog tree: a stored object (a design, a file) without children.
#pragma once

#include "PCC/CCatalogNode.h"

#include <cstddef>
#include <string>

namespace PCC {

class CCatalogEntry : public CCatalogNode {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    CCatalogEntry(const std::string& name, CCatalogFolder* parent);
    explicit CCatalogEntry(CCatalogFolder* parent);

    const char* getClassName() const override { return "CatalogEntry"; }
    void describe(SERI::ISerContext& context) override;

    void accept(ICatalogVisitor& visitor) override;
    void accept(IConstCatalogVisitor& visitor) const override;
    CCatalogNodeRef findNode(const std::string& path) override;
    CConstCatalogNodeRef findNode(const std::string& path) const override;
    IChildNodeFactory* getNodeFactory() const override;
    bool isEntry() const override { return true; }
};

}  // namespace PCC
