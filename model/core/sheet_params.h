#pragma once

#include "model/core/serialization_support.h"

namespace logic_model {
namespace report {

// Factors for the annotation texts of the drawing reports (1.0 = 100 %).
struct TextScales {
    double dimensions = 1.0;
    double labels = 1.0;
    double verticalScales = 1.0;
    double axisMarks = 1.0;

    bool operator==(const TextScales& other) const;
    bool operator!=(const TextScales& other) const { return !(*this == other); }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/) {
        using boost::serialization::make_nvp;
        ar& make_nvp("dimensions", dimensions);
        ar& make_nvp("labels", labels);
        ar& make_nvp("verticalScales", verticalScales);
        ar& make_nvp("axisMarks", axisMarks);
    }
};

// The paper of a report. Lengths are sheet units of 0.01 mm; the origin is the
// paper's top-left corner with y growing downwards, so the top margin is the edge
// at y = 0 and the bottom margin the one where the title block stands.
class SheetParams {
public:
    // The formats of ГОСТ 2.301; codes 0 and 1 as they always were stored.
    enum PaperFormat { Custom = -1, A4 = 0, A3 = 1, A2 = 2, A1 = 3, A0 = 4 };
    enum Orientation { Portrait = 0, Landscape = 1 };

    int getPaperFormat() const { return paperFormat_; }
    void setPaperFormat(int format) { paperFormat_ = format; }
    // The custom paper in portrait position.
    void setCustomPaperSize(double height, double width) {
        customHeight_ = height;
        customWidth_ = width;
    }
    int getOrientation() const { return orientation_; }
    void setOrientation(int orientation) { orientation_ = orientation; }

    double getMarginLeft() const { return marginLeft_; }
    double getMarginTop() const { return marginTop_; }
    double getMarginRight() const { return marginRight_; }
    double getMarginBottom() const { return marginBottom_; }
    void setMargins(double left, double top, double right, double bottom);

    int getHorizontalAlignment() const { return horizontalAlignment_; }
    int getVerticalAlignment() const { return verticalAlignment_; }
    void setAlignment(int horizontal, int vertical) {
        horizontalAlignment_ = horizontal;
        verticalAlignment_ = vertical;
    }

    const TextScales& getTextScales() const { return textScales_; }
    void setTextScales(const TextScales& scales) { textScales_ = scales; }

    // Paper size after orientation: landscape swaps the portrait width and height.
    // A format code outside the table is taken as A4.
    double getPaperWidth() const;
    double getPaperHeight() const;

    bool getApplyToAllReports() const { return applyToAllReports_ != 0; }
    void setApplyToAllReports(bool apply) { applyToAllReports_ = apply ? 1 : 0; }

    bool operator==(const SheetParams& other) const;
    bool operator!=(const SheetParams& other) const { return !(*this == other); }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/) {
        using boost::serialization::make_nvp;
        ar& make_nvp("applyToAllReports", applyToAllReports_);
        ar& make_nvp("paperFormat", paperFormat_);
        ar& make_nvp("customHeight", customHeight_);
        ar& make_nvp("customWidth", customWidth_);
        ar& make_nvp("orientation", orientation_);
        ar& make_nvp("marginLeft", marginLeft_);
        ar& make_nvp("marginTop", marginTop_);
        ar& make_nvp("marginRight", marginRight_);
        ar& make_nvp("marginBottom", marginBottom_);
        ar& make_nvp("horizontalAlignment", horizontalAlignment_);
        ar& make_nvp("verticalAlignment", verticalAlignment_);
        ar& make_nvp("textScales", textScales_);
    }

private:
    // Portrait size of the current format.
    double portraitWidth() const;
    double portraitHeight() const;

    // Set to 1 when the user confirms the sheet dialog; the rebuild of all
    // reports then keeps the project's default sheet.
    unsigned char applyToAllReports_ = 0;
    int paperFormat_ = A4;
    double customHeight_ = 0.0;
    double customWidth_ = 0.0;
    int orientation_ = Portrait;
    double marginLeft_ = 2000.0;
    double marginTop_ = 500.0;
    double marginRight_ = 500.0;
    double marginBottom_ = 500.0;
    int horizontalAlignment_ = 0;  // 0 left, 1 centre, 2 right
    int verticalAlignment_ = 0;    // 0 top, 1 centre, 2 bottom
    TextScales textScales_;
};

}  // namespace report
}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::report::TextScales, 0)
BOOST_CLASS_VERSION(logic_model::report::SheetParams, 0)
