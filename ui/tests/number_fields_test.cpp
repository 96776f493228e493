// Every number field of every dialog model and side panel, as the models list
// them, is typed a table of texts made from its own range: the two ends are
// taken, a number beyond either end, a number too long for a house and text
// that is no number are refused with the field's message, leave the model as
// it was and put the user back on the field. The property lists are driven
// the same way through their own edit box.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/values/number_text.h"
#include "geometry/values/point3d.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/programm_params.h"
#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/core/report_frame_params.h"
#include "model/core/sheet_params.h"
#include "model/walls/beam_profile.h"
#include "platform/surface/headless_ui.h"
#include "ui/panels/beam_edit_panel.h"
#include "ui/dialogs/beam_ends_dialog.h"
#include "ui/dialogs/beam_profile_dialog.h"
#include "ui/dialogs/column_dialogs.h"
#include "ui/common/field_number.h"
#include "ui/common/property_list_ctrl.h"
#include "ui/dialogs/dish_library_dialog.h"
#include "ui/dialogs/embrasure_dialog.h"
#include "ui/panels/floor_editor_panel.h"
#include "ui/dialogs/floor_plans_dialog.h"
#include "ui/dialogs/frame_params_dialog.h"
#include "ui/dialogs/optimization_params_dialog.h"
#include "ui/dialogs/position_dialogs.h"
#include "ui/dialogs/print_dialog.h"
#include "ui/panels/print_editor_panel.h"
#include "ui/dialogs/profile_edit_dialog.h"
#include "ui/dialogs/programm_params_dialog.h"
#include "ui/dialogs/project_params_dialog.h"
#include "ui/dialogs/roof_dialogs.h"
#include "ui/panels/roof_editor_panel.h"
#include "ui/dialogs/roof_shape_dialog.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/dialogs/slab_dialogs.h"
#include "ui/dialogs/small_element_dialogs.h"
#include "ui/dialogs/stairs_dialog.h"
#include "ui/dialogs/tests/opening_request.h"

namespace {

using gui::NumberField;
using gui::NumberRange;

// What no house has: a building site reaches a kilometre from the origin.
constexpr double kSite = 1000000.0;

// What a typed text must meet in a field: taken, refused as no number, as
// below the range, as otherwise outside it; an empty text where the field
// lets the dialog's own rule answer it.
// A fraction between the ends of a whole range is told that a whole number
// is asked.
enum class Outcome { Taken, NotANumber, Below, Outside, NotWhole, LeftToTheDialog };

struct Typed {
    std::string text;
    Outcome outcome;
};

// A bound as a person types it and as the message names it.
std::string written(double value) {
    // Adding 0.0 turns a negative zero into a plain one. The trimming below counts on two written
    // decimals: 340.00 loses its zeros to become "340." and then its point, and 0.50 becomes 0.5,
    // while a text without decimals would lose zeros that belong to the number.
    std::string text = View2D::Service::numberToString(value + 0.0, 2);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    // A small negative value rounded to two decimals, such as -0.001, can come out of the trimming
    // as "-0"; it is written as plain 0.
    return text == "-0" ? "0" : text;
}

// The messages are compared as whole strings, so the wording, the spacing and the final point must
// match what the field shows. A range of 0 to 850 gives "Введите число от 0 до 850.".
std::string rangeMessage(const NumberRange& range) {
    return "Введите число от " + written(range.min()) + " до " + written(range.max()) + ".";
}

std::string wholeMessage(const NumberRange& range) {
    return "Введите целое число от " + written(range.min()) + " до " + written(range.max()) + ".";
}

// The answer a field owes a refused text. A text that is no number is told
// what the field takes, as a number outside it is.
std::string expectedMessage(const NumberField& field, Outcome outcome) {
    // A text that is no number gets the general wording even where the field has messages of its
    // own, so this test comes before belowMessage and outsideMessage are looked at.
    if (outcome == Outcome::NotANumber)
        return field.range.whole() ? wholeMessage(field.range) : rangeMessage(field.range);
    if (outcome == Outcome::NotWhole)
        return wholeMessage(field.range);
    // A field may have its own words for a number below the range. Without them Below is treated
    // as Outside: first the field's outsideMessage, then the general range message.
    if (outcome == Outcome::Below && !field.belowMessage.empty())
        return field.belowMessage;
    return field.outsideMessage.empty() ? rangeMessage(field.range) : field.outsideMessage;
}

// The texts every field is typed: made from its range, the same numbers the
// field's check reads.
std::vector<Typed> textsFor(const NumberField& field) {
    const NumberRange& range = field.range;
    // The texts with letters cover a letter among digits, a bad tail and an exponent: 1e3 must not
    // pass for 1000, nor 12abc for 12. Twenty nines exceed a 64-bit integer, and the 300-digit
    // texts still fit a double, so they are numbers out of range and not unreadable ones. The ends
    // are typed rounded to two decimals, so a range needs ends that two decimals can express for
    // its Taken rows to hold.
    std::vector<Typed> texts = {
        {"abc", Outcome::NotANumber},   {"3o00", Outcome::NotANumber}, {"6o0", Outcome::NotANumber},
        {"-5x", Outcome::NotANumber},   {"1e3", Outcome::NotANumber},  {"12abc", Outcome::NotANumber},
        {"", field.emptyAllowed ? Outcome::LeftToTheDialog : Outcome::NotANumber},
        {"99999999999999999999", Outcome::Outside},
        {"1" + std::string(299, '0'), Outcome::Outside},
        {"-" + std::string(300, '9'), Outcome::Below},
        {written(range.min()), Outcome::Taken},
        {written(range.max()), Outcome::Taken},
        {" " + written(range.max()) + " ", Outcome::Taken},
        {written(range.min() - 1), Outcome::Below},
        {written(range.max() + 1), Outcome::Outside},
    };
    // Minus zero is judged as 0. A range of 1 to 850 puts it Below, one of -20 to -5 puts it
    // Outside, and one of 0 to 850 takes it.
    const bool zeroTaken = range.min() <= 0.0 && range.max() >= 0.0;
    texts.push_back({"-0", zeroTaken ? Outcome::Taken : range.min() > 0.0 ? Outcome::Below : Outcome::Outside});
    // A range narrower than half a unit has no such value inside: with both ends at 5 the text
    // would be 5.5, past the upper end, so the two rows are left out.
    if (range.min() + 0.5 <= range.max()) {
        // Half a unit above the least: a whole field takes no fraction; "."
        // and "," both separate the decimals.
        std::string half = written(range.min() + 0.5);
        texts.push_back({half, range.whole() ? Outcome::NotWhole : Outcome::Taken});
        std::replace(half.begin(), half.end(), '.', ',');
        texts.push_back({half, range.whole() ? Outcome::NotWhole : Outcome::Taken});
    }
    // A fraction past an end is outside, whole range or not.
    texts.push_back({written(range.max() + 0.5), Outcome::Outside});
    return texts;
}

// Every field's range as the user meets it, one row per field, written
// beside the other test artifacts for whoever reviews the dialogs' ranges.
class RangeTable {
public:
    // The folder is made first because opening a file does not create one. Opening also empties a
    // file of that name, so each test gives its table a name of its own; with a shared one the
    // earlier test's rows would be lost.
    explicit RangeTable(const std::string& name) {
        std::filesystem::create_directories(TARVEL_TEST_ARTIFACTS_DIR);
        out_.open(std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/" + name + ".txt");
        out_ << "where | field | range | refused with\n";
    }
    void add(const std::string& where, const NumberField& field) {
        const std::string message = field.outsideMessage.empty() ? rangeMessage(field.range) : field.outsideMessage;
        out_ << where << " | " << field.name << " | " << written(field.range.min()) << " .. "
             << written(field.range.max()) << (field.range.whole() ? ", whole" : "") << " | " << message << "\n";
    }

private:
    std::ofstream out_;
};

// One dialog model (or panel) under test, fresh for every typed text.
class Probe {
public:
    virtual ~Probe() = default;
    // The model's own list of its number fields.
    virtual std::vector<NumberField> fields() = 0;
    // The text into field i, as the view hands it over.
    virtual void type(std::size_t field, const std::string& text) = 0;
    // The dialog's OK (or the panel's button): -1 when it went through, the
    // field it put the user back to when it refused one.
    virtual int ok() = 0;
    // The model's values as the caller reads them after OK.
    virtual std::string state() = 0;
};

// A model that keeps some texts itself (the fields' text pointers) and takes
// the others with its OK (handed over in `given`). Where the view hands each
// keystroke to the model, a typer does it as the view would.
template <class Model>
class ModelProbe : public Probe {
public:
    using Ok = std::function<int(Model&, const std::vector<std::string>&)>;
    using State = std::function<std::string(Model&)>;
    // Also given the texts OK hands over, so it can keep the others in step.
    using Typer = std::function<void(Model&, std::size_t, const std::string&, std::vector<std::string>&)>;

    // given_ gets one text for each listed field, in list order, because type and the ok functions
    // index it by field number. A field that keeps its own text starts with that; another starts
    // with the lower end of its range, so the fields not under test hand over a number their range
    // takes.
    ModelProbe(std::unique_ptr<Model> model, Ok ok, State state, Typer typer)
        : model_(std::move(model)), ok_(std::move(ok)), state_(std::move(state)), typer_(std::move(typer)) {
        for (const NumberField& field : model_->numberFields())
            given_.push_back(field.text ? *field.text : written(field.range.min()));
    }

    // Asked of the model anew on each call, since typing can change which fields are enabled; the
    // test relies on this when it looks again after type.
    std::vector<NumberField> fields() override { return model_->numberFields(); }
    // The text goes into given_ first, for the models that read it at OK and for the typer, which
    // may also change the other entries. A typer then replaces the direct write altogether.
    // Without one, the text is written through the field's pointer, and a field without a pointer
    // keeps it in given_ until ok.
    void type(std::size_t field, const std::string& text) override {
        given_[field] = text;
        if (typer_) {
            typer_(*model_, field, text, given_);
            return;
        }
        std::vector<NumberField> all = model_->numberFields();
        if (all[field].text)
            *all[field].text = text;
    }
    int ok() override { return ok_(*model_, given_); }
    std::string state() override { return state_(*model_); }

private:
    std::unique_ptr<Model> model_;
    Ok ok_;
    State state_;
    Typer typer_;
    std::vector<std::string> given_;
};

// A bar after each value keeps neighbours apart: 1 and 23 give "1|23|", 12 and 3 give "12|3|".
// Without it two different states could read the same.
template <class... Values>
std::string join(const Values&... values) {
    std::ostringstream out;
    ((out << values << '|'), ...);
    return out.str();
}

// make is called once to list the fields and again for each typed text, so it must set up the same
// starting state each time. disabled holds positions in the model's field list, and the test
// requires those fields, and no others, to stay disabled.
struct DialogCase {
    std::string name;
    std::function<std::unique_ptr<Probe>()> make;
    // The fields this case leaves disabled (another case checks them).
    std::vector<std::size_t> disabled;
};

// Hides the model's type behind DialogCase, so that one loop can run the whole list. The callables
// are copied into make, which therefore works after this call has returned. Model has to be named
// at the call because it cannot be deduced from lambdas. With no typer, ModelProbe writes the text
// through the field's pointer.
template <class Model>
DialogCase dialogCase(std::string name, std::function<std::unique_ptr<Model>()> make,
                      typename ModelProbe<Model>::Ok ok, typename ModelProbe<Model>::State state,
                      typename ModelProbe<Model>::Typer typer = nullptr, std::vector<std::size_t> disabled = {}) {
    return {name, [=] { return std::make_unique<ModelProbe<Model>>(make(), ok, state, typer); }, disabled};
}

// A confirm that answered true or false, with the field it refused (read
// after it ran).
int answer(bool taken, int refused) {
    // Callers store confirm's result in a variable before they call this: were confirm() and
    // refusedField() two arguments of one call, C++ could evaluate the field first and hand over
    // the one left from before.
    return taken ? -1 : refused;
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
    // Owned here because the profile dialog is given a plain pointer. profileEditor replaces it,
    // which ends the life of the old profile, so the earlier probe must be finished with by then;
    // the test keeps one probe at a time.
    std::unique_ptr<logic_model::Profile> profile;
    logic_model::ProfileLibrary library;
};

// One set of records shared by the cases, built at the first call. The makers for the storey,
// sheet, frame, project and profile dialogs put a fresh record in place before each probe; house
// and library are not renewed, so what a probe leaves in them is seen by the next.
Records& records() {
    static Records r;
    return r;
}

// Read from the project's parameters and not from the dialog, so a refused OK that had already
// stored a value would show. The comparison is with the reading just before OK, so values stored
// by earlier probes do no harm.
std::string projectEnds() {
    const auto& ends = logic_model::ProjectSingleton::Instance().getParams().beamEnds;
    return join(ends.flatCutWidth, ends.flatCutDepth, ends.flatCutRadius, ends.straightSlotWidth,
                ends.straightSlotDepth);
}

std::unique_ptr<gui::CEmbrasureDlg> openingDialog() {
    auto d = std::make_unique<gui::CEmbrasureDlg>();
    d->setup(gui_test::formOneOpeningRequest(), {});
    d->initDialog();
    return d;
}

std::unique_ptr<gui::ColumnParamsOnWallDlg> columnOnWall(bool byCourses) {
    auto d = std::make_unique<gui::ColumnParamsOnWallDlg>();
    d->length = 2000;
    d->fromCourse = 1;
    d->toCourse = 5;
    d->initDialog();
    d->byCourses = byCourses;
    return d;
}

std::unique_ptr<gui::CProfileEditDlg> profileEditor(bool round) {
    Records& r = records();
    // Every probe edits the profile afresh: a taken size must not move the
    // ranges of the next.
    r.profile = std::make_unique<logic_model::Profile>();
    auto d = std::make_unique<gui::CProfileEditDlg>();
    d->setProfile(r.profile.get(), &r.library);
    d->round = round;
    d->automatic = round;
    return d;
}

std::string profileState() {
    const auto* whole = records().profile->getBeamProfile(0);
    return join(whole->getWidth(), whole->getFullHeight(), whole->getRowHeight(), whole->chamfer,
                whole->abbreviation);
}

std::vector<DialogCase> dialogCases() {
    using namespace gui;
    // The lambdas capture this reference to the static records, so they stay usable after the
    // function has returned and the locals are gone.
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
        [](GetPositionDlg& d, const std::vector<std::string>&) { const bool taken = d.confirm();
            return answer(taken, d.refusedField()); },
        [](GetPositionDlg& d) { return join(d.dX, d.dY); },
        [](GetPositionDlg& d, std::size_t field, const std::string& text, std::vector<std::string>&) {
            // R is typed after a, so the two give the point.
            if (field == GetPositionDlg::FieldR)
                d.onTextChanged(GetPositionDlg::FieldA, "45");
            // The list position is used as the enum value, so numberFields must list the fields in
            // the order of Field.
            d.onTextChanged(static_cast<GetPositionDlg::Field>(field), text);
        }));
    // With a single number field the dialog answers only true or false, so a refusal stands for
    // field 0. The other cases below that pass 0 to answer work the same way.
    cases.push_back(dialogCase<GridDlg>(
        "GridDlg",
        [] {
            auto d = std::make_unique<GridDlg>();
            d->step = 500;
            return d;
        },
        [](GridDlg& d, const std::vector<std::string>& t) { const bool taken = d.confirm(t[0]);
            return answer(taken, 0); },
        [](GridDlg& d) { return join(d.step); }));

    cases.push_back(dialogCase<CEmbrasureDlg>(
        "CEmbrasureDlg", [] { return openingDialog(); },
        [](CEmbrasureDlg& d, const std::vector<std::string>&) { const bool taken = d.confirm();
            return answer(taken, d.refusedField()); },
        [](CEmbrasureDlg& d) {
            std::ostringstream out;
            out << d.offset() << '|' << d.level() << '|';
            for (const auto& param : d.params())
                out << param.value << '|';
            return out.str();
        },
        [](CEmbrasureDlg& d, std::size_t field, const std::string& text, std::vector<std::string>&) {
            // Each field has its own setter, and the courses for the level fall to default. A
            // sixth number field would land there too and be typed into the wrong box, so it would
            // need a case of its own here.
            switch (field) {
            case CEmbrasureDlg::FieldValue: d.setValueText(text); break;
            case CEmbrasureDlg::FieldValueCourses: d.setValueCoursesText(text); break;
            case CEmbrasureDlg::FieldOffset: d.setOffsetText(text); break;
            case CEmbrasureDlg::FieldLevel: d.setLevelText(text); break;
            default: d.setLevelCoursesText(text); break;
            }
        }));
    cases.push_back(dialogCase<CutEmbrasureParamsDlg>(
        "CutEmbrasureParamsDlg", [] { return std::make_unique<CutEmbrasureParamsDlg>(); },
        [](CutEmbrasureParamsDlg& d, const std::vector<std::string>&) {
            const bool taken = d.confirm();
            return answer(taken, d.refusedField());
        },
        [](CutEmbrasureParamsDlg& d) { return join(d.logsAbove, d.logsBelow, d.flatCutSide); }));

    cases.push_back(dialogCase<AddColumnDlg>(
        "AddColumnDlg",
        [] {
            auto d = std::make_unique<AddColumnDlg>();
            d->existingColumn = true;
            d->height = 2500;
            d->initDialog();
            return d;
        },
        [](AddColumnDlg& d, const std::vector<std::string>&) { return d.confirm(nullptr); },
        [](AddColumnDlg& d) { return join(d.x, d.y, d.height, d.baseHeight); }));
    // Run twice because the extent is entered either as level and length or as two courses, and
    // the pair not in use is disabled. Each run names the other's pair as disabled, so the four
    // fields are tried once and the offset in both.
    for (bool byCourses : {false, true}) {
        cases.push_back(dialogCase<ColumnParamsOnWallDlg>(
            byCourses ? "ColumnParamsOnWallDlg by courses" : "ColumnParamsOnWallDlg",
            [byCourses] { return columnOnWall(byCourses); },
            [](ColumnParamsOnWallDlg& d, const std::vector<std::string>&) { return d.confirm(); },
            [](ColumnParamsOnWallDlg& d) { return join(d.offset, d.level, d.length, d.fromCourse, d.toCourse); },
            nullptr,
            byCourses ? std::vector<std::size_t>{ColumnParamsOnWallDlg::FieldLevel, ColumnParamsOnWallDlg::FieldLength}
                      : std::vector<std::size_t>{ColumnParamsOnWallDlg::FieldFromCourse,
                                                 ColumnParamsOnWallDlg::FieldToCourse}));
    }
    cases.push_back(dialogCase<BandLedgeDlg>(
        "BandLedgeDlg", [] { return std::make_unique<BandLedgeDlg>(50, 60); },
        [](BandLedgeDlg& d, const std::vector<std::string>&) { return d.confirm(); },
        [](BandLedgeDlg& d) { return join(d.ledgeSide1, d.ledgeSide2); }));
    cases.push_back(dialogCase<CBasementDlg>(
        "CBasementDlg", [] { return std::make_unique<CBasementDlg>(); },
        [](CBasementDlg& d, const std::vector<std::string>&) { return d.confirm(); },
        [](CBasementDlg& d) { return join(d.height, d.level, d.thickness); }));

    cases.push_back(dialogCase<BeamEndsDlg>(
        "BeamEndsDlg",
        [] {
            auto d = std::make_unique<BeamEndsDlg>();
            d->initDialog();
            // Kind 1 and its first parameter are chosen on both sides so that each value field has
            // something to edit. The case lists no disabled field, so the test fails if either
            // side is left without a live one.
            for (auto side : {BeamEndsDlg::Left, BeamEndsDlg::Right}) {
                d->selectKind(side, 1);
                d->selectParam(side, 0);
            }
            return d;
        },
        [](BeamEndsDlg& d, const std::vector<std::string>&) { const bool taken = d.confirm();
            return answer(taken, d.refusedField()); },
        [](BeamEndsDlg& d) {
            std::string lines;
            for (auto side : {BeamEndsDlg::Left, BeamEndsDlg::Right}) {
                for (const std::string& line : d.paramLines(side))
                    lines += line + "|";
            }
            return lines;
        },
        [](BeamEndsDlg& d, std::size_t field, const std::string& text, std::vector<std::string>&) {
            d.setValueText(field == 0 ? BeamEndsDlg::Left : BeamEndsDlg::Right, text);
        }));
    cases.push_back(dialogCase<FlatCutParamsDlg>(
        "FlatCutParamsDlg",
        [] {
            auto d = std::make_unique<FlatCutParamsDlg>();
            d->initDialog();
            return d;
        },
        [](FlatCutParamsDlg& d, const std::vector<std::string>&) { return d.confirm(); },
        [](FlatCutParamsDlg&) { return projectEnds(); }));
    cases.push_back(dialogCase<SlotEndParamsDlg>(
        "SlotEndParamsDlg",
        [] {
            auto d = std::make_unique<SlotEndParamsDlg>();
            d->initDialog();
            return d;
        },
        [](SlotEndParamsDlg& d, const std::vector<std::string>&) { return d.confirm(); },
        [](SlotEndParamsDlg&) { return projectEnds(); }));

    using P = CProfileEditDlg;
    // The round and bar cases complete each other: Diameter is expected to be live only in the
    // round one, Thickness, OverallHeight, Chamfer and HalfHeight only in the bar one. Other
    // listed fields are tried in both.
    cases.push_back(dialogCase<P>(
        "CProfileEditDlg round", [] { return profileEditor(true); },
        [](P& d, const std::vector<std::string>&) { return d.confirm(); }, [](P&) { return profileState(); }, nullptr,
        {P::Thickness, P::OverallHeight, P::Chamfer, P::HalfHeight}));
    cases.push_back(dialogCase<P>(
        "CProfileEditDlg bar", [] { return profileEditor(false); },
        [](P& d, const std::vector<std::string>&) { return d.confirm(); }, [](P&) { return profileState(); }, nullptr,
        {P::Diameter}));

    cases.push_back(dialogCase<CAddCoverBeamDlg>(
        "CAddCoverBeamDlg",
        [] {
            auto d = std::make_unique<CAddCoverBeamDlg>();
            // The three values agree: 200 above a slab at 3000 is 3200 from the base, so the
            // dialog starts with its two distances telling the same height.
            d->slabLevel = 3000;
            d->fromSlab = 200;
            d->fromBase = 3200;
            return d;
        },
        [](CAddCoverBeamDlg& d, const std::vector<std::string>& t) {
            const bool taken = d.confirm(t[0], t[1]);
            return answer(taken, d.badField());
        },
        [](CAddCoverBeamDlg& d) { return join(d.fromSlab, d.fromBase); },
        [](CAddCoverBeamDlg& d, std::size_t field, const std::string& text, std::vector<std::string>&) {
            if (field == 0)
                d.onFromSlabChanged(text);
            else
                d.onFromBaseChanged(text);
        }));
    cases.push_back(dialogCase<FillRoofSurfaceDlg>(
        "FillRoofSurfaceDlg", [] { return std::make_unique<FillRoofSurfaceDlg>(); },
        [](FillRoofSurfaceDlg& d, const std::vector<std::string>& t) {
            const bool taken = d.confirm({t[0], t[1], t[2]});
            return answer(taken, d.badField());
        },
        [](FillRoofSurfaceDlg& d) { return join(d.values[0], d.values[1], d.values[2]); }));
    cases.push_back(dialogCase<FillSlabSquareDlg>(
        "FillSlabSquareDlg",
        [] {
            auto d = std::make_unique<FillSlabSquareDlg>();
            d->setSlabLevel(3000);
            d->setLevelAboveSlab(200);
            d->initDialog();
            return d;
        },
        [](FillSlabSquareDlg& d, const std::vector<std::string>&) { const bool taken = d.confirm();
            return answer(taken, d.badField()); },
        [](FillSlabSquareDlg& d) {
            return join(d.getLeftOffset(), d.getRightOffset(), d.getBottomOffset(), d.getTopOffset(), d.getStep(),
                        d.getLevelAboveSlab(), d.getLevelAboveBase());
        },
        [](FillSlabSquareDlg& d, std::size_t field, const std::string& text, std::vector<std::string>&) {
            // The change handlers take no text, so the field must be filled before they are
            // called. Only the two levels have a handler here; the offsets and the step are just
            // stored for confirm.
            d.fields[field] = text;
            if (field == FillSlabSquareDlg::LevelAboveSlab)
                d.onLevelAboveSlabChanged();
            else if (field == FillSlabSquareDlg::LevelAboveBase)
                d.onLevelAboveBaseChanged();
        }));
    cases.push_back(dialogCase<EditStoreyBoundsDlg>(
        "EditStoreyBoundsDlg",
        [&r] {
            r.storeyRow = {};
            auto d = std::make_unique<EditStoreyBoundsDlg>(r.storeyRow);
            d->initDialog();
            return d;
        },
        [](EditStoreyBoundsDlg& d, const std::vector<std::string>& t) {
            // confirm takes both courses from given_. The typer below writes only there: with
            // field 0 under test entry 1 becomes 999, with field 1 entry 0 becomes 1, so that the
            // order of the two courses cannot cause the refusal.
            const bool taken = d.confirm(t[0], t[1]);
            return answer(taken, d.badField());
        },
        [&r](EditStoreyBoundsDlg& d) {
            return join(d.first, d.last, r.storeyRow.bounds->firstRow, r.storeyRow.bounds->lastRow);
        },
        [](EditStoreyBoundsDlg&, std::size_t field, const std::string&, std::vector<std::string>& given) {
            // The other course leaves room for every course typed: the
            // first course 1, the last the highest.
            given[1 - field] = field == 0 ? "999" : "1";
        }));

    cases.push_back(dialogCase<CSlabParamDlg>(
        "CSlabParamDlg",
        [&r] {
            auto d = std::make_unique<CSlabParamDlg>(&r.house);
            d->initDialog();
            return d;
        },
        [](CSlabParamDlg& d, const std::vector<std::string>& t) { const bool taken = d.confirm(t[0]);
            return answer(taken, 0); },
        [](CSlabParamDlg& d) { return join(d.level, d.levelText()); }));
    cases.push_back(dialogCase<WidthFloorDlg>(
        "WidthFloorDlg",
        [] {
            auto d = std::make_unique<WidthFloorDlg>();
            d->thickness = 40;
            return d;
        },
        [](WidthFloorDlg& d, const std::vector<std::string>& t) { const bool taken = d.confirm(t[0]);
            return answer(taken, 0); },
        [](WidthFloorDlg& d) { return join(d.thickness); }));
    cases.push_back(dialogCase<SurffaceParamDlg>(
        "SurffaceParamDlg", [] { return std::make_unique<SurffaceParamDlg>(); },
        [](SurffaceParamDlg& d, const std::vector<std::string>& t) {
            const bool taken = d.confirm(t[0], t[1]);
            return answer(taken, d.badField());
        },
        [](SurffaceParamDlg& d) { return join(d.height, d.angle); }));
    cases.push_back(dialogCase<ZoneVisibilityDlg>(
        "ZoneVisibilityDlg",
        [&r] {
            auto d = std::make_unique<ZoneVisibilityDlg>(&r.house);
            d->upperText = 3000;
            d->initDialog();
            return d;
        },
        [](ZoneVisibilityDlg& d, const std::vector<std::string>& t) {
            const bool taken = d.readBounds(t[0], t[1]);
            return answer(taken, d.badField());
        },
        [](ZoneVisibilityDlg& d) { return join(d.lower, d.upper, d.lowerText, d.upperText); }));

    cases.push_back(dialogCase<RoofCreateDlg>(
        "RoofCreateDlg", [] { return std::make_unique<RoofCreateDlg>(); },
        [](RoofCreateDlg& d, const std::vector<std::string>& t) { const bool taken = d.confirm("Крыша", t[0]);
            return answer(taken, 0); },
        [](RoofCreateDlg& d) { return join(d.height); }));
    cases.push_back(dialogCase<RoofOutputDlg>(
        "RoofOutputDlg", [] { return std::make_unique<RoofOutputDlg>(); },
        [](RoofOutputDlg& d, const std::vector<std::string>& t) { const bool taken = d.confirm(t[0]);
            return answer(taken, 0); },
        [](RoofOutputDlg& d) { return join(d.overhang); }));
    cases.push_back(dialogCase<RoofVertexPositionDlg>(
        "RoofVertexPositionDlg", [] { return std::make_unique<RoofVertexPositionDlg>(1000, 2000, 3000); },
        [](RoofVertexPositionDlg& d, const std::vector<std::string>& t) {
            const bool taken = d.confirm({t[0], t[1], t[2]});
            return answer(taken, d.badField());
        },
        [](RoofVertexPositionDlg& d) { return join(d.values[0], d.values[1], d.values[2]); }));
    cases.push_back(dialogCase<RoofBeamEndsDlg>(
        "RoofBeamEndsDlg",
        [] {
            auto d = std::make_unique<RoofBeamEndsDlg>();
            d->initDialog();
            d->left.kind = 1;
            d->right.kind = 1;
            d->left.angle = 45;
            d->right.angle = 45;
            return d;
        },
        [](RoofBeamEndsDlg& d, const std::vector<std::string>& t) {
            const bool taken = d.confirm(t[0], t[1]);
            return answer(taken, d.badField());
        },
        [](RoofBeamEndsDlg& d) { return join(d.left.angle, d.right.angle); }));

    cases.push_back(dialogCase<SheetParamsDlg>(
        "SheetParamsDlg",
        [&r] {
            r.sheet = logic_model::report::SheetParams();
            auto d = std::make_unique<SheetParamsDlg>(r.sheet);
            d->initDialog();
            return d;
        },
        [](SheetParamsDlg& d, const std::vector<std::string>&) { const bool taken = d.confirm();
            return answer(taken, d.badField()); },
        [&r](SheetParamsDlg&) {
            return join(r.sheet.getPaperHeight(), r.sheet.getPaperWidth(), r.sheet.getMarginLeft(),
                        r.sheet.getMarginTop(), r.sheet.getTextScales().labels);
        }));
    cases.push_back(dialogCase<RowNumberSpecificationDlg>(
        "RowNumberSpecificationDlg",
        [] {
            auto d = std::make_unique<RowNumberSpecificationDlg>();
            d->n = 7;
            return d;
        },
        [](RowNumberSpecificationDlg& d, const std::vector<std::string>& t) { const bool taken = d.confirm(t[0]);
            return answer(taken, 0); },
        [](RowNumberSpecificationDlg& d) { return join(d.n); }));
    cases.push_back(dialogCase<FrameParamsDlg>(
        "FrameParamsDlg",
        [&r] {
            r.frame = logic_model::report::ReportFrameParams();
            auto d = std::make_unique<FrameParamsDlg>(r.frame);
            d->initDialog();
            return d;
        },
        [](FrameParamsDlg& d, const std::vector<std::string>&) { const bool taken = d.confirm();
            return answer(taken, d.badField()); },
        [&r](FrameParamsDlg&) {
            return join(r.frame.frameScale, r.frame.offsetLeft, r.frame.offsetTop, r.frame.offsetRight,
                        r.frame.offsetBottom);
        }));
    cases.push_back(dialogCase<PrintDialog>(
        "PrintDialog",
        [] {
            auto d = std::make_unique<PrintDialog>();
            d->show({"PDF"}, 0);
            d->copies = 3;
            return d;
        },
        [](PrintDialog& d, const std::vector<std::string>& t) { const bool taken = d.ok(t[0]);
            return answer(taken, 0); },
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
        [](OptimizationParamsDlg& d, const std::vector<std::string>&) { const bool taken = d.store();
            return answer(taken, d.refusedField()); },
        [&r](OptimizationParamsDlg&) {
            const auto& o = r.project.optimization;
            // optimiseWalls is no number, but it belongs here: a refused store that had already
            // copied a flag into the project would otherwise go unseen.
            return join(o.stockLengths[1], o.stockLengths[2], o.stockLengths[3], o.stockLengths[4], o.sawCut,
                        o.endTrim, o.usefulRemainder, o.optimiseWalls);
        }));

    // The side panels: a button reads the field first.
    cases.push_back(dialogCase<FloorEditorPanel>(
        "FloorEditorPanel", [] { return std::make_unique<FloorEditorPanel>(); },
        [](FloorEditorPanel& d, const std::vector<std::string>&) {
            // The button returns nothing, so the answer is read from refusedField afterwards; read
            // before the call it would tell of an earlier press.
            d.lengthenAtStart();
            return d.refusedField();
        },
        [](FloorEditorPanel& d) { return join(d.getLength()); }));
    cases.push_back(dialogCase<BeamEditPanel>(
        "BeamEditPanel", [] { return std::make_unique<BeamEditPanel>(); },
        [](BeamEditPanel& d, const std::vector<std::string>&) {
            d.cutFromStart();
            return d.refusedField();
        },
        [](BeamEditPanel& d) { return join(d.getDistance()); }));
    // The state is left empty, so this case rests on the message and the refused field.
    // PrintEditorPanel below does the same.
    cases.push_back(dialogCase<RoofEditorPanel>(
        "RoofEditorPanel", [] { return std::make_unique<RoofEditorPanel>(); },
        [](RoofEditorPanel& d, const std::vector<std::string>&) {
            d.changeLength(RoofEditorPanel::kLongerAtStart);
            return d.refusedField();
        },
        [](RoofEditorPanel&) { return std::string(); }));
    cases.push_back(dialogCase<PrintEditorPanel>(
        "PrintEditorPanel",
        [] {
            auto d = std::make_unique<PrintEditorPanel>();
            // Each size and margin gets a usable text first, because applyToReport reads the boxes
            // together: an empty one could be refused ahead of the field under test and spoil the
            // expected answer.
            d->fields.height = "297";
            d->fields.width = "210";
            for (std::string* margin : {&d->fields.marginLeft, &d->fields.marginRight, &d->fields.marginTop,
                                        &d->fields.marginBottom})
                *margin = "5";
            return d;
        },
        [](PrintEditorPanel& d, const std::vector<std::string>&) {
            d.applyToReport();
            return d.refusedField();
        },
        [](PrintEditorPanel&) { return std::string(); }));
    return cases;
}

// Looks through the messages for an exact match instead of asking that there be none, since a
// dialog may take the number and still report one of its own rules between fields.
bool saw(platform::HeadlessUiScope& ui, const std::string& text) {
    for (const auto& message : ui->messages()) {
        if (message.text == text)
            return true;
    }
    return false;
}

// A range a house can have: within the building site, its ends in order.
void expectHouseRange(const NumberRange& range, const std::string& where) {
    EXPECT_LE(range.min(), range.max()) << where;
    EXPECT_GE(range.min(), -kSite) << where;
    EXPECT_LE(range.max(), kSite) << where;
}

// For each case the fields are listed once and the texts made from that list. Each text then gets
// a new probe: it is typed, the field is looked at again, the state is noted, OK is pressed and
// the answer compared. A new probe per text keeps a taken number from influencing the next text.
TEST(NumberFields, EveryDialogFieldTakesItsRangeAndRefusesWhatLiesOutside) {
    // Some cases read their values from the project singleton, so the test begins with a new
    // project and does not depend on what ran before it.
    logic_model::ProjectSingleton::Instance().newProject();
    int checked = 0;
    int fieldsChecked = 0;
    RangeTable table("number_field_ranges_dialogs");
    for (const DialogCase& dialog : dialogCases()) {
        // The probe is gone at the end of this statement. The names, ranges and messages in the
        // list stay good, but its text pointers lead into the destroyed model and must not be
        // used.
        const std::vector<NumberField> listed = dialog.make()->fields();
        ASSERT_FALSE(listed.empty()) << dialog.name;
        for (std::size_t field = 0; field < listed.size(); ++field) {
            const std::string where = dialog.name + " field " + std::to_string(field) + " " + listed[field].name;
            expectHouseRange(listed[field].range, where);
            table.add(dialog.name, listed[field]);
            bool typedInto = false;
            for (const Typed& typed : textsFor(listed[field])) {
                SCOPED_TRACE(where + " \"" + typed.text.substr(0, 24) + "\"");
                // A scope for each text, so the message count below starts from nothing and covers
                // this text alone. It is opened before the probe, so it is also there while the
                // dialog is set up.
                platform::HeadlessUiScope ui;
                std::unique_ptr<Probe> probe = dialog.make();
                // Taken before typing, as a keystroke may change what the field reports. The texts
                // come from the first listing and the expected message from this one, so the two
                // probes must agree on the range.
                const NumberField description = probe->fields()[field];
                probe->type(field, typed.text);
                // Asked after typing, because typing can itself enable a field. For a disabled one
                // OK is not pressed and nothing is counted.
                if (!probe->fields()[field].enabled)
                    continue;
                typedInto = true;
                // Noted after typing and before OK: a dialog that follows keystrokes may already
                // hold the new value, and only what OK does to the model is judged.
                const std::string before = probe->state();
                const int answered = probe->ok();
                // The number answered is not compared here, for a rule between fields may still
                // stop the dialog. What must be absent are the messages that would blame the
                // field.
                if (typed.outcome == Outcome::Taken || typed.outcome == Outcome::LeftToTheDialog) {
                    // The field took the text: whatever the dialog answers
                    // then is its own rule between its fields.
                    EXPECT_FALSE(saw(ui, wholeMessage(description.range))) << "a number was called no number";
                    EXPECT_FALSE(saw(ui, rangeMessage(description.range))) << "a value of the range was refused";
                    for (const std::string& own : {description.belowMessage, description.outsideMessage}) {
                        if (!own.empty()) {
                            EXPECT_FALSE(saw(ui, own)) << "a value of the range was refused";
                        }
                    }
                } else {
                    EXPECT_EQ(static_cast<int>(field), answered) << "the user is not put back on the field";
                    // Exactly one message, so a refusal neither stays silent nor repeats itself.
                    // It is an ASSERT because front() on the next line needs a message to be
                    // there.
                    ASSERT_EQ(1u, ui->messages().size());
                    EXPECT_EQ(expectedMessage(description, typed.outcome), ui->messages().front().text);
                    EXPECT_EQ(before, probe->state()) << "the model changed";
                }
                ++checked;
            }
            const bool meantDisabled =
                std::find(dialog.disabled.begin(), dialog.disabled.end(), field) != dialog.disabled.end();
            // Fails in both directions: when a field expected to be disabled took a text, and when
            // one expected to be live never did. For the bar profile Diameter is in the list, so
            // typedInto must stay false.
            EXPECT_EQ(!meantDisabled, typedInto) << where;
            fieldsChecked += typedInto ? 1 : 0;
        }
    }
    // Floors that catch field lists growing short. A field gets 19 texts, or 17 where its range is
    // narrower than half a unit, so 91 fields enabled throughout give at least 91 x 17 = 1547
    // checks.
    EXPECT_GT(fieldsChecked, 90);
    EXPECT_GT(checked, 1500);
}

// The rows of a property list, every group opened.
void openEveryGroup(gui::PropertyListCtrl& list) {
    // The line count is asked on each pass because expand adds rows. They come in below their
    // parent, so the loop reaches them too and opens groups inside groups.
    for (int line = 0; line < list.lineCount(); ++line) {
        gui::ExtendedListCtrl::CTreeItem* row = list.rowAt(line);
        if (list.itemHasChildren(row) && row->isCollapsed())
            list.expand(row, line);
    }
}

// Rows are matched by address and not by name, so equal names cannot be confused. A row inside a
// closed group has no line and gives -1, so openEveryGroup must come first.
int lineOf(const gui::PropertyListCtrl& list, const gui::ListItemData* item) {
    for (int line = 0; line < list.lineCount(); ++line) {
        if (list.itemAt(line) == item)
            return line;
    }
    return -1;
}

// Every number cell of the list typed every text of its range through the
// list's edit box.
int typeIntoEveryNumberCell(gui::PropertyListCtrl& list, const std::string& name, RangeTable& table) {
    // Opened first, or items inside closed groups would have no line to edit. The return value
    // counts the cells that had a range, which the test adds up and holds against its floor.
    openEveryGroup(list);
    int cells = 0;
    for (gui::ListItemData* item : list.numberItems()) {
        const int line = lineOf(list, item);
        // An EXPECT and a plain continue take the place of ASSERT, which gtest allows only in
        // functions returning void. An item without a range is passed over and not counted.
        EXPECT_GE(line, 0) << name << " " << item->getName();
        if (line < 0 || !item->range())
            continue;
        ++cells;
        const NumberField field(item->getName(), *item->range());
        expectHouseRange(field.range, name + " " + item->getName());
        table.add(name, field);
        for (const Typed& typed : textsFor(field)) {
            SCOPED_TRACE(name + " \"" + item->getName() + "\" \"" + typed.text.substr(0, 24) + "\"");
            platform::HeadlessUiScope ui;
            // The list is kept for the whole table of texts, unlike the probes, so the value must
            // be remembered here and put back after a taken text.
            const std::string before = item->getValueText();
            list.editSubItem(line, 1);
            list.endEdit(typed.text);
            if (typed.outcome == Outcome::Taken || typed.outcome == Outcome::LeftToTheDialog) {
                // Stricter than for the dialogs: a single cell has no rule between fields, so a
                // taken number may bring no message at all and must close the edit box.
                EXPECT_TRUE(ui->messages().empty());
                EXPECT_FALSE(list.editor().has_value());
                // Back to the value it had, for the next text.
                list.editSubItem(line, 1);
                // Typing the old text back only works if the range takes it, so each cell must
                // begin with a value it could be given by hand.
                list.endEdit(before);
                EXPECT_EQ(before, item->getValueText());
                continue;
            }
            EXPECT_EQ(1u, ui->messages().size());
            if (!ui->messages().empty()) {
                EXPECT_EQ(expectedMessage(field, typed.outcome), ui->messages().front().text);
            }
            EXPECT_EQ(before, item->getValueText()) << "the field changed";
            EXPECT_EQ(before, list.cellText(line, 1));
            // The user is back in the edit box, the refused text selected.
            EXPECT_TRUE(list.editor().has_value());
            if (list.editor()) {
                EXPECT_EQ(line, list.editor()->line);
                EXPECT_EQ(typed.text, list.editor()->text);
                EXPECT_TRUE(list.editor()->selectAll);
                // A refusal leaves the edit box open, so it is given up here to let the next text
                // start from a closed one.
                list.endEdit(std::nullopt);
            }
        }
    }
    return cells;
}

TEST(NumberFields, EveryPropertyListCellTakesItsRangeAndRefusesWhatLiesOutside) {
    logic_model::ProjectSingleton::Instance().newProject();
    int cells = 0;
    RangeTable table("number_field_ranges_lists");

    gui::StairsParamsDlg stairs;
    stairs.initDialog();
    for (int entry = 0; entry < static_cast<int>(gui::StairsParamsDlg::typeTexts().size()); ++entry) {
        stairs.selectType(entry);
        gui::PropertyListCtrl list;
        list.fill(stairs.rows());
        cells += typeIntoEveryNumberCell(list, "StairsParamsDlg " + std::to_string(entry), table);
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
        cells += typeIntoEveryNumberCell(list, "BeamProfileParamsDlg", table);
    }

    gui::RoofShapeDlg roofShape;
    roofShape.setBaseOutline(kRoofOutline);
    roofShape.initDialog();
    for (int shape = 0; shape < static_cast<int>(roofShape.shapeNames().size()); ++shape) {
        roofShape.selectShape(shape);
        cells += typeIntoEveryNumberCell(roofShape.list(), "RoofShapeDlg " + std::to_string(shape), table);
    }

    logic_model::ProjectParams project;
    gui::ProjectParamsDlg projectDialog(project);
    projectDialog.initDialog();
    // The property list shows one page at a time, so a page is selected before its cells are typed
    // into.
    for (int page = 0; page < projectDialog.pageList().lineCount(); ++page) {
        projectDialog.selectPage(page);
        cells += typeIntoEveryNumberCell(projectDialog.propertyList(), "ProjectParamsDlg " + std::to_string(page),
                                         table);
    }

    logic_model::ProgrammParams program;
    gui::ProgrammParamsDlg programDialog(program);
    programDialog.initDialog();
    for (int page = 0; page < programDialog.pageList().lineCount(); ++page) {
        programDialog.selectPage(page);
        cells += typeIntoEveryNumberCell(programDialog.propertyList(), "ProgrammParamsDlg " + std::to_string(page),
                                         table);
    }

    project.reports.floorPlans = {{0, 1}};
    gui::FloorPlansDlg floorPlans(project.reports);
    floorPlans.initDialog();
    cells += typeIntoEveryNumberCell(floorPlans.list(), "FloorPlansDlg", table);

    {
        platform::HeadlessUiScope ui;
        // The answer must be waiting before add() is called, as add() asks the user for a text.
        // This outer scope lives through the block, while each typed text opens one of its own
        // inside it.
        ui->answerInput("Проба");
        gui::DishLibraryDlg dishes;
        dishes.initDialog();
        dishes.add();
        // A new record's sizes are 0: each row first takes a size it can hold.
        openEveryGroup(dishes.list());
        // The 10 also matters later: typeIntoEveryNumberCell types the old value back after each
        // taken text, and a 0 outside the range would be refused there.
        for (int line = 0; line < dishes.list().lineCount(); ++line) {
            dishes.list().editSubItem(line, 1);
            dishes.list().endEdit(std::string("10"));
        }
        cells += typeIntoEveryNumberCell(dishes.list(), "DishLibraryDlg", table);
    }

    // A floor that fails when the lists stop offering their number cells; without it a run that
    // found no cell would pass.
    EXPECT_GT(cells, 60);
}

}  // namespace
