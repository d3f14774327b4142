// A widget fixture with a resource factory that serves help pages from memory and records the scripts it is asked
// to run.
#pragma once

#include "WidgetFixture.h"

#include "../uifw/CTestBitmapFactory.h"
#include "CLockedTraceRecorder.h"

#include "OSSLinux/COSServiceMGR.h"
#include "TCSI/Trace.h"

#include "UIF/CUIFHTMLPanel.h"
#include "UIF/IUIFBitmapStreamFactory.h"
#include "support/FileBytes.h"

#include <map>
#include <string>
#include <vector>

namespace widgettest {

class CHtmlPages : public uifwtest::CTestBitmapFactory {
public:
    UIF::IUIFTextProvider* streamForName(const char* page) override
    {
        asked.emplace_back(page);
        const auto it = pages.find(page);
        return it == pages.end() ? nullptr : new UIF::CUIFSimpleTextProvider(it->second.c_str(), true);
    }
    void runScript(const char* name) override { scripts.emplace_back(name); }
    UIF::CUIFValueModel* parameterModel(const char* name) override
    {
        const auto it = parameters.find(name);
        return it == parameters.end() ? nullptr : it->second;
    }

    std::map<std::string, std::string> pages;
    std::map<std::string, UIF::CUIFValueModel*> parameters;
    std::vector<std::string> asked;
    std::vector<std::string> scripts;
};

// The shipped help page of that file name, as the program's data directory has it.
inline std::string shippedPage(const std::string& name)
{
    return testsupport::readFile(std::string(VXK_APPDATA_SOURCE_DIR) + "/PC_CARD/AppData/" + name);
}

class HtmlPagesFixture : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        m_previousTrace = TCSI::getTraceController();
        TCSI::setTraceController(&m_trace);
        m_previousFactory = UIF::bitmapStreamFactory();
        UIF::setBitmapStreamFactory(&m_pages);
    }
    void TearDown() override
    {
        WidgetFixture::TearDown();
        UIF::setBitmapStreamFactory(m_previousFactory);
        TCSI::setTraceController(m_previousTrace);
        EXPECT_TRUE(m_trace.getAssertions().empty());
    }

    // A panel of `width` x `height` at (x, y) on the screen showing `text` as page "t.htm".
    UIF::CUIFHTMLPanel* showPage(const std::string& text, int x = 0, int y = 0, int width = 480, int height = 272)
    {
        m_pages.pages["t.htm"] = text;
        auto* panel = new UIF::CUIFHTMLPanel(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                             static_cast<std::int16_t>(width), static_cast<std::int16_t>(height));
        panel->addVisualAspect(makeAspect(0, UIF::CUIFColor(255, 255, 255, 0), 0));
        panel->loadPage("t.htm", true);
        return show(panel);
    }

    // Trace lines are counted pointers: they need the OS services.
    OSSLinux::COSServiceMGR m_services;
    paramstest::CLockedTraceRecorder m_trace;
    TCSI::ITraceController* m_previousTrace{nullptr};
    CHtmlPages m_pages;
    UIF::IUIFBitmapStreamFactory* m_previousFactory{nullptr};
};

}  // namespace widgettest
