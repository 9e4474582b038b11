#include "forest/TreeCount.h"

#include <algorithm>

TreeCount::TreeCount(std::uint64_t value)
{
    while (value) {
        limbs.push_back(std::uint32_t(value));
        value >>= 32;
    }
}

TreeCount TreeCount::infinite()
{
    TreeCount count;
    count.endless = true;
    return count;
}

std::uint64_t TreeCount::capped() const
{
    if (endless || limbs.size() > 2)
        return UINT64_MAX;
    std::uint64_t value = 0;
    for (size_t i = limbs.size(); i-- > 0;)
        value = (value << 32) | limbs[i];
    return value;
}

TreeCount& TreeCount::operator+=(const TreeCount& other)
{
    if (endless || other.isZero())
        return *this;
    if (other.endless) {
        *this = infinite();
        return *this;
    }
    if (limbs.size() < other.limbs.size())
        limbs.resize(other.limbs.size(), 0);
    std::uint64_t carry = 0;
    for (size_t i = 0; i < limbs.size(); ++i) {
        std::uint64_t sum = carry + limbs[i] + (i < other.limbs.size() ? other.limbs[i] : 0);
        limbs[i] = std::uint32_t(sum);
        carry = sum >> 32;
        if (!carry && i >= other.limbs.size())
            break;
    }
    if (carry)
        limbs.push_back(std::uint32_t(carry));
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
    TreeCount product;
    product.limbs.assign(a.limbs.size() + b.limbs.size(), 0);
    for (size_t i = 0; i < a.limbs.size(); ++i) {
        std::uint64_t carry = 0;
        for (size_t j = 0; j < b.limbs.size(); ++j) {
            std::uint64_t cell
                = std::uint64_t(a.limbs[i]) * b.limbs[j] + product.limbs[i + j] + carry;
            product.limbs[i + j] = std::uint32_t(cell);
            carry = cell >> 32;
        }
        product.limbs[i + b.limbs.size()] = std::uint32_t(carry);
    }
    while (!product.limbs.empty() && product.limbs.back() == 0)
        product.limbs.pop_back();
    return product;
}

QString TreeCount::toString() const
{
    if (endless)
        return QStringLiteral("infinitely many");
    if (limbs.empty())
        return QStringLiteral("0");
    // Peel off nine decimal digits at a time.
    std::vector<std::uint32_t> rest = limbs;
    QString digits;
    while (!rest.empty()) {
        std::uint64_t remainder = 0;
        for (size_t i = rest.size(); i-- > 0;) {
            std::uint64_t cur = (remainder << 32) | rest[i];
            rest[i] = std::uint32_t(cur / 1000000000u);
            remainder = cur % 1000000000u;
        }
        while (!rest.empty() && rest.back() == 0)
            rest.pop_back();
        QString chunk = QString::number(remainder);
        if (!rest.empty())
            chunk = chunk.rightJustified(9, QLatin1Char('0'));
        digits.prepend(chunk);
    }
    return digits;
}
