// The Boost library carries the reader code for its own archive classes only;
// derived archives instantiate it themselves.
#include "platform/serialization/checked_iarchive.h"

#include <boost/archive/impl/archive_serializer_map.ipp>
#include <boost/archive/impl/basic_binary_iarchive.ipp>
#include <boost/archive/impl/basic_binary_iprimitive.ipp>
#include <boost/archive/impl/basic_text_iarchive.ipp>
#include <boost/archive/impl/basic_xml_iarchive.ipp>
#include <boost/archive/impl/text_iarchive_impl.ipp>
#include <boost/archive/impl/xml_iarchive_impl.ipp>

namespace boost {
namespace archive {

// Boost's reader templates cast to the most derived archive, so each must be instantiated with the
// checked class itself. The serializer map is also one per archive class, and
// CheckedPointerRead::find looks up stored classes in it.
template class detail::archive_serializer_map<archive_detail::CheckedXmlArchive>;
template class basic_xml_iarchive<archive_detail::CheckedXmlArchive>;
template class xml_iarchive_impl<archive_detail::CheckedXmlArchive>;

template class detail::archive_serializer_map<archive_detail::CheckedTextArchive>;
template class basic_text_iarchive<archive_detail::CheckedTextArchive>;
template class text_iarchive_impl<archive_detail::CheckedTextArchive>;

// Binary needs a fourth instantiation: its primitive loads depend on the archive class, while
// those of text and XML depend only on the stream. The character type and traits must match the
// base of CheckedBinaryArchive.
template class detail::archive_serializer_map<archive_detail::CheckedBinaryArchive>;
template class basic_binary_iprimitive<archive_detail::CheckedBinaryArchive, char, std::char_traits<char>>;
template class basic_binary_iarchive<archive_detail::CheckedBinaryArchive>;
template class binary_iarchive_impl<archive_detail::CheckedBinaryArchive, char, std::char_traits<char>>;

}  // namespace archive
}  // namespace boost
