#pragma once
// What a stored model class needs to declare its field list. Archives themselves are
// instantiated only where the model registers its stored classes (model/io), so this
// header stays light: the member templates are compiled there and nowhere else.
//
// A stored class:
//   friend class boost::serialization::access;
//   template <class Archive> void serialize(Archive& ar, const unsigned int version);
// or, when it has load/save hooks, save()/load() with BOOST_SERIALIZATION_SPLIT_MEMBER(),
// calling onBeforeLoad/onAfterLoad/onBeforeSave/onAfterSave with the stored class version.
// Every field goes through make_nvp so the XML archive can name it.
#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
// Boost 1.74's list.hpp uses library_version_type without including it.
#include <boost/serialization/library_version_type.hpp>
#include <boost/serialization/list.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/vector.hpp>
#include <boost/serialization/version.hpp>

// The usual shape of a stored class with only an after-load hook: one member template
// `fields(ar)` lists the fields for both directions, and reading ends with
// onAfterLoad(version). Place inside the class, after `fields`.
#define TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(Type)                \
    template <class Archive>                                         \
    void save(Archive& ar, const unsigned int) const                 \
    {                                                                \
        const_cast<Type*>(this)->fields(ar);                         \
    }                                                                \
    template <class Archive>                                         \
    void load(Archive& ar, const unsigned int version)               \
    {                                                                \
        fields(ar);                                                  \
        onAfterLoad(version);                                        \
    }                                                                \
    BOOST_SERIALIZATION_SPLIT_MEMBER()
