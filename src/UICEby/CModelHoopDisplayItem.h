// One hoop of the hoop list as a button: its picture, its name and size, and the hoop's variants per presser foot.
#pragma once

#include "UIF/CUIFValueModel.h"

#include "PARI/CMsgPARParameterChanged.h"

#include <cstdint>
#include <map>
#include <string>

namespace HGD {
class CHoop;
class CHoopMgr;
}  // namespace HGD

namespace UIF {
class CUIFSimpleTextProvider;
class CUIFStreamedBitmapProvider;
}  // namespace UIF

namespace UICEby {

// Made by the hoop model on the window thread, one per hoop name; its
// parameter receiver listens there to 833 "EBY_SCALE_UNIT", whose change
// rebuilds the text at the next request. The hoops are the hoop manager's
// and are not owned.
class CModelHoopDisplayItem : public UIF::CUIFValueModel,
                              public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    static constexpr std::int32_t kParamScaleUnit = 833;
    // Text: the name only, or the name with the size below it.
    static constexpr std::int32_t kDisplayName = 0;
    static constexpr std::int32_t kDisplayNameAndSize = 1;

    // Without a hoop the item has no name, size or picture.
    CModelHoopDisplayItem(std::int32_t index, HGD::CHoop* hoop, HGD::CHoopMgr* manager);
    ~CModelHoopDisplayItem() override;
    CModelHoopDisplayItem(const CModelHoopDisplayItem&) = delete;
    CModelHoopDisplayItem& operator=(const CModelHoopDisplayItem&) = delete;

    // When `hoop` has the item's name, adds it for each of its presser feet
    // that has no variant yet; answers whether the names matched.
    bool registerVariants(HGD::CHoop* hoop);
    // The variant of the presser foot, looked up in the hoop manager (and
    // kept) when there is none yet; null when there is no such hoop.
    HGD::CHoop* getHoopForPresserFoot(const std::string& presserFootName);
    std::string getName() const { return m_name; }
    std::int32_t getIndex() const { return m_index; }
    std::int16_t getWidth() const { return m_width; }
    std::int16_t getHeight() const { return m_height; }
    void setDisplayMode(std::int32_t mode);

    UIF::IUIFBitmapProvider* bitmapProvider() override;
    UIF::IUIFTextProvider* textProvider() override;
    const char* helpPage() override { return m_help.c_str(); }
    bool isPressed() override { return m_pressed != 0; }
    bool isSelected() override { return m_selected != 0; }
    bool isEnabled() override { return true; }
    bool isVisible() override { return true; }
    // Store and notify on a change.
    void setPressed(bool pressed) override;
    void setSelected(bool selected) override;
    float value() override { return static_cast<float>(m_index); }

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;

private:
    void dropText();
    static bool showsInches();

    std::int32_t m_displayMode{kDisplayNameAndSize};
    std::string m_help;
    std::string m_name;
    std::int16_t m_width{0};
    std::int16_t m_height{0};
    std::map<std::string, HGD::CHoop*> m_variants;
    std::uint8_t m_pressed{0};
    std::uint8_t m_selected{0};
    std::int32_t m_index{0};
    UIF::CUIFSimpleTextProvider* m_text{nullptr};
    UIF::CUIFStreamedBitmapProvider* m_picture{nullptr};
    HGD::CHoopMgr* m_manager{nullptr};
};

}  // namespace UICEby
