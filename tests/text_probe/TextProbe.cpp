// A small program in a real window for the backends' text-input test: two
// edits, the first holding a UTF-8 literal set by the program, the second
// empty and focused for typing. It prints each change of the second edit's
// text as hexadecimal bytes, so that the test sees exactly what the window
// path stored.
//
//   form "Text probe" at (0, 0), 320 x 120, white
//     edit "literal" (10, 10)-(210, 31)
//     edit "typed"   (10, 50)-(210, 71), focused
//
// Output: "ready", "text <hex bytes>", "done". Escape or 20 s end it; the
// literal is the first command-line argument, in hexadecimal.
#include <cstdio>
#include <string>

#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TTimer.h"
#include "drawgridse/platform/stdctrls/TEdit.h"

namespace {

void Say(const std::string& Line) {
  std::printf("%s\n", Line.c_str());
  std::fflush(stdout);
}

std::string Hex(const AnsiString& Text) {
  std::string out;
  char byte[3];
  for (int i = 1; i <= Text.Length(); ++i) {
    std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned char>(Text[i]));
    out += byte;
  }
  return out;
}

std::string FromHex(const char* Hex) {
  std::string out;
  for (const char* p = Hex; p[0] && p[1]; p += 2)
    out += static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16));
  return out;
}

TEdit* MakeEdit(TForm* Form, const char* Name, int Top) {
  auto* edit = new TEdit(Form);
  edit->SetName(Name);
  edit->SetParent(Form);
  edit->SetBounds(10, Top, 200, 21);
  return edit;
}

}  // namespace

int main(int argc, char** argv) {
  Application->Initialize();
  TForm* form = nullptr;
  Application->CreateForm(form);
  form->SetCaption("Text probe");
  form->SetColor(clWhite);
  form->SetBounds(0, 0, 320, 120);
  TEdit* literal = MakeEdit(form, "literal", 10);
  literal->SetText(argc > 1 ? FromHex(argv[1]) : std::string());
  TEdit* typed = MakeEdit(form, "typed", 50);
  typed->OnChange = [typed](TObject*) { Say("text " + Hex(typed->GetText())); };
  typed->OnKeyDown = [](TObject*, Word& Key, TShiftState) {
    if (Key == VK_ESCAPE) Application->Terminate();
  };
  form->SetActiveControl(typed);
  auto* stop = new TTimer(form);
  stop->SetInterval(20000);
  stop->OnTimer = [](TObject*) { Application->Terminate(); };
  bool ready = false;
  Application->OnIdle = [&ready](TObject*, bool&) {
    if (!ready) Say("ready");
    ready = true;
  };
  Application->Run();
  Say("done");
  return 0;
}
