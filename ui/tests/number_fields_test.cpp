// Every number field of every dialog model and side panel, as the models list
// them, is typed a table of texts: a number goes on to the dialog's own
// checks, anything else is refused with "Введите число." and leaves the
// model as it was. The property lists are driven through their own edit box.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/values/point3d.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/programm_params.h"
#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/core/report_frame_params.h"
#include "model/core/sheet_params.h"
#include "model/walls/beam_profile.h"
#include "platform/headless_ui.h"
#include "ui/beam_edit_panel.h"
#include "ui/beam_ends_dialog.h"
#include "ui/beam_profile_dialog.h"
#include "ui/column_dialogs.h"
#include "ui/common/field_number.h"
#include "ui/common/property_list_ctrl.h"
#include "ui/embrasure_dialog.h"
#include "ui/floor_editor_panel.h"
#include "ui/floor_plans_dialog.h"
#include "ui/frame_params_dialog.h"
#include "ui/optimization_params_dialog.h"
#include "ui/position_dialogs.h"
#include "ui/print_dialog.h"
#include "ui/print_editor_panel.h"
#include "ui/profile_edit_dialog.h"
#include "ui/programm_params_dialog.h"
#include "ui/project_params_dialog.h"
#include "ui/roof_dialogs.h"
#include "ui/roof_editor_panel.h"
#include "ui/roof_shape_dialog.h"
#include "ui/sheet_dialogs.h"
#include "ui/slab_dialogs.h"
#include "ui/small_element_dialogs.h"
#include "ui/stairs_dialog.h"

namespace {

using gui::NumberField;

const char* const kNotANumber = "Введите число.";

// What a typed text must meet in a field.
enum class Expect { Number, NotANumber, NumberIfSigned, NumberIfEmptyAllowed };

struct Typed {
    const char* text;
    Expect expect;
};

const std::vector<Typed>& typedTexts() {
    static const std::vector<Typed> texts = {
        {"12", Expect::Number},         {"1,5", Expect::Number},          {"2.5", Expect::Number},
        {" 12 ", Expect::Number},       {"abc", Expect::NotANumber},      {"3o00", Expect::NotANumber},
        {"-5x", Expect::NotANumber},    {"1e3", Expect::NotANumber},      {"12abc", Expect::NotANumber},
        {"-5", Expect::NumberIfSigned}, {"", Expect::NumberIfEmptyAllowed},
    };
    return texts;
}

bool isNumberFor(const NumberField& field, Expect expect) {
    switch (expect) {
    case Expect::Number: return true;
    case Expect::NotANumber: return false;
    case Expect::NumberIfSigned: return field.signedAllowed;
    case Expect::NumberIfEmptyAllowed: return field.emptyAllowed;
    }
    return false;
}

// One dialog model (or panel) under test, fresh for every typed text.
class Probe {
public:
    virtual ~Probe() = default;
    // The model's own list of its number fields.
    virtual std::vector<NumberField> fields() = 0;
    // The text into field i, as the view hands it over.
    virtual void type(std::size_t field, const std::string& text) = 0;
    // The dialog's OK (or the panel's button): true when it went through.
    virtual bool ok() = 0;
    // The model's values as the caller reads them after OK.
    virtual std::string state() = 0;
    // The field the model answers to focus after a refusal; -2 without one.
    virtual int refused() { return -2; }
};

// A model that keeps some texts itself (the fields' text pointers) and takes
// the others with its OK (handed over in `given`).
template <class Model>
class ModelProbe : public Probe {
public:
    using Ok = std::function<bool(Model&, const std::vector<std::string>&)>;
    using State = std::function<std::string(Model&)>;
    using Refused = std::function<int(Model&)>;

    ModelProbe(std::unique_ptr<Model> model, Ok ok, State state, Refused refused = nullptr)
        : model_(std::move(model)), ok_(std::move(ok)), state_(std::move(state)), refused_(std::move(refused)) {
        for (const NumberField& field : model_->numberFields())
            given_.push_back(field.text ? *field.text : std::string("0"));
    }

    std::vector<NumberField> fields() override { return model_->numberFields(); }
    void type(std::size_t field, const std::string& text) override {
        std::vector<NumberField> all = model_->numberFields();
        if (all[field].text)
            *all[field].text = text;
        given_[field] = text;
    }
    bool ok() override { return ok_(*model_, given_); }
    std::string state() override { return state_(*model_); }
    int refused() override { return refused_ ? refused_(*model_) : -2; }

private:
    std::unique_ptr<Model> model_;
    Ok ok_;
    State state_;
    Refused refused_;
    std::vector<std::string> given_;
};

template <class... Values>
std::string join(const Values&... values) {
    std::ostringstream out;
    ((out << values << '|'), ...);
    return out.str();
}

struct DialogCase {
    std::string name;
    std::function<std::unique_ptr<Probe>()> make;
};

template <class Model>
DialogCase dialogCase(std::string name, std::function<std::unique_ptr<Model>()> make,
                      typename ModelProbe<Model>::Ok ok, typename ModelProbe<Model>::State state,
                      typename ModelProbe<Model>::Refused refused = nullptr) {
    return {name, [=] { return std::make_unique<ModelProbe<Model>>(make(), ok, state, refused); }};
}

const std::vector<math::geometry3D::Point> kRoofOutline = {math::geometry3D::Point(0, 0, 0),
                                                           math::geometry3D::Point(12000, 0, 0),
                                                           math::geometry3D::Point(12000, 0, 9000),
                                                           math::geometry3D::Point(0, 0, 9000)};

// The records the dialogs below edit; they outlive each probe.
struct Records {
    logic_model::House house;
    logic_model::report::SheetParams sheet;
    logic_model::report::ReportFrameParams frame;
    logic_model::ProjectParams project;
    gui::EditStoreyBoundsDlg::Row storeyRow;
    logic_model::Profile profile;
    logic_model::ProfileLibrary library;
};

Records& records() {
    static Records r;
    return r;
}

std::string projectEnds() {
    const auto& ends = logic_model::ProjectSingleton::Instance().getParams().beamEnds;
    return join(ends.flatCutWidth, ends.flatCutDepth, ends.flatCutRadius, ends.straightSlotWidth,
                ends.straightSlotDepth);
}

std::vector<DialogCase> dialogCases() {
    using namespace gui;
    Records& r = records();
    std::vector<DialogCase> cases;

    cases.push_back(dialogCase<GetPositionDlg>(
        "GetPositionDlg",
        [] {
            auto d = std::make_unique<GetPositionDlg>();
            d->dX = 100;
            d->dY = 200;
            d->initDialog();
            return d;
        },
        [](GetPositionDlg& d, const std::vector<std::string>&) { return d.confirm(); },
        [](GetPositionDlg& d) { return join(d.dX, d.dY); }, [](GetPositionDlg& d) { return d.refusedField(); }));
    cases.push_back(dialogCase<GridDlg>(
        "GridDlg",
        [] {
            auto d = std::make_unique<GridDlg>();
            d->step = 500;
            return d;
        },
        [](GridDlg& d, const std::vector<std::string>& t) { return d.confirm(t[0]); },
        [](GridDlg& d) { return join(d.step); }));

    cases.push_back(dialogCase<CEmbrasureDlg>(
        "CEmbrasureDlg",
        [] {
            auto d = std::make_unique<CEmbrasureDlg>();
            View2D::EmbrasureDialogRequest request;
            request.courseHeight = 170.0;
            request.axisPositions = {3000.0};
            request.axisNames = {"Б"};
            request.contour.setScale(170.0);
            auto params = request.contour.getParams();
            params[0].value = 1200.0;
            params[1].value = 900.0;
            request.contour.setParams(params);
            d->setup(request, {});
            d->initDialog();
            return d;
        },
        [](CEmbrasureDlg& d, const std::vector<std::string>&) { return d.confirm(); },
        [](CEmbrasureDlg& d) {
            std::ostringstream out;
            out << d.offset() << '|' << d.level() << '|';
            for (const auto& param : d.params())
                out << param.value << '|';
            return out.str();
        },
        [](CEmbrasureDlg& d) { return d.refusedField(); }));
    cases.push_back(dialogCase<CutEmbrasureParamsDlg>(
        "CutEmbrasureParamsDlg", [] { return std::make_unique<CutEmbrasureParamsDlg>(); },
        [](CutEmbrasureParamsDlg& d, const std::vector<std::string>&) { return d.confirm(); },
        [](CutEmbrasureParamsDlg& d) { return join(d.logsAbove, d.logsBelow, d.flatCutSide); },
        [](CutEmbrasureParamsDlg& d) { return d.refusedField(); }));

    cases.push_back(dialogCase<AddColumnDlg>(
        "AddColumnDlg",
        [] {
            auto d = std::make_unique<AddColumnDlg>();
            d->existingColumn = true;
            d->height = 2500;
            d->initDialog();
            return d;
        },
        [](AddColumnDlg& d, const std::vector<std::string>&) { return d.confirm(nullptr) == -1; },
        [](AddColumnDlg& d) { return join(d.x, d.y, d.height, d.baseHeight); },
        [](AddColumnDlg& d) { return d.confirm(nullptr); }));
    cases.push_back(dialogCase<ColumnParamsOnWallDlg>(
        "ColumnParamsOnWallDlg",
        [] {
            auto d = std::make_unique<ColumnParamsOnWallDlg>();
            d->length = 2000;
            d->toCourse = 5;
            d->initDialog();
            return d;
        },
        [](ColumnParamsOnWallDlg& d, const std::vector<std::string>&) { return d.confirm() == -1; },
        [](ColumnParamsOnWallDlg& d) { return join(d.offset, d.level, d.length, d.fromCourse, d.toCourse); }));
    cases.push_back(dialogCase<BandLedgeDlg>(
        "BandLedgeDlg", [] { return std::make_unique<BandLedgeDlg>(50, 60); },
        [](BandLedgeDlg& d, const std::vector<std::string>&) { return d.confirm() == -1; },
        [](BandLedgeDlg& d) { return join(d.ledgeSide1, d.ledgeSide2); }));
    cases.push_back(dialogCase<CBasementDlg>(
        "CBasementDlg", [] { return std::make_unique<CBasementDlg>(); },
        [](CBasementDlg& d, const std::vector<std::string>&) { return d.confirm() == -1; },
        [](CBasementDlg& d) { return join(d.height, d.level, d.thickness); }));

    cases.push_back(dialogCase<BeamEndsDlg>(
        "BeamEndsDlg",
        [] {
            auto d = std::make_unique<BeamEndsDlg>();
            d->initDialog();
            for (auto side : {BeamEndsDlg::Left, BeamEndsDlg::Right}) {
                d->selectKind(side, 1);
                d->selectParam(side, 0);
            }
            return d;
        },
        [](BeamEndsDlg& d, const std::vector<std::string>&) { return d.confirm(); },
        [](BeamEndsDlg& d) {
            std::string lines;
            for (auto side : {BeamEndsDlg::Left, BeamEndsDlg::Right}) {
                for (const std::string& line : d.paramLines(side))
                    lines += line + "|";
            }
            return lines;
        },
        [](BeamEndsDlg& d) { return d.refusedField(); }));
    cases.push_back(dialogCase<FlatCutParamsDlg>(
        "FlatCutParamsDlg",
        [] {
            auto d = std::make_unique<FlatCutParamsDlg>();
            d->initDialog();
            return d;
        },
        [](FlatCutParamsDlg& d, const std::vector<std::string>&) { return d.confirm() == -1; },
        [](FlatCutParamsDlg&) { return projectEnds(); }));
    cases.push_back(dialogCase<SlotEndParamsDlg>(
        "SlotEndParamsDlg",
        [] {
            auto d = std::make_unique<SlotEndParamsDlg>();
            d->initDialog();
            return d;
        },
        [](SlotEndParamsDlg& d, const std::vector<std::string>&) { return d.confirm() == -1; },
        [](SlotEndParamsDlg&) { return projectEnds(); }));

    cases.push_back(dialogCase<CProfileEditDlg>(
        "CProfileEditDlg",
        [&r] {
            auto d = std::make_unique<CProfileEditDlg>();
            d->setProfile(&r.profile, &r.library);
            return d;
        },
        [](CProfileEditDlg& d, const std::vector<std::string>&) { return d.confirm() == -1; },
        [&r](CProfileEditDlg&) {
            const auto* whole = r.profile.getBeamProfile(0);
            return join(whole->getWidth(), whole->getFullHeight(), whole->getRowHeight(), whole->abbreviation);
        }));

    cases.push_back(dialogCase<CAddCoverBeamDlg>(
        "CAddCoverBeamDlg",
        [] {
            auto d = std::make_unique<CAddCoverBeamDlg>();
            d->slabLevel = 3000;
            d->fromSlab = 200;
            d->fromBase = 3200;
            return d;
        },
        [](CAddCoverBeamDlg& d, const std::vector<std::string>& t) { return d.confirm(t[0], t[1]); },
        [](CAddCoverBeamDlg& d) { return join(d.fromSlab, d.fromBase); },
        [](CAddCoverBeamDlg& d) { return d.badField(); }));
    cases.push_back(dialogCase<FillRoofSurfaceDlg>(
        "FillRoofSurfaceDlg", [] { return std::make_unique<FillRoofSurfaceDlg>(); },
        [](FillRoofSurfaceDlg& d, const std::vector<std::string>& t) { return d.confirm({t[0], t[1], t[2]}); },
        [](FillRoofSurfaceDlg& d) { return join(d.values[0], d.values[1], d.values[2]); },
        [](FillRoofSurfaceDlg& d) { return d.badField(); }));
    cases.push_back(dialogCase<FillSlabSquareDlg>(
        "FillSlabSquareDlg",
        [] {
            auto d = std::make_unique<FillSlabSquareDlg>();
            d->setSlabLevel(3000);
            d->setLevelAboveSlab(200);
            d->initDialog();
            return d;
        },
        [](FillSlabSquareDlg& d, const std::vector<std::string>&) { return d.confirm(); },
        [](FillSlabSquareDlg& d) {
            return join(d.getLeftOffset(), d.getRightOffset(), d.getBottomOffset(), d.getTopOffset(), d.getStep(),
                        d.getLevelAboveSlab(), d.getLevelAboveBase());
        },
        [](FillSlabSquareDlg& d) { return d.badField(); }));
    cases.push_back(dialogCase<EditStoreyBoundsDlg>(
        "EditStoreyBoundsDlg",
        [&r] {
            r.storeyRow = {};
            auto d = std::make_unique<EditStoreyBoundsDlg>(r.storeyRow);
            d->initDialog();
            return d;
        },
        [](EditStoreyBoundsDlg& d, const std::vector<std::string>& t) { return d.confirm(t[0], t[1]); },
        [&r](EditStoreyBoundsDlg& d) {
            return join(d.first, d.last, r.storeyRow.bounds->firstRow, r.storeyRow.bounds->lastRow);
        },
        [](EditStoreyBoundsDlg& d) { return d.badField(); }));

    cases.push_back(dialogCase<CSlabParamDlg>(
        "CSlabParamDlg",
        [&r] {
            auto d = std::make_unique<CSlabParamDlg>(&r.house);
            d->initDialog();
            return d;
        },
        [](CSlabParamDlg& d, const std::vector<std::string>& t) { return d.confirm(t[0]); },
        [](CSlabParamDlg& d) { return join(d.level, d.levelText()); }));
    cases.push_back(dialogCase<WidthFloorDlg>(
        "WidthFloorDlg",
        [] {
            auto d = std::make_unique<WidthFloorDlg>();
            d->thickness = 40;
            return d;
        },
        [](WidthFloorDlg& d, const std::vector<std::string>& t) { return d.confirm(t[0]); },
        [](WidthFloorDlg& d) { return join(d.thickness); }));
    cases.push_back(dialogCase<SurffaceParamDlg>(
        "SurffaceParamDlg", [] { return std::make_unique<SurffaceParamDlg>(); },
        [](SurffaceParamDlg& d, const std::vector<std::string>& t) { return d.confirm(t[0], t[1]); },
        [](SurffaceParamDlg& d) { return join(d.height, d.angle); }, [](SurffaceParamDlg& d) { return d.badField(); }));
    cases.push_back(dialogCase<ZoneVisibilityDlg>(
        "ZoneVisibilityDlg",
        [&r] {
            auto d = std::make_unique<ZoneVisibilityDlg>(&r.house);
            d->upperText = 3000;
            d->initDialog();
            return d;
        },
        [](ZoneVisibilityDlg& d, const std::vector<std::string>& t) { return d.readBounds(t[0], t[1]); },
        [](ZoneVisibilityDlg& d) { return join(d.lower, d.upper, d.lowerText, d.upperText); },
        [](ZoneVisibilityDlg& d) { return d.badField(); }));

    cases.push_back(dialogCase<RoofCreateDlg>(
        "RoofCreateDlg", [] { return std::make_unique<RoofCreateDlg>(); },
        [](RoofCreateDlg& d, const std::vector<std::string>& t) { return d.confirm("Крыша", t[0]); },
        [](RoofCreateDlg& d) { return join(d.height); }));
    cases.push_back(dialogCase<RoofOutputDlg>(
        "RoofOutputDlg", [] { return std::make_unique<RoofOutputDlg>(); },
        [](RoofOutputDlg& d, const std::vector<std::string>& t) { return d.confirm(t[0]); },
        [](RoofOutputDlg& d) { return join(d.overhang); }));
    cases.push_back(dialogCase<RoofVertexPositionDlg>(
        "RoofVertexPositionDlg", [] { return std::make_unique<RoofVertexPositionDlg>(1000, 2000, 3000); },
        [](RoofVertexPositionDlg& d, const std::vector<std::string>& t) { return d.confirm({t[0], t[1], t[2]}); },
        [](RoofVertexPositionDlg& d) { return join(d.values[0], d.values[1], d.values[2]); },
        [](RoofVertexPositionDlg& d) { return d.badField(); }));
    cases.push_back(dialogCase<RoofBeamEndsDlg>(
        "RoofBeamEndsDlg",
        [] {
            auto d = std::make_unique<RoofBeamEndsDlg>();
            d->initDialog();
            return d;
        },
        [](RoofBeamEndsDlg& d, const std::vector<std::string>& t) { return d.confirm(t[0], t[1]); },
        [](RoofBeamEndsDlg& d) { return join(d.left.angle, d.right.angle); },
        [](RoofBeamEndsDlg& d) { return d.badField(); }));

    cases.push_back(dialogCase<SheetParamsDlg>(
        "SheetParamsDlg",
        [&r] {
            r.sheet = logic_model::report::SheetParams();
            auto d = std::make_unique<SheetParamsDlg>(r.sheet);
            d->initDialog();
            return d;
        },
        [](SheetParamsDlg& d, const std::vector<std::string>&) { return d.confirm(); },
        [&r](SheetParamsDlg&) {
            return join(r.sheet.getPaperHeight(), r.sheet.getPaperWidth(), r.sheet.getMarginLeft(),
                        r.sheet.getMarginTop(), r.sheet.getTextScales().labels);
        },
        [](SheetParamsDlg& d) { return d.badField(); }));
    cases.push_back(dialogCase<RowNumberSpecificationDlg>(
        "RowNumberSpecificationDlg",
        [] {
            auto d = std::make_unique<RowNumberSpecificationDlg>();
            d->n = 7;
            return d;
        },
        [](RowNumberSpecificationDlg& d, const std::vector<std::string>& t) { return d.confirm(t[0]); },
        [](RowNumberSpecificationDlg& d) { return join(d.n); }));
    cases.push_back(dialogCase<FrameParamsDlg>(
        "FrameParamsDlg",
        [&r] {
            r.frame = logic_model::report::ReportFrameParams();
            auto d = std::make_unique<FrameParamsDlg>(r.frame);
            d->initDialog();
            return d;
        },
        [](FrameParamsDlg& d, const std::vector<std::string>&) { return d.confirm(); },
        [&r](FrameParamsDlg&) {
            return join(r.frame.frameScale, r.frame.offsetLeft, r.frame.offsetTop, r.frame.offsetRight,
                        r.frame.offsetBottom);
        },
        [](FrameParamsDlg& d) { return d.badField(); }));
    cases.push_back(dialogCase<PrintDialog>(
        "PrintDialog",
        [] {
            auto d = std::make_unique<PrintDialog>();
            d->show({"PDF"}, 0);
            d->copies = 3;
            return d;
        },
        [](PrintDialog& d, const std::vector<std::string>& t) { return d.ok(t[0]); },
        [](PrintDialog& d) { return join(d.copies); }));
    cases.push_back(dialogCase<OptimizationParamsDlg>(
        "OptimizationParamsDlg",
        [&r] {
            r.project = logic_model::ProjectParams();
            auto d = std::make_unique<OptimizationParamsDlg>(&r.project);
            d->initDialog();
            d->objectChecked.fill(true);
            return d;
        },
        [](OptimizationParamsDlg& d, const std::vector<std::string>&) { return d.store(); },
        [&r](OptimizationParamsDlg&) {
            const auto& o = r.project.optimization;
            return join(o.stockLengths[1], o.stockLengths[2], o.stockLengths[3], o.stockLengths[4], o.sawCut,
                        o.endTrim, o.usefulRemainder, o.optimiseWalls);
        },
        [](OptimizationParamsDlg& d) { return d.refusedField(); }));

    // The side panels: a button reads the field first.
    cases.push_back(dialogCase<FloorEditorPanel>(
        "FloorEditorPanel", [] { return std::make_unique<FloorEditorPanel>(); },
        [](FloorEditorPanel& d, const std::vector<std::string>&) {
            d.lengthenAtStart();
            return d.refusedField() < 0;
        },
        [](FloorEditorPanel& d) { return join(d.getLength()); }, [](FloorEditorPanel& d) { return d.refusedField(); }));
    cases.push_back(dialogCase<BeamEditPanel>(
        "BeamEditPanel", [] { return std::make_unique<BeamEditPanel>(); },
        [](BeamEditPanel& d, const std::vector<std::string>&) {
            d.cutFromStart();
            return d.refusedField() < 0;
        },
        [](BeamEditPanel& d) { return join(d.getDistance()); }, [](BeamEditPanel& d) { return d.refusedField(); }));
    cases.push_back(dialogCase<RoofEditorPanel>(
        "RoofEditorPanel", [] { return std::make_unique<RoofEditorPanel>(); },
        [](RoofEditorPanel& d, const std::vector<std::string>&) {
            d.changeLength(RoofEditorPanel::kLongerAtStart);
            return d.refusedField() < 0;
        },
        [](RoofEditorPanel&) { return std::string(); }, [](RoofEditorPanel& d) { return d.refusedField(); }));
    cases.push_back(dialogCase<PrintEditorPanel>(
        "PrintEditorPanel",
        [] {
            auto d = std::make_unique<PrintEditorPanel>();
            d->fields.height = "297";
            d->fields.width = "210";
            for (std::string* margin : {&d->fields.marginLeft, &d->fields.marginRight, &d->fields.marginTop,
                                        &d->fields.marginBottom})
                *margin = "5";
            return d;
        },
        [](PrintEditorPanel& d, const std::vector<std::string>&) {
            d.applyToReport();
            return d.refusedField() < 0;
        },
        [](PrintEditorPanel&) { return std::string(); }, [](PrintEditorPanel& d) { return d.refusedField(); }));
    return cases;
}

bool sawNotANumber(platform::HeadlessUiScope& ui) {
    for (const auto& message : ui->messages()) {
        if (message.text == kNotANumber)
            return true;
    }
    return false;
}

TEST(NumberFields, EveryDialogFieldRefusesWhatIsNotANumberAndChangesNothing) {
    logic_model::ProjectSingleton::Instance().newProject();
    int checked = 0;
    for (const DialogCase& dialog : dialogCases()) {
        const std::size_t count = dialog.make()->fields().size();
        ASSERT_GT(count, 0u) << dialog.name;
        for (std::size_t field = 0; field < count; ++field) {
            for (const Typed& typed : typedTexts()) {
                SCOPED_TRACE(dialog.name + " field " + std::to_string(field) + " \"" + typed.text + "\"");
                platform::HeadlessUiScope ui;
                std::unique_ptr<Probe> probe = dialog.make();
                const NumberField description = probe->fields()[field];
                if (!description.enabled)
                    continue;
                const std::string before = probe->state();
                probe->type(field, typed.text);
                const bool accepted = probe->ok();
                if (isNumberFor(description, typed.expect)) {
                    EXPECT_FALSE(sawNotANumber(ui)) << "a number was called no number";
                } else {
                    EXPECT_FALSE(accepted);
                    ASSERT_FALSE(ui->messages().empty());
                    EXPECT_EQ(kNotANumber, ui->messages().front().text);
                    EXPECT_EQ(1u, ui->messages().size());
                    EXPECT_EQ(before, probe->state()) << "the model changed";
                    if (probe->refused() != -2) {
                        EXPECT_EQ(static_cast<int>(field), probe->refused());
                    }
                }
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 500);
}

// The rows of a property list, every group opened.
void openEveryGroup(gui::PropertyListCtrl& list) {
    for (int line = 0; line < list.lineCount(); ++line) {
        gui::ExtendedListCtrl::CTreeItem* row = list.rowAt(line);
        if (list.itemHasChildren(row) && row->isCollapsed())
            list.expand(row, line);
    }
}

int lineOf(const gui::PropertyListCtrl& list, const gui::ListItemData* item) {
    for (int line = 0; line < list.lineCount(); ++line) {
        if (list.itemAt(line) == item)
            return line;
    }
    return -1;
}

// Every number cell of the list typed every text through the list's edit box.
int typeIntoEveryNumberCell(gui::PropertyListCtrl& list, const std::string& name) {
    openEveryGroup(list);
    int cells = 0;
    for (gui::ListItemData* item : list.numberItems()) {
        const int line = lineOf(list, item);
        EXPECT_GE(line, 0) << name << " " << item->getName();
        if (line < 0)
            continue;
        ++cells;
        const NumberField field{item->getName(), true, false, nullptr, true};
        for (const Typed& typed : typedTexts()) {
            SCOPED_TRACE(name + " \"" + item->getName() + "\" \"" + typed.text + "\"");
            platform::HeadlessUiScope ui;
            const std::string before = item->getValueText();
            list.editSubItem(line, 1);
            list.endEdit(std::string(typed.text));
            if (isNumberFor(field, typed.expect)) {
                EXPECT_FALSE(sawNotANumber(ui));
                EXPECT_FALSE(list.editor().has_value());
                // Back to the value it had, for the next text.
                list.editSubItem(line, 1);
                list.endEdit(before);
                continue;
            }
            EXPECT_EQ(1u, ui->messages().size());
            EXPECT_TRUE(sawNotANumber(ui));
            EXPECT_EQ(before, item->getValueText()) << "the field changed";
            EXPECT_EQ(before, list.cellText(line, 1));
            // The user is back in the edit box, the refused text selected.
            EXPECT_TRUE(list.editor().has_value());
            if (list.editor()) {
                EXPECT_EQ(line, list.editor()->line);
                EXPECT_EQ(typed.text, list.editor()->text);
                EXPECT_TRUE(list.editor()->selectAll);
                list.endEdit(std::nullopt);
            }
        }
    }
    return cells;
}

TEST(NumberFields, EveryPropertyListCellRefusesWhatIsNotANumber) {
    logic_model::ProjectSingleton::Instance().newProject();
    int cells = 0;

    gui::StairsParamsDlg stairs;
    stairs.initDialog();
    for (int entry = 0; entry < static_cast<int>(gui::StairsParamsDlg::typeTexts().size()); ++entry) {
        stairs.selectType(entry);
        gui::PropertyListCtrl list;
        list.fill(stairs.rows());
        cells += typeIntoEveryNumberCell(list, "StairsParamsDlg " + std::to_string(entry));
    }

    logic_model::Profile profile;
    gui::BeamProfileParamsDlg beamProfile;
    beamProfile.setProfile(&profile, true);
    for (auto type : {gui::BeamProfileParamsDlg::TypeLog, gui::BeamProfileParamsDlg::TypeBar}) {
        beamProfile.type = type;
        gui::PropertyItemTree tree;
        beamProfile.buildItems(tree);
        gui::PropertyListCtrl list;
        list.fill(tree);
        cells += typeIntoEveryNumberCell(list, "BeamProfileParamsDlg");
    }

    gui::RoofShapeDlg roofShape;
    roofShape.setBaseOutline(kRoofOutline);
    roofShape.initDialog();
    for (int shape = 0; shape < static_cast<int>(roofShape.shapeNames().size()); ++shape) {
        roofShape.selectShape(shape);
        cells += typeIntoEveryNumberCell(roofShape.list(), "RoofShapeDlg " + std::to_string(shape));
    }

    logic_model::ProjectParams project;
    gui::ProjectParamsDlg projectDialog(project);
    projectDialog.initDialog();
    for (int page = 0; page < projectDialog.pageList().lineCount(); ++page) {
        projectDialog.selectPage(page);
        cells += typeIntoEveryNumberCell(projectDialog.propertyList(), "ProjectParamsDlg " + std::to_string(page));
    }

    logic_model::ProgrammParams program;
    gui::ProgrammParamsDlg programDialog(program);
    programDialog.initDialog();
    for (int page = 0; page < programDialog.pageList().lineCount(); ++page) {
        programDialog.selectPage(page);
        cells += typeIntoEveryNumberCell(programDialog.propertyList(), "ProgrammParamsDlg " + std::to_string(page));
    }

    EXPECT_GT(cells, 20);
}

}  // namespace
