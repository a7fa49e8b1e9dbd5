// The demo program. Until the grid's demo host lands, it paints a picture
// with the toolkit's canvas and writes it under out/.
#include <cstdio>
#include <filesystem>

#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

int main() {
  std::filesystem::create_directories("out");
  TBitmap bmp;
  bmp.SetSize(320, 120);
  TCanvas* c = bmp.GetCanvas();
  c->GetBrush()->SetColor(clBtnFace);
  c->FillRect(Rect(0, 0, 320, 120));
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 4; ++col) {
      const TRect r(col * 80, row * 24, col * 80 + 79, row * 24 + 23);
      c->GetBrush()->SetColor(row == 0 || col == 0 ? clBtnFace : clWhite);
      c->FillRect(r);
      c->TextRect(r, r.Left + 2, r.Top + 4, AnsiString("Cell ") + col + "," + row);
    }
  }
  const char* path = "out/demo.png";
  bmp.SaveToFile(path);
  std::printf("%s\n", std::filesystem::absolute(path).c_str());
  return 0;
}
