// The list model of the embroidery advisor's screens: its value is the index of the chosen entry among the advisor items it shows.
#pragma once

#include "UICEby/CUICEbyGenericValue.h"

#include "UIF/CUIFValueModel.h"

namespace UICEby {

class CUICEbyStitchAdvisorBreadCrumbProxy;
class IUICEbyStitchAdvisorAction;

// The value is -1 until an entry is chosen. A value that is not the index of
// an item is ignored. The items are held (counted) while the list shows them;
// the action is not owned and may be null. Window thread only.
class CUICEbyStitchAdvisorGenericList : public UIF::CUIFValueModel {
public:
    explicit CUICEbyStitchAdvisorGenericList(IUICEbyStitchAdvisorAction* action);
    ~CUICEbyStitchAdvisorGenericList() override;

    // Made (and held) on the first call; follows the chosen entry's bread crumb from then on.
    CUICEbyStitchAdvisorBreadCrumbProxy* getBreadCrumbProxy();
    float maximum() override { return static_cast<float>(m_items.size()) - 1.0f; }
    UIF::CUIFPresentationModel* itemModel(float index) override { return getItem(index); }
    float value() override { return m_value; }
    // Stores the value, tells the action of the entry, points the bread-crumb
    // proxy at the entry's bread crumb and notifies.
    void setValue(float value) override;

    // Null below 0 and from the item count on.
    CUICEbyGenericValue* getItem(float index) const;
    // The list shows `items` and notifies; its value stays.
    void setItems(GenericValues items);
    std::size_t itemCount() const { return m_items.size(); }

private:
    // The index of `value` among the items, or -1.
    std::int32_t indexOf(float value) const;
    void releaseItems();

    float m_value{-1.0f};
    CUICEbyStitchAdvisorBreadCrumbProxy* m_breadCrumbProxy{nullptr};
    GenericValues m_items;
    IUICEbyStitchAdvisorAction* m_action;
};

}  // namespace UICEby
