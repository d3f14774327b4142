// The ordered gain segments of the tension regulation.
#pragma once

#include "TTANG1/CKpLine.h"

#include "SERI/IComplexType.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace TTANG1 {

// Items of another class are left out with an Error line when read.
class CKpLineCollection : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "CKpLineCollection";
    using Lines = std::vector<std::unique_ptr<CKpLine>>;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    // Null at or beyond the end.
    const CKpLine* getLine(std::size_t index) const;
    std::size_t getCount() const { return m_lines.size(); }
    void add(std::unique_ptr<CKpLine> line) { m_lines.push_back(std::move(line)); }

private:
    Lines m_lines;
};

}  // namespace TTANG1
