#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// How many trees: an exact whole number of any size, or infinitely many. A
// grammar with a few attachment ambiguities licenses more trees than 64 bits
// hold after some forty words, so the count grows as it needs.
class TreeCount {
public:
    TreeCount() = default;
    explicit TreeCount(std::uint64_t value);
    static TreeCount infinite();

    bool isInfinite() const { return endless; }
    bool isZero() const { return !endless && limbs.empty(); }
    // The count, or UINT64_MAX when it is larger or infinite: enough to walk
    // to any tree a listing can reach.
    std::uint64_t capped() const;

    TreeCount& operator+=(const TreeCount& other);
    friend TreeCount operator*(const TreeCount& a, const TreeCount& b);
    friend bool operator==(const TreeCount& a, const TreeCount& b)
    {
        return a.endless == b.endless && a.limbs == b.limbs;
    }
    friend bool operator!=(const TreeCount& a, const TreeCount& b) { return !(a == b); }

    // Decimal digits, or "infinitely many".
    QString toString() const;

private:
    bool endless = false;
    std::vector<std::uint32_t> limbs; // least significant first, no high zeros
};
