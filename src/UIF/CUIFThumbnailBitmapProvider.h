// A thumbnail picture: the bytes a parameter's value carries, else the named bitmap of the resource archives.
#pragma once

#include "UIF/IUIFBitmapProvider.h"

#include "PARI/CCountedRef.h"
#include "PARI/CParameter.h"

#include <string>

namespace UIF {

class CUIFThumbnailBitmapProvider : public CUIFStreamedBitmapProvider {
public:
    // Held by the bitmap cache under `name`; `parameter` may be null.
    CUIFThumbnailBitmapProvider(const std::string& name, PARI::CParameter* parameter);
    ~CUIFThumbnailBitmapProvider() override;

    // A byte array in the parameter's value first (white transparent), the
    // factory's bytes for the name second; null when neither decodes.
    const PegBitmap* bitmap() override;
    bool freeResources() override;

    void setParameter(PARI::CParameter* parameter) { m_parameter.reset(parameter); }
    PARI::CParameter* parameter() const { return m_parameter.get(); }

private:
    PARI::CCountedRef<PARI::CParameter> m_parameter;
};

// The cached thumbnail provider of the name, made (and cached) when there is
// none; not retained for the caller. Nothing is loaded yet.
CUIFThumbnailBitmapProvider* getThumbnailProvider(const std::string& name, PARI::CParameter* parameter);

}  // namespace UIF
