// The exceptions pop-up: the pending exceptions two at a time with OK and paging, and the recent trace records on a yellow second card.
#pragma once

#include "UICUtil/IUIWinExceptions.h"

#include <cstdint>

namespace UIF {
class CUIFPanel;
class CUIFValueModel;
class CUIFWidget;
}  // namespace UIF

namespace UICUtil {
class CUIModelExceptions;
}

namespace UIM43 {

// Made by the main application over its exceptions model; the tree is built
// anew on every opening, on card 0.
class CUIWinExceptions : public UICUtil::IUIWinExceptions {
public:
    static constexpr std::int16_t kWidth = 480;
    static constexpr std::int16_t kHeight = 272;
    static constexpr std::int32_t kExceptionRows = 2;
    static constexpr std::int32_t kTraceRows = 6;

    explicit CUIWinExceptions(UICUtil::CUIModelExceptions* model);

protected:
    UIF::CUIFWidget* createWindow() override;

private:
    UIF::CUIFPanel* createExceptionCard(UIF::CUIFValueModel* cards);
    UIF::CUIFPanel* createTraceCard(UIF::CUIFValueModel* cards);

    UICUtil::CUIModelExceptions* m_exceptions;
};

}  // namespace UIM43
