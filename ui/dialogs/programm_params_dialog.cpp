/*
 * Lays the program-wide settings out as property rows, one page for general options and one for
 * texture files, and stores an edit only once it is confirmed. buildPage hands the rows pointers
 * into the record the dialog refers to, so edits and restored defaults land in that record.
 * editProgrammSettings makes the record a local copy of the program's settings, passes the dialog
 * to run and writes the copy back when run answers true.
 */
#include "ui/dialogs/programm_params_dialog.h"

#include "model/core/programm.h"
#include "model/core/programm_params.h"

namespace gui {

namespace {
constexpr int kMinutesInADay = 24 * 60;
}  // namespace

const char* const ProgrammParamsDlg::kTitle = "Настройки программы";
// Our textures are PNG pictures; TGA ones are still read.

std::vector<std::string> ProgrammParamsDlg::pageNames() const {
    return {"Основные", "Текстуры"};
}

void ProgrammParamsDlg::restoreDefaults() {
    params_.basic.setDefaults();
    params_.textures.setDefaults();
}

void ProgrammParamsDlg::buildPage(int page, PropertyItemTree& tree) {
    using T = logic_model::ProgrammParamsTextures;
    if (page == Basic) {
        logic_model::ProgrammParamsBasic& basic = params_.basic;
        rows::yesNo(tree, nullptr, "Подсвеч. длинных бревен", &basic.highlightLongLogs);
        PropertyItemTree::Node* autosave = rows::group(tree, nullptr, "Автосохранение");
        rows::choice(tree, autosave, "Автоматически", &basic.autosaveMode, {"Сохранять", "Напоминать"});
        // 0 saves never; a day is the longest period worth a timer.
        rows::integer(tree, autosave, "Период в минутах", &basic.autosavePeriod, NumberRange(0, kMinutesInADay, true));
        return;
    }
    // A page number that is neither Basic nor Textures adds no rows.
    if (page != Textures)
        return;
    // The T value doubles as the index into params_.textures.paths, so a row reaches its own file
    // whatever the order of the calls below.
    auto texture = [this, &tree](PropertyItemTree::Node* group, const char* name, int which) {
        rows::file(tree, group, name, &params_.textures.paths[static_cast<std::size_t>(which)],
                   platform::FileKind::Picture);
    };
    PropertyItemTree::Node* model = rows::group(tree, nullptr, "Текстуры модели", true);
    texture(model, "Фундамент", T::Basement);
    texture(model, "Бревно", T::Beam);
    texture(model, "Кровля", T::Roof);
    texture(model, "Рама окна", T::WindowFrame);
    texture(model, "Стекло", T::WindowGlass);
    texture(model, "Дверь", T::Door);
    PropertyItemTree::Node* surroundings = rows::group(tree, nullptr, "Текстуры окружения", true);
    texture(surroundings, "Небо", T::Sky);
    texture(surroundings, "Земля", T::Ground);
    texture(surroundings, "Сторона 1", T::Side1);
    texture(surroundings, "Сторона 2", T::Side2);
    texture(surroundings, "Сторона 3", T::Side3);
    texture(surroundings, "Сторона 4", T::Side4);
}

bool editProgrammSettings(const std::function<bool(ProgrammParamsDlg&)>& run) {
    // Declared before the dialog, which keeps a reference to it, so that the copy outlives the
    // dialog.
    logic_model::ProgrammParams copy = logic_model::ProgrammSingleton::Instance().getParams();
    ProgrammParamsDlg dialog(copy);
    // An empty run counts as a cancel; calling an empty std::function would throw
    // std::bad_function_call.
    if (!run || !run(dialog))
        return false;
    logic_model::ProgrammSingleton::Instance().setParams(copy);
    return true;
}

}  // namespace gui
