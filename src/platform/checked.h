#pragma once
// Checked 16/32-bit arithmetic. The game's rule for a statement that would leave its
// integer range is that the statement is skipped: the target keeps its old value.
// Each helper returns false when it skipped.
#include <QtGlobal>
#include <limits>
#include <type_traits>

template <typename T>
inline bool fits(qint64 v)
{
    return v >= qint64(std::numeric_limits<T>::min()) && v <= qint64(std::numeric_limits<T>::max());
}

template <typename T>
inline bool assignChecked(T &target, qint64 value)
{
    static_assert(std::is_integral_v<T>, "integers only");
    if (!fits<T>(value))
        return false;
    target = T(value);
    return true;
}

template <typename T> inline bool addChecked(T &t, qint64 d) { return assignChecked(t, qint64(t) + d); }
template <typename T> inline bool subChecked(T &t, qint64 d) { return assignChecked(t, qint64(t) - d); }
template <typename T> inline bool mulChecked(T &t, qint64 m) { return assignChecked(t, qint64(t) * m); }

// A product that must fit a given width, e.g. a 16-bit line pay; nullopt-like via bool.
template <typename T>
inline bool productFits(qint64 a, qint64 b, T &out) { return assignChecked(out, a * b); }
