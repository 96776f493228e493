#pragma once
// The bookkeeping behind the checked archive readers. The Boost reader trusts
// what a file says about its classes and objects: a class id indexes its class
// table, an object id its object table, a pointer read back as a reference is
// handed out as whatever object that id names, a collection count is allocated
// before its items are read. ArchiveChecks keeps its own copy of both tables,
// filled exactly as the reader fills its own, and checks every value the reader
// is about to use against them. It knows nothing of the stored classes
// themselves: what it checks follows from the archive's structure and from the
// serializers Boost registered for the archive, so new stored classes need
// nothing here.
#include <boost/archive/detail/basic_iserializer.hpp>
#include <boost/archive/detail/basic_pointer_iserializer.hpp>
#include <boost/serialization/extended_type_info.hpp>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace archive_detail {

// Thrown for an archive the reader must not go on with.
struct ArchiveRefused : std::runtime_error {
    explicit ArchiveRefused(const std::string& why) : std::runtime_error("archive refused: " + why) {}
};

class ArchiveChecks {
public:
    using Serializer = boost::archive::detail::basic_iserializer;
    using PointerSerializer = boost::archive::detail::basic_pointer_iserializer;
    using Finder = const PointerSerializer* (*)(const boost::serialization::extended_type_info&);

    // Deeper nesting than any stored model has; it only keeps a crafted file
    // from exhausting the stack.
    static constexpr int kMaxNesting = 160;

    // text: the whole archive, for the bounds of counts and lengths; every
    // item of a collection takes at least leastItemSize characters of it.
    ArchiveChecks(std::string_view text, unsigned archiveFlags, std::size_t leastItemSize = 2);

    // Brackets one object read by value (or the data of an object read through a pointer).
    class ObjectScope {
    public:
        ObjectScope(ArchiveChecks& checks, const Serializer& serializer);
        ~ObjectScope();
        ObjectScope(const ObjectScope&) = delete;
        ObjectScope& operator=(const ObjectScope&) = delete;

    private:
        ArchiveChecks& checks_;
    };

    // Brackets one pointer read; expected is null for an abstract pointee.
    class PointerScope {
    public:
        PointerScope(ArchiveChecks& checks, const PointerSerializer* expected, Finder finder);
        ~PointerScope();
        PointerScope(const PointerScope&) = delete;
        PointerScope& operator=(const PointerScope&) = delete;

    private:
        ArchiveChecks& checks_;
    };

    // Who takes the object the next pointer read hands out. An owner of its own
    // (unique_ptr) must get a new object; shared owners may only share objects
    // that shared owners hold; plain pointers may refer to anything.
    enum class Owner { Plain, Unique, Shared };
    void expectOwner(Owner owner) { nextOwner_ = owner; }

    // The reader enters every class it reads by value, or declares as a pointer's
    // class, in its class table in the order it first meets them; the ids in the
    // file refer to that order.
    int registerClass(const Serializer& serializer);

    // The values the reader takes from the file, each checked right after it was read.
    void checkClassId(int classId);
    void checkClassName(const char* key);
    void checkTracking(bool tracked);
    void checkVersion(unsigned version);
    void checkObjectId(unsigned objectId);
    // present: how many items the file can hold at most after the count.
    void checkCount(std::size_t count, std::size_t present);
    // present: how many characters are left for the text.
    void checkLength(std::size_t length, std::size_t present) const;

    const std::string_view& text() const { return text_; }

private:
    struct Frame {
        const Serializer* object = nullptr;      // an object frame's class
        bool pointer = false;
        const PointerSerializer* expected = nullptr;
        Finder finder = nullptr;
        int classId = -2;                        // the class's id (a pointer frame's once read)
        bool nameDue = false;                    // a new polymorphic class names itself next
        Owner owner = Owner::Plain;              // who takes a pointer frame's object
    };
    struct KnownObject {
        int classId;
        bool byValue;
        Owner owner;  // of an object read through a pointer
    };

    Frame& pointerFrame(const char* what);
    const Serializer* currentClass() const;

    std::string_view text_;
    unsigned flags_;
    std::vector<Frame> frames_;
    int objectNesting_ = 0;
    std::vector<const Serializer*> classes_;
    std::unordered_map<const Serializer*, int> classIds_;
    // Every object read asks for its class id, a large house hundreds of
    // thousands of times over a few dozen classes: the classes met answer from
    // here first, without a hash lookup.
    struct ClassSlot {
        const Serializer* serializer = nullptr;
        int id = -1;
    };
    static constexpr std::size_t kClassSlots = 64;
    ClassSlot classSlots_[kClassSlots];
    std::vector<KnownObject> objects_;
    Owner nextOwner_ = Owner::Plain;
    std::size_t itemBudget_;
};

// How many elements follow, at the same level, the element whose content holds
// pos (the XML archive's collection count); counting stops at atMost.
std::size_t xmlSiblingsAfter(std::string_view text, std::size_t pos, std::size_t atMost);

}  // namespace archive_detail
