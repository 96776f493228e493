#pragma once
// The models of "Список 3D видов" (the names of the views stored in the
// interactive 3D mode, deleting one at a time, at once and for good, and,
// opened from the 3D view, showing one) and "Введите имя вида" (the name of
// one camera setting).
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace irr3D {
struct SnapParams;
}
namespace View3D {
struct Snap3DParams;
}

namespace gui {

class Edit3dViewsDlg {
public:
    static const char* const kTitle;  // "Список 3D видов"

    static const char* const kShow;   // "Показать"
    using Show = std::function<void(const irr3D::SnapParams&)>;

    // The list the dialog edits: the project properties hand in their
    // working copy's, the 3D view the project's own with the way it shows a
    // view.
    explicit Edit3dViewsDlg(std::list<irr3D::SnapParams>& views, Show show = {})
        : views_(views), show_(std::move(show)) {}

    // The names in list order.
    std::vector<std::string> names() const;
    // "Удалить": the view on that line leaves the list; -1 (no line) or a
    // line past the list does nothing.
    void remove(int line);
    // Whether the dialog offers "Показать" (and a double click) at all.
    bool canShow() const { return static_cast<bool>(show_); }
    // "Показать": the view on that line is shown; -1 or a line past the
    // list does nothing.
    void show(int line) const;

private:
    std::list<irr3D::SnapParams>& views_;
    Show show_;
};

class EditSnap3dNameDlg {
public:
    static const char* const kTitle;       // "Введите имя вида"
    static const char* const kEmptyName;   // "Название вида не может быть пустым."
    static const char* const kNewName;     // "Трехмерный вид"

    // The caller's row: the name it shows and the camera setting it holds.
    struct Row {
        std::string valueText;
        std::shared_ptr<View3D::Snap3DParams> params;
    };

    explicit EditSnap3dNameDlg(Row& row) : row_(row) {}

    // A row without a setting gets a new one; the edit shows its name, or
    // "Трехмерный вид" for the new one.
    void initDialog();
    std::string name;

    // OK: an empty name is refused with the message (false, the dialog
    // stays); otherwise the setting and the row take the name.
    bool confirm();

private:
    Row& row_;
};

}  // namespace gui
