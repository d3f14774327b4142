// A stored reference to a pattern, resolved when a stored element tree is read.
#pragma once

#include "SERI/IReference.h"

namespace USP {

class AElement;
class IElementFactory;

// "PatternReference" over "Pattern": "Alias" and "ObjectId". A target that
// is no pattern is refused with an Error line and stays unresolved.
class CPatternReference : public SERI::IReference {
public:
    explicit CPatternReference(IElementFactory& factory);

    SERI::IComplexType* createTarget() override;
    void setTarget(SERI::IComplexType* target) override;

    AElement* getPattern() const { return m_pattern; }

private:
    IElementFactory* m_factory{nullptr};
    AElement* m_pattern{nullptr};
};

}  // namespace USP
