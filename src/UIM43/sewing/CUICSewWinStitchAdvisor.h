// The sewing advisor window: the fabric page, the technique page with the recommendations and their help pages, built over the advisor model.
#pragma once

#include "UICSew/IUICSewWinStitchAdvisor.h"

#include <cstdint>

namespace UIF {
class CUIFCardDeck;
class CUIFPanel;
class CUIFValueModel;
class CUIFWidget;
}  // namespace UIF

namespace UIM43 {

class CUICSewWinStitchAdvisor : public UICSew::IUICSewWinStitchAdvisor {
public:
    // Made by the sewing area when it is entered and registered as the one
    // factory; each request opens (or closes) the window through a
    // temporary adapter.
    class CFactory : public UICSew::IUICSewWinStitchAdvisor::IFactory {
    public:
        void createWindow(UICSew::CUICSewStitchAdvisor* model) override;
    };

    // Knobs 1 and 2 scroll a help page: degrees per range of the scroll model.
    static constexpr float kKnobDegreesPerRange = 720.0f;
    // Detail cards of the technique page: 0 the overview, 1 to 6 help pages.
    static constexpr std::int32_t kDetailCards = 7;

    explicit CUICSewWinStitchAdvisor(UICSew::CUICSewStitchAdvisor* model) : IUICSewWinStitchAdvisor(model) {}

protected:
    UIF::CUIFWidget* createWindow() override;

private:
    UIF::CUIFPanel* createFabricPage();
    UIF::CUIFPanel* createTechniquePage();
    UIF::CUIFPanel* createOverview(UIF::CUIFValueModel* detail);
    UIF::CUIFPanel* createRecommendations(UIF::CUIFValueModel* detail);
    UIF::CUIFPanel* createHelpCard(UIF::CUIFValueModel* detail, std::int32_t parameterId);
    UIF::CUIFCardDeck* createFabricIcons();
};

}  // namespace UIM43
