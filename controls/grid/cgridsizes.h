// The heights of a grid's rows, or the widths of its columns, with their sum kept beside
// them. The grid reads its whole extent after every change of a row (for its scroll bars);
// adding up every row each time made filling a grid row by row cost the square of its rows.
// The sizes stand around a gap, as the grid's rows do, so that a paste inserting row after
// row moves none of the rows below.
//
// Where a row starts is read through a mark: an index and the sum of the sizes before it,
// kept in step by every change. A question walks from the mark to its answer and leaves the
// mark there, so the grid's question after each row it inserts (which row shows at the top
// of the view) costs the rows between the view and its last answer, not every row above the
// view.
#pragma once

#include "controls/grid/cgridgapvector.h"

#include <cstddef>

class CGridSizes {
public:
    std::size_t Count() const { return m_sizes.size(); }
    int operator[](std::size_t index) const { return m_sizes[index]; }
    // The sum of all sizes.
    long Total() const { return m_total; }
    // The first index from `first` on that starts at or after `position`, but not past
    // `last`; `first` itself when `last` is not past it.
    std::size_t IndexAt(long position, std::size_t first, std::size_t last) const;

    void Set(std::size_t index, int size);
    void Insert(std::size_t index, int size);
    // Cuts to `count` sizes, or adds sizes of `size` up to it.
    void Resize(std::size_t count, int size = 0);
    // Gives every row (column) `size`.
    void Fill(int size);
    void Clear();
    void Swap(std::size_t a, std::size_t b);

private:
    void MoveMark(std::size_t index) const;

    CGridGapVector<int> m_sizes;
    long m_total = 0;
    mutable std::size_t m_markIndex = 0;
    mutable long m_markStart = 0; // the sum of the sizes before m_markIndex
};
