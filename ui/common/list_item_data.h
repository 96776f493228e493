#pragma once
// The items of a property list: each row shows one field of an object the
// dialog holds. The item turns the field into the value text, decides the
// value cell's editor, and writes a committed text straight back into the
// field. Items are held by shared pointers; rows point at them unowned.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "geometry/values/number_range.h"
#include "ui/common/item_info.h"

namespace gui {

class ListItemData {
public:
    // Kind codes: which class the item is.
    enum Kind {
        kPlain = 0,
        kString = 1,
        kInt = 2,
        kDouble = 3,
        kComboBool = 4,
        kComboInt = 5,
        kComboString = 7,
        kDialog = 8,
        kOpenFile = 9,
    };

    ListItemData() = default;
    virtual ~ListItemData() = default;
    ListItemData(const ListItemData&) = delete;
    ListItemData& operator=(const ListItemData&) = delete;

    // The value text; bound kinds rebuild it from their field first.
    virtual std::string getValueText();
    // Writes the value text into the bound field; unbound items do nothing.
    virtual void apply() {}
    // Why a typed text may not be committed, in the program's words; empty
    // when it may. The number kinds take only a number (the one reading of
    // every number field) within their range; the others take any text.
    virtual std::string problem(const std::string&) const { return {}; }
    bool takes(const std::string& text) const { return problem(text).empty(); }
    // The row data of the item's row.
    virtual std::unique_ptr<CItemInfo> makeItemInfo();

    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setValueText(const std::string& text) { valueText_ = text; }
    void setDescription(const std::string& text) { description_ = text; }
    const std::string& getDescription() const { return description_; }
    void setReadOnly(bool value) { readOnly_ = value; }
    bool isReadOnly() const { return readOnly_; }
    int getKind() const { return kind_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    explicit ListItemData(int kind) : kind_(kind) {}
    // The editor of the value column.
    virtual CItemInfo::CONTROLTYPE controlType() const { return CItemInfo::edit; }

    std::string valueText_;

private:
    int kind_ = kPlain;
    std::string name_;
    std::string description_;
    bool readOnly_ = false;
    int tag_ = -1;
};

class StringListItemData : public ListItemData {
public:
    StringListItemData() : ListItemData(kString) {}
    // Null leaves the item unbound.
    void bind(std::string* field);
    std::string getValueText() override;
    void apply() override;

protected:
    explicit StringListItemData(int kind) : ListItemData(kind) {}

private:
    std::string* field_ = nullptr;
};

// Shows the number whole; a typed number of its range (every int until the
// dialog narrows it) gives its whole part ("12.5" is 12), and a number past
// the range is refused with the range's message, never clamped.
class IntListItemData : public ListItemData {
public:
    IntListItemData() : ListItemData(kInt) {}
    void bind(int* field);
    std::string getValueText() override;
    void apply() override;
    std::string problem(const std::string& text) const override;
    void setRange(int min, int max);
    const View2D::Service::NumberRange& range() const { return range_; }

private:
    int* field_ = nullptr;
    View2D::Service::NumberRange range_{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
};

// Shows one decimal; "." and "," both separate the decimals of a typed text,
// which must lie in the range (any number until the dialog narrows it).
class DoubleListItemData : public ListItemData {
public:
    DoubleListItemData() : ListItemData(kDouble) {}
    void bind(double* field);
    std::string getValueText() override;
    void apply() override;
    std::string problem(const std::string& text) const override;
    void setRange(double min, double max);
    const View2D::Service::NumberRange& range() const { return range_; }

private:
    double* field_ = nullptr;
    View2D::Service::NumberRange range_;
};

// A text of numbers such as "10;20;30" (the courses that end each sheet):
// stored as typed, and taken only when every number of it lies in the range
// (each list's separators are ';' and ',', see readNumberList).
class NumberListItemData : public StringListItemData {
public:
    NumberListItemData() = default;
    std::string problem(const std::string& text) const override;
    void setRange(const View2D::Service::NumberRange& each) { each_ = each; }
    const View2D::Service::NumberRange& range() const { return each_; }

private:
    View2D::Service::NumberRange each_;
};

// A drop-down list of choices; the plain one binds nothing.
class ComboListItemData : public ListItemData {
public:
    ComboListItemData() : ListItemData(kPlain) {}
    // Appends the choices; the value text becomes the first choice.
    void setList(const std::vector<std::string>& choices);
    const std::vector<std::string>& getList() const { return choices_; }
    std::unique_ptr<CItemInfo> makeItemInfo() override;

protected:
    explicit ComboListItemData(int kind) : ListItemData(kind) {}
    CItemInfo::CONTROLTYPE controlType() const override { return CItemInfo::combobox; }

    std::vector<std::string> choices_;
};

// "Да" / "Нет": writes true only for "Да".
class ComboBoolListItemData : public ComboListItemData {
public:
    ComboBoolListItemData();
    void bind(bool* field);
    std::string getValueText() override;
    void apply() override;

private:
    bool* field_ = nullptr;
};

// An index into the choices: writes the index of the first choice equal to
// the text, -1 when none is.
class ComboIntListItemData : public ComboListItemData {
public:
    ComboIntListItemData() : ComboListItemData(kComboInt) {}
    // Set the choices first.
    void bind(int* field);
    std::string getValueText() override;
    void apply() override;

private:
    int* field_ = nullptr;
};

class ComboStringListItemData : public ComboListItemData {
public:
    ComboStringListItemData() : ComboListItemData(kComboString) {}
    void bind(std::string* field);
    std::string getValueText() override;
    void apply() override;

private:
    std::string* field_ = nullptr;
};

// A button at the value cell's end that runs a dialog editing its own object.
class DlgListItemData : public ListItemData {
public:
    DlgListItemData() : ListItemData(kDialog) {}
    void setDialog(std::function<void()> dialog) { dialog_ = std::move(dialog); }
    const std::function<void()>& getDialog() const { return dialog_; }

protected:
    CItemInfo::CONTROLTYPE controlType() const override { return CItemInfo::dialogbutton; }

private:
    std::function<void()> dialog_;
};

// A file path with a button that opens a file-open dialog.
class OpenFileDlgItemData : public StringListItemData {
public:
    OpenFileDlgItemData() : StringListItemData(kOpenFile) {}
    // "Формат TGA|*.tga||": description and pattern pairs.
    void setFilter(const std::string& filter) { filter_ = filter; }
    const std::string& getFilter() const { return filter_; }

protected:
    CItemInfo::CONTROLTYPE controlType() const override { return CItemInfo::dialogbutton; }

private:
    std::string filter_;
};

}  // namespace gui
