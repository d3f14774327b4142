// Stand-in of the embroidery screens' controller until the controller itself comes: its construction, its place in the life cycle and the few operations the embroidery application calls, which here only count their calls.
#pragma once

#include "UICUtil/CThingReference.h"
#include "UICUtil/ICatalogCB.h"

#include "UICI/IUIBehavior.h"
#include "UIF/CUIFValueModel.h"
#include "OSSI/Assert.h"

#include <cstdint>

class OMThread;

namespace UICEby {

class CUICEbyCombinedDesign;
class CUICEbyDrawer;
class CUICEbyEndlessEby;
class CUICEbyModelHoop;

// Made by the embroidery application, registered as its thing and attached
// to its catalog as the catalog's callback. Holds a reference to itself from
// its build step to its end (its value model's last release deletes it).
class CUICEbyControl : public UICI::IUIBehavior, public UICUtil::ICatalogCB, public UIF::CUIFValueModel {
public:
    static constexpr const char* kSource = "CUICEbyControl";
    static constexpr std::int32_t kAssertNoDesign = 1;
    static constexpr std::int32_t kAssertNoHoop = 2;
    static constexpr std::int32_t kAssertNoEndless = 3;

    // The three objects are required (each missing one asserts).
    CUICEbyControl(CUICEbyCombinedDesign* design, CUICEbyModelHoop* hoop, CUICEbyEndlessEby* endless, OMThread* thread)
        : m_design(design), m_hoop(hoop), m_endless(endless), m_thread(thread)
    {
        VXK_CHECK(design != nullptr, kSource, kAssertNoDesign);
        VXK_CHECK(hoop != nullptr, kSource, kAssertNoHoop);
        VXK_CHECK(endless != nullptr, kSource, kAssertNoEndless);
    }

    void setDrawer(CUICEbyDrawer* drawer) { m_drawer = drawer; }
    void resumeStitchOut() { ++resumeStitchOutCalls; }
    void genSelectTestDesign() { ++selectTestDesignCalls; }
    void openUserDesignFolder() { ++openUserDesignFolderCalls; }

    bool isReady() override
    {
        m_reference.take(*this);
        return UICI::IUIThing::isReady();
    }
    void terminate() override
    {
        UICI::IUIThing::terminate();
        m_reference.give(*this);
    }
    bool attachThread(OMThread* thread) override
    {
        m_thread = thread;
        return true;
    }
    void start() override {}

    void visitEntry(const CEntryRef& /*entry*/) override {}
    void visitFolder(const CFolderRef& /*folder*/) override {}

    CUICEbyCombinedDesign* combinedDesign() const { return m_design; }
    CUICEbyModelHoop* hoopModel() const { return m_hoop; }
    CUICEbyEndlessEby* endlessEby() const { return m_endless; }
    CUICEbyDrawer* drawer() const { return m_drawer; }
    OMThread* thread() const { return m_thread; }

    // What the stand-in was asked to do.
    int resumeStitchOutCalls{0};
    int selectTestDesignCalls{0};
    int openUserDesignFolderCalls{0};

private:
    CUICEbyCombinedDesign* m_design;
    CUICEbyModelHoop* m_hoop;
    CUICEbyEndlessEby* m_endless;
    OMThread* m_thread;
    CUICEbyDrawer* m_drawer{nullptr};
    UICUtil::CThingReference m_reference;
};

}  // namespace UICEby
