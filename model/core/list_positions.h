#pragma once
// Index and address access to the element lists the model keeps (std::list,
// so element addresses stay valid while the lists change). An index outside
// the list, negative ones included, names no element.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <type_traits>

namespace logic_model {

template <class Index>
bool indexWithin(Index index, std::size_t size)
{
    static_assert(std::is_integral_v<Index>, "list positions are whole numbers");
    if constexpr (std::is_signed_v<Index>) {
        if (index < 0)
            return false;
    }
    return static_cast<std::make_unsigned_t<Index>>(index) < size;
}

// Null outside the list; const for a const list.
template <class List, class Index>
auto elementAt(List& list, Index index) -> decltype(&*list.begin())
{
    if (!indexWithin(index, list.size()))
        return nullptr;
    return &*std::next(list.begin(), static_cast<std::ptrdiff_t>(index));
}

// False, and nothing erased, outside the list.
template <class List, class Index>
bool eraseAt(List& list, Index index)
{
    if (!indexWithin(index, list.size()))
        return false;
    list.erase(std::next(list.begin(), static_cast<std::ptrdiff_t>(index)));
    return true;
}

// Erases the element at that address; false when the list holds none there.
template <class List, class T>
bool eraseByAddress(List& list, const T* element)
{
    const auto it = std::find_if(list.begin(), list.end(), [element](const auto& e) { return &e == element; });
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

}  // namespace logic_model
