// What the windows of the screen areas share: the owning sub-application, required at construction, and the root widget with the shared close.
#pragma once

#include "UIM43/shared/CUIWinRoot.h"

#include "OSSI/Assert.h"

#include <cstdint>
#include <type_traits>

namespace UIM43 {

// A window base made over its screens' application names it as `App`.
template <typename Base, typename SubApp>
concept MadeOverSubApp = requires
{
    typename Base::App;
}
&&std::is_convertible_v<SubApp*, typename Base::App*>;

// `Base` is the window base of the area's screens; `SubApp` the screen area.
// A null sub-application is an assertion with the window's `source` and `line`.
// A base that is made over its sub-application gets it.
template <typename Base, typename SubApp> class CUISubAppWindow : public Base {
public:
    CUISubAppWindow(SubApp* subApp, const char* source, std::int32_t line) requires MadeOverSubApp<Base, SubApp>
        : Base(subApp), m_subApp(subApp)
    {
        VXK_CHECK(subApp != nullptr, source, line);
    }
    CUISubAppWindow(SubApp* subApp, const char* source, std::int32_t line) requires(!MadeOverSubApp<Base, SubApp>)
        : m_subApp(subApp)
    {
        VXK_CHECK(subApp != nullptr, source, line);
    }

    void close() override { m_root.close(); }
    bool isOpen() const { return m_root.exists(); }
    PegThing* root() const { return m_root.root(); }
    SubApp* subApp() const { return m_subApp; }

protected:
    CUIWinRoot m_root;

private:
    SubApp* m_subApp;
};

}  // namespace UIM43
