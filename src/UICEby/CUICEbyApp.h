// The embroidery screens' application: the embroidery screen settings, the controller's value model and the setup hooks, kept until the embroidery screens fill it.
#pragma once

#include "UICUtil/CUIScreenAreaApp.h"

#include <cstdint>

namespace UICEby {

// The two flags and the combined-design preview size of the embroidery screens.
struct SEmbroiderySettings {
    bool firstFlag{false};
    bool secondFlag{false};
    std::int16_t previewWidth{0};
    std::int16_t previewHeight{0};
};

// The settings are written by the derived screen area on entry and read by
// the embroidery screens; here they are only kept. The folder text
// parameter is the one its file browser shows a folder by.
class CUICEbyApp : public UICUtil::CUIScreenAreaApp {
public:
    // The file browser's folder text parameter until the area sets its own.
    static constexpr std::int32_t kDefaultFolderTextParameter = 76;

    CUICEbyApp();
    ~CUICEbyApp() override;

    void setEmbroiderySettings(const SEmbroiderySettings& settings) { m_settings = settings; }
    const SEmbroiderySettings& embroiderySettings() const { return m_settings; }
    void setFolderTextParameter(std::int32_t id) { m_folderTextParameter = id; }
    std::int32_t folderTextParameter() const { return m_folderTextParameter; }

private:
    SEmbroiderySettings m_settings{};
    std::int32_t m_folderTextParameter{kDefaultFolderTextParameter};
};

}  // namespace UICEby
