#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// How many trees: an exact whole number of any size, or infinitely many. A
// grammar with a few attachment ambiguities licenses more trees than 64 bits
// hold after some forty words, so the count grows as it needs; below that
// it is one machine word, as nearly every count is.
class TreeCount {
public:
    TreeCount() = default;
    explicit TreeCount(std::uint64_t value)
        : small(value)
    {
    }
    static TreeCount infinite();

    bool isInfinite() const { return endless; }
    bool isZero() const { return !endless && limbs.empty() && small == 0; }
    // The count, or UINT64_MAX when it is larger or infinite: enough to walk
    // to any tree a listing can reach.
    std::uint64_t capped() const;

    TreeCount& operator+=(const TreeCount& other);
    friend TreeCount operator*(const TreeCount& a, const TreeCount& b);
    friend bool operator==(const TreeCount& a, const TreeCount& b)
    {
        return a.endless == b.endless && a.small == b.small && a.limbs == b.limbs;
    }
    friend bool operator!=(const TreeCount& a, const TreeCount& b) { return !(a == b); }

    // Decimal digits, or "infinitely many".
    QString toString() const;

private:
    bool endless = false;
    std::uint64_t small = 0; // the value while `limbs` is empty
    std::vector<std::uint32_t> limbs; // least significant first, no high zeros; empty when small

    std::vector<std::uint32_t> wide() const;
    void setWide(std::vector<std::uint32_t> value);
};
