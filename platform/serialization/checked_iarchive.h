#pragma once
// The archive readers the program reads its files with: Boost's XML, text and
// binary readers, with every value they are about to trust checked first (see
// ArchiveChecks). Boost calls an archive's object and pointer reads and its
// primitive loads on the most derived archive class, so these classes see each
// of them; the class ids, object ids, tracking levels and versions come through
// the virtual loads of the archive base.
#include "platform/serialization/archive_checks.h"

#include <boost/archive/detail/archive_serializer_map.hpp>
#include <boost/archive/detail/iserializer.hpp>
#include <boost/archive/detail/register_archive.hpp>
#include <boost/archive/binary_iarchive_impl.hpp>
#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/serialization/singleton.hpp>
#include <boost/serialization/type_info_implementation.hpp>
#include <boost/serialization/unique_ptr.hpp>
#include <boost/serialization/void_cast.hpp>

#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace archive_detail {

template <class Archive, class Reader>
class CheckedReading : public Reader {
public:
    using Serializer = ArchiveChecks::Serializer;
    using PointerSerializer = ArchiveChecks::PointerSerializer;

    void load_object(void* object, const Serializer& serializer) {
        const ArchiveChecks::ObjectScope scope(checks_, serializer);
        boost::archive::detail::basic_iarchive::load_object(object, serializer);
    }

    const PointerSerializer* load_pointer(void*& pointer, const PointerSerializer* expected,
                                          ArchiveChecks::Finder finder) {
        const ArchiveChecks::PointerScope scope(checks_, expected, finder);
        return boost::archive::detail::basic_iarchive::load_pointer(pointer, expected, finder);
    }

    // Reading a pointer enters its declared class in the class table first.
    void register_basic_serializer(const Serializer& serializer) {
        checks_.registerClass(serializer);
        boost::archive::detail::basic_iarchive::register_basic_serializer(serializer);
    }

    using Reader::load;

    void load(boost::serialization::collection_size_type& count) {
        Reader::load(count);
        checks_.checkCount(count, static_cast<Archive*>(this)->itemsPresent(count));
    }

    // Only ever reached by stored C strings, whose room the file cannot tell.
    void load(char*) { throw ArchiveRefused("a C string"); }
    void load(wchar_t*) { throw ArchiveRefused("a C string"); }

    ArchiveChecks& checks() { return checks_; }

protected:
    CheckedReading(std::istream& in, std::string_view text, unsigned flags, std::size_t leastItemSize = 2)
        : Reader(in, flags), checks_(text, flags, leastItemSize) {}

    // Characters between the read position and the end of the archive.
    std::size_t charactersLeft() {
        const std::streamoff at = this->is.tellg();
        const std::size_t size = checks_.text().size();
        return at < 0 || static_cast<std::size_t>(at) > size ? 0 : size - static_cast<std::size_t>(at);
    }

    ArchiveChecks checks_;

private:
    void vload(boost::archive::class_id_type& t) override {
        *static_cast<Archive*>(this) >> t;
        checks_.checkClassId(t);
    }
    void vload(boost::archive::class_name_type& t) override {
        *static_cast<Archive*>(this) >> t;
        checks_.checkClassName(t);
    }
    void vload(boost::archive::tracking_type& t) override {
        *static_cast<Archive*>(this) >> t;
        checks_.checkTracking(t);
    }
    void vload(boost::archive::version_type& t) override {
        *static_cast<Archive*>(this) >> t;
        checks_.checkVersion(t);
    }
    void vload(boost::archive::object_id_type& t) override {
        *static_cast<Archive*>(this) >> t;
        checks_.checkObjectId(t);
    }
    void vload(boost::archive::class_id_optional_type& t) override { *static_cast<Archive*>(this) >> t; }
};

class CheckedXmlArchive
    : public CheckedReading<CheckedXmlArchive, boost::archive::xml_iarchive_impl<CheckedXmlArchive>> {
public:
    // text: the archive the stream reads, whole.
    CheckedXmlArchive(std::istream& in, std::string_view text, unsigned flags = 0)
        : CheckedReading(in, text, flags) {
        if ((flags & boost::archive::no_header) == 0) {
            init();
        }
    }

    // Each item is an element beside the count.
    std::size_t itemsPresent(std::size_t count) {
        const std::streamoff at = this->is.tellg();
        return at < 0 ? 0 : xmlSiblingsAfter(checks_.text(), static_cast<std::size_t>(at), count);
    }
};

class CheckedTextArchive
    : public CheckedReading<CheckedTextArchive, boost::archive::text_iarchive_impl<CheckedTextArchive>> {
public:
    CheckedTextArchive(std::istream& in, std::string_view text, unsigned flags = 0)
        : CheckedReading(in, text, flags) {
        if ((flags & boost::archive::no_header) == 0) {
            init();
        }
    }

    using CheckedReading::load;

    // As the text reader reads a text, with its length checked before room is made for it.
    void load(std::string& s) {
        std::size_t size = 0;
        *this >> size;
        this->is.get();  // the separating blank
        checks_.checkLength(size, charactersLeft());
        s.resize(size);
        if (size > 0) {
            this->is.read(&s[0], static_cast<std::streamsize>(size));
        }
    }
    void load(std::wstring& s) {
        std::size_t size = 0;
        *this >> size;
        this->is.get();
        checks_.checkLength(size, charactersLeft() / sizeof(wchar_t));
        s.resize(size);
        if (size > 0) {
            this->is.read(reinterpret_cast<char*>(&s[0]), static_cast<std::streamsize>(size * sizeof(wchar_t)));
        }
    }

    // Items are written one after another, each at least one character and a blank.
    std::size_t itemsPresent(std::size_t) { return charactersLeft() / 2 + 1; }
};

// Boost's binary reader on the archive after our header (see
// binary_archive_header.h). Numbers are stored as they lie in memory, so every
// count and length is checked against the bytes left before room is made.
class CheckedBinaryArchive
    : public CheckedReading<CheckedBinaryArchive,
                            boost::archive::binary_iarchive_impl<CheckedBinaryArchive, char, std::char_traits<char>>> {
public:
    CheckedBinaryArchive(std::istream& in, std::string_view text, unsigned flags = 0)
        : CheckedReading(in, text, flags, 1) {
        init(flags);
    }

    using CheckedReading::load;

    // Boost's binary reader takes a tracking flag as raw memory (its own
    // overload for the flag is never chosen), so the byte is checked before
    // any bool holds it.
    void load(boost::archive::tracking_type& t) {
        unsigned char byte = 0;
        this->load_binary(&byte, 1);
        if (byte > 1) {
            throw ArchiveRefused("a tracking flag of " + std::to_string(byte));
        }
        t = boost::archive::tracking_type(byte != 0);
    }

    // Any byte but 0 and 1 is no truth value, and no bool may hold it.
    void load(bool& t) {
        unsigned char byte = 0;
        this->load_binary(&byte, 1);
        if (byte > 1) {
            throw ArchiveRefused("a truth value of " + std::to_string(byte));
        }
        t = byte != 0;
    }
    void load(std::string& s) {
        std::size_t size = 0;
        this->load_binary(&size, sizeof size);
        checks_.checkLength(size, bytesLeft());
        s.resize(size);
        if (size > 0) {
            this->load_binary(&s[0], size);
        }
    }
    void load(std::wstring& s) {
        std::size_t size = 0;
        this->load_binary(&size, sizeof size);
        checks_.checkLength(size, bytesLeft() / sizeof(wchar_t));
        s.resize(size);
        if (size > 0) {
            this->load_binary(&s[0], size * sizeof(wchar_t));
        }
    }

    // Arrays of numbers come as one block; truth values one by one, each checked.
    template <class T>
    void load_array(boost::serialization::array_wrapper<T>& a, unsigned int version) {
        if constexpr (std::is_same_v<std::remove_const_t<T>, bool>) {
            for (std::size_t i = 0; i < a.count(); ++i) {
                load(a.address()[i]);
            }
        } else {
            Reader::load_array(a, version);
        }
    }

    // Each item takes at least a byte.
    std::size_t itemsPresent(std::size_t) { return bytesLeft(); }

    // The next size bytes where they lie, read nothing yet, so a caller that
    // knows their layout can check them whole before it takes them with
    // skipBytes; null when fewer are left.
    const char* nextBytes(std::size_t size) {
        const std::streamoff at = this->m_sb.pubseekoff(0, std::ios_base::cur, std::ios_base::in);
        const std::string_view text = checks_.text();
        if (at < 0 || static_cast<std::size_t>(at) > text.size() || text.size() - static_cast<std::size_t>(at) < size) {
            return nullptr;
        }
        return text.data() + at;
    }
    void skipBytes(std::size_t size) {
        this->m_sb.pubseekoff(static_cast<std::streamoff>(size), std::ios_base::cur, std::ios_base::in);
    }

private:
    using Reader = boost::archive::binary_iarchive_impl<CheckedBinaryArchive, char, std::char_traits<char>>;

    std::size_t bytesLeft() {
        const std::streamoff at = this->m_sb.pubseekoff(0, std::ios_base::cur, std::ios_base::in);
        const std::size_t size = checks_.text().size();
        return at < 0 || static_cast<std::size_t>(at) > size ? 0 : size - static_cast<std::size_t>(at);
    }
};

// Smart pointers tell the checks who takes the object they read; Boost reads
// them as usual. Found through the archive's namespace and preferred to Boost's
// own overloads as the more specialised.
template <class Archive, class T>
void loadOwned(Archive& ar, std::unique_ptr<T>& t, const unsigned int version) {
    ar.checks().expectOwner(ArchiveChecks::Owner::Unique);
    boost::serialization::load(ar, t, version);
}
template <class Archive, class T>
void loadOwned(Archive& ar, std::shared_ptr<T>& t, const unsigned int version) {
    ar.checks().expectOwner(ArchiveChecks::Owner::Shared);
    boost::serialization::load(ar, t, version);
}
template <class T>
void load(CheckedXmlArchive& ar, std::unique_ptr<T>& t, const unsigned int version) {
    loadOwned(ar, t, version);
}
template <class T>
void load(CheckedTextArchive& ar, std::unique_ptr<T>& t, const unsigned int version) {
    loadOwned(ar, t, version);
}
template <class T>
void load(CheckedBinaryArchive& ar, std::unique_ptr<T>& t, const unsigned int version) {
    loadOwned(ar, t, version);
}
template <class T>
void load(CheckedBinaryArchive& ar, std::shared_ptr<T>& t, const unsigned int version) {
    loadOwned(ar, t, version);
}
template <class T>
void load(CheckedXmlArchive& ar, std::shared_ptr<T>& t, const unsigned int version) {
    loadOwned(ar, t, version);
}
template <class T>
void load(CheckedTextArchive& ar, std::shared_ptr<T>& t, const unsigned int version) {
    loadOwned(ar, t, version);
}

// Boost's pointer read writes the object's address into the caller's pointer
// before it knows the object fits the pointer's type, and leaves it there when
// that check throws: a member pointer would then hold an object of another
// class. The checked archives read into a local and assign only what fits.
template <class Archive>
struct CheckedPointerRead {
    static const boost::archive::detail::basic_pointer_iserializer* find(
        const boost::serialization::extended_type_info& type) {
        return static_cast<const boost::archive::detail::basic_pointer_iserializer*>(
            boost::archive::detail::archive_serializer_map<Archive>::find(type));
    }

    template <class T>
    static const boost::archive::detail::basic_pointer_iserializer* declaredSerializer(Archive& ar) {
        if constexpr (boost::serialization::is_abstract<const T>::value) {
            return nullptr;  // an abstract class is only ever read as one of its exported kinds
        } else {
            return ar.register_type(static_cast<T*>(nullptr));
        }
    }

    template <class Pointer>
    static void invoke(Archive& ar, Pointer& t) {
        using T = std::remove_cv_t<std::remove_pointer_t<Pointer>>;
        const auto* declared = declaredSerializer<T>(ar);
        void* read = nullptr;
        const auto* actual = ar.load_pointer(read, declared, find);
        if (read != nullptr && actual != declared) {
            const auto& type = boost::serialization::singleton<
                typename boost::serialization::type_info_implementation<T>::type>::get_const_instance();
            read = const_cast<void*>(boost::serialization::void_upcast(actual->get_eti(), type, read));
            if (read == nullptr) {
                throw ArchiveRefused("a pointer to an object of another class");
            }
        }
        t = static_cast<Pointer>(read);
    }
};

}  // namespace archive_detail

namespace boost {
namespace archive {
namespace detail {

template <>
struct load_pointer_type<archive_detail::CheckedXmlArchive>
    : archive_detail::CheckedPointerRead<archive_detail::CheckedXmlArchive> {};
template <>
struct load_pointer_type<archive_detail::CheckedTextArchive>
    : archive_detail::CheckedPointerRead<archive_detail::CheckedTextArchive> {};
template <>
struct load_pointer_type<archive_detail::CheckedBinaryArchive>
    : archive_detail::CheckedPointerRead<archive_detail::CheckedBinaryArchive> {};

}  // namespace detail
}  // namespace archive
}  // namespace boost

BOOST_SERIALIZATION_REGISTER_ARCHIVE(archive_detail::CheckedXmlArchive)
BOOST_SERIALIZATION_REGISTER_ARCHIVE(archive_detail::CheckedTextArchive)
BOOST_SERIALIZATION_REGISTER_ARCHIVE(archive_detail::CheckedBinaryArchive)
// Blocks of numbers as binary_oarchive writes them.
BOOST_SERIALIZATION_USE_ARRAY_OPTIMIZATION(archive_detail::CheckedBinaryArchive)
