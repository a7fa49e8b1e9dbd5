#include "drawgridse/platform/graphics/TFont.h"

#include <cstdlib>

namespace dgse {

namespace {

// Windows MulDiv: a * b / c rounded to the nearest integer, halves away from zero.
int MulDivRound(int a, int b, int c) {
  const long long num = static_cast<long long>(a) * b;
  const long long half = std::llabs(static_cast<long long>(c)) / 2;
  const long long q = (num >= 0) == (c >= 0)
                          ? (std::llabs(num) + half) / std::llabs(static_cast<long long>(c))
                          : -((std::llabs(num) + half) / std::llabs(static_cast<long long>(c)));
  return static_cast<int>(q);
}

constexpr int kDefaultSize = 8;

}  // namespace

AnsiString TFont::DefaultName() {
  // One shared block: every new font refers to it, so creating a font
  // allocates nothing for its name.
  static const AnsiString name("MS Sans Serif");
  return name;
}

TFont::TFont() : FName(DefaultName()), FHeight(-MulDivRound(kDefaultSize, 96, 72)), FColor(clWindowText) {}

void TFont::Assign(TPersistent* Source) {
  if (auto* src = AssignSourceAs<TFont>(Source)) {
    if (src == this) return;
    FName = src->FName;
    FHeight = src->FHeight;
    FStyle = src->FStyle;
    FPitch = src->FPitch;
    FColor = src->FColor;
    Changed();
    return;
  }
  TPersistent::Assign(Source);
}

void TFont::SetName(const AnsiString& Value) {
  // An empty name keeps the face, as the class library ignores it.
  if (Value.IsEmpty() || Value == FName) return;
  FName = Value;
  Changed();
}

int TFont::GetSize() const { return -MulDivRound(FHeight, 72, GetPixelsPerInch()); }

void TFont::SetSize(int Value) { SetHeight(-MulDivRound(Value, GetPixelsPerInch(), 72)); }

void TFont::SetHeight(int Value) {
  if (Value == FHeight) return;
  FHeight = Value;
  Changed();
}

void TFont::SetStyle(TFontStyles Value) {
  if (Value == FStyle) return;
  FStyle = Value;
  Changed();
}

void TFont::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  Changed();
}

void TFont::SetPitch(TFontPitch Value) {
  if (Value == FPitch) return;
  FPitch = Value;
  Changed();
}

bool TFont::SameAttributes(const TFont& Other) const {
  return FHeight == Other.FHeight && FStyle == Other.FStyle && FPitch == Other.FPitch && FName == Other.FName;
}

void TFont::Changed() { OnChange(this); }

// A grid keeps one font per cell: the attributes must stay this small.
static_assert(sizeof(TFont) <= 40, "TFont must stay within 40 bytes");

}  // namespace dgse
