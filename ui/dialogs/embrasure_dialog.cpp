#include "ui/dialogs/embrasure_dialog.h"

#include <algorithm>
#include <cmath>

#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "model/core/floor.h"
#include "model/core/house.h"
#include "model/core/slab.h"
#include "model/walls/cover_beam.h"
#include "platform/surface/notify_user.h"
#include "ui/common/field_number.h"

namespace gui {

namespace {

std::string decimals(double value, int count) {
    // + 0.0 keeps a rounded -0 from showing as "-0".
    return View2D::Service::numberToString(math::round(value, count) + 0.0, count);
}

// The contour size that may be 0: a bevel's width.
const char* const kBevelWidthSymbol = "w1";
// The courses box shows hundredths.
constexpr double kCourseHundredths = 100.0;
// Whole logs kept above or below an opening: one digit.
constexpr int kMostWholeLogs = 9;

// A position line under the fields: the caption, then the value and its
// unit, or the caption alone while there is no value.
std::string liveLine(const std::string& caption, const std::string& value) {
    return value.empty() ? caption : caption + " " + value + " мм.";
}

// Where an opening's near edge (or bottom) may lie so that the whole opening
// stays inside the wall's length (or height), in whole millimetres; at the
// wall's start only, where the opening is larger than the wall.
NumberRange insideWall(double wallSize, double openingSize) {
    return NumberRange(0.0, std::floor(std::max(0.0, wallSize - openingSize)));
}

// Ascending, values within 0.00001 counted once, after a leading 0.
std::vector<double> distinctAfterZero(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::vector<double> distinct{0.0};
    for (double value : values) {
        if (std::fabs(value - distinct.back()) > 0.00001)
            distinct.push_back(value);
    }
    return distinct;
}

}  // namespace

const char* const CEmbrasureDlg::kTitle = "Параметры проема";
const char* const CEmbrasureDlg::kBadContour = "Параметры контура проема заданы неверно";

std::vector<CEmbrasureDlg::SlabLevels> CEmbrasureDlg::slabLevelsOf(const logic_model::House& house) {
    std::vector<SlabLevels> levels;
    for (int i = 0; i < house.getSlabsCount(); ++i) {
        const logic_model::Slab* slab = house.getSlab(i);
        if (!slab)
            continue;
        SlabLevels entry;
        entry.height = slab->getLevel();
        for (int b = 0; b < slab->getCoverBeamsCount(); ++b)
            entry.beamHeights.push_back(slab->getCoverBeam(b)->getHeight());
        for (int f = 0; f < slab->getFloorsCount(); ++f)
            entry.floorThicknesses.push_back(slab->getFloor(f)->getThickness());
        levels.push_back(entry);
    }
    return levels;
}

void CEmbrasureDlg::setup(const View2D::EmbrasureDialogRequest& request, std::vector<SlabLevels> slabs,
                          bool keepDefaultContour) {
    placement_ = request.placement;
    rowHeight_ = request.courseHeight;
    wallLength_ = request.wallLength;
    wallHeight_ = request.wallHeight;
    referencePositions_ = request.axisPositions;
    referenceNames_ = request.axisNames;
    referenceNames_.resize(referencePositions_.size());
    slabs_ = std::move(slabs);
    openingKind = request.kind;
    contour_ = keepDefaultContour ? logic_model::EmbrasureContour() : request.contour;
    contour_.setScale(rowHeight_);
}

void CEmbrasureDlg::initDialog() {
    params_ = contour_.getParams();
    paramSelection_ = -1;
    valueText_.clear();
    valueCoursesText_.clear();
    if (!params_.empty())
        selectParam(0);
    reference_ = 0;
    offsetText_ = decimals(placement_.offset, 0);
    levelBase_ = beam_ = floor_ = 0;
    beamHeights_ = {0.0};
    floorThicknesses_ = {0.0};
    levelText_ = decimals(placement_.level, 0);
    levelInCourses_ = false;
    readLevel();
    updateLevel();
}

std::vector<std::string> CEmbrasureDlg::kindNames() {
    std::vector<std::string> names;
    for (const auto& type : logic_model::EmbrasureContour::contourTypes())
        names.push_back(type->getName());
    return names;
}

bool CEmbrasureDlg::selectKind(int kind) {
    const logic_model::EmbrasureContourType* type = logic_model::EmbrasureContour::contourType(kind);
    if (!type)
        return true;
    if (!leaveValue())
        return false;
    contour_.setKind(kind);
    const int count = type->getParamCount();
    const auto& templates = type->getTemplates();
    params_.resize(count);
    for (int i = 0; i < count && i < static_cast<int>(templates.size()); ++i) {
        params_[i].caption = templates[i].caption;
        params_[i].symbol = templates[i].symbol;
        params_[i].note = templates[i].note;
    }
    if (paramSelection_ >= count)
        paramSelection_ = -1;
    if (paramSelection_ < 0 && count > 0)
        selectParam(0);
    else if (count == 0) {
        valueText_.clear();
        valueCoursesText_.clear();
    }
    return true;
}

std::string CEmbrasureDlg::picturePath() const {
    const logic_model::EmbrasureContourType* type = logic_model::EmbrasureContour::contourType(contour_.getKind());
    return type ? type->getPicture() : std::string();
}

std::vector<std::string> CEmbrasureDlg::paramLines() {
    // The selected size holds the last number its box took; while the box
    // holds text it does not take, the line shows no number at all rather
    // than one the user no longer sees typed.
    const std::vector<NumberField> fields = numberFields();
    const bool typedTaken = fields[valueInCourses_ ? FieldValueCourses : FieldValue].value().has_value();
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < params_.size(); ++i) {
        const logic_model::contur_param& param = params_[i];
        const std::string head = param.caption + " (" + param.symbol + ") =";
        if (static_cast<int>(i) == paramSelection_ && !typedTaken) {
            lines.push_back(head);
            continue;
        }
        const std::string value =
            param.inCourses ? decimals(param.value, 2) + " ряд." : decimals(param.value, 0) + " мм";
        lines.push_back(head + "    " + value);
    }
    return lines;
}

bool CEmbrasureDlg::leaveField(NumberFieldId field) {
    const std::vector<NumberField> fields = numberFields();
    if (field < 0 || field >= FieldCount || refuseBadNumbers({fields[field]}) < 0)
        return true;
    refused_ = field;
    return false;
}

bool CEmbrasureDlg::valueTaken() {
    const NumberField field = numberFields()[valueInCourses_ ? FieldValueCourses : FieldValue];
    return !field.enabled || field.refusal(*field.text).empty();
}

bool CEmbrasureDlg::leaveValue() {
    return leaveField(valueInCourses_ ? FieldValueCourses : FieldValue);
}

bool CEmbrasureDlg::selectParam(int line) {
    if (line < 0 || line >= static_cast<int>(params_.size()))
        return true;
    if (!leaveValue())
        return false;
    paramSelection_ = line;
    valueInCourses_ = false;
    // A size stored in courses is edited in millimetres from here on.
    logic_model::contur_param& param = params_[line];
    const double value = param.inCourses ? param.value * rowHeight_ : param.value;
    valueText_ = decimals(value, 0);
    valueCoursesText_ = rowHeight_ > 0.0 ? decimals(value / rowHeight_, 2) : "0.00";
    return true;
}

void CEmbrasureDlg::storeSelectedValue(double value) {
    if (paramSelection_ < 0 || paramSelection_ >= static_cast<int>(params_.size()))
        return;
    params_[paramSelection_].value = value;
    params_[paramSelection_].inCourses = false;
}

void CEmbrasureDlg::setValueText(const std::string& text) {
    valueText_ = text;
    valueInCourses_ = false;
    const std::optional<double> typed = numberFields()[FieldValue].value();
    if (!typed) {
        // The size keeps its value until the field holds one it can have;
        // the courses show nothing meanwhile.
        valueCoursesText_.clear();
        return;
    }
    const double value = *typed;
    valueCoursesText_ = rowHeight_ > 0.0 ? decimals(value / rowHeight_, 2) : "0.00";
    storeSelectedValue(value);
}

void CEmbrasureDlg::setValueCoursesText(const std::string& text) {
    valueCoursesText_ = text;
    valueInCourses_ = true;
    const std::optional<double> typed = numberFields()[FieldValueCourses].value();
    if (!typed) {
        valueText_.clear();
        return;
    }
    const double value = *typed * rowHeight_;
    valueText_ = decimals(value, 0);
    storeSelectedValue(value);
}

std::vector<std::string> CEmbrasureDlg::referenceTexts() const {
    std::vector<std::string> texts{"Начала стены"};
    texts.insert(texts.end(), referenceNames_.begin(), referenceNames_.end());
    return texts;
}

void CEmbrasureDlg::readOffset() {
    const std::optional<double> typed = numberFields()[FieldOffset].value();
    if (!typed)
        return;  // the opening stays where it was until the field holds an offset
    double offset = *typed;
    if (reference_ > 0 && reference_ <= static_cast<int>(referencePositions_.size()))
        offset += referencePositions_[reference_ - 1];
    placement_.offset = math::round(offset, 0);
}

void CEmbrasureDlg::selectReference(int index) {
    if (index < 0 || index > static_cast<int>(referencePositions_.size()))
        return;
    readOffset();
    reference_ = index;
    // The typed number stays: the opening moves to the new reference.
    readOffset();
}

void CEmbrasureDlg::setOffsetText(const std::string& text) {
    offsetText_ = text;
    readOffset();
}

std::string CEmbrasureDlg::absoluteOffsetText() {
    if (!numberFields()[FieldOffset].value())
        return {};
    return decimals(placement_.offset, 0);
}

std::string CEmbrasureDlg::offsetLine() {
    return liveLine("Положение проема от начала стены:", absoluteOffsetText());
}

std::vector<std::string> CEmbrasureDlg::levelBaseTexts() const {
    std::vector<std::string> texts{"Основание сруба - 0.0"};
    for (std::size_t i = 0; i < slabs_.size(); ++i)
        texts.push_back("Перекрытие №" + std::to_string(i + 1) + " - " + decimals(slabs_[i].height, 0));
    return texts;
}

std::vector<std::string> CEmbrasureDlg::beamTexts() const {
    std::vector<std::string> texts{"Без балок - 0.0"};
    for (std::size_t i = 1; i < beamHeights_.size(); ++i)
        texts.push_back("Высота балки - " + decimals(beamHeights_[i], 0));
    return texts;
}

std::vector<std::string> CEmbrasureDlg::floorTexts() const {
    std::vector<std::string> texts{"Без пола - 0.0"};
    for (std::size_t i = 1; i < floorThicknesses_.size(); ++i)
        texts.push_back("Высота пола - " + decimals(floorThicknesses_[i], 0));
    return texts;
}

double CEmbrasureDlg::levelBase() const {
    const double slab = levelBase_ > 0 ? slabs_[levelBase_ - 1].height : 0.0;
    return slab + beamHeights_[beam_] + floorThicknesses_[floor_];
}

std::optional<double> CEmbrasureDlg::typedLevel() {
    return numberFields()[levelInCourses_ ? FieldLevelCourses : FieldLevel].value();
}

void CEmbrasureDlg::readLevel() {
    const std::optional<double> typed = typedLevel();
    if (!typed)
        return;
    if (levelInCourses_)
        placement_.level = math::round(levelBase() + *typed * rowHeight_, 0);
    else
        placement_.level = *typed + levelBase();
    placement_.inCourses = false;
}

void CEmbrasureDlg::updateLevel() {
    // The other box follows the typed one; it shows nothing while the typed
    // one holds no level.
    std::string& other = levelInCourses_ ? levelText_ : levelCoursesText_;
    if (!typedLevel())
        other.clear();
    else if (levelInCourses_)
        levelText_ = decimals(placement_.level - levelBase(), 0);
    else
        levelCoursesText_ =
            rowHeight_ > 0.0 ? decimals((placement_.level - levelBase()) / rowHeight_, 2) : std::string("0.00");
}

void CEmbrasureDlg::setLevelText(const std::string& text) {
    levelText_ = text;
    levelInCourses_ = false;
    readLevel();
    updateLevel();
}

void CEmbrasureDlg::setLevelCoursesText(const std::string& text) {
    levelCoursesText_ = text;
    levelInCourses_ = true;
    readLevel();
    updateLevel();
}

void CEmbrasureDlg::selectLevelBase(int index) {
    if (index < 0 || index > static_cast<int>(slabs_.size()))
        return;
    levelBase_ = index;
    beam_ = floor_ = 0;
    if (index == 0) {
        beamHeights_ = {0.0};
        floorThicknesses_ = {0.0};
    } else {
        beamHeights_ = distinctAfterZero(slabs_[index - 1].beamHeights);
        floorThicknesses_ = distinctAfterZero(slabs_[index - 1].floorThicknesses);
    }
    readLevel();
    updateLevel();
}

void CEmbrasureDlg::selectBeam(int index) {
    if (index < 0 || index >= static_cast<int>(beamHeights_.size()))
        return;
    beam_ = index;
    readLevel();
    updateLevel();
}

void CEmbrasureDlg::selectFloor(int index) {
    if (index < 0 || index >= static_cast<int>(floorThicknesses_.size()))
        return;
    floor_ = index;
    readLevel();
    updateLevel();
}

std::string CEmbrasureDlg::absoluteLevelText() {
    if (!typedLevel())
        return {};
    return decimals(placement_.level, 0);
}

std::string CEmbrasureDlg::levelLine() {
    return liveLine("Высота проема от основания сруба:", absoluteLevelText());
}

NumberRange CEmbrasureDlg::inCourses(const NumberRange& millimetres) const {
    // Whole courses inside the millimetre range, so a bound typed in either
    // box is one the other box takes too; a bound of 0 stays 0.
    if (rowHeight_ <= 0.0)
        return millimetres;
    const auto courses = [this](double bound) {
        if (bound == 0.0)
            return 0.0;
        return bound > 0.0 ? std::floor(bound / rowHeight_) : std::ceil(bound / rowHeight_);
    };
    // A least bound above 0 (a size) is the first hundredth of a course
    // that reaches it, as the box shows courses.
    const double least = millimetres.min() > 0.0
                             ? std::ceil(millimetres.min() / rowHeight_ * kCourseHundredths) / kCourseHundredths
                             : courses(millimetres.min());
    return NumberRange(least, courses(millimetres.max()));
}

std::pair<double, double> CEmbrasureDlg::openingSize() const {
    // The sizes typed so far, on a copy: a set that builds no outline leaves
    // the last one that did.
    logic_model::EmbrasureContour trial = contour_;
    trial.setParams(params_);
    return {trial.getWidth(), trial.getHeight()};
}

NumberRange CEmbrasureDlg::offsetRange() const {
    if (wallLength_ <= 0.0)
        return house::coordinate();
    const double reference =
        reference_ > 0 && reference_ <= static_cast<int>(referencePositions_.size())
            ? referencePositions_[reference_ - 1]
            : 0.0;
    return insideWall(wallLength_, openingSize().first).shiftedBy(-reference);
}

NumberRange CEmbrasureDlg::levelRange() const {
    if (wallHeight_ <= 0.0)
        return house::coordinate();
    return insideWall(wallHeight_, openingSize().second).shiftedBy(-levelBase());
}

std::vector<NumberField> CEmbrasureDlg::numberFields() {
    const bool sizeSelected = paramSelection_ >= 0 && paramSelection_ < static_cast<int>(params_.size());
    // A bevel's width may be 0 (straight sides); every other size of an
    // opening is above 0.
    const bool mayBeNone = sizeSelected && params_[paramSelection_].symbol == kBevelWidthSymbol;
    const NumberRange size = mayBeNone ? house::sizeOrNone() : house::size();
    // Of each pair of boxes the one typed last is checked; the other only
    // follows it.
    return {NumberField("Значение параметра (мм.)", size, &valueText_, sizeSelected && !valueInCourses_),
            NumberField("Значение параметра (ряд.)", inCourses(size), &valueCoursesText_,
                        sizeSelected && valueInCourses_),
            NumberField("Смещение:", offsetRange(), &offsetText_),
            NumberField("Уровень: (мм)", levelRange(), &levelText_, !levelInCourses_),
            NumberField("Уровень: (ряд.)", inCourses(levelRange()), &levelCoursesText_, levelInCourses_)};
}

bool CEmbrasureDlg::confirm() {
    refused_ = refuseBadNumbers(numberFields());
    if (refused_ >= 0)
        return false;
    if (!contour_.setParams(params_)) {
        NotifyUser::Message(kBadContour, MessageType::Ok);
        return false;
    }
    return true;
}

void CEmbrasureDlg::writeResult(View2D::EmbrasureDialogRequest& request) const {
    request.contour = contour_;
    request.placement = placement_;
    if (openingKind >= 0 && openingKind <= 2)
        request.kind = openingKind;
}

const char* const CutEmbrasureParamsDlg::kTitle = "Параметры подрезки проема";

const std::vector<std::string>& CutEmbrasureParamsDlg::sideTexts() {
    static const std::vector<std::string> texts = {"Спереди", "Сзади", "С двух сторон"};
    return texts;
}

void CutEmbrasureParamsDlg::setFlatCut(bool on) {
    flatCut = on;
    if (!on)
        flatCutSide = 0;
}

std::vector<NumberField> CutEmbrasureParamsDlg::numberFields() {
    // One digit each: the edits of the dialog's description hold one.
    const NumberRange logs(0, kMostWholeLogs, true);
    return {NumberField("Целых бревен сверху:", logs, &logsAboveText, flatCut),
            NumberField("Целых бревен снизу:", logs, &logsBelowText, flatCut)};
}

bool CutEmbrasureParamsDlg::confirm() {
    const std::vector<NumberField> fields = numberFields();
    refused_ = refuseBadNumbers(fields);
    if (refused_ >= 0)
        return false;
    if (!flatCut) {
        flatCutSide = 0;
        logsAbove = 0;
        logsBelow = 0;
        return true;
    }
    flatCutSide = std::clamp(sideSelection, 0, 2) + 1;
    logsAbove = static_cast<int>(*fields[0].value());
    logsBelow = static_cast<int>(*fields[1].value());
    return true;
}

}  // namespace gui
