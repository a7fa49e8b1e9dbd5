#pragma once
// Shared pieces of the standard-control tests: a shown form that leaves
// nothing behind, event counters and pixel helpers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TClipboard.h"
#include "drawgridse/platform/controls/TestInput.h"
#include "drawgridse/platform/graphics/Colors.h"
#include "drawgridse/platform/graphics/TCanvas.h"

using TLog = std::vector<std::string>;

class StdCtrlsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetAsyncKeyStates();
    ClearPostedMessages();
    Clipboard()->Clear();
    Form = new TForm(Application);
    Form->SetBounds(0, 0, 400, 300);
    Form->Show();
  }
  void TearDown() override {
    delete Form;
    Application->ProcessMessages();
    ClearPostedMessages();
    ResetAsyncKeyStates();
  }

  // Places a control on the form.
  template <class T>
  T* Place(int Left, int Top, int Width, int Height) {
    T* c = new T(Form);
    c->SetParent(Form);
    c->SetBounds(Left, Top, Width, Height);
    return c;
  }

  void Press(Word Key, TShiftState Shift = TShiftState()) { TestInput::PressKey(Form, Key, Shift); }
  void Type(const char* Text) { TestInput::TypeText(Form, Text); }
  void ClickAt(int X, int Y) { TestInput::Click(Form, X, Y); }

  // The painted colour at a form point, as RGB.
  TColor Pixel(int X, int Y) {
    Form->ProcessPaint();
    return Form->GetPixel(X, Y);
  }
  static TColor Rgb(TColor C) { return ColorToRGB(C); }
  // Pixels of colour C inside R (form coordinates).
  int CountPixels(const TRect& R, TColor C) {
    Form->ProcessPaint();
    TCanvas reader(Form->GetSurface());
    int n = 0;
    for (int y = R.Top; y < R.Bottom; ++y)
      for (int x = R.Left; x < R.Right; ++x)
        if (reader.GetPixels(x, y) == ColorToRGB(C)) ++n;
    return n;
  }

  // Pixels within Tolerance (per channel) of colour C inside R: glyphs are
  // antialiased, so text is found by its near-colour pixels.
  int CountNear(const TRect& R, TColor C, int Tolerance = 48) {
    Form->ProcessPaint();
    TCanvas reader(Form->GetSurface());
    const TColor want = ColorToRGB(C);
    int n = 0;
    for (int y = R.Top; y < R.Bottom; ++y)
      for (int x = R.Left; x < R.Right; ++x) {
        const TColor got = reader.GetPixels(x, y);
        if (std::abs(GetRValue(got) - GetRValue(want)) <= Tolerance &&
            std::abs(GetGValue(got) - GetGValue(want)) <= Tolerance &&
            std::abs(GetBValue(got) - GetBValue(want)) <= Tolerance)
          ++n;
      }
    return n;
  }

  TForm* Form = nullptr;
  TLog Log;
};
