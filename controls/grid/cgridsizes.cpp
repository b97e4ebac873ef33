#include "controls/grid/cgridsizes.h"

#include <algorithm>
#include <utility>

std::size_t CGridSizes::IndexAt(long position, std::size_t first, std::size_t last) const
{
    if (last <= first)
        return first;
    MoveMark(std::clamp(m_markIndex, first, last));
    while (m_markIndex < last && m_markStart < position)
        MoveMark(m_markIndex + 1);
    // Sizes are never below zero: an index further back starts at or after the position
    // only while the sizes passed are 0.
    while (m_markIndex > first && m_markStart - m_sizes[m_markIndex - 1] >= position)
        MoveMark(m_markIndex - 1);
    return m_markIndex;
}

void CGridSizes::MoveMark(std::size_t index) const
{
    for (; m_markIndex < index; ++m_markIndex)
        m_markStart += m_sizes[m_markIndex];
    for (; m_markIndex > index; --m_markIndex)
        m_markStart -= m_sizes[m_markIndex - 1];
}

void CGridSizes::Set(std::size_t index, int size)
{
    const long change = long(size) - m_sizes[index];
    m_total += change;
    if (index < m_markIndex)
        m_markStart += change;
    m_sizes[index] = size;
}

void CGridSizes::Insert(std::size_t index, int size)
{
    m_sizes.insert(index, size);
    m_total += size;
    if (index < m_markIndex) {
        ++m_markIndex;
        m_markStart += size;
    }
}

void CGridSizes::Resize(std::size_t count, int size)
{
    const std::size_t old = m_sizes.size();
    for (std::size_t index = count; index < old; ++index)
        m_total -= m_sizes[index];
    m_sizes.resize(count, size);
    if (count > old)
        m_total += long(count - old) * size;
    // Cut off behind the mark: the mark goes to the new end, which starts after them all.
    if (m_markIndex > count) {
        m_markIndex = count;
        m_markStart = m_total;
    }
}

void CGridSizes::Fill(int size)
{
    for (int& value : m_sizes)
        value = size;
    m_total = long(m_sizes.size()) * size;
    m_markStart = long(m_markIndex) * size;
}

void CGridSizes::Clear()
{
    *this = CGridSizes();
}

void CGridSizes::Swap(std::size_t a, std::size_t b)
{
    // A size that moves across the mark changes where the mark starts.
    if ((a < m_markIndex) != (b < m_markIndex)) {
        const std::size_t before = a < m_markIndex ? a : b;
        const std::size_t after = before == a ? b : a;
        m_markStart += long(m_sizes[after]) - m_sizes[before];
    }
    std::swap(m_sizes[a], m_sizes[b]);
}
