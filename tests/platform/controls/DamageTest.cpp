// The form's damage: a part of a control marked, controls that cover
// others, a control moved in steps, and pixels scrolled instead of painted.
// Each case checks what was painted and that the picture is the one a full
// repaint gives.
#include "ControlsTestSupport.h"

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "drawgridse/platform/graphics/TRegion.h"
#include "platform/graphics/GraphicsTestUtil.h"

namespace {

// Paints stripes that depend on Offset (a scrolled picture: row y of the
// client shows line y + Offset) and records where it was asked to paint.
class TStripes : public TProbe {
public:
  using TProbe::TProbe;
  int Offset = 0;
  int Paints = 0;
  TRegion Painted;  // client coordinates, every paint's clip together
  bool Insists = false;
  bool PaintsWhenHidden() override { return Insists; }

protected:
  void Paint() override {
    ++Paints;
    TCanvas* c = GetCanvas();
    Painted.Union(c->GetClipRegion());
    for (int y = 0; y < GetClientHeight(); ++y) {
      const int line = y + Offset;
      c->GetBrush()->SetColor(RGB((line * 37) & 0xFF, (line * 11) & 0xFF, line % 3 ? 0x40 : 0xC0));
      c->FillRect(TRect(0, y, GetClientWidth() * ((line % 5) + 1) / 5, y + 1));
      c->GetBrush()->SetColor(clWhite);
      c->FillRect(TRect(GetClientWidth() * ((line % 5) + 1) / 5, y, GetClientWidth(), y + 1));
    }
  }
};

class Damage : public ControlsTest {
protected:
  void SetUp() override {
    ControlsTest::SetUp();
    Form->SetColor(clYellow);
    Form->OnPaint = [this](TObject*) { ++FormPaints; };
    Form->PaintNow();
  }
  TStripes* Stripes(const char* Name, TRect Bounds, TWinControl* Parent = nullptr) {
    return new TStripes(Form, Parent ? Parent : Form, Name, &Log, Bounds);
  }
  std::vector<std::uint32_t> Picture() { return SurfacePixels(Form->GetSurface()); }
  void Settle() {
    Application->ProcessMessages();
    ASSERT_FALSE(Form->NeedsPaint());
  }
  void ExpectSameAsFullRepaint() {
    Settle();
    const std::vector<std::uint32_t> Partial = Picture();
    Form->PaintNow();
    EXPECT_TRUE(Partial == Picture()) << "the partial repaint differs from a full one";
  }
  void Forget(std::initializer_list<TStripes*> Probes) {
    Settle();
    for (TStripes* P : Probes) {
      P->Paints = 0;
      P->Painted.Clear();
    }
    FormPaints = 0;
  }

  int FormPaints = 0;
};

TEST_F(Damage, APartMarkedIsAllThatIsPainted) {
  TStripes* A = Stripes("a", TRect(10, 10, 110, 110));
  A->SetBorderStyle(bsSingle);
  Forget({A});
  A->InvalidateRect(TRect(5, 6, 20, 30));
  A->InvalidateRect(TRect(-2, -2, 3, 3));      // into the frame
  A->InvalidateRect(TRect(90, 90, 300, 300));  // cut at the control's edge
  Settle();
  EXPECT_EQ(A->Paints, 1);
  TRegion Expected(TRect(5, 6, 20, 30));
  Expected.Union(TRect(0, 0, 3, 3));  // the client's share of the frame corner
  Expected.Union(TRect(90, 90, 96, 96));
  EXPECT_TRUE(A->Painted == Expected);
  EXPECT_EQ(FormPaints, 0) << "the form's own paint is all covered";
  ExpectSameAsFullRepaint();
}

TEST_F(Damage, WhatControlsAboveCoverIsNotPaintedBelow) {
  TStripes* Below = Stripes("below", TRect(10, 10, 210, 160));
  TStripes* Above = Stripes("above", TRect(50, 50, 150, 100));
  TStripes* Child = Stripes("child", TRect(0, 0, 40, 40), Below);
  Forget({Below, Above, Child});
  Above->Invalidate();
  Settle();
  EXPECT_EQ(Below->Paints, 0);
  EXPECT_EQ(Child->Paints, 0);
  EXPECT_EQ(Above->Paints, 1);

  // Damage half under the control above: below paints only the other half.
  Forget({Below, Above, Child});
  Form->InvalidateRect(TRect(100, 60, 200, 90));
  Settle();
  EXPECT_TRUE(Below->Painted == TRegion(TRect(140, 50, 190, 80)));
  EXPECT_EQ(Above->Paints, 1);

  // The parent does not paint under its child, nor the form under either.
  Forget({Below, Above, Child});
  Form->InvalidateRect(TRect(5, 5, 30, 30));
  Settle();
  EXPECT_EQ(Below->Paints, 0) << "its share lies under its child";
  EXPECT_EQ(Child->Paints, 1);
  EXPECT_EQ(FormPaints, 1) << "the form's share beside the control";
  ExpectSameAsFullRepaint();

  // A control whose paint must run paints all of its damage.
  Forget({Below, Above, Child});
  Below->Insists = true;
  Above->Invalidate();
  Settle();
  EXPECT_EQ(Below->Paints, 1);
  EXPECT_TRUE(Below->Painted == TRegion(TRect(40, 40, 140, 90)));
  ExpectSameAsFullRepaint();
}

TEST_F(Damage, AControlMovedInStepsIsPaintedWhereItWasAndWhereItEnds) {
  TStripes* Back = Stripes("back", TRect(0, 0, 400, 300));
  TStripes* Mover = Stripes("mover", TRect(10, 10, 50, 30));
  Forget({Back, Mover});
  Mover->SetLeft(200);
  Mover->SetTop(150);
  Mover->SetWidth(60);
  Mover->SetHeight(30);
  Settle();
  TRegion Uncovered(TRect(10, 10, 50, 30));
  EXPECT_TRUE(Back->Painted == Uncovered) << "nothing at the places it passed through";
  EXPECT_EQ(Mover->Paints, 1);
  ExpectSameAsFullRepaint();

  // A control never painted uncovers nothing where it was.
  Forget({Back, Mover});
  auto* Fresh = Stripes("fresh", TRect(300, 200, 320, 220));
  Fresh->SetLeft(320);
  Settle();
  EXPECT_TRUE(Back->Painted.IsEmpty());
  EXPECT_EQ(Fresh->Paints, 1);
  ExpectSameAsFullRepaint();
}

// Controls made and destroyed on a form that does not paint meanwhile (a
// host building and dropping editors before the loop runs) leave nothing
// waiting behind; one still alive is painted where it ends.
TEST_F(Damage, ControlsThatComeAndGoBeforeAPaintLeaveNothingWaiting) {
  for (int i = 0; i < 1000; ++i) delete Stripes("gone", TRect(i % 300, 10, i % 300 + 20, 30));
  auto* Kept = Stripes("kept", TRect(10, 10, 50, 30));
  Kept->SetLeft(100);
  EXPECT_EQ(Form->GetPlacedLaterCount(), 1u);
  Settle();
  EXPECT_EQ(Kept->Paints, 1);
  ExpectSameAsFullRepaint();
}

TEST_F(Damage, ScrolledPixelsMoveAndOnlyTheUncoveredStripIsPainted) {
  TStripes* View = Stripes("view", TRect(20, 20, 220, 220));
  Forget({View});
  View->Offset += 7;
  View->ScrollPixels(TRect(0, 0, 200, 200), 0, -7);
  Settle();
  EXPECT_TRUE(View->Painted == TRegion(TRect(0, 193, 200, 200)));
  ExpectSameAsFullRepaint();

  Forget({View});
  View->Offset -= 20;
  View->ScrollPixels(TRect(0, 0, 200, 200), 0, 20);
  Settle();
  EXPECT_TRUE(View->Painted == TRegion(TRect(0, 0, 200, 20)));
  ExpectSameAsFullRepaint();

  // A move of the whole height or more paints it all.
  Forget({View});
  View->Offset += 500;
  View->ScrollPixels(TRect(0, 0, 200, 200), 0, -500);
  Settle();
  EXPECT_TRUE(View->Painted == TRegion(TRect(0, 0, 200, 200)));
}

TEST_F(Damage, ScrollingLeavesNoTraceOfControlsAboveNorOfPendingDamage) {
  TStripes* View = Stripes("view", TRect(20, 20, 220, 220));
  TStripes* Over = Stripes("over", TRect(60, 100, 120, 130));
  Forget({View, Over});
  // A part still waiting for its paint moves along with the pixels.
  View->InvalidateRect(TRect(0, 150, 200, 160));
  View->Offset += 30;
  View->ScrollPixels(TRect(0, 0, 200, 200), 0, -30);
  Settle();
  EXPECT_TRUE(View->Painted.Covers(TRect(40, 50, 100, 80))) << "where the control above's pixels went";
  EXPECT_TRUE(View->Painted.Covers(TRect(0, 120, 200, 130))) << "where the pending part went";
  EXPECT_EQ(Over->Paints, 1) << "the control above is painted again over the moved pixels";
  ExpectSameAsFullRepaint();

  // A child of the scrolled control stays where it is.
  TStripes* Child = Stripes("child", TRect(150, 20, 190, 60), View);
  Forget({View, Over, Child});
  View->Offset += 12;
  View->ScrollPixels(TRect(0, 0, 200, 200), 0, -12);
  Settle();
  EXPECT_EQ(Child->Paints, 1);
  ExpectSameAsFullRepaint();
}

}  // namespace
