#include "platform/serialization/archive_checks.h"

#include <cstdint>

#include <boost/archive/binary_oarchive.hpp>
#include <boost/archive/detail/archive_serializer_map.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>

namespace archive_detail {

namespace {

// The reader's mark for a null pointer in place of a class id.
constexpr int kNullPointer = -1;

[[noreturn]] void refuse(const std::string& why) { throw ArchiveRefused(why); }

// For the log line of a refused file.
std::string nameOf(const ArchiveChecks::Serializer& serializer) {
    const auto& type = serializer.get_eti();
    const char* name = type.get_key() != nullptr ? type.get_key() : type.get_debug_info();
    return name != nullptr ? name : "?";
}

bool writtenThroughPointers(const boost::serialization::extended_type_info& type) {
    using boost::archive::detail::archive_serializer_map;
    return archive_serializer_map<boost::archive::xml_oarchive>::find(type) != nullptr ||
           archive_serializer_map<boost::archive::text_oarchive>::find(type) != nullptr ||
           archive_serializer_map<boost::archive::binary_oarchive>::find(type) != nullptr;
}

}  // namespace

ArchiveChecks::ArchiveChecks(std::string_view text, unsigned archiveFlags, std::size_t leastItemSize)
    : text_(text), flags_(archiveFlags), itemBudget_(text.size() / leastItemSize + 1) {}

ArchiveChecks::ObjectScope::ObjectScope(ArchiveChecks& checks, const Serializer& serializer) : checks_(checks) {
    if (checks.objectNesting_ >= kMaxNesting) {
        refuse("objects nested too deeply");
    }
    ++checks.objectNesting_;
    Frame frame;
    frame.object = &serializer;
    frame.classId = checks.registerClass(serializer);
    checks.frames_.push_back(frame);
}

ArchiveChecks::ObjectScope::~ObjectScope() {
    checks_.frames_.pop_back();
    --checks_.objectNesting_;
}

ArchiveChecks::PointerScope::PointerScope(ArchiveChecks& checks, const PointerSerializer* expected,
                                          Finder finder)
    : checks_(checks) {
    Frame frame;
    frame.pointer = true;
    frame.expected = expected;
    frame.finder = finder;
    frame.owner = checks.nextOwner_;
    checks.nextOwner_ = Owner::Plain;
    checks.frames_.push_back(frame);
}

ArchiveChecks::PointerScope::~PointerScope() { checks_.frames_.pop_back(); }

int ArchiveChecks::registerClass(const Serializer& serializer) {
    // The address picks the slot; two classes sharing one only cost the lookup.
    ClassSlot& slot = classSlots_[(reinterpret_cast<std::uintptr_t>(&serializer) >> 4) % kClassSlots];
    if (slot.serializer == &serializer) {
        return slot.id;
    }
    const auto known = classIds_.find(&serializer);
    int id = 0;
    if (known != classIds_.end()) {
        id = known->second;
    } else {
        id = static_cast<int>(classes_.size());
        classIds_.emplace(&serializer, id);
        classes_.push_back(&serializer);
    }
    slot.serializer = &serializer;
    slot.id = id;
    return id;
}

ArchiveChecks::Frame& ArchiveChecks::pointerFrame(const char* what) {
    if (frames_.empty() || !frames_.back().pointer) {
        refuse(std::string(what) + " outside a pointer");
    }
    return frames_.back();
}

const ArchiveChecks::Serializer* ArchiveChecks::currentClass() const {
    if (frames_.empty()) {
        return nullptr;
    }
    const Frame& frame = frames_.back();
    if (!frame.pointer) {
        return frame.object;
    }
    if (frame.classId < 0 || frame.classId >= static_cast<int>(classes_.size())) {
        return nullptr;
    }
    return classes_[static_cast<std::size_t>(frame.classId)];
}

void ArchiveChecks::checkClassId(int classId) {
    Frame& frame = pointerFrame("class id");
    frame.classId = classId;
    if (classId == kNullPointer) {
        return;
    }
    const int known = static_cast<int>(classes_.size());
    if (classId < 0 || classId > known) {
        refuse("class id " + std::to_string(classId) + " out of range");
    }
    if (classId < known) {
        // The reader creates the object with the pointer serializer it keeps
        // for that id; a class only ever read by value has none.
        if (classes_[static_cast<std::size_t>(classId)]->get_bpis_ptr() == nullptr) {
            refuse("class id " + std::to_string(classId) + " names a class never read through a pointer");
        }
        return;
    }
    // A class new to the archive: a polymorphic one names itself next,
    // otherwise it is the pointer's own class.
    if (frame.expected == nullptr || frame.expected->get_basic_serializer().is_polymorphic()) {
        frame.nameDue = true;
        return;
    }
    const Serializer& serializer = frame.expected->get_basic_serializer();
    if (classIds_.count(&serializer) != 0) {
        refuse("class id " + std::to_string(classId) + " for a class already listed");
    }
    registerClass(serializer);
}

void ArchiveChecks::checkClassName(const char* key) {
    Frame& frame = pointerFrame("class name");
    if (!frame.nameDue) {
        refuse("class name where none belongs");
    }
    frame.nameDue = false;
    const boost::serialization::extended_type_info* type =
        key[0] != '\0' ? boost::serialization::extended_type_info::find(key) : nullptr;
    if (type == nullptr) {
        refuse(std::string("unknown class \"") + key + "\"");
    }
    const PointerSerializer* pointerSerializer = frame.finder(*type);
    if (pointerSerializer == nullptr) {
        refuse(std::string("class \"") + key + "\" is not read through pointers");
    }
    const Serializer& serializer = pointerSerializer->get_basic_serializer();
    if (classIds_.count(&serializer) != 0) {
        refuse(std::string("class \"") + key + "\" listed twice");
    }
    registerClass(serializer);
}

void ArchiveChecks::checkTracking(bool tracked) {
    const Serializer* serializer = currentClass();
    if (serializer == nullptr) {
        refuse("tracking level without a class");
    }
    // The reader keeps the address of every tracked object, to hand it to
    // pointers and to follow it when a collection moves the object. Objects of a
    // class the program does not track may be read into temporaries, whose stale
    // addresses would then be taken for others'. Only the program's own writers,
    // which track a class they store through a pointer anywhere, may track more.
    if (tracked && !serializer->tracking(flags_) && !writtenThroughPointers(serializer->get_eti())) {
        refuse("tracking of " + nameOf(*serializer) + ", which this program does not track");
    }
}

void ArchiveChecks::checkVersion(unsigned version) {
    const Serializer* serializer = currentClass();
    if (serializer == nullptr) {
        refuse("class version without a class");
    }
    if (version > serializer->version()) {
        refuse("version " + std::to_string(version) + " of " + nameOf(*serializer) + " is newer than this program's");
    }
}

void ArchiveChecks::checkObjectId(unsigned objectId) {
    if (frames_.empty()) {
        refuse("object id outside an object");
    }
    const Frame& frame = frames_.back();
    const int classId = frame.classId;
    if (objectId < objects_.size()) {
        if (!frame.pointer) {
            return;  // an object stored twice by value: the reader skips it
        }
        // A pointer read back as a reference gets that object's address as its
        // own class: the object must be of that class.
        const KnownObject& known = objects_[objectId];
        if (known.classId != classId) {
            refuse("object id " + std::to_string(objectId) + " refers to an object of another class");
        }
        if (frame.owner == Owner::Unique ||
            (frame.owner == Owner::Shared && (known.byValue || known.owner != Owner::Shared))) {
            refuse("object id " + std::to_string(objectId) + " gives an owned object a second owner");
        }
        return;
    }
    if (objectId != objects_.size()) {
        refuse("object id " + std::to_string(objectId) + " out of sequence");
    }
    objects_.push_back({classId, !frame.pointer, frame.owner});
}

void ArchiveChecks::checkCount(std::size_t count, std::size_t present) {
    if (count > present) {
        refuse("count " + std::to_string(count) + " exceeds the items present");
    }
    // Every item takes room of its own in the file, so all counts together
    // cannot exceed what the file holds.
    if (count > itemBudget_) {
        refuse("counts exceed the size of the file");
    }
    itemBudget_ -= count;
}

void ArchiveChecks::checkLength(std::size_t length, std::size_t present) const {
    if (length > present) {
        refuse("text length " + std::to_string(length) + " runs past the end of the file");
    }
}

std::size_t xmlSiblingsAfter(std::string_view text, std::size_t pos, std::size_t atMost) {
    std::size_t found = 0;
    long depth = 1;  // inside the element that holds pos
    std::size_t at = pos;
    while (found < atMost) {
        at = text.find('<', at);
        if (at == std::string_view::npos || at + 1 >= text.size()) {
            break;
        }
        const std::size_t end = text.find('>', at);
        if (end == std::string_view::npos) {
            break;
        }
        const char next = text[at + 1];
        if (next == '/') {
            if (--depth < 0) {
                break;  // the end of the enclosing element
            }
        } else if (next != '?' && next != '!') {
            if (depth == 0) {
                ++found;
            }
            if (text[end - 1] != '/') {
                ++depth;
            }
        }
        at = end + 1;
    }
    return found;
}

}  // namespace archive_detail
