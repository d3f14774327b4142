// A stop layer of a design: its thread, the keyword scan of its texts, and its list of stitch coordinates.
#pragma once

#include "UEPExp/CStitchCoord.h"
#include "UEPI/IStopLayer.h"
#include "UEPI/IThreadData.h"

#include <cstdint>
#include <string>

namespace UEPExp {

class CStopLayer : public UEPI::IStopLayer, public UEPI::IThreadData {
public:
    // Appends points to a layer in constant time: it finds the layer's last
    // point once, when it is made. Valid while nothing else changes the list.
    class CAppender {
    public:
        explicit CAppender(CStopLayer& layer);
        // Appends to `layer` from now on.
        void moveTo(CStopLayer& layer);
        // Links `point` behind the last one. A null point (the pool refused
        // it) is refused with an Error line and changes nothing: false.
        bool append(CStitchCoord* point);
        CStitchCoord* getLast() const { return m_last; }

    private:
        CStopLayer* m_layer{nullptr};
        CStitchCoord* m_last{nullptr};
    };

    CStopLayer() = default;
    ~CStopLayer() override;

    // Deletes `first` and every layer after it.
    static void deleteList(CStopLayer* first);
    CStopLayer(const CStopLayer&) = delete;
    CStopLayer& operator=(const CStopLayer&) = delete;

    // IDesignElement and IStopLayer
    // Gives every point back to the pool.
    void clear() override;
    void getExtent(UEPI::CDesignExtent& extent, bool stitchesOnly) override;
    // Over this layer's own points only.
    UEPI::CIteratorAccess<UEPI::IStitchIterator*> getStitchIterator() override;
    std::int32_t getCutNumber() const override;
    std::int32_t getLayerType() const override { return m_layerType; }
    UEPI::IThreadData* getThreadData() override { return this; }
    bool isStoneLayer() const override { return m_layerType >= 6 && m_layerType <= 9; }
    bool isType0Or20() const override { return m_layerType == 0 || m_layerType == 20; }
    bool isType0Or20Or23() const override { return isType0Or20() || m_layerType == 23; }

    // IThreadData
    std::uint8_t getBlue() const override { return m_blue; }
    std::uint8_t getGreen() const override { return m_green; }
    std::uint8_t getRed() const override { return m_red; }
    const char* getText1() const override { return m_threadName.c_str(); }
    const char* getText2() const override { return m_threadNumber.c_str(); }
    const char* getText3() const override { return m_thirdText.c_str(); }
    void setBlue(std::uint8_t value) override { m_blue = value; }
    void setGreen(std::uint8_t value) override { m_green = value; }
    void setRed(std::uint8_t value) override { m_red = value; }
    // The name and the third text run the keyword scan once stored; null stores an empty text.
    void setText1(const char* text) override;
    void setText2(const char* text) override;
    void setText3(const char* text) override;

    // A new layer with this thread and a copy of every point; null (and
    // nothing left over) when a point cannot be copied.
    CStopLayer* copy() const;
    // A new layer with this thread and no points.
    CStopLayer* copyThread() const;
    // Colour, name and number equal; the third text is not compared.
    bool isSameThread(const CStopLayer* other) const;
    std::int32_t getPointCount() const;
    // At least one stitch: a point of kind 0, or of kind 4 or 5 (a stitch the thread is cut after).
    bool hasStitch() const;

    CStopLayer* getNext() const { return m_next; }
    void setNext(CStopLayer* next) { m_next = next; }
    CStitchCoord* getFirstPoint() const { return m_firstPoint; }
    void setFirstPoint(CStitchCoord* point) { m_firstPoint = point; }
    // The head of the point list, for the iterators that relink it.
    CStitchCoord*& firstPointSlot() { return m_firstPoint; }
    CStitchCoord* findLastPoint() const;

private:
    void scanKeywords();
    bool scanCutNumber();

    CStopLayer* m_next{nullptr};
    std::uint8_t m_blue{0};
    std::uint8_t m_green{0};
    std::uint8_t m_red{0};
    std::string m_threadName{"Default"};
    std::string m_threadNumber;
    std::string m_thirdText;
    CStitchCoord* m_firstPoint{nullptr};
    std::int32_t m_layerType{0};
};

}  // namespace UEPExp
