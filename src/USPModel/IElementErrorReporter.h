// Where the elements of one tree send their warnings and errors: a code, the parameter concerned and a text.
#pragma once

#include <cstdint>
#include <string>

namespace USP {

// Warnings never stop processing, errors do; the manager decides what to
// show. The texts carry the element's path (`AElement::describeForMessage`).
class IElementErrorReporter {
public:
    virtual ~IElementErrorReporter() = default;

    virtual void doError(std::int32_t code, const std::string& text) = 0;
    virtual void doError(std::int32_t code, std::int32_t parameterId, const std::string& text) = 0;
    virtual void doWarning(std::int32_t code, std::int32_t parameterId, const std::string& text) = 0;
};

}  // namespace USP
