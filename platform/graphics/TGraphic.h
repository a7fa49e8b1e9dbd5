#pragma once
// TGraphic: a picture that a canvas can draw (TCanvas::Draw, StretchDraw).
#include "drawgridse/platform/core/Events.h"
#include "drawgridse/platform/core/Exception.h"
#include "drawgridse/platform/core/TPersistent.h"
#include "drawgridse/platform/core/Types.h"

namespace dgse {

class TCanvas;

// A file that could not be created (saving a picture).
DGSE_DECLARE_EXCEPTION(EFCreateError, Exception)

class TGraphic : public TPersistent {
public:
  virtual int GetWidth() const = 0;
  virtual int GetHeight() const = 0;
  virtual void SetWidth(int Value) = 0;
  virtual void SetHeight(int Value) = 0;
  virtual bool GetEmpty() const { return GetWidth() == 0 || GetHeight() == 0; }

  // A transparent graphic leaves the canvas alone where it has its
  // transparent colour.
  bool GetTransparent() const { return FTransparent; }
  virtual void SetTransparent(bool Value);

  // Raise EFOpenError when the file cannot be read, EInvalidGraphic when its
  // contents are not a picture this class knows.
  virtual void LoadFromFile(const AnsiString& FileName) = 0;
  // Raises EFCreateError when the file cannot be written.
  virtual void SaveToFile(const AnsiString& FileName) const = 0;

  TNotifyEvent OnChange;

protected:
  friend class TCanvas;
  // Paints the graphic scaled to Rect (canvas coordinates) on ACanvas.
  virtual void Draw(TCanvas* ACanvas, const TRect& Rect) const = 0;
  void Changed() { OnChange(this); }

private:
  bool FTransparent = false;
};

}  // namespace dgse
