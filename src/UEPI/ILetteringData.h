// The lettering data of a lettering design.
#pragma once

namespace UEPI {

class ILetteringData {
public:
    virtual ~ILetteringData() = default;

    virtual const char* getText() = 0;
    virtual void setArc(float arc) = 0;
    virtual void setSpacing(float spacing) = 0;
    virtual void setText(const char* text) = 0;
};

}  // namespace UEPI
