// The global layer of named styles: builds the machine's two style sets and makes current the one that suits the wallpaper of the GUI style the user chose.
#pragma once

#include "UICUtil/CUIModelFileContainer.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "UICI/IUIWinAdapter.h"
#include "UIF/CUIFStyleSheet.h"
#include "UIF/IUIFBitmapProvider.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace SERI {
class IFileContainer;
}

namespace UICUtil {

// One instance, made by the main application in its build on the window
// thread and deleted when the user interface ends. Set "1" (panels see
// through to the wallpaper picture) is current while the chosen style has a
// wallpaper picture, set "0" (plain coloured panels) otherwise; before the
// first notice of the style parameter no set is current.
class CUIVisualStyleFactory : public UICI::IUIWinAdapter,
                              public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    // The wallpaper thumbnails ("*_.png" of the wallpaper archive); the
    // value is the style parameter (-1 while it has none), setting it asks
    // for a change of the parameter.
    class CModelStyles : public CUIModelFileContainer,
                         public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
                         public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
    public:
        CModelStyles();
        ~CModelStyles() override;

        float value() override;
        void setValue(float value) override;
        void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
        const char* getClassName() const override { return "CModelStyles"; }
    };

    static constexpr const char* kWallpapersArchive = "ui_wallpapers.zip";
    static constexpr const char* kThumbnailPattern = "*_.png";
    static constexpr std::int32_t kGuiStyleId = 335;

    CUIVisualStyleFactory();
    ~CUIVisualStyleFactory() override;

    // The factory is no window: calling it is a contract breach.
    void close() override;
    // A notice of the style parameter runs the selection with its value.
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    const char* getClassName() const override { return "CUIVisualStyleFactory"; }

    // Chooses the wallpaper and the set for the style `value` and asks for a
    // whole redraw; nothing when the wallpaper archive does not open.
    void selectStyle(std::int32_t value);

    // The base name of the wallpaper of a thumbnail (before its last "_"); empty without "_".
    static std::string wallpaperBaseName(const std::string& thumbnail);
    // The key of the current set; empty before the first selection.
    const std::string& currentSetName() const { return m_current; }
    UIF::CUIFStyleSheet* styleSet(const std::string& name) const;
    // The picture of set "1"'s wallpaper styles; without a bitmap under set "0".
    UIF::CUIFStreamedBitmapProvider* wallpaper() const { return m_wallpaper; }
    // The tag of the loaded wallpaper ("gif", "png"), empty when there is none.
    const std::string& wallpaperType() const { return m_wallpaperType; }

private:
    // Loads the wallpaper of `thumbnail` from the open archive; false when it has none.
    bool loadWallpaper(SERI::IFileContainer& archive, const std::string& thumbnail);

    std::map<std::string, std::unique_ptr<UIF::CUIFStyleSheet>> m_sets;
    UIF::CUIFStreamedBitmapProvider* m_wallpaper{nullptr};
    std::string m_wallpaperType;
    std::string m_current;
};

}  // namespace UICUtil
