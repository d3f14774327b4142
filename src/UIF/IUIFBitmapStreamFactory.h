// The user interface's resource reader (installed by the resource archives): models of languages, themes and
// textures, pages, parameters, and the bytes and readers of bitmaps.
#pragma once

#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFBitmapProvider.h"
#include "UIF/IUIFTextProvider.h"

#include <cstdint>
#include <memory>

namespace UIF {

class IUIFBitmapStreamFactory {
public:
    virtual ~IUIFBitmapStreamFactory() = default;

    // New models the caller holds.
    virtual CUIFValueModel* createLanguagesModel() = 0;
    virtual CUIFValueModel* createThemesModel() = 0;
    virtual CUIFValueModel* createTexturesModel() = 0;
    virtual CUIFPresentationModel* backgroundImageModel() { return nullptr; }
    virtual IUIFTextProvider* streamForName(const char* /*page*/) { return nullptr; }
    virtual CUIFValueModel* parameterModel(const char* /*name*/) { return nullptr; }
    // A bitmap stream for the name, which the caller does not free, or null.
    virtual const std::uint8_t* loadBytes(const char* name, std::uint32_t& size) = 0;
    virtual std::unique_ptr<CUIFStreamedBitmapProvider::IStreamReader> openReader(const char* name) = 0;
    virtual bool exists(const char* name) = 0;
    // The picture that stands for one that is there but does not decode (a bitmap stream), or null.
    virtual const std::uint8_t* placeholderBytes(std::uint32_t& /*size*/) { return nullptr; }
    virtual void runScript(const char* /*name*/) {}
    virtual void reload(const char* name) = 0;
    // Switches the pictures and pages to another language.
    virtual void setLanguage(const char* /*language*/) {}
};

// The installed factory (null before one is installed).
IUIFBitmapStreamFactory* bitmapStreamFactory();
void setBitmapStreamFactory(IUIFBitmapStreamFactory* factory);

}  // namespace UIF
