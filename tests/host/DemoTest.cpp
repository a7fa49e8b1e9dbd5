// The demo's form driven as the demo drives it: the scripted session plays
// on the headless backend, and afterwards the stored cells, the events the
// form saw and the pictures must show that every step did its work.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <vector>

#include "demo/TDemoForm.h"
#include "demo/TDemoSession.h"
#include "drawgridse/editors/TDrawGridSEComboBox.h"
#include "drawgridse/editors/TEditBtn.h"
#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TClipboard.h"
#include "drawgridse/platform/controls/TestInput.h"
#include "drawgridse/platform/core/Messages.h"
#include "drawgridse/platform/core/SysUtils.h"
#include "drawgridse/platform/stdctrls/TCheckBox.h"

namespace {

class DemoTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetAsyncKeyStates();
    ClearPostedMessages();
    Saved = FormatSettings();
    FormatSettings().DecimalSeparator = '.';
    FormatSettings().ThousandSeparator = ',';
    Form = new TDemoForm(nullptr);
    Form->SetOutput(&Out);
  }
  void TearDown() override {
    delete Form;
    FormatSettings() = Saved;
    ResetAsyncKeyStates();
  }

  TCell* Value(int ARow) { return Form->GetGrid()->GetCell(TDemoForm::ValueCol, ARow); }
  // The value of the last event of that name, or "(none)".
  std::string LastValue(const std::string& Name) {
    std::string value = "(none)";
    for (const TDemoEvent& e : Form->GetEvents())
      if (e.Name == Name) value = e.Value.ToStdString();
    return value;
  }

  // A click X pixels right of the cell's left edge, DY below its top edge.
  void ClickCellAt(int ACol, int ARow, int X, int DY = -1) {
    TDrawGridSE* grid = Form->GetGrid();
    const TRect r = grid->CellRect(ACol, ARow);
    const TPoint origin = grid->GetClientFormOffset();
    TestInput::Click(Form, origin.x + r.Left + X, origin.y + (DY < 0 ? (r.Top + r.Bottom) / 2 : r.Top + DY));
  }
  int OpenEditors() const {
    TDrawGridSE* g = Form->GetGrid();
    return (g->GetEdit() != nullptr) + (g->GetComboBox() != nullptr) + (g->GetEditBtn() != nullptr) +
           (g->GetSpinEdit() != nullptr) + (g->GetCheckBox() != nullptr);
  }
  // At most one editor, and it belongs to the current cell.
  void ExpectOnlyTheCurrentCellsEditor(const char* Step) {
    SCOPED_TRACE(Step);
    TDrawGridSE* grid = Form->GetGrid();
    EXPECT_LE(OpenEditors(), 1);
    int col = 0;
    int row = 0;
    if (!grid->GetActiveCell(col, row)) return;
    EXPECT_EQ(col, grid->GetCol());
    EXPECT_EQ(row, grid->GetRow());
  }

  TDemoForm* Form = nullptr;
  std::ostringstream Out;
  TFormatSettings Saved;
};

TEST_F(DemoTest, ScriptedSessionStoresEveryEditAndReportsItsEvents) {
  const std::filesystem::path dir = std::filesystem::path(DGSE_BINARY_DIR) / "demo-session";
  std::filesystem::remove_all(dir);
  TDemoSession session(Form, dir, Out);
  std::string failures;
  const int failed = session.Run();
  for (const std::string& f : session.GetFailures()) failures += f + "\n";
  EXPECT_EQ(failed, 0) << failures;

  // One picture per step, written and announced.
  ASSERT_EQ(session.GetPictures().size(), 18u);
  for (const auto& png : session.GetPictures()) {
    EXPECT_TRUE(std::filesystem::is_regular_file(png)) << png;
    EXPECT_GT(std::filesystem::file_size(png), 1000u) << png;
    EXPECT_NE(Out.str().find(std::filesystem::absolute(png).string()), std::string::npos) << png;
  }

  // Save committed the open edit; Tab and clicks committed the others.
  TDrawGridSE* grid = Form->GetGrid();
  EXPECT_EQ(grid->GetEdit(), nullptr);
  EXPECT_EQ(Value(TDemoForm::drName)->Text, "Ada Lovelace, Countess");
  EXPECT_EQ(Value(TDemoForm::drRole)->ItemIndex, 1);
  EXPECT_EQ(Value(TDemoForm::drRole)->Text, "Writer");
  EXPECT_EQ(Value(TDemoForm::drNotes)->Text, "chapter-1.txt");
  EXPECT_EQ(Value(TDemoForm::drCopies)->Position, 5);  // held at Max after the overflow
  EXPECT_EQ(Value(TDemoForm::drCopies)->Text, "5");
  EXPECT_NEAR(Value(TDemoForm::drScale)->CommaPosition, 1.26, 1e-9);
  EXPECT_TRUE(Value(TDemoForm::drPrint)->Checked);
  EXPECT_EQ(Value(TDemoForm::drBorn)->Text, "10 December 1815");

  // Folded and unfolded again: heights and styles are back.
  EXPECT_FALSE(Form->IsFolded(TDemoForm::drPersonTitle));
  EXPECT_GT(grid->GetRowHeights(TDemoForm::drName), 0);
  EXPECT_EQ(Value(TDemoForm::drName)->Style, stEdit);
  EXPECT_FALSE(Value(TDemoForm::drName)->UserFlag);

  // The events, one per keystroke for the typing (" Lovelace", ", Countess").
  EXPECT_EQ(Form->CountEvents("OnEditChange"), 19);
  EXPECT_EQ(LastValue("OnComboBoxChange"), "\"Writer\"");
  EXPECT_EQ(Form->CountEvents("OnEllipseClick"), 1);
  EXPECT_EQ(LastValue("OnEllipseEditChange"), "\"chapter-1.txt\"");
  EXPECT_EQ(LastValue("OnSpinEditOverflow"), "6");
  EXPECT_EQ(Form->CountEvents("OnSpinEditUnderflow"), 0);
  EXPECT_EQ(LastValue("OnSpinEditChange"), "\"1.26\"");
  EXPECT_EQ(Form->CountEvents("OnCheckBoxClick"), 1);  // loading the box is no click
  EXPECT_EQ(Form->CountEvents("OnGroupTitleClick"), 2);
  EXPECT_EQ(LastValue("TRaSpinEdit.OnChange"), "\"4\"");
  EXPECT_EQ(LastValue("TEditBtn.OnChange"), "\"chapter-2.txt\"");

  const std::string listing = Form->GetListing().ToStdString();
  EXPECT_NE(listing.find("Name        \"Ada Lovelace, Countess\""), std::string::npos) << listing;
  EXPECT_NE(listing.find("Role        \"Writer\" (value 20)"), std::string::npos) << listing;
  EXPECT_NE(Out.str().find(listing), std::string::npos);
}

TEST_F(DemoTest, TabPassesOverAFoldedGroup) {
  Form->Show();
  TDrawGridSE* grid = Form->GetGrid();
  const TRect title = grid->CellRect(TDemoForm::FieldCol, TDemoForm::drPersonTitle);
  const TPoint origin = grid->GetClientFormOffset();
  TestInput::Click(Form, origin.x + title.Left + 6, origin.y + (title.Top + title.Bottom) / 2);
  ASSERT_TRUE(Form->IsFolded(TDemoForm::drPersonTitle));
  EXPECT_EQ(grid->GetRowHeights(TDemoForm::drNotes), 0);
  // Off the box zone, so that reaching the next title by Tab is no click on it.
  TestInput::MouseMove(Form, origin.x + title.Left + 60, origin.y + title.Top + 2);

  TestInput::PressKey(Form, VK_TAB);
  EXPECT_EQ(grid->GetRow(), TDemoForm::drSettingsTitle);
  EXPECT_EQ(grid->GetEdit(), nullptr);
  TestInput::PressKey(Form, VK_TAB);
  EXPECT_EQ(grid->GetRow(), TDemoForm::drCopies);
  EXPECT_NE(grid->GetSpinEdit(), nullptr);

  // Save lists a folded cell by its own style and value.
  Form->Save();
  EXPECT_NE(Form->GetListing().ToStdString().find("Name        \"Ada\""), std::string::npos);
  EXPECT_NE(Form->GetListing().ToStdString().find("Copies      4"), std::string::npos);
}

// Folding both groups leaves only the grid lines of the hidden rows below
// the Person title; a click there makes the folded Notes value current,
// though that cell has no pixels and its activation paint never comes. Tab
// moves on from it, and unfolding must not open the Notes editor for a cell
// that is no longer current: Save would then write the Notes text into the
// Person title. Nothing the user does here edits a value.
TEST_F(DemoTest, AFoldedRowsCellOpensNoEditorWhenItIsNoLongerCurrent) {
  Form->Show();
  TDrawGridSE* grid = Form->GetGrid();
  ClickCellAt(TDemoForm::ValueCol, TDemoForm::drNotes, 20);
  ASSERT_NE(grid->GetEditBtn(), nullptr);
  ClickCellAt(TDemoForm::FieldCol, TDemoForm::drSettingsTitle, 6);
  ClickCellAt(TDemoForm::FieldCol, TDemoForm::drPersonTitle, 6);
  ASSERT_TRUE(Form->IsFolded(TDemoForm::drSettingsTitle));
  ASSERT_TRUE(Form->IsFolded(TDemoForm::drPersonTitle));
  ClickCellAt(TDemoForm::FieldCol, TDemoForm::drSettingsTitle, 60);
  ClickCellAt(TDemoForm::ValueCol, TDemoForm::drNotes, 20, 0);
  ASSERT_EQ(grid->GetRow(), TDemoForm::drNotes) << "the click must land on the folded row's line";
  ExpectOnlyTheCurrentCellsEditor("click on the folded row");
  const struct {
    Word Key;
    TShiftState Shift;
  } Keys[] = {{VK_TAB, {}}, {VK_END, {}}, {VK_END, TShiftState() << ssShift}, {VK_TAB, {}}};
  for (const auto& k : Keys) {
    TestInput::PressKey(Form, k.Key, k.Shift);
    ExpectOnlyTheCurrentCellsEditor("a key");
  }
  TestInput::TypeText(Form, "xyz");
  ClickCellAt(TDemoForm::FieldCol, TDemoForm::drPersonTitle, 6);
  ASSERT_FALSE(Form->IsFolded(TDemoForm::drPersonTitle));
  ExpectOnlyTheCurrentCellsEditor("unfolded");
  EXPECT_EQ(grid->GetEditBtn(), nullptr) << "the Notes editor opened for a cell that is not current";
  // Two folds and the unfold; no editor's focus reported the box once more.
  EXPECT_EQ(Form->CountEvents("OnGroupTitleClick"), 3);

  Form->Save();
  EXPECT_EQ(grid->GetCell(TDemoForm::FieldCol, TDemoForm::drPersonTitle)->Text, "Person");
  EXPECT_EQ(Value(TDemoForm::drNotes)->Text, "notes.txt");
  for (const TDemoEvent& e : Form->GetEvents()) {
    if (e.Name != "OnDeleteCellComponent" || e.Value != "\"notes.txt\"") continue;
    EXPECT_EQ(e.Col, TDemoForm::ValueCol);
    EXPECT_EQ(e.Row, TDemoForm::drNotes);
  }
}

// The demo commits an editor that is still open when rows fold under it;
// what was typed stays in its cell through the fold and the unfold.
TEST_F(DemoTest, FoldingCommitsAnOpenEditorFirst) {
  Form->Show();
  TDrawGridSE* grid = Form->GetGrid();
  ClickCellAt(TDemoForm::ValueCol, TDemoForm::drNotes, 20);
  ASSERT_NE(grid->GetEditBtn(), nullptr);
  TestInput::PressKey(Form, VK_END);
  TestInput::TypeText(Form, "-2");
  // A fold while the editor is open: the host's own click handler, as the
  // grid calls it for a click on the Person box.
  TCell* title = grid->GetCell(TDemoForm::FieldCol, TDemoForm::drPersonTitle);
  grid->OnGroupTitleClick(grid, *title, TDemoForm::FieldCol, TDemoForm::drPersonTitle, 0);
  ASSERT_TRUE(Form->IsFolded(TDemoForm::drPersonTitle));
  EXPECT_EQ(grid->GetEditBtn(), nullptr);
  EXPECT_EQ(Value(TDemoForm::drNotes)->Text, "notes.txt-2");
  EXPECT_EQ(LastValue("OnDeleteCellComponent"), "\"notes.txt-2\"");

  ClickCellAt(TDemoForm::FieldCol, TDemoForm::drPersonTitle, 6);
  ASSERT_FALSE(Form->IsFolded(TDemoForm::drPersonTitle));
  Form->Save();
  EXPECT_EQ(Value(TDemoForm::drNotes)->Text, "notes.txt-2");
  EXPECT_EQ(Value(TDemoForm::drNotes)->Style, stEllipseEdit);
}

// The marked pixels inside the box of the check box at Box (form
// coordinates of its box rectangle) in a picture the session wrote.
int MarkedBoxPixels(const std::filesystem::path& Png, const TRect& Box) {
  cairo_surface_t* Picture = cairo_image_surface_create_from_png(Png.string().c_str());
  EXPECT_EQ(cairo_surface_status(Picture), CAIRO_STATUS_SUCCESS) << Png;
  int Marked = 0;
  if (cairo_surface_status(Picture) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(Picture);
    const unsigned char* Data = cairo_image_surface_get_data(Picture);
    const int Stride = cairo_image_surface_get_stride(Picture);
    for (int y = Box.Top + 3; y < Box.Bottom - 3; ++y)
      for (int x = Box.Left + 3; x < Box.Right - 3; ++x) {
        const auto Pixel = *reinterpret_cast<const std::uint32_t*>(Data + y * Stride + x * 4);
        Marked += (Pixel & 0xFFFFFF) != 0xFFFFFF;
      }
  }
  cairo_surface_destroy(Picture);
  return Marked;
}

// The spreadsheet tour after the classic one: the box switches the keys,
// and the arrows, Return, Escape, the clipboard, the wheel and a click on
// a check-box cell's box do their work; the box shows in the pictures.
TEST_F(DemoTest, SpreadsheetTourWorksTheGridByItsKeys) {
  const std::filesystem::path dir = std::filesystem::path(DGSE_BINARY_DIR) / "demo-session-spreadsheet";
  std::filesystem::remove_all(dir);
  Clipboard()->Clear();
  TDemoSession session(Form, dir, Out);
  ASSERT_EQ(session.Run(), 0);
  std::string failures;
  const int failed = session.RunSpreadsheetTour();
  for (const std::string& f : session.GetFailures()) failures += f + "\n";
  EXPECT_EQ(failed, 0) << failures;
  ASSERT_EQ(session.GetPictures().size(), 27u);
  EXPECT_EQ(session.GetPictures()[18].filename(), "demo-18-spreadsheet-on.png");
  EXPECT_EQ(session.GetPictures()[26].filename(), "demo-26-spreadsheet-off.png");

  TDrawGridSE* grid = Form->GetGrid();
  EXPECT_EQ(grid->GetKeyboardModel(), kmClassic);
  Form->Save();
  EXPECT_EQ(Value(TDemoForm::drName)->Text, "Ada Lovelace, Countess Byron");
  EXPECT_EQ(Value(TDemoForm::drRole)->Text, "Writer") << "Escape put the role back";
  EXPECT_EQ(Value(TDemoForm::drNotes)->Text, "10 December 1815");
  EXPECT_EQ(Value(TDemoForm::drCopies)->Position, 4);
  EXPECT_FALSE(Value(TDemoForm::drPrint)->Checked);
  EXPECT_EQ(Form->CountEvents("KeyboardModel"), 2);
  EXPECT_EQ(LastValue("OnComboBoxChange"), "\"Writer\"");
  EXPECT_EQ(LastValue("OnEllipseEditChange"), "\"10 December 1815\"") << "the paste's change, from the grid";

  // The box ticked in the first picture of the tour, not in its last.
  TCheckBox* box = Form->GetKeyModelBox();
  const TRect r = box->GetBoxRect();
  const TPoint o = box->GetClientFormOffset();
  const TRect onForm(o.x + r.Left, o.y + r.Top, o.x + r.Right, o.y + r.Bottom);
  EXPECT_GT(MarkedBoxPixels(session.GetPictures()[18], onForm), 0);
  EXPECT_EQ(MarkedBoxPixels(session.GetPictures()[26], onForm), 0);
}

// A "..." button stands for a file chooser: after the click the edit has
// the focus again, with the caret after the new name, and typing goes on
// there, in the grid's Notes cell and in the standalone edit alike.
TEST_F(DemoTest, AfterTheDotsButtonTypingGoesOnInTheEdit) {
  Form->Show();
  TDrawGridSE* grid = Form->GetGrid();
  ClickCellAt(TDemoForm::ValueCol, TDemoForm::drNotes, 20);
  TEditBtn* notes = grid->GetEditBtn();
  ASSERT_NE(notes, nullptr);
  const struct {
    TEditBtn* Editor;
    const char* Typed;
    const char* Expected;
  } Cases[] = {{notes, ".bak", "chapter-1.txt.bak"}, {Form->GetEditBtn(), "-v2", "chapter-2.txt-v2"}};
  for (const auto& c : Cases) {
    SCOPED_TRACE(c.Expected);
    TControl* button = c.Editor->GetButton();
    const TPoint p = button->GetFormOffset();
    TestInput::Click(Form, p.x + button->GetWidth() / 2, p.y + button->GetHeight() / 2);
    EXPECT_EQ(Application->GetFocusedControl(), c.Editor->GetEdit());
    TestInput::TypeText(Form, c.Typed);
    EXPECT_EQ(c.Editor->GetText(), c.Expected);
  }
  Form->Save();
  EXPECT_EQ(Value(TDemoForm::drNotes)->Text, "chapter-1.txt.bak");
}

// The rows are as high as the combo box, which its row takes while it is
// open: opening the Role cell moves no row.
TEST_F(DemoTest, OpeningTheComboCellMovesNoRow) {
  Form->Show();
  TDrawGridSE* grid = Form->GetGrid();
  std::vector<TRect> before;
  for (int row = 0; row < grid->GetRowCount(); ++row) before.push_back(grid->CellRect(TDemoForm::ValueCol, row));
  ClickCellAt(TDemoForm::ValueCol, TDemoForm::drRole, 20);
  ASSERT_NE(grid->GetComboBox(), nullptr);
  EXPECT_EQ(grid->GetComboBox()->GetHeight(), before[TDemoForm::drRole].Height());
  for (int row = 0; row < grid->GetRowCount(); ++row) {
    const TRect r = grid->CellRect(TDemoForm::ValueCol, row);
    EXPECT_EQ(r.Top, before[static_cast<std::size_t>(row)].Top) << "row " << row;
    EXPECT_EQ(r.Bottom, before[static_cast<std::size_t>(row)].Bottom) << "row " << row;
  }
}

}  // namespace
