#pragma once
// The one workload every grid benchmark measures, so that their figures can
// be set side by side (and beside other grid controls run on the same cells).
//
//   Mix32, CellHash      h(r, c), the hash every cell's content comes from
//   MakeCellText         the text of a cell from its hash, into a buffer
//   CellText             the same as an AnsiString, by hash or by (r, c)
//   CellKind, FillCell   the style, text and check state of cell (r, c)
//   SetUpView            the 1280 x 720 view: sizes, counts and font
//
// r and c count the cells of the scrollable area from 0; the grid's own
// coordinates are one more in each direction (one fixed row and column).
// Header only: every bench/*.cpp is a program of its own.
#include <cstddef>
#include <cstdint>

#include "drawgridse/cell/TCell.h"
#include "drawgridse/cell/TCellStyle.h"
#include "drawgridse/platform/core/AnsiString.h"
#include "drawgridse/using.h"

namespace BenchWorkload {

constexpr int kViewWidth = 1280;
constexpr int kViewHeight = 720;
constexpr int kColWidth = 100;
constexpr int kRowHeight = 20;
constexpr int kFixedColWidth = 50;
constexpr const char* kFontName = "DejaVu Sans";
constexpr int kFontHeight = -11;

// Scrollable rows x columns of each kind of benchmark.
constexpr int kPaintRows = 1000, kPaintCols = 12;
constexpr int kStoreRows = 100000, kStoreCols = 20;
constexpr int kFitRows = 10000, kFitCols = 12;

constexpr int kMinTextLength = 8;
constexpr int kMaxTextLength = 40;

// All arithmetic below is unsigned 32-bit: the wrap-around is part of the
// workload, so that every implementation makes the same texts.
constexpr std::uint32_t Mix32(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}

constexpr std::uint32_t CellHash(std::uint32_t r, std::uint32_t c) {
  return Mix32(r * 0x9E3779B1u + Mix32(c + 0x7F4A7C15u));
}

// One step of the letters' xorshift state.
constexpr std::uint32_t NextLetterState(std::uint32_t s) {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}

// Writes the text of the cell with hash h into Buffer, which holds at least
// kMaxTextLength characters, and returns its length. The letters come from
// an xorshift state seeded with h | 1 (never zero), one step per character;
// a letter other than the first and the last becomes a space when the state
// is a multiple of 7, unless the one before is a space already.
// The first and the last letter are made apart, whether the one before was
// a space is kept at hand, and the space is chosen by arithmetic (Space is 0
// or 1, so 0 - Space masks all or nothing), so that the loop has no branch
// of its own to mispredict once in seven letters: a store build makes two
// million of these texts, and its figure should be the store's, not the
// cost of a needlessly slow generator.
constexpr int MakeCellText(std::uint32_t h, char* Buffer) {
  const int Length = kMinTextLength + static_cast<int>(h % 33u);
  std::uint32_t s = NextLetterState(h | 1u);
  Buffer[0] = static_cast<char>('A' + (s >> 8) % 26u);
  std::uint32_t Space = 0;  // the one before is a space
  for (int i = 1; i < Length - 1; ++i) {
    s = NextLetterState(s);
    Space = static_cast<std::uint32_t>(s % 7u == 0) & (Space ^ 1u);
    const std::uint32_t Letter = 'a' + (s >> 8) % 26u;
    Buffer[i] = static_cast<char>(Letter ^ ((Letter ^ ' ') & (0u - Space)));
  }
  s = NextLetterState(s);
  Buffer[Length - 1] = static_cast<char>('a' + (s >> 8) % 26u);
  return Length;
}

inline AnsiString CellText(std::uint32_t h) {
  char Buffer[kMaxTextLength];
  const int Length = MakeCellText(h, Buffer);
  return AnsiString(Buffer, static_cast<std::size_t>(Length));
}

inline AnsiString CellText(int r, int c) {
  return CellText(CellHash(static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(c)));
}

constexpr bool CellChecked(std::uint32_t h) { return (h & 0x80u) != 0; }

// Kind (r + c) mod 3: editable text, a check box captioned with its text,
// read-only text on the read-only colour.
constexpr TCellStyle CellKind(int r, int c) {
  constexpr TCellStyle Kinds[3] = {stEdit, stCheckBox, stReadOnlyText};
  return Kinds[(r + c) % 3];
}

// Gives Cell the style, text and check state of cell (r, c).
inline void FillCell(TCell& Cell, int r, int c) {
  const std::uint32_t h = CellHash(static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(c));
  Cell.Style = CellKind(r, c);
  Cell.Text = CellText(h);
  Cell.Checked = CellChecked(h);
}

// Sets Grid up as the workload's view of Rows x Cols scrollable cells, with
// the grid's default single fixed row and column. A template because
// TDrawGridSE's SetColCount / SetRowCount hide the toolkit grid's (they size
// its cell store too). The counts go columns first: growing the rows last
// leaves the store's stride alone.
template <class TGrid>
void SetUpView(TGrid& Grid, int Rows, int Cols) {
  Grid.SetBounds(0, 0, kViewWidth, kViewHeight);
  Grid.GetFont()->SetName(kFontName);
  Grid.GetFont()->SetHeight(kFontHeight);
  Grid.SetColCount(Cols + 1);
  Grid.SetRowCount(Rows + 1);
  Grid.SetDefaultColWidth(kColWidth);
  Grid.SetDefaultRowHeight(kRowHeight);
  Grid.SetColWidths(0, kFixedColWidth);
}

}  // namespace BenchWorkload
