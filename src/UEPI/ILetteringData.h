// The lettering data of a lettering design: its text, its letter spacing and the arc it is laid out on.
#pragma once

#include <cstdint>

namespace UEPI {

class ILetteringData {
public:
    virtual ~ILetteringData() = default;

    virtual const char* getText() = 0;
    // Layout mode 0 is a straight line, 1 an arc; a curvature of 0 lays the
    // text out on a line again, any other value on an arc.
    virtual void setArc(std::int32_t mode, double curvature) = 0;
    // Extra distance between letters in design units; lays the text out again.
    virtual void setSpacing(std::int32_t spacing) = 0;
    virtual void setText(const char* text) = 0;
};

}  // namespace UEPI
