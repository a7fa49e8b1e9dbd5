// A form with each editor control standing alone, no grid: painted, checked
// at a few telling pixels, and written out as editors.png in the build
// directory (the copy under docs/ is made from it).
#include <string>

#include "drawgridse/editors/TDrawGridSEButton.h"
#include "drawgridse/editors/TDrawGridSECheckBox.h"
#include "drawgridse/editors/TDrawGridSEComboBox.h"
#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "drawgridse/editors/TEditBtn.h"
#include "drawgridse/editors/TRaSpinEdit.h"
#include "drawgridse/platform/core/SysUtils.h"
#include "drawgridse/platform/core/TStrings.h"
#include "drawgridse/platform/graphics/TCanvas.h"
#include "tests/editors/EditorTestForm.h"

namespace {

class EditorsPicture : public EditorTestForm {
protected:
  void SetUp() override {
    EditorTestForm::SetUp();
    Saved = FormatSettings();
    FormatSettings().DecimalSeparator = '.';
    FormatSettings().ThousandSeparator = ',';
    Form->SetBounds(0, 0, 340, 7 * Row + 12);
    Form->OnPaint = TNotifyEvent([this](TObject*) {
      TCanvas* c = Form->GetCanvas();
      c->GetBrush()->SetStyle(bsClear);
      for (std::size_t i = 0; i < Labels.size(); ++i) c->TextOut(10, Top(static_cast<int>(i)) + 4, Labels[i]);
    });
  }
  void TearDown() override {
    FormatSettings() = Saved;
    EditorTestForm::TearDown();
  }
  static constexpr int Row = 34;
  static int Top(int Index) { return 10 + Index * Row; }
  template <class T>
  T* Add(const char* Label, int Height = 24) {
    Labels.push_back(Label);
    return Place<T>(170, Top(static_cast<int>(Labels.size()) - 1), 150, Height);
  }
  TColor Pixel(int X, int Y) { return Form->GetPixel(X, Y); }

  std::vector<AnsiString> Labels;
  TFormatSettings Saved;
};

TEST_F(EditorsPicture, EachControlStandsAloneOnAForm) {
  auto* edit = Add<TDrawGridSEEdit>("TDrawGridSEEdit");
  edit->SetText("Text to edit");
  auto* combo = Add<TDrawGridSEComboBox>("TDrawGridSEComboBox", 21);
  combo->SetStyle(csDropDownList);
  TComboList<TComboWert> werte;
  for (auto [text, wert] : {std::pair{"Monday", 1}, std::pair{"Tuesday", 2}})
    werte.push_back(TComboWert(text, wert));
  combo->SetObjectList(werte);
  combo->SetItemIndex(1);
  auto* check = Add<TDrawGridSECheckBox>("TDrawGridSECheckBox");
  check->SetCaption("Checked");
  check->SetChecked(true);
  auto* button = Add<TDrawGridSEButton>("TDrawGridSEButton");
  button->SetCaption("Button");
  auto* editBtn = Add<TEditBtn>("TEditBtn");
  editBtn->SetText("C:\\data\\file.txt");
  auto* whole = Add<TRaSpinEdit>("TRaSpinEdit, integer");
  whole->SetMax(500);
  whole->SetPosition(42);
  auto* decimal = Add<TRaSpinEdit>("TRaSpinEdit, decimal");
  decimal->SetCommaShow(true);
  decimal->CommaMax = 1e7;
  decimal->CommaPosition = 1234567.5;
  decimal->SetText(FloatToStrF(decimal->CommaPosition, ffNumber, 15, 2));
  editBtn->SetFocus();
  Form->PaintNow();

  // The composite's sunken frame: shadow above and left, highlight below
  // and right; inside it the edit and the button, side by side.
  const TRect box = editBtn->GetBoundsRect();
  EXPECT_EQ(Pixel(box.Left + 30, box.Top), ColorToRGB(clBtnShadow));
  EXPECT_EQ(Pixel(box.Left, box.Top + 10), ColorToRGB(clBtnShadow));
  EXPECT_EQ(Pixel(box.Left + 30, box.Bottom - 1), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(Pixel(box.Right - 1, box.Top + 10), ColorToRGB(clBtnHighlight));
  const TRect btn = editBtn->GetButton()->GetBoundsRect();
  EXPECT_EQ(Pixel(btn.Left + 2, btn.Bottom - 4), ColorToRGB(clBtnFace));
  // The three dots, bold, in the middle of the button face.
  int dark = 0;
  for (int x = btn.Left + 2; x < btn.Right - 2; ++x)
    for (int y = btn.Top + 2; y < btn.Bottom - 2; ++y)
      if (Pixel(x, y) == ColorToRGB(clBtnText)) ++dark;
  EXPECT_GE(dark, 3);

  // The spin edits' arrows sit inside their frames, right of the number.
  for (TRaSpinEdit* spin : {whole, decimal}) {
    const TRect arrows = spin->GetUpDown()->GetBoundsRect();
    EXPECT_EQ(arrows.Right, spin->GetBoundsRect().Right - 2);
    EXPECT_EQ(arrows.Left, spin->GetEdit()->GetBoundsRect().Right);
    EXPECT_EQ(Pixel(spin->GetLeft() + 30, spin->GetTop()), ColorToRGB(clBtnShadow));
  }
  EXPECT_EQ(decimal->GetText(), "1,234,567.50");

  TestInput::SavePng(Form, (std::string(DGSE_BINARY_DIR) + "/editors.png").c_str());
}

}  // namespace
