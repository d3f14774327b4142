// The serialisable form of the class catalog: the object "CLASS_CATALOG" that holds every class description.
#pragma once

#include "PLA/IClassClass.h"
#include "SERI/IComplexTypeFactory.h"

#include <cstdint>

namespace PLA {

// Object 1 of class 1 in "ClassCatalog.oba", or imported from its XML file.
// One collection attribute "CLASS_CATALOG" over the class list, each element
// a class description written with its class name. As the factory of the
// elements it creates "CClassClass" and "CZIPClassClass"; elements of other
// classes are dropped while the list is read. Reading replaces the list and
// sorts it by name.
class CCatalogLoader : public SERI::IComplexType, public SERI::IComplexTypeFactory {
public:
    static constexpr const char* kClassName = "CLASS_CATALOG";
    static constexpr std::uint16_t kClassId = 1;
    static constexpr std::uint16_t kObjectId = 1;

    // Over `classes` (not owned).
    explicit CCatalogLoader(ClassList& classes);

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    SERI::IComplexType* create(const char* className) override;

private:
    ClassList* m_classes{nullptr};
    std::uint16_t m_objectId{kObjectId};
};

}  // namespace PLA
