#pragma once
// The kinds of end treatment. Each sets its kind code, cut type and named sizes
// (defaults from the project's beam-end settings at construction) and clones
// itself; none adds data.
#include <memory>

#include "model/walls/beam_end.h"

namespace logic_model {

// "Без подрезки": kind 0, no sizes.
class DefaultBeamEnd : public BeamEnd {
public:
    DefaultBeamEnd();
    std::unique_ptr<BeamEnd> clone() const override;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("BeamEnd", boost::serialization::base_object<BeamEnd>(*this));
    }
};

// "Скос": kind 1, "Ширина" and "Высота".
class SlantBeamEnd : public BeamEnd {
public:
    SlantBeamEnd();
    std::unique_ptr<BeamEnd> clone() const override;

    double getWidth() const { return valueAt(0); }
    void setWidth(double value) { setValueAt(0, value); }
    double getHeight() const { return valueAt(1); }
    void setHeight(double value) { setValueAt(1, value); }

protected:
    // For the step end: the same sizes under another kind.
    SlantBeamEnd(int kind, double width, double height);

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("BeamEnd", boost::serialization::base_object<BeamEnd>(*this));
    }
};

// "Прямой вырез": kind 2, "Ширина" and "Высота".
class StepBeamEnd : public SlantBeamEnd {
public:
    StepBeamEnd();
    std::unique_ptr<BeamEnd> clone() const override;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("SlantBeamEnd", boost::serialization::base_object<SlantBeamEnd>(*this));
    }
};

// "Вырез по дуге": kind 3, "Радиус".
class ArcBeamEnd : public BeamEnd {
public:
    ArcBeamEnd();
    std::unique_ptr<BeamEnd> clone() const override;

    double getRadius() const { return valueAt(0); }
    void setRadius(double value) { setValueAt(0, value); }

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("BeamEnd", boost::serialization::base_object<BeamEnd>(*this));
    }
};

// "Прямой паз" (kind 4, the default) or "Прямой шип" (kind 5): "Ширина", "Глубина".
class RectBeamEnd : public BeamEnd {
public:
    RectBeamEnd();
    // 4 or 5; any other value gives 4.
    explicit RectBeamEnd(int kind);
    std::unique_ptr<BeamEnd> clone() const override;

    double getWidth() const { return valueAt(0); }
    void setWidth(double value) { setValueAt(0, value); }
    double getDepth() const { return valueAt(1); }
    void setDepth(double value) { setValueAt(1, value); }

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("BeamEnd", boost::serialization::base_object<BeamEnd>(*this));
    }
};

// "Трапеция паз" (kind 6, the default) or "Трапеция шип" (kind 7): the dovetail;
// "Глубина", "Ширина скоса", "Ширина шейки".
class MartinTailBeamEnd : public BeamEnd {
public:
    MartinTailBeamEnd();
    // 6 or 7; any other value gives 6.
    explicit MartinTailBeamEnd(int kind);
    std::unique_ptr<BeamEnd> clone() const override;

    double getDepth() const { return valueAt(0); }
    void setDepth(double value) { setValueAt(0, value); }
    double getBevelWidth() const { return valueAt(1); }
    void setBevelWidth(double value) { setValueAt(1, value); }
    double getNeckWidth() const { return valueAt(2); }
    void setNeckWidth(double value) { setValueAt(2, value); }

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("BeamEnd", boost::serialization::base_object<BeamEnd>(*this));
    }
};

// A new end of the kind code (0-7) with its default sizes; null for 8 (plain)
// and any other code.
std::unique_ptr<BeamEnd> makeBeamEnd(int kind);

}  // namespace logic_model

BOOST_CLASS_EXPORT_KEY(logic_model::DefaultBeamEnd)
BOOST_CLASS_EXPORT_KEY(logic_model::SlantBeamEnd)
BOOST_CLASS_EXPORT_KEY(logic_model::StepBeamEnd)
BOOST_CLASS_EXPORT_KEY(logic_model::ArcBeamEnd)
BOOST_CLASS_EXPORT_KEY(logic_model::RectBeamEnd)
BOOST_CLASS_EXPORT_KEY(logic_model::MartinTailBeamEnd)
