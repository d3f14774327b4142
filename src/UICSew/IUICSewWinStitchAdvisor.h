// The sewing advisor window's adapter: one open window for the whole program (a second open request closes it), and the one registered factory the sewing screen opens it through.
#pragma once

#include "UICI/IUIWinAdapter.h"
#include "UIF/IUIFActionCB.h"

#include <cstdint>

namespace UIF {
class CUIFWidget;
}

namespace UICSew {

class CUICSewStitchAdvisor;

// Window thread only. Adapters are made for one open request and go right
// after; the open flag and the root widget are kept for the program, so
// closing never needs the adapter that opened the window.
class IUICSewWinStitchAdvisor : public UICI::IUIWinAdapter {
public:
    static constexpr std::int32_t kAssertNoModel = 92;
    static constexpr std::int32_t kAssertNoFactoryToRemove = 117;
    static constexpr std::int32_t kAssertSecondFactory = 153;
    static constexpr std::int32_t kAssertNoFactory = 166;

    // Makes the window over an advisor model.
    class IFactory {
    public:
        virtual ~IFactory() = default;
        virtual void createWindow(CUICSewStitchAdvisor* model) = 0;
    };

    // Closes the open window, whichever adapter opened it.
    class CActionCloseWindow : public UIF::IUIFActionCB {
    public:
        void execute(UIF::CUIFWidget* widget) override;
    };

    // Takes `factory` over; a second one asserts (153) and is deleted.
    static void registerFactory(IFactory* factory);
    // Closes the open window and deletes the registered factory; without one: assertion 117.
    static void removeFactory();
    static IFactory* factory();
    // Through the registered factory; without one: assertion 166, nothing opens.
    static void showWindow(CUICSewStitchAdvisor* model);
    static bool isOpen();
    // The open window's tree, null while closed.
    static UIF::CUIFWidget* openRoot();
    static void closeOpenWindow();

    // A null model asserts (92); the adapter then opens nothing.
    explicit IUICSewWinStitchAdvisor(CUICSewStitchAdvisor* model);
    ~IUICSewWinStitchAdvisor() override;

    // Closes the window when it is open, else builds and shows it full screen.
    void open();
    void close() override;
    CUICSewStitchAdvisor* model() const { return m_model; }

protected:
    // The generated builder: the window's tree, not yet in the kit's tree.
    virtual UIF::CUIFWidget* createWindow() = 0;
    // What every close button runs (count 0, the widget holds it).
    static UIF::IUIFActionCB* createCloseAction() { return new CActionCloseWindow; }

private:
    CUICSewStitchAdvisor* m_model{nullptr};
};

}  // namespace UICSew
