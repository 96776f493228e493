#pragma once
// The CAD-writing library: twenty entry points by which drawings are made,
// filled with table records and entities, and saved as DXF files. Here they
// are bound to the program's own drawing store (which writes through
// dxflib), always present: nothing is loaded at run time.
#include <cstdint>

namespace logic_model {
namespace report {

class CadExportLibrary {
public:
    using Handle = int;
    using Value = std::intptr_t;

    // The entry points in the library's order. The drawing handle comes first
    // (but for drwCreate); pointers and other values travel as Value.
    int (*drwCreate)() = nullptr;
    int (*drwDestroy)(Handle) = nullptr;
    int (*drwAddTableType)(Handle, int table, const void* record) = nullptr;
    int (*drwDeleteTableType)(Handle, int table, Value) = nullptr;
    int (*drwFindTableType)(Handle, int table, int mode, void* record) = nullptr;
    int (*drwAddBlock)(Handle, Value) = nullptr;
    int (*drwDeleteBlock)(Handle, Value block) = nullptr;
    int (*drwFindBlock)(Handle, int mode, void* lookup) = nullptr;
    int (*drwAddEntity)(Handle, Value block, const void* header, const void* data) = nullptr;
    int (*drwDeleteEntity)(Handle, Value, Value) = nullptr;
    int (*drwChangeEntity)(Handle, Value, Value, Value) = nullptr;
    int (*drwFindEntity)(Handle, Value, Value, Value, Value) = nullptr;
    int (*drwSaveDataToFile)(Handle, Value zero, Value request, Value) = nullptr;
    int (*drwLoadDataFromFile)(Handle, Value block, Value zero, Value, Value) = nullptr;
    int (*drwInitView)(Handle, Value, Value, Value, Value) = nullptr;
    int (*drwPaint)(Handle, Value) = nullptr;
    int (*drwGetViewProperties)(Handle, double* properties) = nullptr;
    int (*drwSetViewProperties)(Handle, const double* properties) = nullptr;
    int (*drwGetDrawingBorder)(Handle, Value) = nullptr;
    int (*drwZoomExtents)(Handle) = nullptr;

    // Binds the twenty entry points; true when all are bound.
    bool load();
    bool isLoaded() const { return loaded_; }
    Handle drawing() const { return drawing_; }

private:
    Handle drawing_ = 0;
    bool loaded_ = false;
};

}  // namespace report
}  // namespace logic_model
