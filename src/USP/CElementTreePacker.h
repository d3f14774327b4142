// The serialised form of a combination's element tree ("ElementTreePacker"), with whole-tree layer operations.
#pragma once

#include "USPModel/AElement.h"
#include "USPModel/ElementRefs.h"
#include "MMU/PooledClass.h"
#include "PARI/EParamLayer.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace USP {

class CCombination;
class CPattern;
class CPatternReference;
class IElementFactory;
class IErrorManager;
class IOperandFactory;

// Version 3 embeds the patterns ("Patterns"); version 2 lists pattern
// references ("PatternReference") and writes the patterns after the packer
// as objects of their own in the same stream, which therefore needs an
// object list. Both carry the TEMP values of the tree as "UserProperties".
// A read that stops early drops what it read, with an Error line.
class CElementTreePacker : public SERI::IComplexType {
public:
    MMU_POOLED_CLASS();

    static constexpr std::int32_t kVersionReferences = 2;
    static constexpr std::int32_t kVersionEmbedded = 3;

    CElementTreePacker(IElementFactory& elementFactory, IOperandFactory& operandFactory, IErrorManager& errorManager);
    ~CElementTreePacker() override;
    CElementTreePacker(const CElementTreePacker&) = delete;
    CElementTreePacker& operator=(const CElementTreePacker&) = delete;

    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override;
    const char* getClassName() const override { return "ElementTreePacker"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return myObjectId; }
    void setObjectId(std::uint16_t objectId) override { myObjectId = objectId; }
    std::int32_t getVersion() const override { return myVersion; }
    void setVersion(std::int32_t version) override { myVersion = version; }

    // Holds the combination (one more reference); with one the version
    // becomes at least 3.
    void setElementTree(CCombination* combination);
    CCombination* getElementTree() const;
    // The combination's pattern at `index`, none out of range.
    CElementRef getPattern(std::int32_t index) const;
    CElementRef copyPattern(std::int32_t index) const;
    void clear();
    // New references to the combination's patterns, in order.
    void buildPatternReferences();
    // The combination's children become the references' targets, in order.
    void resolvePatternReferences();
    // TEMP values of every element into DEFAULT at version 3, else into USER.
    void commitTemporaryLayer();
    void commitTemporaryToUser();
    // The effective values of every element become its DEFAULT ones.
    void commitEffectiveToDefault();
    // Clears the layer in the own parameters and the linked parameters of
    // every element; DEFAULT is never cleared.
    void clearLayer(PARI::EParamLayer layer);
    // The layer's values of every element that is not an action, as the
    // collection "Properties" in the binary format; nothing without a tree.
    void packLayer(PARI::EParamLayer layer, std::string& bytes) const;
    // Sets the layer from bytes `packLayer` made; false (and an Error line)
    // without a tree or when the bytes cannot be read.
    bool unpackLayer(PARI::EParamLayer layer, const std::string& bytes);

    IErrorManager& getErrorManager() const { return myErrorManager; }
    IOperandFactory& getOperandFactory() const { return myOperandFactory; }

private:
    // Every element of the tree, parents before their children.
    template <typename Visit> void forEachElement(Visit visit) const;
    // Deletes the references and the targets that no combination took.
    void dropReferences();

    std::uint16_t myObjectId{0};
    std::int32_t myVersion{kVersionReferences};
    CElementRef myCombination;
    IElementFactory& myElementFactory;
    IErrorManager& myErrorManager;
    IOperandFactory& myOperandFactory;
    std::vector<std::unique_ptr<CPatternReference>> myPatternReferences;
    // While reading version 3, the patterns read are held here until the
    // combination takes them.
    std::vector<CPattern*> myPatterns;
    bool myPatternsOwned{false};
};

}  // namespace USP
