// The window back-end without a display: keeps nothing on screen and never has input.
#pragma once

#include "window/IWindowBackend.h"

class CHeadlessWindow : public IWindowBackend {
public:
    bool isHeadless() const override { return true; }
    bool open(const SWindowRequest& request, std::string& error) override;
    void present(const PegColor* pixels, int stride, const PegRect& area) override;
    bool poll(SWindowEvent& event) override;
    // The headless loop waits in the framework instead; this returns at once.
    void waitForInput() override {}
    void wake() override {}
    bool getPosition(int& x, int& y) const override;

private:
    SWindowRequest m_request;
};
