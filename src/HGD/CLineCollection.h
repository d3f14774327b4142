// A coloured list of lines of a hoop description (outline, grid, cross-hair).
#pragma once

#include "HGD/CLine.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace SERI {
class IComplexTypeFactory;
}

namespace HGD {

// Serialised as "CLineCollection" with "Color" and "Lines" (elements
// "Element", created through the factory the collection was made with).
class CLineCollection : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "CLineCollection";
    using Lines = std::vector<std::unique_ptr<CLine>>;

    // `factory` must not be null (asserted).
    explicit CLineCollection(SERI::IComplexTypeFactory* factory);

    const char* getClassName() const override { return kClassName; }
    // Reading replaces the lines held before.
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    std::uint32_t getColor() const { return m_color; }
    const Lines& getLines() const { return m_lines; }
    void addLine(const CPoint& start, const CPoint& end) { m_lines.push_back(std::make_unique<CLine>(start, end)); }

private:
    std::uint32_t m_color{0};
    std::uint16_t m_objectId{0};
    Lines m_lines;
    SERI::IComplexTypeFactory* m_factory{nullptr};
};

}  // namespace HGD
