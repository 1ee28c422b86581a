#pragma once
// The names a suite typed over the manual OR and the temporary receipt
// screens gives its two instances: "ManualOR" for the manual screen's type,
// "TemporaryReceipt" for the other.

#include <string>
#include <type_traits>

namespace paymenttest {

template <class Manual>
struct ScreenNames
{
    template <class T>
    static std::string GetName(int)
    {
        return std::is_same_v<T, Manual> ? "ManualOR" : "TemporaryReceipt";
    }
};

} // namespace paymenttest
