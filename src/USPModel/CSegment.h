// A run of stitch actions of a pattern, sewn as one unit: as far as the element tree's storage and copy need it.
#pragma once

#include "USPModel/AAdvancedElement.h"

#include <cstddef>

namespace USP {

// Made by the element factory as "Segment". Stored as "Title", "Property"
// and its actions ("Child"). Not built yet: the reference geometry
// ("RefOffX", "RefExtX", "RefExtY", "RefProperty"), the working actions, the
// repeat control and the segment's own processing; its link cycle only
// checks its properties.
class CSegment : public AAdvancedElement {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    explicit CSegment(IElementFactory& factory);

    // Reads the object; a stored segment holds actions only.
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override;
    const char* getClassName() const override { return "Segment"; }
    void describe(SERI::ISerContext& context) override;
    std::int32_t getLevel() const override { return kLevelSegment; }

    bool isMirroredVertically() override;
    bool hasSidewayMotion() override;
    bool hasUserSettings() override;
    CElementRef makeDeepCopy() override;
    bool isValid() override;
    using AElement::unlinkAll;
    bool linkAll() override;
    bool unlinkAll() override;
};

}  // namespace USP
