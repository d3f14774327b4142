// What the advisor's factories make for an item of a class they do not hold: it reads as nothing, and its collection leaves it out with an Error line.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>
#include <utility>

namespace UICEby {

// The configuration is a file: an item of another class must not spoil the
// rest of the read, so it is read (as nothing) and dropped by the collection.
class CUICEbySkippedAdvisorItem : public SERI::IComplexType {
public:
    explicit CUICEbySkippedAdvisorItem(std::string className) : m_className(std::move(className)) {}
    const char* getClassName() const override { return m_className.c_str(); }
    void describe(SERI::ISerContext& /*context*/) override {}
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

private:
    std::string m_className;
};

}  // namespace UICEby
