#pragma once
// The annotation set that the view builders fill for an editor or a report
// drawing; the annotation part turns it into views.
#include <list>
#include <vector>

#include <boost/shared_ptr.hpp>

namespace View2D {
namespace Service {
class Dimension;
class TextLabel;
class Axis;
class SlabLevel;
class LabelSynchro;
class Segment;
class VertScale;
}  // namespace Service
}  // namespace View2D

namespace model_editor {

struct EditorViewSet {
    std::vector<boost::shared_ptr<View2D::Service::Dimension>> dimensions;
    std::list<boost::shared_ptr<View2D::Service::TextLabel>> textLabels;
    std::list<boost::shared_ptr<View2D::Service::Axis>> axes;
    std::list<boost::shared_ptr<View2D::Service::Axis>> dimensionAxes;
    std::list<boost::shared_ptr<View2D::Service::SlabLevel>> slabLevels;
    std::vector<boost::shared_ptr<View2D::Service::LabelSynchro>> labelSynchros;
    std::list<boost::shared_ptr<View2D::Service::Segment>> segments;
    std::list<boost::shared_ptr<View2D::Service::VertScale>> vertScales;

    void clear()
    {
        dimensions.clear();
        textLabels.clear();
        axes.clear();
        dimensionAxes.clear();
        slabLevels.clear();
        labelSynchros.clear();
        segments.clear();
        vertScales.clear();
    }
};

}  // namespace model_editor
