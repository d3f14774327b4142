// The thread charts of the embroidery screens: the choice of chart among the members of "EmbroideryThreadCharts.zip", the list of the chosen chart's threads, a thread given to the selected stop layer by touch or by its typed number, and every stop layer mapped to the nearest thread.
#pragma once

#include "UICEby/IUIEbyDesignCB.h"

#include "UEPI/IThreadData.h"
#include "UICI/IUIAction.h"
#include "UICI/IUIBehavior.h"
#include "UICUtil/CUIModelText.h"
#include "UIF/CUIFModel.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace FSAI {
class IReader;
}

namespace UEPI {
class IStopLayer;
}

namespace UIF {
class CUIFSimpleTextProvider;
}

namespace UICUtil {
class CUIModelFileContainer;
}

namespace UICEby {

class CUICEbyCombinedDesign;

// Owned by the embroidery application, used on the window thread. From
// `isReady` to `terminate` it holds the chart container, the thread list
// and a reference to the combined design (the list observes it until it
// goes).
class CUICEbyThreadBrand : public UICI::IUIBehavior, public UIF::CUIFModelCB {
public:
    class CThreadList;

    static constexpr const char* kSource = "CUICEbyThreadBrand";
    static constexpr const char* kArchiveName = "EmbroideryThreadCharts.zip";
    // The charts by the stop layers they serve: paint layers (type 5),
    // stone layers (6 to 9), every other layer.
    static constexpr const char* kThreadPattern = "*.tch";
    static constexpr const char* kPaintPattern = "*.pch";
    static constexpr const char* kStonePattern = "*.sch";

    explicit CUICEbyThreadBrand(CUICEbyCombinedDesign* design);
    ~CUICEbyThreadBrand() override;

    // The chart container over the archive's "*.tch" members and the list,
    // loaded with the first chart; then the sub-things.
    bool isReady() override;
    // Lets the list, the container and the design go; then the sub-things.
    void terminate() override;
    bool attachThread(OMThread* thread) override;
    void start() override;

    // Another chart chosen: the list loads it.
    void modelChanged() override;

    CUICEbyCombinedDesign* combinedDesign() const { return m_design; }
    // Null before `isReady` and after `terminate`.
    UICUtil::CUIModelFileContainer* chartContainer() const { return m_charts; }
    CThreadList* threadList() const { return m_list; }

    // The look of the threads' rows on the embroidery screen: set once for
    // the process by the embroidery area.
    static void setEmbroideryLook(bool on) { s_embroideryLook = on; }
    static bool isEmbroideryLook() { return s_embroideryLook; }

private:
    void release();

    CUICEbyCombinedDesign* m_design;
    bool m_holdsDesign{false};
    UICUtil::CUIModelFileContainer* m_charts{nullptr};
    CThreadList* m_list{nullptr};
    static bool s_embroideryLook;
};

// The threads of the chosen chart, in file order; its value is the index of
// the selected thread (-1 none), a list widget's rows are the threads.
class CUICEbyThreadBrand::CThreadList : public UIF::CUIFValueModel,
                                        public IUIEbyDesignCB,
                                        public UICUtil::CUIModelText::ITextCB {
public:
    class CThread;
    class CActionMapAllDesignStopLayers;

    // The two ways of measuring how near a thread is to a colour.
    enum class EMetric : std::uint8_t { kWeightedRgb, kCie76 };
    static constexpr std::int32_t kColorSettingId = 821;

    // `brand` is required (assertion "CUICEbyThreadBrand").
    explicit CThreadList(CUICEbyThreadBrand* brand);
    ~CThreadList() override;

    float value() override { return static_cast<float>(m_selected); }
    float minimum() override { return 0.0f; }
    float maximum() override { return static_cast<float>(m_threads.size()) - 1.0f; }
    float defaultValue() override { return 0.0f; }
    bool isSelected() override { return m_selected >= 0; }
    UIF::CUIFPresentationModel* itemModel(float index) override;
    // Selects thread `index` and gives it to the selected stop layer,
    // recorded for undo.
    void setValue(float value) override;

    // A typed number selects the first thread of that number (none when
    // no thread has it); the stop layer keeps its thread.
    void onTextNotification4(float value) override;
    // Another stop layer selected: its thread is looked up, in the chart
    // of its kind and name.
    void onStopLayerChanged(std::int32_t oldLayer, std::int32_t newLayer) override;

    // Reads a chart (null: keeps the threads), then looks up the selected
    // stop layer's thread. `source` names the chart in warnings.
    void load(FSAI::IReader* reader, const std::string& source = std::string());
    // Selects the selected stop layer's thread; with `reload` it first
    // chooses the chart of the layer's kind and name.
    void selectCurrentLayerThread(bool reload);
    // Gives every stop layer of the selected layer's kind the nearest
    // thread of the list (not recorded for undo).
    void mapAllStopLayers();
    CActionMapAllDesignStopLayers* createActionMapAllDesignStopLayers();

    // The text the user types a thread number into; held by the list.
    UICUtil::CUIModelText* numberEntry() const { return m_numberEntry; }
    std::size_t threadCount() const { return m_threads.size(); }
    CThread* threadAt(std::size_t index) const { return index < m_threads.size() ? m_threads[index] : nullptr; }
    std::int32_t selectedIndex() const { return m_selected; }
    const char* getClassName() const { return "CThreadList"; }

    // The metric by "EBY_COLOR_SETTING": CIE76 for 1, else weighted RGB.
    static EMetric currentMetric();
    // The distance of two colours (red, green, blue) by `metric`; the
    // weighted RGB one without its square root.
    static double distance(EMetric metric, std::int32_t r1, std::int32_t g1, std::int32_t b1, std::int32_t r2,
                           std::int32_t g2, std::int32_t b2);

private:
    void clearThreads();
    void notify() { notifyObservers(); }
    CUICEbyCombinedDesign* design() const;

    CUICEbyThreadBrand* m_brand;
    CUICEbyCombinedDesign* m_observed{nullptr};
    std::int32_t m_selected{-1};
    std::vector<CThread*> m_threads;
    UICUtil::CUIModelText* m_numberEntry{nullptr};
};

// One thread of a chart: its colour, chart name, number and colour name;
// its row shows "<number>. <name>" beside a swatch of its colour.
class CUICEbyThreadBrand::CThreadList::CThread : public UIF::CUIFDefaultPresentationModel, public UEPI::IThreadData {
public:
    CThread() = default;
    ~CThread() override;

    std::uint8_t getBlue() const override { return m_blue; }
    std::uint8_t getGreen() const override { return m_green; }
    std::uint8_t getRed() const override { return m_red; }
    const char* getText1() const override { return m_chart.c_str(); }
    const char* getText2() const override { return m_number.c_str(); }
    const char* getText3() const override { return m_name.c_str(); }
    void setBlue(std::uint8_t value) override;
    void setGreen(std::uint8_t value) override;
    void setRed(std::uint8_t value) override;
    void setText1(const char* text) override;
    void setText2(const char* text) override;
    void setText3(const char* text) override;

    UIF::IUIFTextProvider* textProvider() override;
    // A new swatch of the thread's colour on every call (held until the next).
    UIF::IUIFBitmapProvider* bitmapProvider() override;
    // On the embroidery screen: the row's text white on a dark thread
    // (red + green + blue up to 450), else black.
    void setAuxiliaryState(UIF::CUIFWidget* widget) override;

private:
    std::uint8_t m_blue{0};
    std::uint8_t m_green{0};
    std::uint8_t m_red{0};
    std::string m_chart;
    std::string m_number;
    std::string m_name;
    std::string m_rowText;
    UIF::CUIFSimpleTextProvider* m_text{nullptr};
    UIF::IUIFBitmapProvider* m_swatch{nullptr};
};

// Maps every stop layer to its nearest thread.
class CUICEbyThreadBrand::CThreadList::CActionMapAllDesignStopLayers : public UICI::IUIAction {
public:
    // `list` is required (assertion "CUICEbyThreadBrand"); it is held.
    explicit CActionMapAllDesignStopLayers(CThreadList* list);
    ~CActionMapAllDesignStopLayers() override;
    void run(float context) override;

private:
    CThreadList* m_list;
};

}  // namespace UICEby
