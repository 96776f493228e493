#pragma once
// The items of a property list: each row shows one field of an object the
// dialog holds. The item turns the field into the value text, decides the
// value cell's editor, and writes a committed text straight back into the
// field. Items are held by shared pointers; rows point at them unowned.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/surface/dialog_folders.h"
#include "ui/common/field_number.h"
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
    // Why a typed text may not be committed, empty when it may: the number
    // kinds take only a number of their range (the one reading of every
    // number field); the others take any text.
    virtual std::string refusal(const std::string&) const { return {}; }
    // The numbers a number kind takes; null for the other kinds.
    virtual const NumberRange* range() const { return nullptr; }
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

// A row whose text is a list of numbers such as the courses "10;20,30": the
// text is taken only when every number of it lies in the row's range; an
// empty text is the empty list.
class NumberListTextItemData : public StringListItemData {
public:
    explicit NumberListTextItemData(const NumberRange& each) : each_(each) {}
    std::string refusal(const std::string& text) const override {
        return View2D::Service::numberListProblem(text, each_.kernel());
    }

private:
    NumberRange each_;
};

// A number row: the text is taken only when it is a number of the row's
// range (the dialog that builds the row sets it).
class NumberListItemData : public ListItemData {
public:
    void setRange(const NumberRange& numbers) { field_.range = numbers; }
    const NumberRange* range() const override { return &field_.range; }
    std::string refusal(const std::string& text) const override { return field_.refusal(text); }

protected:
    NumberListItemData(int kind, const NumberRange& numbers) : ListItemData(kind), field_(std::string(), numbers) {}
    // The value text's number when the row takes it.
    std::optional<double> typedValue() const { return field_.value(valueText_); }

private:
    NumberField field_;
};

// Shows the number whole and takes whole numbers only; without a range of
// its own, any that an int holds. A range set on it must be whole and lie
// within an int.
class IntListItemData : public NumberListItemData {
public:
    IntListItemData();
    void bind(int* field);
    std::string getValueText() override;
    void apply() override;

private:
    int* field_ = nullptr;
};

// Shows one decimal; "." and "," both separate the decimals of a typed text.
class DoubleListItemData : public NumberListItemData {
public:
    DoubleListItemData();
    void bind(double* field);
    std::string getValueText() override;
    void apply() override;

private:
    double* field_ = nullptr;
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

// A file path with a button that opens a file-open dialog for a kind of file.
class OpenFileDlgItemData : public StringListItemData {
public:
    OpenFileDlgItemData() : StringListItemData(kOpenFile) {}
    void setFileKind(platform::FileKind kind) { kind_ = kind; }
    platform::FileKind fileKind() const { return kind_; }

protected:
    CItemInfo::CONTROLTYPE controlType() const override { return CItemInfo::dialogbutton; }

private:
    platform::FileKind kind_ = platform::FileKind::Picture;
};

}  // namespace gui
