#pragma once
// TFont: the attributes of a text face. Kept small (a grid holds one per
// cell): the face itself is resolved by the font engine from the attributes
// when text is measured or drawn, and cached there.
#include "drawgridse/platform/core/Events.h"
#include "drawgridse/platform/core/Set.h"
#include "drawgridse/platform/core/TPersistent.h"
#include "drawgridse/platform/graphics/Colors.h"

namespace dgse {

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = Set<TFontStyle, fsBold, fsStrikeOut>;
enum TFontPitch : unsigned char { fpDefault, fpVariable, fpFixed };

class TFont : public TPersistent {
public:
  TFont();
  ~TFont() override = default;

  // Copies name, height (and so size), style, pitch and colour; fires OnChange.
  void Assign(TPersistent* Source) override;

  AnsiString GetName() const { return FName; }
  void SetName(const AnsiString& Value);
  // Size in points; Height in pixels, negative for a character height:
  // Height = -MulDiv(Size, 96, 72), so size 8 is height -11.
  int GetSize() const;
  void SetSize(int Value);
  int GetHeight() const { return FHeight; }
  void SetHeight(int Value);
  TFontStyles GetStyle() const { return FStyle; }
  void SetStyle(TFontStyles Value);
  TColor GetColor() const { return FColor; }
  void SetColor(TColor Value);
  TFontPitch GetPitch() const { return FPitch; }
  void SetPitch(TFontPitch Value);
  int GetPixelsPerInch() const { return 96; }

  // Same face, height, style and pitch: the attributes that decide how text
  // is shaped and measured (the colour does not).
  bool SameAttributes(const TFont& Other) const;

  TNotifyEvent OnChange;

  // The face name that a new font gets.
  static AnsiString DefaultName();

protected:
  void Changed();

private:
  AnsiString FName;
  int FHeight;
  TColor FColor;
  TFontStyles FStyle;
  TFontPitch FPitch = fpDefault;
};

}  // namespace dgse
