// The widget tests' headless kit with fonts that differ per index group and a resource factory that holds the
// pictures a test names, for comparing look and tree lines.
#pragma once

#include "WidgetFixture.h"

#include "UIF/IUIFBitmapStreamFactory.h"
#include "UIF/IUIFFontProvider.h"

#include "support/LookLines.h"

#include <set>
#include <string>
#include <vector>

namespace lookstest {

// One font object per group of indexes that share a font in the shipped set:
// 0 built-in; 1 small; 3 medium; 4 medium bold; 6, 7, 8 bold; 2, 5 and any
// other default. Drawn in the kit's stroke font at different scales.
class CGroupFonts : public UIF::IUIFFontProvider {
public:
    const PegFont* fontByIndex(std::int32_t index) override
    {
        switch (index) {
        case 0:
            return &m_builtin;
        case 1:
            return &m_small;
        case 3:
            return &m_medium;
        case 4:
            return &m_mediumBold;
        case 6:
        case 7:
        case 8:
            return &m_bold;
        default:
            return &m_default;
        }
    }

private:
    PegFont m_builtin{1};
    PegFont m_small{1};
    PegFont m_medium{2};
    PegFont m_mediumBold{2};
    PegFont m_bold{2};
    PegFont m_default{2};
};

// Holds the names given to it, and no bytes: enough for "held" and "missing".
class CNamesFactory : public UIF::IUIFBitmapStreamFactory {
public:
    explicit CNamesFactory(std::set<std::string> names) : m_names(std::move(names)) {}
    UIF::CUIFValueModel* createLanguagesModel() override { return nullptr; }
    UIF::CUIFValueModel* createThemesModel() override { return nullptr; }
    UIF::CUIFValueModel* createTexturesModel() override { return nullptr; }
    const std::uint8_t* loadBytes(const char* /*name*/, std::uint32_t& size) override
    {
        size = 0;
        return nullptr;
    }
    std::unique_ptr<UIF::CUIFStreamedBitmapProvider::IStreamReader> openReader(const char* /*name*/) override
    {
        return nullptr;
    }
    bool exists(const char* name) override { return m_names.count(name) != 0; }
    void reload(const char* /*name*/) override {}

private:
    std::set<std::string> m_names;
};

using testsupport::withoutVerdict;

class LooksFixture : public widgettest::WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        UIF::setBitmapStreamFactory(&m_factory);
    }
    void TearDown() override
    {
        UIF::setBitmapStreamFactory(nullptr);
        WidgetFixture::TearDown();
    }

    CGroupFonts m_fonts;
    CNamesFactory m_factory{{"BUTTONPATTERNPERSONALCOMBIDIMMED", "BUTTONPANELCOLORWHEELDEGREENORMAL"}};
};

}  // namespace lookstest
