// The persistent object that carries one folder's child list: "FolderEntries", a collection of catalog nodes.
#pragma once

#include "PCC/IChildNodeFactory.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace SERI {
class IComplexTypeFactory;
}

namespace PLA {

// Stored under the device's class name with the folder's object id. Reading
// appends the nodes to the target list without adding references (its owner
// adds them); an element of another class is left out with a "SERI" Error line.
class CChildNodeLoader : public SERI::IComplexType {
public:
    // `className` is referred to, not copied.
    CChildNodeLoader(PCC::IChildNodeFactory::Children& target, SERI::IComplexTypeFactory* nodeCreator,
                     const std::string& className);

    const char* getClassName() const override { return m_className->c_str(); }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }
    std::int32_t getVersion() const override { return 0; }
    void setVersion(std::int32_t /*version*/) override {}

private:
    PCC::IChildNodeFactory::Children* m_target{nullptr};
    SERI::IComplexTypeFactory* m_nodeCreator{nullptr};
    const std::string* m_className{nullptr};
    std::uint16_t m_objectId{0};
};

}  // namespace PLA
