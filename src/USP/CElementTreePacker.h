// The serialised form of a combination's element tree ("ElementTreePacker").
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>

namespace USP {

class CCombination;
class CElementFactory;
class COperandFactory;
class IErrorManager;

// Until the element model and its streaming are there, the packer carries
// the tree only in memory and describes no attributes, so a packer read
// from outside holds no combination.
class CElementTreePacker : public SERI::IComplexType {
public:
    static constexpr std::int32_t kVersion = 3;

    CElementTreePacker(CElementFactory& elementFactory, COperandFactory& operandFactory, IErrorManager& errorManager);
    ~CElementTreePacker() override;
    CElementTreePacker(const CElementTreePacker&) = delete;
    CElementTreePacker& operator=(const CElementTreePacker&) = delete;

    const char* getClassName() const override { return "ElementTreePacker"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return myObjectId; }
    void setObjectId(std::uint16_t objectId) override { myObjectId = objectId; }

    std::int32_t getVersion() const override { return myVersion; }
    void setVersion(std::int32_t version) override { myVersion = version; }

    // The tree is not owned.
    void setElementTree(CCombination* combination) { myCombination = combination; }
    CCombination* getElementTree() const { return myCombination; }

    IErrorManager& getErrorManager() const { return myErrorManager; }

private:
    CElementFactory& myElementFactory;
    COperandFactory& myOperandFactory;
    IErrorManager& myErrorManager;
    CCombination* myCombination{nullptr};
    std::int32_t myVersion{0};
    std::uint16_t myObjectId{0};
};

}  // namespace USP
