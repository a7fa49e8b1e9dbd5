#include "reliability/TActionGenerator.h"

#include <string>

#include "drawgridse/platform/core/Messages.h"
#include "reliability/TRandomUserHost.h"

TRandomAction TActionGenerator::Next(TRandomUserHost& Host) {
  const int Roll = Below(100);
  if (Roll < 20) return Key();
  if (Roll < 34) return Typing();
  if (Roll < 48) return CellClick(Host, TActionKind::ClickCell);
  if (Roll < 51) return CellClick(Host, TActionKind::DblClickCell);
  if (Roll < 60) return PartClick(Host);
  if (Roll < 63) {
    static const int kWidths[] = {0, -10, 3, 20, 60, 150, 400};
    return TRandomAction::Of(TActionKind::DragBorder, Below(Host.GetGrid()->GetColCount() + 1),
                             kWidths[Below(7)]);
  }
  if (Roll < 67) {
    TRandomAction W = PointIn(Host, TActionKind::Wheel);
    W.C = (Chance(50) ? 1 : -1) * 120 * (Chance(3) ? 100 : Between(1, 3));
    return W;
  }
  if (Roll < 70) return PointIn(Host, TActionKind::MouseMove);
  if (Roll < 73) {
    static const int kTimes[] = {30, 300, 600, 2600};
    return TRandomAction::Of(TActionKind::Time, kTimes[Below(4)]);
  }
  if (Roll < 97) return HostCall(Host);
  return Handler();
}

TRandomAction TActionGenerator::Key() {
  struct TKeyChoice {
    Word Key;
    int Shift;
    int Weight;
  };
  static const TKeyChoice kKeys[] = {
      {VK_TAB, 0, 30},   {VK_TAB, 1, 14},   {VK_LEFT, 0, 4}, {VK_RIGHT, 0, 4}, {VK_UP, 0, 5},
      {VK_DOWN, 0, 5},   {VK_HOME, 0, 3},   {VK_END, 0, 3},  {VK_BACK, 0, 8},  {VK_DELETE, 0, 5},
      {VK_RETURN, 0, 5}, {VK_ESCAPE, 0, 4}, {'A', 2, 3},     {VK_PRIOR, 0, 1}, {VK_NEXT, 0, 1},
      {VK_SPACE, 0, 3},  {VK_F4, 0, 1},     {VK_LEFT, 1, 1}, {VK_HOME, 1, 1},
  };
  int Total = 0;
  for (const TKeyChoice& K : kKeys) Total += K.Weight;
  int Pick = Below(Total);
  for (const TKeyChoice& K : kKeys) {
    if (Pick < K.Weight) return TRandomAction::Of(TActionKind::Key, K.Key, K.Shift);
    Pick -= K.Weight;
  }
  return TRandomAction::Of(TActionKind::Key, VK_TAB);
}

TRandomAction TActionGenerator::Typing() {
  static const char* const kTexts[] = {
      "7",           "42",
      "-3",          "1.5",
      "1,000.25",    "abc",
      "Hello world", " ",
      "x",           "-",
      ".",           ",",
      "0",           "99999999999",
      "32767",       "-32769",
      "65536",       "\xE9\xFC\x80",
      "12a",         "1e3",
      "+8",          "A long line typed into a narrow cell to see it cut and scrolled",
  };
  TRandomAction R = TRandomAction::Of(TActionKind::TypeText);
  R.Text = kTexts[Below(sizeof(kTexts) / sizeof(kTexts[0]))];
  if (Chance(1)) R.Text = std::string(300, 'W');
  if (Chance(10)) R.Text += kTexts[Below(sizeof(kTexts) / sizeof(kTexts[0]))];
  return R;
}

// Mostly a cell in view or next to it, now and then any cell.
void TActionGenerator::PickCell(TRandomUserHost& Host, int& ACol, int& ARow) {
  TDrawGridSE* G = Host.GetGrid();
  if (Chance(15)) {
    ACol = Below(G->GetColCount() + 1);
    ARow = Below(G->GetRowCount() + 1);
    return;
  }
  ACol = Between(0, G->GetLeftCol() + G->GetVisibleColCount());
  ARow = Between(0, G->GetTopRow() + G->GetVisibleRowCount());
  if (Chance(30)) {
    ACol = G->GetCol();
    ARow = G->GetRow();
  }
}

TRandomAction TActionGenerator::CellClick(TRandomUserHost& Host, TActionKind Kind) {
  int Col = 0, Row = 0;
  PickCell(Host, Col, Row);
  // Now and then near the cell's left or right edge, where a column
  // border may be.
  const int X = Chance(15) ? (Chance(50) ? 0 : 100) : Between(5, 95);
  return TRandomAction::Of(Kind, Col, Row, X, Between(10, 90));
}

// A point of the open editor: its middle, its right end (the "..." button,
// the arrows' upper and lower halves, the combo's button) or, for a combo,
// a line of its list below it; without an editor, one of the editors that
// stand by themselves.
TRandomAction TActionGenerator::PartClick(TRandomUserHost& Host) {
  TControl* Target = Host.OpenEditor();
  if (!Target || Chance(25)) {
    TControl* Standalone[] = {Host.GetSpin(), Host.GetEditBtn(), Host.GetCombo()};
    Target = Standalone[Below(3)];
  }
  const TPoint O = Target->GetFormOffset();
  const int W = Target->GetWidth();
  const int H = std::max(1, Target->GetHeight());
  int X = O.x + W / 2;
  int Y = O.y + H / 2;
  switch (Below(5)) {
    case 0: break;
    case 1:
      X = O.x + W + 8;
      Y = O.y + H / 4;
      break;  // beside it: the arrows' upper half, the button
    case 2:
      X = O.x + W + 8;
      Y = O.y + (3 * H) / 4;
      break;                         // the lower half
    case 3: X = O.x + W - 6; break;  // its own right end (a combo's button)
    case 4:
      X = O.x + W / 2;
      Y = O.y + H + 4 + 14 * Below(6);
      break;  // a drop-down line
  }
  return TRandomAction::Of(Chance(85) ? TActionKind::ClickPoint : TActionKind::DblClickPoint, X, Y);
}

TRandomAction TActionGenerator::PointIn(TRandomUserHost& Host, TActionKind Kind) {
  TDrawGridSE* G = Host.GetGrid();
  const TPoint O = Host.GridToForm(0, 0);
  return TRandomAction::Of(Kind, O.x + Below(G->GetClientWidth() + 1), O.y + Below(G->GetClientHeight() + 1));
}

// Sizes far past any screen, up to the largest int. (2^30 would be a
// finding of its own while the focus rectangle is drawn pixel by pixel
// over the whole cell: seconds a paint; the largest int shows the same.)
int TActionGenerator::Huge() {
  static const int kHuge[] = {100000, 2147483647};
  return kHuge[Below(2)];
}

TRandomAction TActionGenerator::HostCall(TRandomUserHost& Host) {
  TDrawGridSE* G = Host.GetGrid();
  int Col = 0, Row = 0;
  PickCell(Host, Col, Row);
  const int Roll = Below(100);
  if (Roll < 8) {
    if (Chance(2)) return TRandomAction::Of(TActionKind::SetRowCount, Between(5000, 20000));
    return TRandomAction::Of(TActionKind::SetRowCount, Chance(5) ? Between(200, 400) : Between(0, 40));
  }
  if (Roll < 16) return TRandomAction::Of(TActionKind::SetColCount, Between(0, 12));
  if (Roll < 38) return TRandomAction::Of(TActionKind::SetCell, Col, Row, static_cast<int>(FRng() & 0x7FFFFFFF));
  if (Roll < 39) return TRandomAction::Of(TActionKind::Clear);
  if (Roll < 55) {
    if (Chance(10))
      return TRandomAction::Of(TActionKind::SetActiveCell, Between(-1, G->GetColCount()),
                               Between(-1, G->GetRowCount()));
    return TRandomAction::Of(TActionKind::SetActiveCell, Col, Row);
  }
  if (Roll < 59) return TRandomAction::Of(TActionKind::SetCol, Col);
  if (Roll < 63) return TRandomAction::Of(TActionKind::BeginUpdate);
  if (Roll < 69) return TRandomAction::Of(TActionKind::EndUpdate);
  if (Roll < 74) return TRandomAction::Of(TActionKind::AutoSize, Below(2));
  if (Roll < 82) return TRandomAction::Of(TActionKind::DeleteEditor);
  if (Roll < 86) return TRandomAction::Of(TActionKind::ResizeEditor);
  if (Roll < 94)
    return TRandomAction::Of(TActionKind::ColWidth, Col, Chance(5) ? Huge() : Chance(10) ? 0 : Between(1, 200));
  return TRandomAction::Of(TActionKind::RowHeight, Row, Chance(5) ? Huge() : Chance(10) ? 0 : Between(1, 60));
}

TRandomAction TActionGenerator::Handler() {
  const int Event = Below(heEventCount);
  const int Behaviour = Chance(40) ? hbNothing : Below(hbBehaviourCount);
  int Arg1 = 0, Arg2 = 0;
  switch (Behaviour) {
    case hbSetRowCount: Arg1 = Between(0, 30); break;
    case hbSetColCount: Arg1 = Between(0, 10); break;
    case hbSetCellHere: Arg1 = static_cast<int>(FRng() & 0x7FFFFFFF); break;
    default:
      Arg1 = Between(0, 8);
      Arg2 = Between(0, 25);
      break;
  }
  return TRandomAction::Of(TActionKind::Handler, Event, Behaviour, Arg1, Arg2);
}
