/*
 * Does exact arithmetic on tree counts, in one 64-bit word while the value fits and in 32-bit
 * limbs beyond that. Addition and multiplication try the word first and fall back to limbs on
 * overflow, and setWide() brings their result back to the shortest form. Infinity is a flag beside
 * the value, tested before any digits are used.
 */
#include "forest/TreeCount.h"

#include <algorithm>

TreeCount TreeCount::infinite()
{
    TreeCount count;
    count.endless = true;
    return count;
}

std::uint64_t TreeCount::capped() const
{
    if (endless || !limbs.empty())
        return UINT64_MAX;
    return small;
}

std::vector<std::uint32_t> TreeCount::wide() const
{
    if (!limbs.empty())
        return limbs;
    std::vector<std::uint32_t> value;
    for (std::uint64_t rest = small; rest; rest >>= 32)
        value.push_back(std::uint32_t(rest));
    return value;
}

// Back to one word when the value fits in it, so that equal counts compare
// equal however they were reached.
void TreeCount::setWide(std::vector<std::uint32_t> value)
{
    while (!value.empty() && value.back() == 0)
        value.pop_back();
    // Two limbs fill one word, the higher one shifted up first: {5, 1} becomes 4294967301.
    if (value.size() <= 2) {
        small = 0;
        for (size_t i = value.size(); i-- > 0;)
            small = (small << 32) | value[i];
        limbs.clear();
    } else {
        small = 0;
        limbs = std::move(value);
    }
}

TreeCount& TreeCount::operator+=(const TreeCount& other)
{
    if (endless || other.isZero())
        return *this;
    if (other.endless) {
        *this = infinite();
        return *this;
    }
    if (limbs.empty() && other.limbs.empty()) {
        std::uint64_t sum;
        if (!__builtin_add_overflow(small, other.small, &sum)) {
            small = sum;
            return *this;
        }
    }
    // The overflowing sum went to a local, so `small` is still intact here. Both operands are
    // copied, which lets a count be added to itself. UINT64_MAX plus 1 carries through both limbs
    // and gives {0, 0, 1}.
    std::vector<std::uint32_t> a = wide();
    const std::vector<std::uint32_t> b = other.wide();
    if (a.size() < b.size())
        a.resize(b.size(), 0);
    std::uint64_t carry = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const std::uint64_t sum = carry + a[i] + (i < b.size() ? b[i] : 0);
        a[i] = std::uint32_t(sum);
        carry = sum >> 32;
    }
    if (carry)
        a.push_back(std::uint32_t(carry));
    setWide(std::move(a));
    return *this;
}

TreeCount operator*(const TreeCount& a, const TreeCount& b)
{
    // Nothing times anything is nothing, even times infinitely many: a
    // daughter that has no tree leaves the mother none.
    if (a.isZero() || b.isZero())
        return TreeCount();
    if (a.endless || b.endless)
        return TreeCount::infinite();
    if (a.limbs.empty() && b.limbs.empty()) {
        std::uint64_t product;
        if (!__builtin_mul_overflow(a.small, b.small, &product))
            return TreeCount(product);
    }
    const std::vector<std::uint32_t> x = a.wide(), y = b.wide();
    std::vector<std::uint32_t> product(x.size() + y.size(), 0);
    for (size_t i = 0; i < x.size(); ++i) {
        std::uint64_t carry = 0;
        for (size_t j = 0; j < y.size(); ++j) {
            // Cannot overflow: the largest product of two limbs plus two more full limbs is
            // exactly UINT64_MAX.
            const std::uint64_t cell = std::uint64_t(x[i]) * y[j] + product[i + j] + carry;
            product[i + j] = std::uint32_t(cell);
            carry = cell >> 32;
        }
        // Earlier rows end one limb below this one, so it is still 0 and can be assigned. A zero
        // left on top is stripped by setWide().
        product[i + y.size()] = std::uint32_t(carry);
    }
    TreeCount result;
    result.setWide(std::move(product));
    return result;
}

QString TreeCount::toString() const
{
    if (endless)
        return QStringLiteral("infinitely many");
    if (limbs.empty())
        return QString::number(small);
    // Peel off nine decimal digits at a time.
    std::vector<std::uint32_t> rest = limbs;
    QString digits;
    while (!rest.empty()) {
        std::uint64_t remainder = 0;
        for (size_t i = rest.size(); i-- > 0;) {
            // The remainder stays below 1000000000, so each quotient fits back into its limb.
            const std::uint64_t cur = (remainder << 32) | rest[i];
            rest[i] = std::uint32_t(cur / 1000000000u);
            remainder = cur % 1000000000u;
        }
        while (!rest.empty() && rest.back() == 0)
            rest.pop_back();
        QString chunk = QString::number(remainder);
        // Every chunk but the leading one needs its zeros, or a chunk of 5 would lose eight
        // digits. 2^64 comes out as 709551616, then 446744073, then 18, each put in front of the
        // last.
        if (!rest.empty())
            chunk = chunk.rightJustified(9, QLatin1Char('0'));
        digits.prepend(chunk);
    }
    return digits;
}
