// The description of one embroidery hoop: name, presser feet, size, reference points, outline and drawing aids.
#pragma once

#include "HGD/CHoopEdge.h"
#include "HGD/CLineCollection.h"
#include "HGD/CPoint.h"
#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"

#include <cstdint>
#include <string>
#include <vector>

namespace HGD {

// Serialised as "HoopData"; its object id is the hoop id. Read-only after
// loading. The hoop's factory creates the lines, points and line collections
// of its description; another type name is a stored description the program
// cannot read, reported as an Error line and left out.
class CHoop : public SERI::IComplexType, public SERI::IComplexTypeFactory {
public:
    static constexpr const char* kClassName = "HoopData";
    static constexpr std::int32_t kEdgeScale = 1000;

    explicit CHoop(std::uint16_t hoopId = 0);
    ~CHoop() override;
    CHoop(const CHoop&) = delete;
    CHoop& operator=(const CHoop&) = delete;

    const char* getClassName() const override { return kClassName; }
    // Reads the description, then computes the edge lines.
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_hoopId; }
    void setObjectId(std::uint16_t objectId) override { m_hoopId = objectId; }
    SERI::IComplexType* create(const char* className) override;

    virtual void computeEdgeLines();
    virtual const CPoint& getBobbinChangePoint() const { return m_bobbinChange; }
    virtual const CPoint& getStartPoint() const { return m_startPoint; }
    // The hoop id when the point is inside, else 0.
    virtual std::uint16_t getHoopIdAt(std::int16_t x, std::int16_t y) const;
    virtual std::uint16_t getHoopIdAt(const CPoint& point) const { return getHoopIdAt(point.getX(), point.getY()); }
    virtual CHoop* getSecondLinkedHoop() const { return m_secondLinked; }
    virtual CHoop* getFirstLinkedHoop() const { return m_firstLinked; }
    virtual std::int32_t getVerticalOffset() const { return m_verticalOffset; }
    // The even-odd test on the outline's stored coordinates.
    virtual bool isInside(std::int16_t x, std::int16_t y) const;
    virtual bool isInside(const CPoint& point) const { return isInside(point.getX(), point.getY()); }

    bool isNamed(const std::string& name) const { return m_hoopName == name; }
    std::string getHoopName() const { return m_hoopName; }
    std::string getPathButton() const { return m_pathButton; }
    const std::string& getHelpText() const { return m_helpText; }
    const std::vector<std::string>& getPresserFootNames() const { return m_presserFootNames; }
    bool hasPresserFoot(const std::string& name) const;
    std::uint32_t getHardwareId() const { return m_hardwareId; }
    bool isBasic() const { return m_basic > 0; }
    // Width times height of "Size".
    std::int32_t getArea() const;
    const CPoint& getSize() const { return m_size; }
    const CPoint& getHoopCentre() const { return m_hoopCentre; }
    const CLineCollection& getOutline() const { return m_outline; }
    CLineCollection& getOutline() { return m_outline; }
    const CLineCollection& getGridVertical() const { return m_gridVertical; }
    const CLineCollection& getGridHorizontal() const { return m_gridHorizontal; }
    const CLineCollection& getCrossHair() const { return m_crossHair; }
    const std::vector<CHoopEdge>& getEdges() const { return m_edges; }

    void setFirstLinkedHoop(CHoop* hoop) { m_firstLinked = hoop; }
    void setSecondLinkedHoop(CHoop* hoop) { m_secondLinked = hoop; }
    void setSize(const CPoint& size) { m_size = size; }
    void setVerticalOffset(std::int32_t offset) { m_verticalOffset = offset; }

    void addReference();
    std::int32_t getReferenceCount() const { return m_references; }

protected:
    // The attributes of a hoop, for the three-position hoop that extends them.
    void describeHoop(SERI::ISerContext& context);

private:
    std::uint16_t m_hoopId{0};
    std::int32_t m_references{0};
    std::string m_hoopName;
    std::string m_pathButton;
    std::string m_helpText{"w4981"};
    std::vector<std::string> m_presserFootNames;
    std::uint32_t m_hardwareId{0};
    std::int32_t m_basic{0};
    CPoint m_size;
    std::int32_t m_verticalOffset{0};
    CPoint m_startPoint;
    CPoint m_bobbinChange;
    CPoint m_hoopCentre;
    CLineCollection m_outline;
    CLineCollection m_gridVertical;
    CLineCollection m_gridHorizontal;
    CLineCollection m_crossHair;
    std::vector<CHoopEdge> m_edges;
    CHoop* m_firstLinked{nullptr};
    CHoop* m_secondLinked{nullptr};
};

}  // namespace HGD
